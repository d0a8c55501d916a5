// Conversion of decoded audio to the mixer's format: stereo float frames at
// the device's rate.
#ifndef KALVORA_PLATFORM_AUDIO_RESAMPLE_H
#define KALVORA_PLATFORM_AUDIO_RESAMPLE_H

#include <cstddef>
#include <vector>

#include "audio_pcm.h"

namespace audio {

// Copies `frames` frames of `channels` (1 or 2) interleaved channels into
// stereo. A mono sample goes to both sides at its own level.
void SpreadToStereo(const float *in, int channels, size_t frames, float *out);

// A producer of interleaved stereo frames, read in order.
class StereoSource {
public:
    virtual ~StereoSource() = default;
    // Writes up to `frames` frames; fewer only when the source has ended.
    virtual size_t Read(float *out, size_t frames) = 0;
};

// Changes the rate of a stereo stream by linear interpolation between
// neighbouring source frames. Equal rates pass the samples through
// unchanged. Output frame k stands at source position k * from / to, kept
// as an exact fraction, so long streams do not drift and a stream converted
// piecewise equals the same stream converted at once.
class Resampler {
public:
    Resampler(int fromRate, int toRate);

    // Writes up to `frames` frames read from `source`; fewer only when the
    // source has ended.
    size_t Convert(StereoSource &source, float *out, size_t frames);
    // Forgets the source read so far, for a source that starts over.
    void Reset();

private:
    bool PullFrame(StereoSource &source, float *frame);

    long from_;
    long to_;
    long fraction_ = 0;  // position past `current_`, in units of 1 / to_
    bool haveCurrent_ = false;
    bool haveNext_ = false;
    float current_[2] = {0.0f, 0.0f};
    float next_[2] = {0.0f, 0.0f};
    std::vector<float> input_;
    size_t inputFrames_ = 0;
    size_t inputPos_ = 0;
};

// The whole of `pcm` as stereo frames at `rate`.
std::vector<float> ConvertToStereo(const Pcm &pcm, int rate);

}  // namespace audio

#endif  // KALVORA_PLATFORM_AUDIO_RESAMPLE_H

/*
 * Turns decoded audio into stereo frames at another rate. Sources hand out stereo frames in order.
 * Resampler pulls them in blocks of INPUT_BLOCK_FRAMES and keeps its place between Convert calls,
 * so a stream can be converted in pieces. ConvertToStereo drives it over a whole Pcm buffer at
 * once.
 */
#include "audio_resample.h"

#include <algorithm>
#include <numeric>

namespace audio {
namespace {

constexpr size_t INPUT_BLOCK_FRAMES = 256;

// Reads a decoded buffer from its start as stereo frames.
class PcmSource : public StereoSource {
public:
    explicit PcmSource(const Pcm &pcm) : pcm_(pcm) {}

    size_t Read(float *out, size_t frames) override {
        const size_t count = std::min(frames, pcm_.FrameCount() - position_);
        SpreadToStereo(pcm_.samples.data() + position_ * pcm_.channels, pcm_.channels, count, out);
        position_ += count;
        return count;
    }

private:
    const Pcm &pcm_;
    size_t position_ = 0;
};

}  // namespace

void SpreadToStereo(const float *in, int channels, size_t frames, float *out) {
    if (channels == 2) {
        std::copy(in, in + 2 * frames, out);
        return;
    }
    for (size_t i = 0; i < frames; ++i) {
        out[2 * i] = in[i];
        out[2 * i + 1] = in[i];
    }
}

Resampler::Resampler(int fromRate, int toRate) {
    // Reducing the ratio keeps the counters small: 44100 to 48000 has a divisor of 300, so from_
    // is 147 and to_ is 160.
    const long divisor = std::gcd(static_cast<long>(fromRate), static_cast<long>(toRate));
    from_ = fromRate / divisor;
    to_ = toRate / divisor;
    input_.resize(2 * INPUT_BLOCK_FRAMES);
}

void Resampler::Reset() {
    fraction_ = 0;
    haveCurrent_ = false;
    haveNext_ = false;
    inputFrames_ = 0;
    inputPos_ = 0;
}

bool Resampler::PullFrame(StereoSource &source, float *frame) {
    if (inputPos_ == inputFrames_) {
        inputFrames_ = source.Read(input_.data(), INPUT_BLOCK_FRAMES);
        inputPos_ = 0;
        if (inputFrames_ == 0) return false;
    }
    frame[0] = input_[2 * inputPos_];
    frame[1] = input_[2 * inputPos_ + 1];
    ++inputPos_;
    return true;
}

size_t Resampler::Convert(StereoSource &source, float *out, size_t frames) {
    size_t written = 0;
    while (written < frames) {
        if (!haveCurrent_) {
            if (!PullFrame(source, current_)) break;
            haveCurrent_ = true;
            haveNext_ = PullFrame(source, next_);
        }
        // Past the last source frame the last frame is held.
        const float *next = haveNext_ ? next_ : current_;
        const float t = static_cast<float>(fraction_) / static_cast<float>(to_);
        for (int c = 0; c < 2; ++c) out[2 * written + c] = current_[c] + (next[c] - current_[c]) * t;
        ++written;
        // Each output moves from_ units, and every whole to_ steps one source frame. At 147/160
        // the second output sits 147/160 past the first frame and the third 134/160 past the
        // second. Once no next frame exists, the loop stops with haveCurrent_ false, and the next
        // Convert asks the source again.
        for (fraction_ += from_; fraction_ >= to_ && haveCurrent_; fraction_ -= to_) {
            haveCurrent_ = haveNext_;
            std::copy(next_, next_ + 2, current_);
            haveNext_ = haveCurrent_ && PullFrame(source, next_);
        }
    }
    return written;
}

std::vector<float> ConvertToStereo(const Pcm &pcm, int rate) {
    const auto frames = static_cast<size_t>(
        (static_cast<unsigned long long>(pcm.FrameCount()) * rate + pcm.sampleRate - 1) / pcm.sampleRate);
    std::vector<float> out(2 * frames);
    PcmSource source(pcm);
    Resampler resampler(pcm.sampleRate, rate);
    out.resize(2 * resampler.Convert(source, out.data(), frames));
    return out;
}

}  // namespace audio

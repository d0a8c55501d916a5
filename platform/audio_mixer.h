// The mixer: the voices that are playing, summed into the device's stereo
// float frames. The device thread pulls from it while the game's thread
// starts sounds and feeds music, so every voice is touched only with the
// mixer locked.
#ifndef KALVORA_PLATFORM_AUDIO_MIXER_H
#define KALVORA_PLATFORM_AUDIO_MIXER_H

#include <cstddef>
#include <mutex>
#include <utility>
#include <vector>

#include "raylib.h"

// A voice of the mixer. AudioStream::buffer points at one, which keeps the
// handle types exactly as the API declares them.
struct rAudioBuffer {
    virtual ~rAudioBuffer() = default;
    // Adds the next `frames` stereo frames, times `gain`, to `mix` and moves
    // on. Called with the mixer locked.
    virtual void MixInto(float *mix, size_t frames, float gain) = 0;
};

namespace audio {

// A sound effect held whole in the device format; it plays once from its
// start each time it is started.
class SoundVoice : public rAudioBuffer {
public:
    explicit SoundVoice(std::vector<float> frames) : frames_(std::move(frames)) {}
    size_t FrameCount() const { return frames_.size() / 2; }
    // Call with the mixer locked.
    void Restart();
    void MixInto(float *mix, size_t frames, float gain) override;

private:
    const std::vector<float> frames_;
    size_t cursor_ = 0;
    bool playing_ = false;
};

// A streamed voice: a ring of two sub-buffers that the game's thread fills
// and the mixer empties. While the ring is empty the voice stays playing but
// outputs silence and does not move on. All members: call with the mixer
// locked.
class StreamVoice : public rAudioBuffer {
public:
    explicit StreamVoice(size_t subBufferFrames);

    size_t SubBufferFrames() const { return subBufferFrames_; }
    void Play() { playing_ = true; }
    // Sub-buffers ready for new frames; none while the last chunk of a
    // stream that does not loop is still queued.
    int FreeSubBuffers() const;
    // Queues one sub-buffer of stereo frames. After `last` the voice stops
    // by itself once those frames have played.
    void Queue(const float *frames, bool last);
    void MixInto(float *mix, size_t frames, float gain) override;

private:
    static constexpr int SUB_BUFFERS = 2;

    void Stop();

    size_t subBufferFrames_;
    std::vector<float> ring_;
    bool filled_[SUB_BUFFERS] = {false, false};
    bool last_[SUB_BUFFERS] = {false, false};
    int reading_ = 0;     // the sub-buffer played now or next
    size_t cursor_ = 0;   // frames of it already played
    bool playing_ = false;
    bool lastQueued_ = false;
};

class Mixer {
public:
    // Every playing source is scaled by this on both channels: the gain of
    // the pan law at the centre, where every source sits.
    static constexpr float PAN_GAIN = 0.6875f;

    std::unique_lock<std::mutex> Lock() { return std::unique_lock<std::mutex>(mutex_); }

    void Attach(rAudioBuffer *voice);
    void Detach(rAudioBuffer *voice);
    void SetMasterVolume(float volume);
    // Writes the next `frames` interleaved stereo frames of the mix.
    void Mix(float *out, size_t frames);

    // The format loads convert to; set from the game's thread only.
    int SampleRate() const { return sampleRate_; }
    size_t PeriodFrames() const { return periodFrames_; }
    void SetDeviceFormat(int sampleRate, size_t periodFrames);

private:
    std::mutex mutex_;
    std::vector<rAudioBuffer *> voices_;
    float masterVolume_ = 1.0f;
    int sampleRate_ = 44100;
    size_t periodFrames_ = 0;
};

// The one mixer that the device and every handle share.
Mixer &TheMixer();

}  // namespace audio

#endif  // KALVORA_PLATFORM_AUDIO_MIXER_H

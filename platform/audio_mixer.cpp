/*
 * Sums the attached voices into interleaved stereo float frames, for the device thread or a manual
 * pull. Each voice keeps its own read position that MixInto advances. A sound plays its frames
 * once; a stream voice plays a two-slot ring that the game's thread refills through Queue. Mix
 * zeroes the output, lets every voice add to it under the mixer's lock, then applies the master
 * volume and clamps.
 */
#include "audio_mixer.h"

#include <algorithm>

namespace audio {
namespace {

void AddScaled(float *mix, const float *frames, size_t count, float gain) {
    for (size_t i = 0; i < 2 * count; ++i) mix[i] += frames[i] * gain;
}

}  // namespace

void SoundVoice::Restart() {
    cursor_ = 0;
    playing_ = true;
}

// Takes what is left, up to the request: a 1000-frame sound pulled in 512-frame periods adds 512
// frames, then 488 and stops, so the rest of that second period gets nothing from it.
void SoundVoice::MixInto(float *mix, size_t frames, float gain) {
    if (!playing_) return;
    const size_t count = std::min(frames, FrameCount() - cursor_);
    AddScaled(mix, frames_.data() + 2 * cursor_, count, gain);
    cursor_ += count;
    if (cursor_ == FrameCount()) playing_ = false;
}

StreamVoice::StreamVoice(size_t subBufferFrames)
    : subBufferFrames_(subBufferFrames), ring_(2 * SUB_BUFFERS * subBufferFrames) {}

int StreamVoice::FreeSubBuffers() const {
    if (lastQueued_) return 0;
    return static_cast<int>(std::count(filled_, filled_ + SUB_BUFFERS, false));
}

// Expects a free sub-buffer, as FreeSubBuffers reports, and copies exactly one sub-buffer, 2 *
// subBufferFrames floats, from `frames`.
void StreamVoice::Queue(const float *frames, bool last) {
    // Filled sub-buffers always follow the one being read, so when that one
    // is free the whole ring is.
    const int target = filled_[reading_] ? (reading_ + 1) % SUB_BUFFERS : reading_;
    std::copy(frames, frames + 2 * subBufferFrames_, ring_.begin() + 2 * subBufferFrames_ * target);
    filled_[target] = true;
    last_[target] = last;
    lastQueued_ = lastQueued_ || last;
}

void StreamVoice::MixInto(float *mix, size_t frames, float gain) {
    size_t done = 0;
    while (playing_ && done < frames && filled_[reading_]) {
        const size_t count = std::min(frames - done, subBufferFrames_ - cursor_);
        AddScaled(mix + 2 * done, ring_.data() + 2 * (subBufferFrames_ * reading_ + cursor_), count, gain);
        done += count;
        cursor_ += count;
        // A sub-buffer is left part-read only when the request is used up, so continuing here ends
        // the loop.
        if (cursor_ < subBufferFrames_) continue;
        filled_[reading_] = false;
        cursor_ = 0;
        const bool wasLast = last_[reading_];
        reading_ = (reading_ + 1) % SUB_BUFFERS;
        // Stop also clears lastQueued_, so FreeSubBuffers reports both slots free again for the
        // next play.
        if (wasLast) Stop();
    }
}

void StreamVoice::Stop() {
    std::fill(filled_, filled_ + SUB_BUFFERS, false);
    std::fill(last_, last_ + SUB_BUFFERS, false);
    reading_ = 0;
    cursor_ = 0;
    playing_ = false;
    lastQueued_ = false;
}

void Mixer::Attach(rAudioBuffer *voice) {
    std::lock_guard<std::mutex> lock(mutex_);
    voices_.push_back(voice);
}

void Mixer::Detach(rAudioBuffer *voice) {
    std::lock_guard<std::mutex> lock(mutex_);
    voices_.erase(std::remove(voices_.begin(), voices_.end(), voice), voices_.end());
}

void Mixer::SetMasterVolume(float volume) {
    if (volume < 0.0f) return;
    std::lock_guard<std::mutex> lock(mutex_);
    masterVolume_ = volume;
}

void Mixer::Mix(float *out, size_t frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    std::lock_guard<std::mutex> lock(mutex_);
    for (rAudioBuffer *voice : voices_) voice->MixInto(out, frames, PAN_GAIN);
    // Below full level the mix is scaled; at or above it, or NaN, it is
    // left as it is: there is no amplification.
    const bool attenuate = masterVolume_ < 1.0f;
    // Two centred voices at full scale sum to 2 * 0.6875 = 1.375, which is clamped to 1.0; with
    // master volume 0.5 they give 0.6875.
    for (size_t i = 0; i < 2 * frames; ++i) {
        const float sample = attenuate ? out[i] * masterVolume_ : out[i];
        out[i] = std::clamp(sample, -1.0f, 1.0f);
    }
}

void Mixer::SetDeviceFormat(int sampleRate, size_t periodFrames) {
    sampleRate_ = sampleRate;
    periodFrames_ = periodFrames;
}

Mixer &TheMixer() {
    // Never destroyed: the device thread may still mix while the process exits.
    static Mixer *mixer = new Mixer;
    return *mixer;
}

}  // namespace audio

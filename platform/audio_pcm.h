// Decoded audio as the loaders hand it over, before it reaches the mixer.
#ifndef KALVORA_PLATFORM_AUDIO_PCM_H
#define KALVORA_PLATFORM_AUDIO_PCM_H

#include <cstddef>
#include <vector>

namespace audio {

// Interleaved float samples, nominally in [-1, 1], at the source's own rate.
struct Pcm {
    std::vector<float> samples;
    int channels = 0;
    int sampleRate = 0;

    size_t FrameCount() const { return channels > 0 ? samples.size() / channels : 0; }
};

}  // namespace audio

#endif  // KALVORA_PLATFORM_AUDIO_PCM_H

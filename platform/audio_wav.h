// RIFF/WAVE decoding for sound effects.
#ifndef KALVORA_PLATFORM_AUDIO_WAV_H
#define KALVORA_PLATFORM_AUDIO_WAV_H

#include <cstdint>
#include <optional>
#include <vector>

#include "audio_pcm.h"

namespace audio {

// Decodes a whole WAV file held in memory: integer PCM of 8, 16, 24 or 32
// bits, or float of 32 or 64 bits, mono or stereo. Nothing for anything else
// or for a file without a single complete frame.
std::optional<Pcm> DecodeWav(const std::vector<uint8_t> &file);

}  // namespace audio

#endif  // KALVORA_PLATFORM_AUDIO_WAV_H

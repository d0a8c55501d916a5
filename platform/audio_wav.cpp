/*
 * Parses a RIFF WAVE file held in memory into float samples at the file's own rate and channel
 * count. DecodeWav walks the chunks in order. A fmt chunk, checked by Format::IsSupported, must
 * come before the first data chunk. That chunk's whole blocks are then converted one sample at a
 * time by IntegerSample or FloatSample. Anything unsupported or malformed yields nothing.
 */
#include "audio_wav.h"

#include <algorithm>
#include <cstring>

namespace audio {
namespace {

// WAVE format tags: integer PCM, IEEE float, and the extensible form.
constexpr uint16_t FORMAT_PCM = 1;
constexpr uint16_t FORMAT_FLOAT = 3;
constexpr uint16_t FORMAT_EXTENSIBLE = 0xFFFE;

uint16_t ReadU16(const uint8_t *p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

uint32_t ReadU32(const uint8_t *p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// Little-endian two's complement integer of `bytes` bytes, as a fraction of
// full scale.
float IntegerSample(const uint8_t *p, int bytes) {
    // 8-bit samples are unsigned around 128: 0 gives -1.0 and 255 gives 0.9921875.
    if (bytes == 1) return (static_cast<int>(p[0]) - 128) / 128.0f;
    uint32_t raw = 0;
    for (int i = 0; i < bytes; ++i) raw |= static_cast<uint32_t>(p[i]) << (8 * i);
    const int shift = 32 - 8 * bytes;
    // Shifting the sign bit up to bit 31 and dividing back sign-extends: 16-bit bytes 00 80 become
    // 0x80000000, then -32768, then -1.0.
    const int32_t value = static_cast<int32_t>(raw << shift) / (1 << shift);
    return static_cast<float>(static_cast<double>(value) / static_cast<double>(1LL << (8 * bytes - 1)));
}

float FloatSample(const uint8_t *p, int bytes) {
    if (bytes == 4) {
        float value;
        std::memcpy(&value, p, sizeof value);
        return value;
    }
    double value;
    std::memcpy(&value, p, sizeof value);
    return static_cast<float>(value);
}

struct Format {
    uint16_t tag = 0;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    int blockAlign = 0;

    bool IsFloat() const { return tag == FORMAT_FLOAT; }

    bool IsSupported() const {
        const bool integerOk = tag == FORMAT_PCM &&
            (bitsPerSample == 8 || bitsPerSample == 16 || bitsPerSample == 24 || bitsPerSample == 32);
        const bool floatOk = IsFloat() && (bitsPerSample == 32 || bitsPerSample == 64);
        // DecodeSamples steps by the sample size, so a block must hold no padding: stereo 16-bit
        // needs blockAlign 4.
        return (integerOk || floatOk) && (channels == 1 || channels == 2) && sampleRate > 0 &&
               blockAlign == channels * bitsPerSample / 8;
    }
};

// Reads a "fmt " chunk body. The extensible form names the real format in
// the first two bytes of its sub-format GUID.
std::optional<Format> ParseFormat(const uint8_t *body, uint32_t size) {
    if (size < 16) return std::nullopt;
    Format format;
    format.tag = ReadU16(body);
    format.channels = ReadU16(body + 2);
    format.sampleRate = static_cast<int>(ReadU32(body + 4));
    format.blockAlign = ReadU16(body + 12);
    format.bitsPerSample = ReadU16(body + 14);
    if (format.tag == FORMAT_EXTENSIBLE) {
        if (size < 26) return std::nullopt;
        format.tag = ReadU16(body + 24);
    }
    if (!format.IsSupported()) return std::nullopt;
    return format;
}

Pcm DecodeSamples(const Format &format, const uint8_t *data, size_t bytes) {
    const int sampleBytes = format.bitsPerSample / 8;
    // A trailing partial block is dropped: stereo 16-bit data of 10 bytes gives 2 frames, and the
    // last 2 bytes are ignored.
    const size_t sampleCount = bytes / format.blockAlign * format.channels;
    Pcm pcm;
    pcm.channels = format.channels;
    pcm.sampleRate = format.sampleRate;
    pcm.samples.resize(sampleCount);
    for (size_t i = 0; i < sampleCount; ++i) {
        const uint8_t *p = data + i * sampleBytes;
        pcm.samples[i] = format.IsFloat() ? FloatSample(p, sampleBytes) : IntegerSample(p, sampleBytes);
    }
    return pcm;
}

}  // namespace

std::optional<Pcm> DecodeWav(const std::vector<uint8_t> &file) {
    if (file.size() < 12 || std::memcmp(file.data(), "RIFF", 4) != 0 ||
        std::memcmp(file.data() + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    std::optional<Format> format;
    size_t offset = 12;
    while (offset + 8 <= file.size()) {
        const uint8_t *header = file.data() + offset;
        const uint32_t size = ReadU32(header + 4);
        const uint8_t *body = header + 8;
        // A chunk that claims more than the file holds is cut to what is there.
        const size_t available = std::min<size_t>(size, file.size() - offset - 8);
        if (std::memcmp(header, "fmt ", 4) == 0) {
            format = ParseFormat(body, static_cast<uint32_t>(available));
            if (!format) return std::nullopt;
        } else if (std::memcmp(header, "data", 4) == 0) {
            // A second fmt chunk before data replaces the first. Only the first data chunk is
            // decoded, and a data chunk ahead of any fmt chunk makes the file fail.
            if (!format) return std::nullopt;
            Pcm pcm = DecodeSamples(*format, body, available);
            if (pcm.FrameCount() == 0) return std::nullopt;
            return pcm;
        }
        // Advances by the declared size plus a pad byte for odd sizes, so a 5-byte chunk moves the
        // offset 14 bytes; a truncated chunk carries the offset past the end and ends the loop.
        offset += 8 + static_cast<size_t>(size) + (size & 1u);
    }
    return std::nullopt;
}

}  // namespace audio

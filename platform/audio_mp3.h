// MP3 decoding through libmpg123, whole or streamed.
#ifndef KALVORA_PLATFORM_AUDIO_MP3_H
#define KALVORA_PLATFORM_AUDIO_MP3_H

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "audio_pcm.h"

typedef struct mpg123_handle_struct mpg123_handle;

namespace audio {

// An open MP3 file decoded to float frames in its own rate and channel count.
// Encoder delay and padding are trimmed, so a file read to its end and
// rewound continues without a gap, and every pass decodes identically.
class Mp3Decoder {
public:
    // Nothing when the file is missing or holds no decodable MP3 frame.
    static std::unique_ptr<Mp3Decoder> Open(const std::string &path);
    ~Mp3Decoder();
    Mp3Decoder(const Mp3Decoder &) = delete;
    Mp3Decoder &operator=(const Mp3Decoder &) = delete;

    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }
    size_t TotalFrames() const { return totalFrames_; }

    // Writes up to `frames` interleaved frames; fewer only at the end of the
    // file or on a decoding error.
    size_t Read(float *out, size_t frames);
    void Rewind();

private:
    Mp3Decoder(mpg123_handle *handle, std::string path) : handle_(handle), path_(std::move(path)) {}
    bool Reopen();

    mpg123_handle *handle_;
    std::string path_;
    int sampleRate_ = 0;
    int channels_ = 0;
    size_t totalFrames_ = 0;
};

// Decodes a whole MP3 file; nothing when it cannot be opened or decoded.
std::optional<Pcm> DecodeMp3File(const std::string &path);

}  // namespace audio

#endif  // KALVORA_PLATFORM_AUDIO_MP3_H

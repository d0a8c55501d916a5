#include "audio_mp3.h"

#include <mpg123.h>

#include "raylib.h"

namespace audio {
namespace {

// Fixes the output to 32-bit float in the file's first format, so decoding
// never changes format half-way through.
bool LockFloatFormat(mpg123_handle *handle, long *rate, int *channels) {
    int encoding = 0;
    if (mpg123_getformat(handle, rate, channels, &encoding) != MPG123_OK) return false;
    if (*channels != 1 && *channels != 2) return false;
    return mpg123_format_none(handle) == MPG123_OK &&
           mpg123_format(handle, *rate, *channels, MPG123_ENC_FLOAT_32) == MPG123_OK;
}

// Fewer frames decode than the file's header declares (or its size and bit
// rate promise, without one): the file is damaged or cut short. The margin
// allows for the estimate.
bool FallsShort(off_t decoded, off_t declared) {
    constexpr double ESTIMATE_MARGIN = 0.95;
    return declared > 0 && static_cast<double>(decoded) < ESTIMATE_MARGIN * static_cast<double>(declared);
}

}  // namespace

std::unique_ptr<Mp3Decoder> Mp3Decoder::Open(const std::string &path) {
    mpg123_init();
    mpg123_handle *handle = mpg123_new(nullptr, nullptr);
    if (handle == nullptr) return nullptr;
    std::unique_ptr<Mp3Decoder> decoder(new Mp3Decoder(handle, path));
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_FORCE_FLOAT | MPG123_GAPLESS, 0.0);
    if (!decoder->Reopen()) return nullptr;
    const off_t declared = mpg123_length(handle);
    // Scanning the whole file gives the exact length, also without a header frame.
    if (mpg123_scan(handle) != MPG123_OK) return nullptr;
    const off_t length = mpg123_length(handle);
    if (length <= 0 || !decoder->Reopen()) return nullptr;
    if (FallsShort(length, declared)) {
        TraceLog(LOG_WARNING, "MP3: [%s] Damaged or cut short: %ld of %ld frames decode", path.c_str(),
                 static_cast<long>(length), static_cast<long>(declared));
    }
    decoder->totalFrames_ = static_cast<size_t>(length);
    return decoder;
}

// Opening afresh, rather than seeking, leaves no trace of the previous pass
// in the decoder, so every pass gives the very same samples.
bool Mp3Decoder::Reopen() {
    mpg123_close(handle_);
    long rate = 0;
    int channels = 0;
    bool ok = mpg123_open(handle_, path_.c_str()) == MPG123_OK && LockFloatFormat(handle_, &rate, &channels);
    // A file replaced by one of another format since the first pass is not played.
    ok = ok && (sampleRate_ == 0 || (rate == sampleRate_ && channels == channels_));
    if (!ok) {
        mpg123_close(handle_);
        return false;
    }
    sampleRate_ = static_cast<int>(rate);
    channels_ = channels;
    return true;
}

Mp3Decoder::~Mp3Decoder() {
    mpg123_close(handle_);
    mpg123_delete(handle_);
}

size_t Mp3Decoder::Read(float *out, size_t frames) {
    const size_t frameBytes = sizeof(float) * static_cast<size_t>(channels_);
    size_t filled = 0;
    while (filled < frames) {
        size_t done = 0;
        const int status = mpg123_read(handle_, reinterpret_cast<unsigned char *>(out + filled * channels_),
                                       (frames - filled) * frameBytes, &done);
        filled += done / frameBytes;
        if (status != MPG123_OK && status != MPG123_NEW_FORMAT) break;
        if (done == 0 && status == MPG123_OK) break;
    }
    return filled;
}

void Mp3Decoder::Rewind() { Reopen(); }

std::optional<Pcm> DecodeMp3File(const std::string &path) {
    std::unique_ptr<Mp3Decoder> decoder = Mp3Decoder::Open(path);
    if (!decoder) return std::nullopt;
    Pcm pcm;
    pcm.channels = decoder->Channels();
    pcm.sampleRate = decoder->SampleRate();
    pcm.samples.resize(decoder->TotalFrames() * pcm.channels);
    const size_t frames = decoder->Read(pcm.samples.data(), decoder->TotalFrames());
    pcm.samples.resize(frames * pcm.channels);
    if (frames == 0) return std::nullopt;
    return pcm;
}

}  // namespace audio

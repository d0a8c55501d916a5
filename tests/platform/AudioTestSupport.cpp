/*
 * Builds WAV files byte by byte, writes them into temporary folders, and wraps the hand-run mixer
 * for the audio tests. MakeWav encodes each sample with PutSample, then wraps an "fmt " chunk, an
 * optional "LIST" chunk and the "data" chunk in a RIFF header, all little-endian. TempDir gives
 * each fixture a folder of its own, and Write or Copy put files there for LoadSound to read. Mix
 * pulls interleaved stereo frames from the manual mixer and splits them into left and right.
 * AudioTest turns on manual mixing once per suite and resets the master volume after every test.
 */
#include "AudioTestSupport.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <random>

#include "platform/testing.h"

namespace audio_test {
namespace {

// Writes the low byte first, keeping only 16 bits: 0x1234 becomes 0x34, 0x12.
void PutU16(std::vector<uint8_t> &out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

// Low half, then high half, so 0x12345678 is stored as 78 56 34 12.
void PutU32(std::vector<uint8_t> &out, uint32_t value) {
    PutU16(out, value & 0xFFFFu);
    PutU16(out, value >> 16);
}

void PutTag(std::vector<uint8_t> &out, const char *tag) { out.insert(out.end(), tag, tag + 4); }

// Only a 32-bit float is stored as a float; any other float width is written as an 8-byte double.
void PutSample(std::vector<uint8_t> &out, const WavFormat &format, float sample) {
    const int bytes = format.bits / 8;
    if (format.tag == FLOAT && bytes == 4) {
        uint32_t raw;
        std::memcpy(&raw, &sample, 4);
        PutU32(out, raw);
    } else if (format.tag == FLOAT) {
        // Widening a float to a double keeps its exact value, so a float file decodes to the value
        // that was put in.
        const double wide = sample;
        uint64_t raw;
        std::memcpy(&raw, &wide, 8);
        PutU32(out, static_cast<uint32_t>(raw));
        PutU32(out, static_cast<uint32_t>(raw >> 32));
    } else {
        // Integers are signed, except 8-bit samples, which are offset by 128.
        const int64_t full = int64_t{1} << (format.bits - 1);
        // Scales by 2^(bits-1) and rounds. For 16 bits, 0.5 gives 16384 and -1.0 gives -32768,
        // while 1.0 would give 32768 and is clamped to 32767.
        const int64_t value = std::clamp<int64_t>(std::llround(static_cast<double>(sample) * full), -full, full - 1);
        // An 8-bit 0.5 is 64 + 128 = 192. A negative wider value keeps its two's complement low
        // bytes, so the loop below writes a correct 24-bit sign.
        const uint64_t raw = static_cast<uint64_t>(bytes == 1 ? value + 128 : value);
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(raw >> (8 * i)));
    }
}

// For 24-bit stereo, blockAlign is 2 * 24 / 8 = 6 and the byte rate is 44100 * 6 = 264600. The
// extensible tail makes the body 40 bytes instead of 16.
std::vector<uint8_t> FormatChunk(const WavFormat &format) {
    const int blockAlign = format.channels * format.bits / 8;
    std::vector<uint8_t> body;
    PutU16(body, format.tag);
    PutU16(body, static_cast<uint32_t>(format.channels));
    PutU32(body, static_cast<uint32_t>(format.sampleRate));
    PutU32(body, static_cast<uint32_t>(format.sampleRate * blockAlign));
    PutU16(body, static_cast<uint32_t>(blockAlign));
    PutU16(body, static_cast<uint32_t>(format.bits));
    if (format.tag == EXTENSIBLE) {
        PutU16(body, 22);                                   // extension size
        PutU16(body, static_cast<uint32_t>(format.bits));  // valid bits
        PutU32(body, format.channels == 1 ? 0x4u : 0x3u);   // speaker mask
        // Sub-format GUID of integer PCM.
        const uint8_t guid[16] = {1, 0, 0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
        body.insert(body.end(), guid, guid + 16);
    }
    return body;
}

// The size field holds the unpadded length, but an odd body gets one zero byte after it so that
// the next chunk starts on an even offset.
void PutChunk(std::vector<uint8_t> &out, const char *tag, const std::vector<uint8_t> &body) {
    PutTag(out, tag);
    PutU32(out, static_cast<uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() % 2 != 0) out.push_back(0);
}

}  // namespace

std::string FixturePath(const std::string &name) { return std::string(AUDIO_FIXTURE_DIR) + "/" + name; }

std::vector<uint8_t> MakeWav(const WavFormat &format, const std::vector<float> &samples, bool listChunk) {
    std::vector<uint8_t> data;
    for (float sample : samples) PutSample(data, format, sample);
    std::vector<uint8_t> chunks;
    PutChunk(chunks, "fmt ", FormatChunk(format));
    // The five-byte body is odd in length, so PutChunk pads it before "data" follows.
    if (listChunk) PutChunk(chunks, "LIST", {'I', 'N', 'F', 'O', 'x'});
    PutChunk(chunks, "data", data);
    std::vector<uint8_t> file;
    PutTag(file, "RIFF");
    // Counts the "WAVE" tag and every chunk, pad bytes included, but not the 8-byte "RIFF" tag and
    // size field in front.
    PutU32(file, static_cast<uint32_t>(4 + chunks.size()));
    PutTag(file, "WAVE");
    file.insert(file.end(), chunks.begin(), chunks.end());
    return file;
}

TempDir::TempDir() {
    std::random_device random;
    // A random number in the name keeps folders from separate fixtures apart; create_directories
    // throws if the folder can't be made.
    root_ = std::filesystem::temp_directory_path() / ("kalvora-audio-" + std::to_string(random()));
    std::filesystem::create_directories(root_);
}

// Deletes the folder and any file a test left in it.
TempDir::~TempDir() { std::filesystem::remove_all(root_); }

std::string TempDir::Path(const std::string &name) const { return (root_ / name).string(); }

std::string TempDir::Write(const std::string &name, const std::vector<uint8_t> &bytes) const {
    const std::string path = Path(name);
    // The unnamed stream is flushed and closed at the end of this statement, so the file is
    // complete before its path is returned.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char *>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return path;
}

std::string TempDir::Copy(const std::string &fixture, const std::string &name) const {
    const std::string path = Path(name);
    // With default options copy_file throws if the destination already exists, so each name can be
    // copied only once per folder.
    std::filesystem::copy_file(FixturePath(fixture), path);
    return path;
}

std::string CapturedStdout(const std::function<void()> &action) {
    ::testing::internal::CaptureStdout();
    action();
    return ::testing::internal::GetCapturedStdout();
}

Channels Mix(int frames) {
    // The mixer's output is read as 2 * frames interleaved floats, left at the even index and
    // right at the odd one.
    const std::vector<float> mixed = testing_control::MixAudio(frames);
    Channels channels;
    for (int i = 0; i < frames; ++i) {
        channels.left.push_back(mixed[2 * i]);
        channels.right.push_back(mixed[2 * i + 1]);
    }
    return channels;
}

std::vector<float> Panned(const std::vector<float> &values) {
    std::vector<float> out;
    for (float value : values) out.push_back(value * PAN_GAIN);
    return out;
}

Channels MixWholeSound(Sound sound) {
    // Mixes exactly frameCount frames, the whole sound; anything else still playing is summed in
    // too.
    PlaySound(sound);
    return Mix(static_cast<int>(sound.frameCount));
}

// Runs once per suite, so each test in it shares one manually driven mixer at MIX_RATE.
void AudioTest::SetUpTestSuite() { testing_control::UseManualAudio(MIX_RATE); }

// Restores full volume, so a volume case can't change the levels later tests expect.
void AudioTest::TearDown() { SetMasterVolume(1.0f); }

}  // namespace audio_test

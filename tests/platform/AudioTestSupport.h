// Shared by the audio tests: WAV files written byte by byte into a temporary
// folder, the committed MP3 fixtures, and a fixture that mixes by hand.
#ifndef KALVORA_TESTS_PLATFORM_AUDIO_TEST_SUPPORT_H
#define KALVORA_TESTS_PLATFORM_AUDIO_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "raylib.h"

namespace audio_test {

// Every test mixes at this rate, the rate of the mono MP3 fixture.
constexpr int MIX_RATE = 44100;
constexpr float PAN_GAIN = 0.6875f;

// The MP3 fixtures, made once with SoX 14.4.2 and LAME 3.100:
//   sox -n -r 44100 -c 1 -b 16 s.wav synth 0.5 sine 200-2000 vol 0.5
//   lame -b 64 -m m s.wav audio_sweep_mono_44100.mp3
//   sox -n -r 22050 -c 2 -b 16 t.wav synth 0.3 sine 300 sine 500 vol 0.4
//   lame -b 64 -m s t.wav audio_tones_stereo_22050.mp3
std::string FixturePath(const std::string &name);
const char MONO_MP3[] = "audio_sweep_mono_44100.mp3";
const char STEREO_MP3[] = "audio_tones_stereo_22050.mp3";

// How a WAV file stores its samples.
struct WavFormat {
    uint16_t tag;  // 1 integer PCM, 3 float, 0xFFFE extensible
    int bits;
    int channels;
    int sampleRate;
};
inline constexpr uint16_t PCM_FORMAT = 1;
inline constexpr uint16_t FLOAT = 3;
inline constexpr uint16_t EXTENSIBLE = 0xFFFE;

// A complete WAV file holding `samples` (interleaved, in [-1, 1]). An
// extensible file stores integer PCM. With `listChunk` an extra chunk sits
// between "fmt " and "data", as editors often write.
std::vector<uint8_t> MakeWav(const WavFormat &format, const std::vector<float> &samples, bool listChunk = false);

// A temporary folder, removed with everything in it at the end of its scope.
class TempDir {
public:
    TempDir();
    ~TempDir();
    std::string Write(const std::string &name, const std::vector<uint8_t> &bytes) const;
    std::string Copy(const std::string &fixture, const std::string &name) const;
    std::string Path(const std::string &name) const;

private:
    std::filesystem::path root_;
};

// What `action` printed on standard output.
std::string CapturedStdout(const std::function<void()> &action);

// Mixes `frames` frames and returns the left and right channels.
struct Channels {
    std::vector<float> left;
    std::vector<float> right;
};
Channels Mix(int frames);

// `values` each scaled by the pan gain, as the mixer outputs one source.
std::vector<float> Panned(const std::vector<float> &values);

// Frames of a whole sound as the mixer plays it on its own, to compare
// streams against.
Channels MixWholeSound(Sound sound);

// The mixer runs by hand at MIX_RATE; master volume is back at full after
// each test.
class AudioTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void TearDown() override;

    TempDir dir_;
};

}  // namespace audio_test

#endif  // KALVORA_TESTS_PLATFORM_AUDIO_TEST_SUPPORT_H

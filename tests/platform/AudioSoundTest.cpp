// Sound effects: decoding every WAV layout, conversion to the device rate,
// restart on play, mixing, the pan gain and the master volume.
#include <cmath>
#include <limits>

#include "AudioTestSupport.h"
#include "raylib.h"

namespace audio_test {
namespace {

// Values every format stores exactly, 8-bit included.
const std::vector<float> EXACT_VALUES = {0.5f, -0.25f, 0.0f, -1.0f, 0.75f, 0.125f};

std::vector<float> Ramp(int frames, float step) {
    std::vector<float> ramp;
    for (int i = 0; i < frames; ++i) ramp.push_back(static_cast<float>(i + 1) * step);
    return ramp;
}

std::vector<float> Silence(int frames) { return std::vector<float>(static_cast<size_t>(frames), 0.0f); }

std::vector<float> Concat(std::vector<float> a, const std::vector<float> &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class SoundTest : public AudioTest {
protected:
    Sound LoadMono(const std::string &name, const std::vector<float> &samples, int rate = MIX_RATE) {
        return LoadSound(dir_.Write(name, MakeWav({FLOAT, 32, 1, rate}, samples)).c_str());
    }
};

struct WavCase {
    const char *name;
    WavFormat format;
    bool listChunk;
    int reportedChannels;
};

class WavLayoutTest : public SoundTest, public ::testing::WithParamInterface<WavCase> {};

// A stereo file holds EXACT_VALUES on the left and their halves on the
// right; a mono file plays EXACT_VALUES on both sides at their own level.
TEST_P(WavLayoutTest, DecodesToTheStoredValuesOnBothChannels) {
    const WavCase &c = GetParam();
    std::vector<float> samples;
    for (float value : EXACT_VALUES) {
        samples.push_back(value);
        if (c.format.channels == 2) samples.push_back(value / 2);
    }
    const std::string path = dir_.Write("layout.wav", MakeWav(c.format, samples, c.listChunk));
    Sound sound{};
    const std::string log = CapturedStdout([&] { sound = LoadSound(path.c_str()); });

    EXPECT_NE(log.find("INFO: WAVE: Data loaded successfully (44100 Hz, 16 bit, " +
                       std::to_string(c.reportedChannels) + " channels)"),
              std::string::npos)
        << log;
    ASSERT_NE(sound.stream.buffer, nullptr);
    EXPECT_EQ(sound.frameCount, EXACT_VALUES.size());
    EXPECT_EQ(sound.stream.sampleRate, static_cast<unsigned>(MIX_RATE));
    EXPECT_EQ(sound.stream.sampleSize, 32u);
    EXPECT_EQ(sound.stream.channels, 2u);

    const Channels out = MixWholeSound(sound);
    std::vector<float> right = EXACT_VALUES;
    if (c.format.channels == 2) {
        for (float &value : right) value /= 2;
    }
    EXPECT_EQ(out.left, Panned(EXACT_VALUES));
    EXPECT_EQ(out.right, Panned(right));
    UnloadSound(sound);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, WavLayoutTest,
    ::testing::Values(WavCase{"pcm8_mono", {PCM_FORMAT, 8, 1, MIX_RATE}, false, 1},
                      WavCase{"pcm16_mono", {PCM_FORMAT, 16, 1, MIX_RATE}, false, 1},
                      WavCase{"pcm16_stereo", {PCM_FORMAT, 16, 2, MIX_RATE}, false, 2},
                      WavCase{"pcm24_stereo", {PCM_FORMAT, 24, 2, MIX_RATE}, false, 2},
                      WavCase{"pcm32_mono", {PCM_FORMAT, 32, 1, MIX_RATE}, false, 1},
                      WavCase{"float32_stereo", {FLOAT, 32, 2, MIX_RATE}, false, 2},
                      WavCase{"float64_mono", {FLOAT, 64, 1, MIX_RATE}, false, 1},
                      WavCase{"extensible24_stereo", {EXTENSIBLE, 24, 2, MIX_RATE}, false, 2},
                      WavCase{"pcm16_with_list_chunk", {PCM_FORMAT, 16, 1, MIX_RATE}, true, 1}),
    [](const ::testing::TestParamInfo<WavCase> &info) { return std::string(info.param.name); });

struct RateCase {
    const char *name;
    int sourceRate;
    std::vector<float> source;
    std::vector<float> converted;
};

class RateConversionTest : public SoundTest, public ::testing::WithParamInterface<RateCase> {};

// Conversion is linear interpolation between neighbouring source frames,
// holding the last one; the length becomes ceil(frames * 44100 / rate).
TEST_P(RateConversionTest, InterpolatesLinearlyToTheDeviceRate) {
    const RateCase &c = GetParam();
    const Sound sound = LoadMono("rate.wav", c.source, c.sourceRate);
    ASSERT_EQ(sound.frameCount, c.converted.size());
    const Channels out = MixWholeSound(sound);
    for (size_t i = 0; i < c.converted.size(); ++i) {
        EXPECT_FLOAT_EQ(out.left[i], c.converted[i] * PAN_GAIN) << "frame " << i;
    }
    UnloadSound(sound);
}

INSTANTIATE_TEST_SUITE_P(
    Rates, RateConversionTest,
    ::testing::Values(RateCase{"same_rate", 44100, {0.5f, -0.5f, 0.25f}, {0.5f, -0.5f, 0.25f}},
                      RateCase{"half_rate", 22050, {0.0f, 0.5f, -0.5f}, {0.0f, 0.25f, 0.5f, 0.0f, -0.5f, -0.5f}},
                      RateCase{"double_rate", 88200, {0.5f, 0.1f, -0.5f, 0.1f, 0.25f}, {0.5f, -0.5f, 0.25f}},
                      // 3 source frames per 4 output frames.
                      RateCase{"three_quarter_rate", 33075, {0.0f, 0.75f, -0.75f}, {0.0f, 0.5625f, 0.0f, -0.75f}}),
    [](const ::testing::TestParamInfo<RateCase> &info) { return std::string(info.param.name); });

// Playing a sound that is already playing rewinds it: two calls give one
// playback from the start, not two overlapping ones, and it ends by itself.
TEST_F(SoundTest, PlayRestartsFromTheStartAndPlaysOnce) {
    const std::vector<float> ramp = Ramp(100, 1.0f / 256);
    const Sound sound = LoadMono("ramp.wav", ramp);

    PlaySound(sound);
    const Channels first = Mix(30);
    EXPECT_EQ(first.left, Panned(std::vector<float>(ramp.begin(), ramp.begin() + 30)));

    PlaySound(sound);
    PlaySound(sound);
    const Channels again = Mix(150);
    EXPECT_FLOAT_EQ(again.left[0], ramp[0] * PAN_GAIN);
    EXPECT_EQ(again.left, Panned(Concat(ramp, Silence(50))));
    UnloadSound(sound);
}

TEST_F(SoundTest, TwoSoundsPlayingAtOnceAreSummed) {
    const std::vector<float> ramp = Ramp(40, 1.0f / 256);
    const Sound constant = LoadMono("constant.wav", std::vector<float>(20, 0.25f));
    const Sound rising = LoadMono("rising.wav", ramp);

    PlaySound(constant);
    PlaySound(rising);
    const Channels out = Mix(40);
    for (size_t i = 0; i < 40; ++i) {
        const float expected = (i < 20 ? 0.25f * PAN_GAIN : 0.0f) + ramp[i] * PAN_GAIN;
        EXPECT_FLOAT_EQ(out.left[i], expected) << "frame " << i;
        EXPECT_FLOAT_EQ(out.right[i], expected) << "frame " << i;
    }
    UnloadSound(constant);
    UnloadSound(rising);
}

struct VolumeCase {
    const char *name;
    std::vector<float> volumes;  // set in this order
    float expectedLevel;
};

class MasterVolumeTest : public SoundTest, public ::testing::WithParamInterface<VolumeCase> {};

// Two full-scale sounds sum to 1.375 after the pan gain: the master volume
// scales that sum, and the clip to [-1, 1] comes after it.
TEST_P(MasterVolumeTest, ScalesTheMixBelowFullLevelOnly) {
    const VolumeCase &c = GetParam();
    const Sound loud = LoadMono("loud.wav", {0.5f, 1.0f});
    const Sound full = LoadMono("full.wav", {0.5f, 1.0f});
    for (float volume : c.volumes) SetMasterVolume(volume);

    PlaySound(loud);
    PlaySound(full);
    const Channels out = Mix(2);
    const float halfSum = 2.0f * 0.5f * PAN_GAIN;
    const float fullSum = 2.0f * PAN_GAIN;
    EXPECT_FLOAT_EQ(out.left[0], std::min(1.0f, halfSum * c.expectedLevel));
    EXPECT_FLOAT_EQ(out.left[1], std::min(1.0f, fullSum * c.expectedLevel));
    UnloadSound(loud);
    UnloadSound(full);
}

INSTANTIATE_TEST_SUITE_P(
    Volumes, MasterVolumeTest,
    ::testing::Values(VolumeCase{"default_full", {}, 1.0f}, VolumeCase{"half", {0.5f}, 0.5f},
                      VolumeCase{"zero_mutes", {0.0f}, 0.0f}, VolumeCase{"one", {0.3f, 1.0f}, 1.0f},
                      VolumeCase{"above_one_not_amplified", {2.0f}, 1.0f},
                      VolumeCase{"nan_is_full", {0.3f, std::numeric_limits<float>::quiet_NaN()}, 1.0f},
                      VolumeCase{"negative_ignored", {0.25f, -0.5f}, 0.25f},
                      VolumeCase{"clip_after_volume", {0.6f}, 0.6f}),
    [](const ::testing::TestParamInfo<VolumeCase> &info) { return std::string(info.param.name); });

// A sample beyond full scale in a float file is clipped on output.
TEST_F(SoundTest, OutputIsClippedToFullScale) {
    const std::string path = dir_.Write("hot.wav", MakeWav({FLOAT, 32, 2, MIX_RATE}, {3.0f, -3.0f, 1.0f, -1.0f}));
    const Sound sound = LoadSound(path.c_str());
    const Channels out = MixWholeSound(sound);
    EXPECT_EQ(out.left, (std::vector<float>{1.0f, PAN_GAIN}));
    EXPECT_EQ(out.right, (std::vector<float>{-1.0f, -PAN_GAIN}));
    UnloadSound(sound);
}

// The same file decoded as a sound effect starts with the MP3 fixture's
// first frames, and its length is the encoded tone's.
TEST_F(SoundTest, LoadsMp3AsFloatFramesAtTheDeviceRate) {
    Sound sound{};
    const std::string log = CapturedStdout([&] { sound = LoadSound(FixturePath(MONO_MP3).c_str()); });
    EXPECT_NE(log.find("INFO: WAVE: Data loaded successfully (44100 Hz, 32 bit, 1 channels)"), std::string::npos)
        << log;
    ASSERT_NE(sound.stream.buffer, nullptr);
    // 0.5 s at 44100 Hz; encoder delay and padding are trimmed.
    EXPECT_EQ(sound.frameCount, 22050u);
    const Channels out = MixWholeSound(sound);
    EXPECT_EQ(out.left, out.right);
    float peak = 0.0f;
    for (float sample : out.left) peak = std::max(peak, std::fabs(sample));
    EXPECT_NEAR(peak, 0.5f * PAN_GAIN, 0.05f);
    UnloadSound(sound);
}

}  // namespace
}  // namespace audio_test

// Streamed music: it plays only while fed, continues where it went quiet,
// loops without a gap, stops at its end when not looping, and several
// streams can be fed in turn.
#include <cmath>
#include <utility>

#include "AudioTestSupport.h"
#include "raylib.h"

namespace audio_test {
namespace {

// One game frame at 60 frames per second.
constexpr int FRAME_AT60 = MIX_RATE / 60;

// Feeds and mixes like a frame loop: one UpdateMusicStream, then
// `framesPerUpdate` frames of output, until `total` frames are out.
Channels PlayFed(Music music, int total, int framesPerUpdate = FRAME_AT60) {
    Channels out;
    while (static_cast<int>(out.left.size()) < total) {
        UpdateMusicStream(music);
        const Channels part = Mix(std::min(framesPerUpdate, total - static_cast<int>(out.left.size())));
        out.left.insert(out.left.end(), part.left.begin(), part.left.end());
        out.right.insert(out.right.end(), part.right.begin(), part.right.end());
    }
    return out;
}

// Frames [from, from + count) of `whole` repeated end to end.
std::vector<float> Looped(const std::vector<float> &whole, size_t from, size_t count) {
    std::vector<float> out;
    for (size_t i = 0; i < count; ++i) out.push_back(whole[(from + i) % whole.size()]);
    return out;
}

size_t CountNonSilent(const std::vector<float> &samples) {
    size_t count = 0;
    for (float sample : samples) count += sample != 0.0f;
    return count;
}

// Frames up to and including the last one that is not silent.
size_t AudibleLength(const std::vector<float> &samples) {
    size_t length = samples.size();
    while (length > 0 && samples[length - 1] == 0.0f) --length;
    return length;
}

// Compares sample by sample and reports only the first difference.
void ExpectSamplesNear(const std::vector<float> &actual, const std::vector<float> &expected, float tolerance) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        if (std::fabs(actual[i] - expected[i]) > tolerance) {
            ADD_FAILURE() << "frame " << i << ": " << actual[i] << " instead of " << expected[i];
            return;
        }
    }
}

class MusicTest : public AudioTest {
protected:
    // The whole file as the mixer plays it as a sound effect: the reference
    // every stream of the same file must reproduce.
    static Channels Reference(const char *fixture) {
        const Sound sound = LoadSound(FixturePath(fixture).c_str());
        Channels whole = MixWholeSound(sound);
        UnloadSound(sound);
        return whole;
    }

    static Music Load(const char *fixture) { return LoadMusicStream(FixturePath(fixture).c_str()); }
};

TEST_F(MusicTest, LoadsLoopingAndNotPlaying) {
    Music music{};
    const std::string path = FixturePath(MONO_MP3);
    const std::string log = CapturedStdout([&] { music = LoadMusicStream(path.c_str()); });
    EXPECT_NE(log.find("INFO: FILEIO: [" + path + "] Music file loaded successfully"), std::string::npos) << log;
    EXPECT_NE(log.find("INFO: STREAM: Initialized successfully (44100 Hz, 32 bit, Mono)"), std::string::npos) << log;
    ASSERT_NE(music.stream.buffer, nullptr);
    EXPECT_TRUE(music.looping);
    EXPECT_EQ(music.frameCount, 22050u);
    EXPECT_EQ(music.stream.sampleRate, 44100u);
    EXPECT_EQ(music.stream.sampleSize, 32u);
    EXPECT_EQ(music.stream.channels, 1u);

    // Fed but not started: nothing is heard. Started: the fed frames play
    // at once, from the start.
    const Channels reference = Reference(MONO_MP3);
    UpdateMusicStream(music);
    EXPECT_EQ(CountNonSilent(Mix(2000).left), 0u);
    PlayMusicStream(music);
    EXPECT_EQ(Mix(1000).left, Looped(reference.left, 0, 1000));
    UnloadMusicStream(music);
}

// Without UpdateMusicStream the stream goes quiet within a frame or two of
// buffered audio and does not move on; the next feed continues exactly
// where it stopped.
TEST_F(MusicTest, UnfedStreamGoesSilentAndResumesWhereItStopped) {
    const Channels reference = Reference(MONO_MP3);
    const Music music = Load(MONO_MP3);
    PlayMusicStream(music);
    UpdateMusicStream(music);

    const Channels unfed = Mix(MIX_RATE / 2);
    const size_t buffered = AudibleLength(unfed.left);
    EXPECT_GT(buffered, 0u);
    EXPECT_LE(buffered, static_cast<size_t>(MIX_RATE / 10));
    const std::vector<float> heard(unfed.left.begin(), unfed.left.begin() + static_cast<long>(buffered));
    EXPECT_EQ(heard, Looped(reference.left, 0, buffered));

    const Channels resumed = PlayFed(music, 5000);
    EXPECT_EQ(resumed.left, Looped(reference.left, buffered, 5000));
    UnloadMusicStream(music);
}

struct LoopCase {
    const char *name;
    const char *fixture;
    int framesPerUpdate;
    // Where the file is converted at twice its rate, the last frame of a
    // pass falls between the file's last frame and, looping, its first,
    // where the whole-file reference holds its last frame instead.
    bool seamBetweenPasses;
};

class MusicLoopTest : public MusicTest, public ::testing::WithParamInterface<LoopCase> {};

// Fed every frame, a looping stream is the whole file over and over with
// no gap or seam, whether or not it is converted to another rate on the way.
TEST_P(MusicLoopTest, LoopsGaplesslyWhenFedEveryFrame) {
    const LoopCase &c = GetParam();
    const Channels reference = Reference(c.fixture);
    const Music music = Load(c.fixture);
    PlayMusicStream(music);
    const size_t total = reference.left.size() * 5 / 2;
    const Channels out = PlayFed(music, static_cast<int>(total), c.framesPerUpdate);
    for (const auto &[actual, whole] : {std::pair{&out.left, &reference.left}, std::pair{&out.right, &reference.right}}) {
        std::vector<float> expected = Looped(*whole, 0, total);
        const size_t length = whole->size();
        for (size_t seam = length - 1; c.seamBetweenPasses && seam < total; seam += length) {
            expected[seam] = ((*whole)[length - 2] + (*whole)[0]) / 2.0f;
        }
        ExpectSamplesNear(*actual, expected, c.seamBetweenPasses ? 1e-6f : 0.0f);
    }
    UnloadMusicStream(music);
}

INSTANTIATE_TEST_SUITE_P(
    Streams, MusicLoopTest,
    ::testing::Values(LoopCase{"mono_at_60_fps", MONO_MP3, FRAME_AT60, false},
                      LoopCase{"mono_at_15_fps", MONO_MP3, MIX_RATE / 15, false},
                      LoopCase{"stereo_converted_at_60_fps", STEREO_MP3, FRAME_AT60, true},
                      LoopCase{"stereo_converted_odd_updates", STEREO_MP3, 257, true}),
    [](const ::testing::TestParamInfo<LoopCase> &info) { return std::string(info.param.name); });

// A stream that does not loop plays to its last frame, then stops; started
// again it plays from the beginning.
TEST_F(MusicTest, NonLoopingStreamStopsAtItsEndAndReplaysFromTheStart) {
    const Channels reference = Reference(MONO_MP3);
    const size_t length = reference.left.size();
    Music music = Load(MONO_MP3);
    music.looping = false;
    PlayMusicStream(music);

    const Channels out = PlayFed(music, static_cast<int>(2 * length));
    const std::vector<float> played(out.left.begin(), out.left.begin() + static_cast<long>(length));
    EXPECT_EQ(played, reference.left);
    EXPECT_EQ(CountNonSilent(std::vector<float>(out.left.begin() + static_cast<long>(length), out.left.end())), 0u);

    PlayMusicStream(music);
    EXPECT_EQ(PlayFed(music, 3000).left, Looped(reference.left, 0, 3000));
    UnloadMusicStream(music);
}

TEST_F(MusicTest, PlayingAPlayingStreamKeepsItsPosition) {
    const Channels reference = Reference(MONO_MP3);
    const Music music = Load(MONO_MP3);
    PlayMusicStream(music);
    EXPECT_EQ(PlayFed(music, 500).left, Looped(reference.left, 0, 500));
    PlayMusicStream(music);
    EXPECT_EQ(PlayFed(music, 500).left, Looped(reference.left, 500, 500));
    UnloadMusicStream(music);
}

// Two streams playing at once: only the one fed is heard; once both are
// fed, the second starts from its own beginning and the two are summed.
TEST_F(MusicTest, OnlyFedStreamsAreHeard) {
    const Channels reference = Reference(MONO_MP3);
    const Music fed = Load(MONO_MP3);
    const Music unfed = Load(MONO_MP3);
    PlayMusicStream(fed);
    PlayMusicStream(unfed);

    const int alone = 4000;
    EXPECT_EQ(PlayFed(fed, alone).left, Looped(reference.left, 0, alone));

    UpdateMusicStream(fed);
    UpdateMusicStream(unfed);
    const Channels both = Mix(FRAME_AT60);
    for (int i = 0; i < FRAME_AT60; ++i) {
        EXPECT_FLOAT_EQ(both.left[i], reference.left[alone + i] + reference.left[i]) << "frame " << i;
    }
    UnloadMusicStream(fed);
    UnloadMusicStream(unfed);
}

TEST_F(MusicTest, UnloadingAPlayingStreamSilencesIt) {
    const Music music = Load(MONO_MP3);
    PlayMusicStream(music);
    UpdateMusicStream(music);
    UnloadMusicStream(music);
    EXPECT_EQ(CountNonSilent(Mix(2000).left), 0u);
}

}  // namespace
}  // namespace audio_test

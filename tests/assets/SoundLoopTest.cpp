// The music tracks loop without a gap or a click when the game plays them, and
// the short sounds fit the moments they are played in. Played through the real
// decoder and mixer, at the tracks' own sample rate so nothing is resampled.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "raylib.h"
#include "platform/testing.h"

namespace {

constexpr int RATE = 44100;
constexpr int CHUNK_FRAMES = 1024;

struct Track {
  const char* path;
  double beatsPerMinute;
  int bars;  // of four beats
};

const Track LOOPING_TRACKS[] = {
    {"Assets/Sounds/03-Play-BGM.mp3", 132, 32},
    {"Assets/Sounds/01-Main-Title.mp3", 144, 28},
    {"Assets/Sounds/02-Main-Title.mp3", 100, 20},
    {"Assets/Sounds/Orvanto - The Only Thing They Fear Is You.mp3", 168, 32},
};

class SoundLoops : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    testing_control::UseManualAudio(RATE);
    InitAudioDevice();
  }
};

// Interleaved stereo frames of a looping stream, fed as the game feeds it.
std::vector<float> PlayFrames(Music music, size_t frames) {
  std::vector<float> out;
  PlayMusicStream(music);
  while (out.size() < 2 * frames) {
    UpdateMusicStream(music);
    const std::vector<float> chunk = testing_control::MixAudio(CHUNK_FRAMES);
    out.insert(out.end(), chunk.begin(), chunk.end());
  }
  return out;
}

// Largest change between neighbouring samples of one channel in [from, to).
float LargestStep(const std::vector<float>& frames, size_t from, size_t to) {
  float largest = 0.0f;
  for (size_t i = from + 1; i < to; ++i) {
    for (size_t c = 0; c < 2; ++c) {
      largest = std::max(largest, std::fabs(frames[2 * i + c] - frames[2 * (i - 1) + c]));
    }
  }
  return largest;
}

TEST_F(SoundLoops, EveryTrackRepeatsExactlyAfterItsLengthWithNoGap) {
  for (const Track& track : LOOPING_TRACKS) {
    SCOPED_TRACE(track.path);
    Music music = LoadMusicStream(track.path);
    // Whole bars and not a sample more: no encoder delay or padding left in.
    const double seconds = track.bars * 4 * 60.0 / track.beatsPerMinute;
    EXPECT_EQ(music.frameCount, static_cast<unsigned>(std::lround(seconds * RATE)));
    EXPECT_GE(seconds, 30.0) << "a loop of at least 30 seconds";
    const size_t period = music.frameCount;
    const std::vector<float> frames = PlayFrames(music, 2 * period + RATE);
    UnloadMusicStream(music);

    // Skip the stream's start-up; after it, the second pass is the first one again,
    // sample for sample, across the loop point too. A gap at the loop point would
    // shift the second pass against the first.
    const size_t settle = 4 * CHUNK_FRAMES;
    float largestDifference = 0.0f;
    for (size_t i = 2 * settle; i < 2 * (period + RATE); ++i) {
      largestDifference = std::max(largestDifference, std::fabs(frames[i + 2 * period] - frames[i]));
    }
    EXPECT_LT(largestDifference, 1e-4f);

    // The file's last sample runs into its first like any two neighbours inside
    // it. The stream starts at the first frame that is not silent.
    size_t start = 0;
    while (start < period && frames[2 * start] == 0.0f && frames[2 * start + 1] == 0.0f) ++start;
    ASSERT_LT(start, settle);
    const float inside = LargestStep(frames, start, start + period);
    EXPECT_GT(inside, 0.0f);
    EXPECT_LE(LargestStep(frames, start + period - 1, start + period + 1), inside);
  }
}

// Seconds of a sound effect as loaded by the game.
double Seconds(const char* path) {
  Sound sound = LoadSound(path);
  const double seconds = static_cast<double>(sound.frameCount) / sound.stream.sampleRate;
  UnloadSound(sound);
  return seconds;
}

TEST_F(SoundLoops, ShortSoundsFitTheirMoments) {
  // The fanfare is heard during the six seconds the scene stays frozen after a catch.
  const double victory = Seconds("Assets/Sounds/04-Victory.mp3");
  EXPECT_GT(victory, 2.0);
  EXPECT_LT(victory, 6.0);
  // A jump or a broken block can come several times a second.
  for (const char* path : {"Assets/Sounds/09-Jump.wav", "Assets/Sounds/04-Block_Break.wav"}) {
    SCOPED_TRACE(path);
    const double seconds = Seconds(path);
    EXPECT_GT(seconds, 0.05);
    EXPECT_LT(seconds, 0.5);
  }
}

}  // namespace

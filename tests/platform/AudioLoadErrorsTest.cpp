// Missing, broken and misnamed audio files: a WARNING line on standard
// output and the empty handle, which plays and unloads as nothing.
#include <fstream>
#include <functional>
#include <iterator>

#include "AudioTestSupport.h"
#include "raylib.h"

namespace audio_test {
namespace {

// Bytes that are neither WAV nor MP3.
const std::vector<uint8_t> NOT_AUDIO = {'n', 'o', 't', ' ', 'a', 'u', 'd', 'i', 'o', '\n'};

// A small WAV holding two samples, 0.5 and -0.5.
std::vector<uint8_t> ValidWav() { return MakeWav({PCM_FORMAT, 16, 1, MIX_RATE}, {0.5f, -0.5f}); }

// A WAV whose header promises 16-bit frames but whose data chunk is missing.
std::vector<uint8_t> WavWithoutData() {
    std::vector<uint8_t> wav = ValidWav();
    // The 12 bytes removed are the data chunk's 8-byte header and the two 16-bit samples it held.
    wav.resize(wav.size() - 12);
    return wav;
}

// Prepares the file `name` in `dir` and returns its path.
using FileMaker = std::function<std::string(const TempDir &dir, const std::string &name)>;

// Gives a path in `dir` without creating the file.
FileMaker Absent() {
    return [](const TempDir &dir, const std::string &name) { return dir.Path(name); };
}
// The bytes are copied into the lambda, so the case keeps them for as long as it lives.
FileMaker Bytes(std::vector<uint8_t> bytes) {
    return [bytes](const TempDir &dir, const std::string &name) { return dir.Write(name, bytes); };
}
// Copies a fixture under `name`, so the bytes stay valid while the name and extension vary.
FileMaker Fixture(const char *fixture) {
    return [fixture](const TempDir &dir, const std::string &name) { return dir.Copy(fixture, name); };
}

struct SoundCase {
    const char *label;
    const char *fileName;
    FileMaker make;
    const char *warning;  // "%s" stands for the path
};

// Each SoundCase runs in the AudioTest fixture with its own dir_.
class SoundLoadErrorTest : public AudioTest, public ::testing::WithParamInterface<SoundCase> {};

// Replaces only the first "%s"; a warning without one comes back unchanged.
std::string WithPath(const char *warning, const std::string &path) {
    std::string line = warning;
    const size_t at = line.find("%s");
    if (at != std::string::npos) line.replace(at, 2, path);
    return line;
}

TEST_P(SoundLoadErrorTest, WarnsAndGivesTheEmptySound) {
    const SoundCase &c = GetParam();
    const std::string path = c.make(dir_, c.fileName);
    Sound sound{};
    const std::string log = CapturedStdout([&] { sound = LoadSound(path.c_str()); });
    // The warning may appear among other lines, so it is looked for rather than matched exactly.
    EXPECT_NE(log.find("WARNING: " + WithPath(c.warning, path) + "\n"), std::string::npos) << log;
    // The empty sound has no buffer and no frames.
    EXPECT_EQ(sound.stream.buffer, nullptr);
    EXPECT_EQ(sound.frameCount, 0u);

    // Playing the empty sound is harmless, and 100 frames of mixed output stay all zeros.
    PlaySound(sound);
    const Channels out = Mix(100);
    EXPECT_EQ(out.left, std::vector<float>(100, 0.0f));
    UnloadSound(sound);
}

// The extension decides the decoder and is compared case-sensitively.
INSTANTIATE_TEST_SUITE_P(
    Files, SoundLoadErrorTest,
    ::testing::Values(
        SoundCase{"missing_wav", "missing.wav", Absent(), "FILEIO: [%s] Failed to open file"},
        SoundCase{"missing_mp3", "missing.mp3", Absent(), "FILEIO: [%s] Failed to open file"},
        SoundCase{"text_as_wav", "broken.wav", Bytes(NOT_AUDIO), "WAVE: [%s] Failed to load WAV data"},
        SoundCase{"empty_wav", "empty.wav", Bytes({}), "WAVE: [%s] Failed to load WAV data"},
        SoundCase{"wav_without_data", "cut.wav", Bytes(WavWithoutData()), "WAVE: [%s] Failed to load WAV data"},
        SoundCase{"text_as_mp3", "broken.mp3", Bytes(NOT_AUDIO), "WAVE: [%s] Failed to load MP3 data"},
        SoundCase{"wav_as_mp3", "wave.mp3", Bytes(ValidWav()), "WAVE: [%s] Failed to load MP3 data"},
        SoundCase{"upper_case_wav", "sound.WAV", Bytes(ValidWav()), "WAVE: [%s] Data format not supported"},
        SoundCase{"upper_case_mp3", "sound.MP3", Fixture(MONO_MP3), "WAVE: [%s] Data format not supported"},
        SoundCase{"other_extension", "sound.ogg", Bytes(ValidWav()), "WAVE: [%s] Data format not supported"},
        SoundCase{"no_extension", "sound", Bytes(ValidWav()), "WAVE: [%s] Data format not supported"}),
    [](const ::testing::TestParamInfo<SoundCase> &info) { return std::string(info.param.label); });

// `opens` is whether the file should load as music.
struct MusicCase {
    const char *label;
    const char *fileName;
    FileMaker make;
    bool opens;
};

class MusicLoadTest : public AudioTest, public ::testing::WithParamInterface<MusicCase> {};

// Music takes MP3 files only, with the extension in any case.
TEST_P(MusicLoadTest, OpensOnlyDecodableMp3Files) {
    const MusicCase &c = GetParam();
    const std::string path = c.make(dir_, c.fileName);
    Music music{};
    const std::string log = CapturedStdout([&] { music = LoadMusicStream(path.c_str()); });
    const std::string warning = "WARNING: FILEIO: [" + path + "] Music file could not be opened\n";
    // The warning must appear exactly when the file does not open.
    EXPECT_EQ(log.find(warning) == std::string::npos, c.opens) << log;
    EXPECT_EQ(music.stream.buffer != nullptr, c.opens);
    // Only an opened stream is set to loop; the empty one is not.
    EXPECT_EQ(music.looping, c.opens);
    EXPECT_EQ(music.frameCount != 0, c.opens);

    PlayMusicStream(music);
    UpdateMusicStream(music);
    // One update and 100 mixed frames: an opened stream is heard at once, the empty one stays
    // silent.
    EXPECT_EQ(Mix(100).left == std::vector<float>(100, 0.0f), !c.opens);
    UnloadMusicStream(music);
}

// Unlike sounds, music takes .MP3 and .Mp3 but refuses a valid WAV.
INSTANTIATE_TEST_SUITE_P(
    Files, MusicLoadTest,
    ::testing::Values(MusicCase{"mp3", "music.mp3", Fixture(MONO_MP3), true},
                      MusicCase{"upper_case_mp3", "music.MP3", Fixture(MONO_MP3), true},
                      MusicCase{"mixed_case_mp3", "music.Mp3", Fixture(STEREO_MP3), true},
                      MusicCase{"missing", "missing.mp3", Absent(), false},
                      MusicCase{"text_as_mp3", "broken.mp3", Bytes(NOT_AUDIO), false},
                      MusicCase{"empty_mp3", "empty.mp3", Bytes({}), false},
                      MusicCase{"wav", "music.wav", Bytes(ValidWav()), false}),
    [](const ::testing::TestParamInfo<MusicCase> &info) { return std::string(info.param.label); });

// A file that decodes to far less than its header declares still plays what
// it holds, as music and as a sound, and its warning names it.
TEST_F(AudioTest, ACutShortMp3WarnsAndPlaysWhatItHolds) {
    const std::string whole = dir_.Copy(MONO_MP3, "whole.mp3");
    std::ifstream in(whole, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    // Keeps the first half of the file.
    bytes.resize(bytes.size() / 2);
    const std::string cut = dir_.Write("cut.mp3", bytes);
    Music music{};
    const std::string musicLog = CapturedStdout([&] { music = LoadMusicStream(cut.c_str()); });
    Sound sound{};
    const std::string soundLog = CapturedStdout([&] { sound = LoadSound(cut.c_str()); });

    // Only this prefix is fixed; the rest of the line varies, so the prefix alone is searched for.
    const std::string warning = "WARNING: MP3: [" + cut + "] Damaged or cut short: ";
    EXPECT_NE(musicLog.find(warning), std::string::npos) << musicLog;
    EXPECT_NE(soundLog.find(warning), std::string::npos) << soundLog;
    EXPECT_NE(music.stream.buffer, nullptr);
    EXPECT_GT(sound.frameCount, 0u);
    // The uncut file loads without a warning, so the warning above comes from the cut.
    EXPECT_EQ(CapturedStdout([&] { UnloadMusicStream(LoadMusicStream(whole.c_str())); }).find("WARNING"),
              std::string::npos);
    UnloadMusicStream(music);
    UnloadSound(sound);
}

TEST_F(AudioTest, UnloadingEmptyMusicOnlyLogs) {
    const std::string log = CapturedStdout([] { UnloadMusicStream(Music{}); });
    // Unlike an empty texture, unloading empty music prints one INFO line.
    EXPECT_EQ(log, "INFO: STREAM: Unloaded audio stream data from RAM\n");
}

}  // namespace
}  // namespace audio_test

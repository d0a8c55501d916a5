// The playback device, each case in a fresh process: it opens headless, a
// missing sound card falls back to a silent device, and the game's use of
// the API runs against the live device thread.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "AudioTestSupport.h"
#include "raylib.h"

namespace audio_test {
namespace {

// Loads, plays and feeds for a few dozen frames while the device thread
// mixes, as the menu loop does.
void RunLikeTheGame() {
    const Sound sound = LoadSound(FixturePath(MONO_MP3).c_str());
    const Music music = LoadMusicStream(FixturePath(STEREO_MP3).c_str());
    PlayMusicStream(music);
    for (int frame = 0; frame < 30; ++frame) {
        UpdateMusicStream(music);
        if (frame % 10 == 0) PlaySound(sound);
        SetMasterVolume(frame % 2 == 0 ? 0.5f : 1.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    UnloadMusicStream(music);
    UnloadSound(sound);
}

// In the child: opens the device with SDL_AUDIODRIVER set to `driver`, runs
// the game's calls and writes what was logged to standard error for the
// parent to match.
[[noreturn]] void OpenDeviceAndReport(const char *driver) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    const std::string log = CapturedStdout([] {
        InitAudioDevice();
        RunLikeTheGame();
    });
    std::fputs(log.c_str(), stderr);
    std::exit(0);
}

struct DeviceCase {
    const char *label;
    const char *driver;
};

class AudioDeviceTest : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(AudioDeviceTest, OpensAFloatStereoDeviceThatPlaysSilently) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(OpenDeviceAndReport(GetParam().driver), ::testing::ExitedWithCode(0),
                "INFO: AUDIO: Device initialized successfully\n"
                "INFO:     > Backend:       SDL \\(dummy\\)\n"
                "INFO:     > Format:        32-bit float\n"
                "INFO:     > Channels:      2\n");
}

// With no usable driver (no sound card) the silent one takes over, so the
// game still runs.
INSTANTIATE_TEST_SUITE_P(Drivers, AudioDeviceTest,
                         ::testing::Values(DeviceCase{"headless", "dummy"},
                                           DeviceCase{"no_sound_card", "no-such-driver"}),
                         [](const ::testing::TestParamInfo<DeviceCase> &info) {
                             return std::string(info.param.label);
                         });

}  // namespace
}  // namespace audio_test

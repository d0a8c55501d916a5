// The settings screen's rows applied to the real (headless) window: display
// modes, window sizes, the frame-rate cap, the volume and the switches.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "frontend/SettingsRows.h"
#include "platform/testing.h"
#include "storage/settings.h"
#include "tests/storage/StorageTestSupport.h"

namespace tc = testing_control;

namespace {

// Rounded to whole pixels so positions compare exactly as pairs.
std::pair<int, int> window_corner() {
    const Vector2 corner = tc::GetWindowPosition();
    return {static_cast<int>(corner.x), static_cast<int>(corner.y)};
}

std::pair<int, int> screen_size() {
    return {GetScreenWidth(), GetScreenHeight()};
}

// A windowed 900 x 600 window on a 1920 x 1080 monitor, default settings.
class SettingsRows : public ::testing::Test {
protected:
    // The defaults are loaded first, then the display settings are set over them, so each test
    // starts from the same mode, size, previous size and frame-rate option.
    void SetUp() override {
        open_window();
        default_config();
        tc::SetMonitorSize(1920, 1080);
        DISPLAY_MODE_OPTION = WINDOWED;
        RESOLUTION_OPTION = 2;
        OLD_RESOLUTION_OPTION = 2;
        FPS_LIMIT_OPTION = 2;
    }
    // Fullscreen is left before resizing, so the next test starts windowed at 900 x 600.
    void TearDown() override {
        if (IsWindowFullscreen()) {
            ToggleFullscreen();
        }
        SetWindowSize(900, 600);
    }
};

TEST_F(SettingsRows, DisplayModesCycleAndTheWindowedSizeComesBack) {
    // Picks 1280 x 720 first, so it is the windowed size the monitor-sized modes must keep and
    // restore, and the previous option stays 4 throughout.
    apply_resolution_option(4);
    struct Step {
        int direction;
        int mode;
        std::pair<int, int> screen;
        bool fullscreen;
        int resolutionOption;
        std::pair<int, int> corner;  // checked for windows only
    };
    // Windowed corners are centred: (1920 - 1280) / 2 = 320 and (1080 - 720) / 2 = 180. The
    // monitor-sized modes report option 7.
    const std::vector<Step> steps = {
        {+1, FULLWINDOWED, {1920, 1080}, false, 7, {0, 30}},
        {+1, FULLSCREEN, {1920, 1080}, true, 7, {}},
        // Leaving fullscreen first, then centred exactly: no drop below the middle.
        {+1, WINDOWED, {1280, 720}, false, 4, {320, 180}},
        {-1, FULLSCREEN, {1920, 1080}, true, 7, {}},
        {-1, FULLWINDOWED, {1920, 1080}, false, 7, {0, 30}},
        {-1, WINDOWED, {1280, 720}, false, 4, {320, 180}},
    };
    // Going up steps through windowed, full window and fullscreen and back to windowed; going down
    // runs the same cycle backwards.
    for (const Step& step : steps) {
        const int mode = cycled_display_mode(step.direction);
        ASSERT_EQ(mode, step.mode);
        apply_display_mode(mode);

        const std::string name = to_string(static_cast<DISPLAY_MODE_ENUM>(mode));
        EXPECT_EQ(DISPLAY_MODE_OPTION, step.mode) << name;
        EXPECT_EQ(std::get<int>(ini["Graphics"]["DisplayMode"]), step.mode) << name;
        EXPECT_EQ(screen_size(), step.screen) << name;
        EXPECT_EQ(IsWindowFullscreen(), step.fullscreen) << name;
        EXPECT_EQ(RESOLUTION_OPTION, step.resolutionOption) << name;
        EXPECT_EQ(OLD_RESOLUTION_OPTION, 4) << name;
        if (!step.fullscreen) {
            EXPECT_EQ(window_corner(), step.corner) << name;
        }
        // The monitor-sized modes never change the stored window size.
        EXPECT_EQ(std::make_pair(*WINDOW_WIDTH, *WINDOW_HEIGHT), std::make_pair(1280, 720)) << name;
    }
}

// Corners are centred across and 30 pixels below centre down: 640 x 480 gives x (1920 - 640) / 2 =
// 640 and y (1080 - 480) / 2 + 30 = 330; 1680 x 1050 gives 120 and 15 + 30 = 45.
TEST_F(SettingsRows, WindowSizesWrapAndSitBelowTheMonitorsMiddle) {
    struct Step {
        int direction;
        int option;
        std::pair<int, int> size;
        std::pair<int, int> corner;
    };
    // From the last option a step up wraps to the first, and a step down from the first wraps back
    // to the last.
    RESOLUTION_OPTION = 7;
    const std::vector<Step> steps = {
        {+1, 0, {640, 480}, {640, 330}},
        {-1, 7, {1920, 1080}, {0, 30}},
        {-1, 6, {1680, 1050}, {120, 45}},
    };
    for (const Step& step : steps) {
        const int option = cycled_resolution_option(step.direction);
        ASSERT_EQ(option, step.option);
        apply_resolution_option(option);

        EXPECT_EQ(RESOLUTION_OPTION, step.option);
        EXPECT_EQ(std::make_pair(*WINDOW_WIDTH, *WINDOW_HEIGHT), step.size);
        EXPECT_EQ(screen_size(), step.size);
        EXPECT_EQ(window_corner(), step.corner);
    }
}

// Each step is checked both in the option table and in the settings, so applying an option writes
// it at once.
TEST_F(SettingsRows, FrameRateCapWrapsBothWays) {
    const std::vector<std::pair<int, int>> steps = {{+1, 15}, {+1, 30}, {-1, 15}, {-1, 60}};
    for (const auto& [direction, limit] : steps) {
        apply_fps_limit_option(cycled_fps_limit_option(direction));
        EXPECT_EQ(FPS_LIMIT_OPTIONS[FPS_LIMIT_OPTION], limit);
        EXPECT_EQ(std::get<int>(ini["Graphics"]["FPSLimit"]), limit);
    }
}

TEST_F(SettingsRows, VolumeStepsStayWithinRangeAndShowTheNearestPercent) {
    // Up from the default: 17 steps reach the top, and it stays there.
    float volume = DEFAULT_MUSIC_VOLUME;
    // From the default of 15 percent, 17 steps of five percent make 100.
    for (int step = 0; step < 17; ++step) {
        volume = stepped_volume(volume, +1);
    }
    EXPECT_EQ(volume, 1.0f);
    EXPECT_EQ(stepped_volume(volume, +1), 1.0f);
    EXPECT_EQ(volume_percent(volume), 100);

    // Down from the top every step shows a multiple of five, although the
    // sums fall a hair short of them, down to 0 and never below.
    std::vector<int> shown;
    for (int step = 0; step < 21; ++step) {
        volume = stepped_volume(volume, -1);
        shown.push_back(volume_percent(volume));
    }
    std::vector<int> expected;
    for (int percent = 95; percent >= 0; percent -= 5) {
        expected.push_back(percent);
    }
    // The 21st step down finds 0 already and stays there, hence a second 0.
    expected.push_back(0);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(volume, 0.0f);

    // Applying a volume writes it to the settings as given.
    apply_volume(0.35f);
    EXPECT_EQ(std::get<float>(ini["Audio"]["Volume"]), 0.35f);
}

TEST_F(SettingsRows, SwitchesFlipAndFlipBack) {
    // Starts off by default, so the first flip turns it on.
    toggle_setting("Game", "AdvancedAI");
    EXPECT_TRUE(std::get<bool>(ini["Game"]["AdvancedAI"]));
    toggle_setting("Game", "AdvancedAI");
    EXPECT_FALSE(std::get<bool>(ini["Game"]["AdvancedAI"]));
    toggle_setting("Graphics", "OldFashioned");
    EXPECT_TRUE(std::get<bool>(ini["Graphics"]["OldFashioned"]));
}

}  // namespace

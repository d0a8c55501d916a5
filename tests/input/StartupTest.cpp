// Start-up with and without the settings and records files, and the display
// modes applied to the real (headless) window.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Controllers.h"
#include "InputTestSupport.h"
#include "settings.h"
#include "testing.h"

namespace tc = testing_control;

namespace {

// The records file as the game writes it after fill_records(0): four mountain sections, each with
// both players' points, seconds and passed flag at zero.
const char* const ZERO_RECORDS_TEXT =
    "[Mountain 1]\nP1_TOTAL_PTS=0\nP1_TOTAL_SEC=0\nP1_HAS_PASSED=0\nP2_TOTAL_PTS=0\nP2_TOTAL_SEC=0\nP2_HAS_PASSED=0\n"
    "[Mountain 2]\nP1_TOTAL_PTS=0\nP1_TOTAL_SEC=0\nP1_HAS_PASSED=0\nP2_TOTAL_PTS=0\nP2_TOTAL_SEC=0\nP2_HAS_PASSED=0\n"
    "[Mountain 3]\nP1_TOTAL_PTS=0\nP1_TOTAL_SEC=0\nP1_HAS_PASSED=0\nP2_TOTAL_PTS=0\nP2_TOTAL_SEC=0\nP2_HAS_PASSED=0\n"
    "[Mountain 4]\nP1_TOTAL_PTS=0\nP1_TOTAL_SEC=0\nP1_HAS_PASSED=0\nP2_TOTAL_PTS=0\nP2_TOTAL_SEC=0\nP2_HAS_PASSED=0\n";

// Start-up in a fresh folder that sees the game's assets.
class Startup : public ::testing::Test {
protected:
    // assets is declared before folder, so the path is taken from the working directory before
    // folder is constructed; SetUp then links "Assets" to it.
    Startup() : assets(std::filesystem::current_path() / "Assets") {}

    void SetUp() override {
        std::filesystem::create_directory_symlink(assets, "Assets");
        reset_settings();
        fill_records(0);
        // The options start at values that init_config is expected to keep or change, so a first
        // start moving FPS_LIMIT_OPTION from 0 to 2 shows.
        RESOLUTION_OPTION = 2;
        FPS_LIMIT_OPTION = 0;
        tc::SetFixedFrameTime(1.0f / 60.0f);
    }
    // Zeroing again keeps records a test loaded, such as the 5 points below, out of the next test.
    void TearDown() override { fill_records(0); }

    std::filesystem::path assets;
    TempFolder folder;
};

TEST_F(Startup, FirstStartWritesBothFilesAndOpensTheWindow) {
    init_config();

    EXPECT_EQ(read_file("settings.ini"), DEFAULT_SETTINGS_TEXT);
    EXPECT_EQ(read_file("kalvora.sav"), ZERO_RECORDS_TEXT);
    EXPECT_EQ(GetScreenWidth(), 900);
    EXPECT_EQ(GetScreenHeight(), 600);
    EXPECT_EQ(RESOLUTION_OPTION, 2);
    EXPECT_EQ(FPS_LIMIT_OPTION, 2);
    EXPECT_EQ(Controller_1.type, Controller::KEYBOARD);
    EXPECT_EQ(Controller_1.keyboardBinds[Controller::JUMP], KEY_RIGHT_ALT);
    EXPECT_EQ(Controller_3.gamepadBinds[Controller::JUMP], 7);

    // No key closes the window: the menus read escape themselves.
    tc::SetKey(KEY_ESCAPE, true);
    next_frame();
    tc::SetKey(KEY_ESCAPE, false);
    next_frame();
    EXPECT_FALSE(WindowShouldClose());
}

TEST_F(Startup, FirstStartKeepsRecordsAlreadyThere) {
    std::string records = ZERO_RECORDS_TEXT;
    // 14 is the length of "P1_TOTAL_PTS=0", and find hits its first place, in the Mountain 1
    // section, which comes back as P1_TOTAL_PTS[0].
    records.replace(records.find("P1_TOTAL_PTS=0"), 14, "P1_TOTAL_PTS=5");
    write_file("kalvora.sav", records);
    init_config();

    EXPECT_EQ(P1_TOTAL_PTS[0], 5);
    // An unchanged file shows that init_config read the records without rewriting them.
    EXPECT_EQ(read_file("kalvora.sav"), records);
    EXPECT_TRUE(file_exists("settings.ini"));
}

TEST_F(Startup, StoredSettingsAreReadAndNotRewritten) {
    struct Case {
        const char* graphics;
        int resolutionOption;
        int fpsOption;
    };
    // A stored size picks its resolution option (1280 x 720 gives 4, 640 x 480 gives 0) and a
    // stored limit its FPS option (30 gives 1, 15 gives 0, 60 gives 2); a size or limit not
    // offered, such as 1000 x 700, 1280 x 768 or 45, leaves the preset 2 or 0.
    const std::vector<Case> cases = {
        {"ScreenWidth=1280\nScreenHeight=720\nFPSLimit=30\n", 4, 1},
        {"ScreenWidth=640\nScreenHeight=480\nFPSLimit=15\n", 0, 0},
        {"ScreenWidth=1000\nScreenHeight=700\nFPSLimit=45\n", 2, 0},
        {"ScreenWidth=1280\nScreenHeight=768\nFPSLimit=60\n", 2, 2},
    };
    for (const Case& c : cases) {
        const std::string text = std::string("[Graphics]\n") + c.graphics +
                                 "[Audio]\nVolume=0.5\n[Controller_0]\nControllerType=1\nGP_Jump=3\n";
        write_file("settings.ini", text);
        // The presets are restored before each start, so an unrecognised value shows as the preset
        // and not as the previous case's result.
        RESOLUTION_OPTION = 2;
        FPS_LIMIT_OPTION = 0;
        init_config();

        EXPECT_EQ(RESOLUTION_OPTION, c.resolutionOption) << c.graphics;
        EXPECT_EQ(FPS_LIMIT_OPTION, c.fpsOption) << c.graphics;
        EXPECT_EQ(read_file("settings.ini"), text);
    }
    // These checks see the last case's controller section: type 1 reads as CONTROLLER_2, and the
    // keyboard jump, not given there, reads 0.
    EXPECT_EQ(Controller_0.type, Controller::CONTROLLER_2);
    EXPECT_EQ(Controller_0.gamepadBinds[Controller::JUMP], 3);
    EXPECT_EQ(Controller_0.keyboardBinds[Controller::JUMP], 0);
    EXPECT_EQ(std::get<float>(ini["Audio"]["Volume"]), 0.5f);
    // When settings already exist, init_config writes no records file.
    EXPECT_FALSE(file_exists("kalvora.sav"));
}

struct ModeCase {
    const char* name;
    int mode;
    std::pair<int, int> stored;
    std::pair<int, int> monitor;
    bool startFullscreen;
    std::pair<int, int> screen;
    bool fullscreen;
    int resolutionOption;
    int oldResolutionOption;
    // Where the window's top-left corner goes; not checked where the mode
    // leaves the window fullscreen or untouched.
    std::optional<std::pair<int, int>> position;
};

// A windowed corner is centred across and sits 30 below centre down: (1366 - 900) / 2 = 233 and
// (768 - 600) / 2 + 30 = 114; on a 1280 x 720 monitor a 1921 x 1081 window gives -641 / 2 = -320
// and -361 / 2 + 30 = -150, as integer division rounds toward zero.
TEST_F(Startup, DisplayModesApplyToTheWindow) {
    // Every case starts windowed at 900 x 600 with resolution option 4 and old option 2.
    const std::vector<ModeCase> cases = {
        {"windowed default", 0, {900, 600}, {1366, 768}, false, {900, 600}, false, 4, 2, {{233, 114}}},
        {"windowed, size not offered", 0, {1000, 700}, {1366, 768}, false, {1000, 700}, false, 4, 2, {{183, 64}}},
        {"windowed, larger than the monitor", 0, {1920, 1080}, {1280, 720}, false, {1920, 1080}, false, 4, 2,
         {{-320, -150}}},
        {"windowed, odd negative halves round toward zero", 0, {1921, 1081}, {1280, 720}, false, {1921, 1081}, false,
         4, 2, {{-320, -150}}},
        {"windowed stays fullscreen", 0, {900, 600}, {1280, 720}, true, {900, 600}, true, 4, 2, std::nullopt},
        {"full window", 1, {900, 600}, {1366, 768}, false, {1366, 768}, false, 7, 4, {{0, 30}}},
        {"full window leaves fullscreen", 1, {900, 600}, {1280, 720}, true, {1280, 720}, false, 7, 4, {{0, 30}}},
        {"fullscreen", 2, {900, 600}, {1280, 720}, false, {1280, 720}, true, 7, 4, std::nullopt},
        {"fullscreen when already there", 2, {900, 600}, {1280, 720}, true, {900, 600}, true, 4, 2, std::nullopt},
        {"unknown mode", 5, {1024, 768}, {1280, 720}, false, {900, 600}, false, 4, 2, std::nullopt},
    };
    init_config();
    for (const ModeCase& c : cases) {
        // Each case starts from a windowed 900 x 600 window; ToggleFullscreen flips the state, so
        // it is called only when the state must change.
        if (IsWindowFullscreen()) {
            ToggleFullscreen();
        }
        SetWindowSize(900, 600);
        if (c.startFullscreen) {
            ToggleFullscreen();
        }
        tc::SetMonitorSize(c.monitor.first, c.monitor.second);
        RESOLUTION_OPTION = 4;
        OLD_RESOLUTION_OPTION = 2;
        ini["Graphics"]["DisplayMode"] = c.mode;
        *WINDOW_WIDTH = c.stored.first;
        *WINDOW_HEIGHT = c.stored.second;

        update_window();

        EXPECT_EQ(DISPLAY_MODE_OPTION, c.mode) << c.name;
        EXPECT_EQ(std::make_pair(GetScreenWidth(), GetScreenHeight()), c.screen) << c.name;
        EXPECT_EQ(IsWindowFullscreen(), c.fullscreen) << c.name;
        // Entering full window or fullscreen gives the screen the monitor's size and sets options
        // 7 and 4; a window already fullscreen asked for fullscreen, or an unknown mode, keeps 900
        // x 600 and options 4 and 2.
        EXPECT_EQ(RESOLUTION_OPTION, c.resolutionOption) << c.name;
        EXPECT_EQ(OLD_RESOLUTION_OPTION, c.oldResolutionOption) << c.name;
        // The stored size stays as written even where the screen took the monitor's size.
        EXPECT_EQ(*WINDOW_WIDTH, c.stored.first) << c.name;
        if (c.position) {
            const Vector2 corner = tc::GetWindowPosition();
            EXPECT_EQ(std::make_pair(static_cast<int>(corner.x), static_cast<int>(corner.y)), *c.position) << c.name;
        }
    }
    // The shared window is put back to windowed 900 x 600 for the tests that follow.
    if (IsWindowFullscreen()) {
        ToggleFullscreen();
    }
    SetWindowSize(900, 600);
}

TEST_F(Startup, EveryResolutionOptionFitsTheWindowedMode) {
    init_config();
    tc::SetMonitorSize(1920, 1080);
    // The mode is stored as an int, like the plain numbers the mode cases store.
    ini["Graphics"]["DisplayMode"] = static_cast<int>(WINDOWED);
    for (const auto& [width, height] : RESOLUTION_OPTIONS) {
        *WINDOW_WIDTH = width;
        *WINDOW_HEIGHT = height;
        update_window();
        EXPECT_EQ(GetScreenWidth(), width);
        EXPECT_EQ(GetScreenHeight(), height);
        EXPECT_FALSE(IsWindowFullscreen());
    }
    SetWindowSize(900, 600);
}

}  // namespace

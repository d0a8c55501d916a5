// The settings screen through the real program: each row applied to the
// window, the frame clock and the audio at once, and written to the
// settings file when the screen is left.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ProgramTestSupport.h"
#include "frontend/MenuLayout.h"
#include "frontend/SettingsScreen.h"
#include "platform/testing.h"
#include "storage/settings.h"

namespace tc = testing_control;

namespace {

// A reference dynamic_cast throws std::bad_cast if that slot is not a SettingsScreen, so a wrong
// screen fails loudly.
const SettingsScreen& settings_screen(const FrontEnd& front) {
    return dynamic_cast<const SettingsScreen&>(front.screens[SETTINGS_MENU]);
}

// Newlines on both sides match whole lines only, so "Volume=0.8" does not match "Volume=0.85"; the
// leading newline also lets the first line match.
bool file_has_line(const std::string& line) {
    return ("\n" + read_file("settings.ini")).find("\n" + line + "\n") != std::string::npos;
}

class SettingsScreenTest : public ProgramTest {
protected:
    // From the title screen to the settings through the main menu.
    long OpenSettings() { return script.TapKeys(SkipIntro(), {KEY_DOWN, KEY_DOWN, KEY_ENTER}); }

    // The check is captured by value because it is called later, during Run, after this call has
    // returned.
    void ExpectScreen(long frame, std::function<void(const SettingsScreen&)> check) {
        script.At(frame, [check] { check(settings_screen(Front())); });
    }
};

TEST_F(SettingsScreenTest, EveryRowIsAppliedAtOnceAndWrittenOnLeaving) {
    // Set at the program's first frame, before any row is applied, so the full-window mode takes
    // 1366 x 768.
    script.At(0, [] { tc::SetMonitorSize(1366, 768); });
    long f = OpenSettings();
    ExpectScreen(f - 1, [](const SettingsScreen& screen) {
        EXPECT_EQ(screen.displayMode.value.text, "WINDOWED");
        EXPECT_EQ(screen.resolution.value.text, "900x600");
        EXPECT_EQ(screen.fpsLimit.value.text, "60");
        EXPECT_EQ(screen.volumeValue.text, "15");
    });
    // Advanced AI on, then the full-window mode and back.
    f = script.TapKeys(f, {KEY_ENTER, KEY_DOWN, KEY_DOWN, KEY_RIGHT});
    script.At(f - 1, [] {
        EXPECT_TRUE(std::get<bool>(ini["Game"]["AdvancedAI"]));
        EXPECT_EQ(GetScreenWidth(), 1366);
        EXPECT_EQ(GetScreenHeight(), 768);
        EXPECT_EQ(RESOLUTION_OPTION, 7);
    });
    ExpectScreen(f - 1, [](const SettingsScreen& screen) { EXPECT_EQ(screen.displayMode.value.text, "FULLWINDOWED"); });
    // The window size row ignores its inputs out of the windowed mode.
    f = script.TapKeys(f, {KEY_DOWN, KEY_RIGHT, KEY_UP, KEY_LEFT});
    script.At(f - 1, [] {
        EXPECT_EQ(DISPLAY_MODE_OPTION, WINDOWED);
        EXPECT_EQ(GetScreenWidth(), 900);
        EXPECT_EQ(RESOLUTION_OPTION, 2);
    });
    // A larger window, the lowest frame-rate cap.
    f = script.TapKeys(f, {KEY_DOWN, KEY_RIGHT, KEY_DOWN, KEY_RIGHT});
    script.At(f - 1, [] {
        EXPECT_EQ(GetScreenWidth(), 1024);
        EXPECT_EQ(GetScreenHeight(), 768);
        EXPECT_EQ(std::get<int>(ini["Graphics"]["FPSLimit"]), 15);
    });
    ExpectScreen(f - 1, [](const SettingsScreen& screen) {
        EXPECT_EQ(screen.resolution.value.text, "1024x768");
        EXPECT_EQ(screen.fpsLimit.value.text, "15");
    });
    // The volume up to the top with a held right, then down a step at a
    // time, shown as the nearest whole percent.
    f = script.TapKeys(f, {KEY_DOWN});
    // Twenty held frames are more than the 17 steps from 15 to 100; the rest are clamped.
    script.Hold(f, KEY_RIGHT, 20);
    ExpectScreen(f + 20, [](const SettingsScreen& screen) { EXPECT_EQ(screen.volumeValue.text, "100"); });
    f += 21;
    // One tap, then a read a frame later, each taking two frames: 100 falls to 80 in four steps.
    for (const char* shown : {"95", "90", "85", "80"}) {
        script.Tap(f, KEY_LEFT);
        ExpectScreen(f + 1, [shown](const SettingsScreen& screen) { EXPECT_EQ(screen.volumeValue.text, shown); });
        f += 2;
    }
    script.At(f, [] { EXPECT_FALSE(file_has_line("AdvancedAI=1")) << "written only on leaving"; });
    // Leaving writes the file; the main menu's cursor is back on the settings row, which two downs
    // reached.
    f = script.TapKeys(f + 1, {KEY_ESCAPE});
    script.At(f - 1, [] {
        EXPECT_EQ(Shell().menu_state, MAIN_MENU);
        EXPECT_EQ(Shell().menu_option, 2);
        for (const char* line : {"AdvancedAI=1", "DisplayMode=0", "ScreenWidth=1024", "ScreenHeight=768",
                                 "FPSLimit=15", "Volume=0.8"}) {
            EXPECT_TRUE(file_has_line(line)) << line;
        }
    });
    Run(f);
}

TEST_F(SettingsScreenTest, FullscreenTakesTheMonitorsSizeAndIsKept) {
    script.At(0, [] { tc::SetMonitorSize(1280, 720); });
    // Left from windowed cycles backwards straight to fullscreen.
    long f = script.TapKeys(OpenSettings(), {KEY_DOWN, KEY_DOWN, KEY_LEFT});
    script.At(f - 1, [] {
        EXPECT_TRUE(IsWindowFullscreen());
        EXPECT_EQ(GetScreenWidth(), 1280);
        EXPECT_EQ(GetScreenHeight(), 720);
    });
    ExpectScreen(f - 1, [](const SettingsScreen& screen) {
        EXPECT_EQ(screen.displayMode.value.text, "FULLSCREEN");
        // Every element follows the window: the hammer stands on this row.
        EXPECT_EQ(Front().cursor.sprite.dest.y,
                  Front().cursor.RowPosition(4, 2, 1280, 720).y);
    });
    f = script.TapKeys(f, {KEY_BACKSPACE});
    // Backspace leaves the settings just as escape does, and the file keeps the fullscreen mode.
    script.At(f - 1, [] { EXPECT_TRUE(file_has_line("DisplayMode=2")); });
    Run(f);
}

TEST_F(SettingsScreenTest, TheCrossAndTheVolumeBarFollowTheirSettings) {
    // The bar is 150 pixels wide and 5 high: at 15 percent about 22.5 x 5 = 112.5 pixels, give or
    // take 5 for the partly covered columns.
    constexpr Color BAR{91, 191, 222, 255};
    // The bar below the volume label, beside its value.
    const auto bar_pixels = [BAR] {
        const SettingsScreen& screen = settings_screen(Front());
        const Rectangle label = box_of(screen.volumeLabel);
        return PixelsOf(BAR, {screen.resolution.leftArrow.dest.x, label.y + 15, 150, 5});
    };
    // The check box's black inside, which the cross covers in part.
    const auto black_in_box = [] {
        const SettingsScreen& screen = settings_screen(Front());
        const Rectangle label = box_of(screen.switches[0].label);
        // A 15 x 15 area inside the check box, all black while the switch is off.
        return PixelsOf(BLACK, {screen.resolution.leftArrow.dest.x + 102, label.y + 4, 15, 15});
    };
    long f = OpenSettings();
    script.At(f, [&] {
        EXPECT_EQ(black_in_box(), 15 * 15);
        EXPECT_NEAR(bar_pixels(), 22.5 * 5, 5) << "15% of the bar's 150 pixels";
    });
    // Enter flips Advanced AI; three ups from the first row wrap round to the volume row, where a
    // held right fills the bar.
    f = script.TapKeys(f, {KEY_ENTER, KEY_UP, KEY_UP, KEY_UP});
    script.Hold(f, KEY_RIGHT, 20);
    script.At(f + 20, [&] {
        EXPECT_LT(black_in_box(), 15 * 15) << "Advanced AI on: the cross is drawn";
        EXPECT_EQ(bar_pixels(), 150 * 5);
    });
    Run(f + 21);
}

TEST_F(SettingsScreenTest, TheWindowSizeRowIsDimmedOutOfTheWindowedMode) {
    // The same colour as the volume bar; DIMMED is what the window size takes out of the windowed
    // mode.
    constexpr Color VALUE{91, 191, 222, 255};
    constexpr Color DIMMED{66, 117, 133, 255};
    struct Text {
        const char* name;
        const UIText& (*element)(const SettingsScreen&);
        Color colour;
    };
    struct Case {
        const char* mode;
        std::vector<int> keys;
        std::vector<Text> texts;
    };
    const auto label = [](const SettingsScreen& s) -> const UIText& { return s.resolution.label; };
    const auto size = [](const SettingsScreen& s) -> const UIText& { return s.resolution.value; };
    const auto mode = [](const SettingsScreen& s) -> const UIText& { return s.displayMode.value; };
    const Case cases[] = {
        {"windowed",
         {},
         {{"ADVANCED AI", [](const SettingsScreen& s) -> const UIText& { return s.switches[0].label; }, WHITE},
          {"RESOLUTION", label, WHITE},
          {"window size", size, VALUE},
          {"display mode", mode, VALUE},
          {"frame-rate cap", [](const SettingsScreen& s) -> const UIText& { return s.fpsLimit.value; }, VALUE},
          {"volume", [](const SettingsScreen& s) -> const UIText& { return s.volumeValue; }, VALUE},
          {"CHANGE KEYBINDINGS", [](const SettingsScreen& s) -> const UIText& { return s.keyBindings; }, YELLOW},
          {"RETURN", [](const SettingsScreen& s) -> const UIText& { return s.back; }, BLUE}}},
        {"full window",
         {KEY_DOWN, KEY_DOWN, KEY_RIGHT},
         {{"RESOLUTION", label, GRAY}, {"window size", size, DIMMED}, {"display mode", mode, VALUE}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        SetUp();
        const long f = script.TapKeys(OpenSettings(), c.keys);
        script.At(f, [&c] {
            const SettingsScreen& screen = settings_screen(Front());
            for (const Text& text : c.texts) {
                // More than 20 pixels of the exact colour in a text's box shows it was drawn in
                // that colour.
                EXPECT_GT(PixelsOf(text.colour, box_of(text.element(screen))), 20) << text.name;
            }
        });
        Run(f + 1);
    }
}

TEST_F(SettingsScreenTest, TheVolumeRowSetsTheMusicsLoudnessAtOnce) {
    // The test runs the mixer: a little less than one refill of the music.
    tc::UseManualAudio(48000);
    const auto loudest = [] {
        float loudest = 0.0f;
        for (float sample : tc::MixAudio(2000)) loudest = std::max(loudest, std::fabs(sample));
        return loudest;
    };
    long f = script.TapKeys(OpenSettings(), {KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN});
    // From 15 down to 0 in three frames of a held left: silence.
    script.Hold(f, KEY_LEFT, 4);
    float muted = -1.0f;
    script.At(f + 5, [&] { muted = loudest(); });
    // Four held frames raise it to 20 percent, so the music must be heard again.
    script.Hold(f + 6, KEY_RIGHT, 4);
    float heard = 0.0f;
    script.At(f + 11, [&] { heard = loudest(); });
    Run(f + 12);
    EXPECT_EQ(muted, 0.0f);
    EXPECT_GT(heard, 0.0f);
}

TEST_F(SettingsScreenTest, SwitchesFlipAndTheReturnRowLeaves) {
    // Down to the second switch, then three Enters leave it on; two ups from there wrap to the
    // return row.
    long f = script.TapKeys(OpenSettings(), {KEY_DOWN, KEY_ENTER, KEY_ENTER, KEY_ENTER});
    script.At(f - 1, [] { EXPECT_TRUE(std::get<bool>(ini["Graphics"]["OldFashioned"])); });
    f = script.TapKeys(f, {KEY_UP, KEY_UP, KEY_ENTER});
    script.At(f - 1, [] {
        EXPECT_EQ(Shell().menu_state, MAIN_MENU);
        EXPECT_TRUE(file_has_line("OldFashioned=1"));
        EXPECT_TRUE(file_has_line("AdvancedAI=0"));
    });
    Run(f);
}

}  // namespace

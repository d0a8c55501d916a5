// Moving through the main menu and the game mode screen with scripted keys
// and gamepad buttons.
#include <string>

#include "ProgramTestSupport.h"
#include "frontend/MainMenuScreen.h"

using MenuNavigation = ProgramTest;

namespace {

// Where the cursor stands, and where the current screen's row says it should.
struct CursorCheck {
    // The shell's selected option.
    int option;
    // The cursor sprite's top-left corner as drawn.
    Vector2 at;
    Vector2 expected;
};

// The expected position comes from RowPosition for a 900x600 window, so the comparison holds only
// while the window has that size.
CursorCheck cursor_now() {
    const MenuShell& shell = ProgramTest::Shell();
    const Rectangle dest = ProgramTest::Front().cursor.sprite.dest;
    return CursorCheck{shell.menu_option, Vector2{dest.x, dest.y},
                       ProgramTest::Front().cursor.RowPosition(shell.cursor_key, shell.menu_option, 900, 600)};
}

}  // namespace

TEST_F(MenuNavigation, TheMainMenuCursorWrapsBothWays) {
    struct Step {
        int key;
        int option;
    };
    // The main menu has four options, and each step applies to the option the previous one left.
    // UP from 0 wraps to 3 and DOWN from 3 wraps to 0.
    const Step steps[] = {{KEY_UP, 3}, {KEY_DOWN, 0}, {KEY_DOWN, 1}, {KEY_UP, 0}, {KEY_UP, 3}, {KEY_UP, 2}};
    long frame = SkipIntro();
    std::vector<CursorCheck> seen;
    for (const Step& step : steps) {
        // TapKeys returns the first frame after the press, which is where the cursor is sampled.
        frame = script.TapKeys(frame, {step.key});
        script.At(frame, [&] { seen.push_back(cursor_now()); });
    }
    Run(frame + 1);

    ASSERT_EQ(seen.size(), std::size(steps));
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].option, steps[i].option);
        EXPECT_FLOAT_EQ(seen[i].at.x, seen[i].expected.x);
        EXPECT_FLOAT_EQ(seen[i].at.y, seen[i].expected.y);
    }
}

// The left pad's down button moves to option 1 and the right face's bottom button confirms it.
// This gives the same rankings screen as KEY_DOWN followed by KEY_ENTER.
TEST_F(MenuNavigation, GamepadZeroMovesAndConfirms) {
    long frame = SkipIntro();
    script.TapButton(frame, GAMEPAD_BUTTON_LEFT_FACE_DOWN);
    script.TapButton(frame + 2, GAMEPAD_BUTTON_RIGHT_FACE_DOWN);
    int state = -1;
    script.At(frame + 4, [&] { state = Shell().menu_state; });
    Run(frame + 5);

    EXPECT_EQ(state, RANKINGS_MENU);
}

// The shell's state as a screen left it.
struct ShellState {
    int state, option, options, cursorKey, settingsReturn;
    // EXPECT_EQ needs this comparison; the operator<< below lets failures and SCOPED_TRACE print
    // the state.
    bool operator==(const ShellState& o) const {
        return state == o.state && option == o.option && options == o.options && cursorKey == o.cursorKey &&
               settingsReturn == o.settingsReturn;
    }
};

std::ostream& operator<<(std::ostream& out, const ShellState& s) {
    return out << "{state " << s.state << ", option " << s.option << " of " << s.options << ", key " << s.cursorKey
               << ", settings return " << s.settingsReturn << "}";
}

ShellState shell_now() {
    const MenuShell& shell = ProgramTest::Shell();
    return ShellState{shell.menu_state, shell.menu_option, shell.menu_options, shell.cursor_key,
                      shell.settings_return_state};
}

// Each case starts from the main menu's first option. Escape and backspace return with the option
// set to the row that opened the screen, which is 1 after rankings. Settings records MAIN_MENU as
// the state to return to.
TEST_F(MenuNavigation, EachRowOpensItsScreen) {
    struct Case {
        std::vector<int> keys;
        ShellState expected;
    };
    const Case cases[] = {
        {{KEY_ENTER}, {GAME_MODE_MENU, 0, 3, 6, 0}},
        {{KEY_DOWN, KEY_ENTER}, {RANKINGS_MENU, 0, 2, 5, 0}},
        {{KEY_DOWN, KEY_DOWN, KEY_ENTER}, {SETTINGS_MENU, 0, 8, 4, MAIN_MENU}},
        {{KEY_ENTER, KEY_ENTER}, {PLAYER_JOIN_MENU, 0, 2, 2, 0}},
        {{KEY_ENTER, KEY_UP, KEY_ENTER}, {MAIN_MENU, 0, 4, 0, 0}},
        {{KEY_ENTER, KEY_DOWN, KEY_ESCAPE}, {MAIN_MENU, 0, 4, 0, 0}},
        {{KEY_DOWN, KEY_ENTER, KEY_DOWN, KEY_ENTER}, {MAIN_MENU, 1, 4, 0, 0}},
        {{KEY_DOWN, KEY_ENTER, KEY_BACKSPACE}, {MAIN_MENU, 1, 4, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // TearDown then SetUp restarts the program, so no case inherits the menu state the
        // previous one left.
        TearDown();
        SetUp();
        const long frame = script.TapKeys(SkipIntro(), c.keys);
        ShellState seen{};
        CursorCheck cursor{};
        script.At(frame, [&] {
            seen = shell_now();
            cursor = cursor_now();
        });
        Run(frame + 1);

        EXPECT_EQ(seen, c.expected);
        EXPECT_FLOAT_EQ(cursor.at.x, cursor.expected.x);
        EXPECT_FLOAT_EQ(cursor.at.y, cursor.expected.y);
    }
}

TEST_F(MenuNavigation, TheVersusModePrintsItsLineAndStaysPut) {
    const long frame = script.TapKeys(SkipIntro(), {KEY_ENTER, KEY_DOWN});
    // Capture starts before the presses are handled, so every line the versus row prints is
    // caught.
    script.At(frame, [] { testing::internal::CaptureStdout(); });
    script.TapKeys(frame, {KEY_ENTER, KEY_DOWN, KEY_ENTER});
    std::string printed;
    ShellState seen{};
    script.At(frame + 6, [&] {
        printed = testing::internal::GetCapturedStdout();
        seen = shell_now();
    });
    Run(frame + 7);

    // There is one line per confirm on that row. The shell stays as freshly opened on the game
    // mode screen.
    EXPECT_EQ(printed, "NO REIMPLEMENTADO: SKIRMO!\nNO REIMPLEMENTADO: SKIRMO!\n");
    EXPECT_EQ(seen, (ShellState{GAME_MODE_MENU, 0, 3, 6, 0}));
}

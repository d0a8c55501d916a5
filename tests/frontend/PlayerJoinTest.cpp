// Player join, the level select and its modifier panel, through the real
// program with scripted keys and pads.
#include <gtest/gtest.h>

#include <utility>

#include "ProgramTestSupport.h"
#include "frontend/LevelSelectScreen.h"
#include "frontend/MenuLayout.h"
#include "frontend/PlayerJoinScreen.h"
#include "platform/testing.h"

namespace tc = testing_control;

namespace {

const PlayerJoinScreen& join_screen(const FrontEnd& front) {
    return dynamic_cast<const PlayerJoinScreen&>(front.screens[PLAYER_JOIN_MENU]);
}

const LevelSelectScreen& level_select(const FrontEnd& front) {
    return dynamic_cast<const LevelSelectScreen&>(front.screens[LEVEL_SELECT_MENU]);
}

class PlayerJoin : public ProgramTest {
protected:
    // From the title screen through "NEW GAME" and "NORMAL GAME"; returns
    // the first frame whose presses reach the join screen.
    long OpenPlayerJoin() { return script.TapKeys(SkipIntro(), {KEY_ENTER, KEY_ENTER}); }

    // One or two players joined, on to the level select.
    long OpenLevelSelect(int players) {
        long frame = OpenPlayerJoin();
        for (int player = 0; player < players; ++player) {
            frame = script.TapKeys(frame, {KEY_SPACE});
        }
        return script.TapKeys(frame, {KEY_ENTER});
    }

    // A gamepad button of `gamepad` down at `frame` and up one frame later.
    void PressPadButton(long frame, int gamepad, int button) {
        script.At(frame, [gamepad, button] {
            tc::ConnectGamepad(gamepad);
            tc::SetGamepadButton(gamepad, button, true);
        });
        script.At(frame + 1, [gamepad, button] { tc::SetGamepadButton(gamepad, button, false); });
    }

    // Checks the screen and the players joined once the frame has acted.
    void ExpectJoin(long frame, int state, int players) {
        script.At(frame, [state, players] {
            EXPECT_EQ(Shell().menu_state, state);
            EXPECT_EQ(join_screen(Front()).playerCount, players);
        });
    }

    void ExpectPanel(long frame, std::function<void(const LevelSelectScreen&)> check) {
        script.At(frame, [check] { check(level_select(Front())); });
    }
};

TEST_F(PlayerJoin, OneThenTwoPlayersJoinAndLeaveInTurn) {
    long f = OpenPlayerJoin();
    ExpectJoin(f, PLAYER_JOIN_MENU, 0);
    // "CONTINUE" with nobody joined does nothing.
    script.Tap(f, KEY_ENTER);
    ExpectJoin(f + 1, PLAYER_JOIN_MENU, 0);
    script.Tap(f + 2, KEY_SPACE);
    ExpectJoin(f + 3, PLAYER_JOIN_MENU, 1);
    // The second pad joins but drives nothing else.
    PressPadButton(f + 4, 1, GAMEPAD_BUTTON_RIGHT_FACE_DOWN);
    ExpectJoin(f + 5, PLAYER_JOIN_MENU, 1);
    PressPadButton(f + 6, 1, GAMEPAD_BUTTON_MIDDLE_RIGHT);
    ExpectJoin(f + 7, PLAYER_JOIN_MENU, 2);
    // A third join leaves two players.
    PressPadButton(f + 8, 0, GAMEPAD_BUTTON_MIDDLE_RIGHT);
    ExpectJoin(f + 9, PLAYER_JOIN_MENU, 2);

    script.Tap(f + 10, KEY_ENTER);
    script.At(f + 11, [] {
        EXPECT_EQ(Shell().menu_state, LEVEL_SELECT_MENU);
        EXPECT_TRUE(Shell().menu_cursor_hidden);
        EXPECT_EQ(Shell().cursor_key, 3);
    });
    // Back from the level select keeps the players.
    script.Tap(f + 12, KEY_ESCAPE);
    ExpectJoin(f + 13, PLAYER_JOIN_MENU, 2);
    script.At(f + 13, [] { EXPECT_FALSE(Shell().menu_cursor_hidden); });
    script.Tap(f + 14, KEY_BACKSPACE);
    ExpectJoin(f + 15, PLAYER_JOIN_MENU, 1);
    PressPadButton(f + 16, 0, GAMEPAD_BUTTON_RIGHT_FACE_RIGHT);
    ExpectJoin(f + 17, PLAYER_JOIN_MENU, 0);
    script.Tap(f + 18, KEY_ESCAPE);
    ExpectJoin(f + 19, GAME_MODE_MENU, 0);
    Run(f + 20);
}

TEST_F(PlayerJoin, AJoinedPlayerIsShownInWhite) {
    const auto label_in = [](int player, Color colour) {
        const PlayerJoinScreen& screen = join_screen(Front());
        return PixelsOf(colour, box_of(player == 1 ? screen.first.label : screen.second.label));
    };
    // A screen draws before it answers its inputs: each check is a frame
    // after the press.
    long f = script.TapKeys(OpenPlayerJoin(), {KEY_SPACE});
    script.At(f, [label_in] {
        EXPECT_GT(label_in(1, WHITE), 0);
        EXPECT_EQ(label_in(2, WHITE), 0);
        EXPECT_GT(label_in(2, GRAY), 0);
    });
    f = script.TapKeys(f, {KEY_SPACE});
    script.At(f, [label_in] {
        EXPECT_GT(label_in(2, WHITE), 0);
        EXPECT_EQ(label_in(2, GRAY), 0);
    });
    Run(f + 1);
}

TEST_F(PlayerJoin, TheJoinPromptsBlinkAndStartAfreshOnEveryJoin) {
    // Whether a player's "PRESS" is drawn, read from its white pixels.
    const auto prompt_shown = [](int player) {
        const PlayerJoinScreen& screen = join_screen(Front());
        return PixelsOf(WHITE, box_of(player == 1 ? screen.first.press : screen.second.press)) > 0;
    };
    const long f = OpenPlayerJoin();
    // Hidden for the first second, shown for the next, hidden again.
    script.At(f + 30, [prompt_shown] {
        EXPECT_FALSE(prompt_shown(1));
        EXPECT_FALSE(prompt_shown(2));
    });
    script.At(f + 90, [prompt_shown] {
        EXPECT_TRUE(prompt_shown(1));
        EXPECT_TRUE(prompt_shown(2));
    });
    script.At(f + 150, [prompt_shown] { EXPECT_FALSE(prompt_shown(2)); });
    // A join restarts player 2's blinking from hidden, so it shows a second
    // after the join rather than on its old beat (about frame 183); player
    // 1's place shows the character instead.
    script.Tap(f + 170, KEY_SPACE);
    script.At(f + 172, [prompt_shown] {
        EXPECT_FALSE(prompt_shown(1));
        EXPECT_FALSE(prompt_shown(2));
    });
    script.At(f + 200, [prompt_shown] { EXPECT_FALSE(prompt_shown(2)); });
    script.At(f + 240, [prompt_shown] { EXPECT_TRUE(prompt_shown(2)); });
    Run(f + 241);
}

TEST_F(PlayerJoin, ThePromptShowsTheKeyOrTheButtonOfTheDeviceUsedLast) {
    const Color key = commonest_colour("Assets/Sprites/Keys/space.png");
    const Color button = commonest_colour("Assets/Sprites/Buttons/MR(PS4).png");
    // Pixels of the key's and of the button's own colour in their places.
    const auto icons = [key, button] {
        const PlayerJoinScreen& screen = join_screen(Front());
        std::pair<int, int> pixels{0, 0};
        for (const PlayerJoinScreen::Slot* slot : {&screen.first, &screen.second}) {
            pixels.first += PixelsOf(key, slot->keyIcon.dest);
            pixels.second += PixelsOf(button, slot->buttonIcon.dest);
        }
        return pixels;
    };
    std::pair<int, int> keyboard, gamepad;
    const long f = OpenPlayerJoin();
    // Both prompts show from a second after the screen opens; a pad's press
    // turns the hints to its buttons, and the prompts show again at 3 s.
    script.At(f + 80, [&] { keyboard = icons(); });
    script.TapButton(f + 130, GAMEPAD_BUTTON_LEFT_FACE_DOWN);
    script.At(f + 200, [&] { gamepad = icons(); });
    Run(f + 201);
    EXPECT_GT(keyboard.first, 1000) << "the space key on both prompts";
    EXPECT_EQ(keyboard.second, 0);
    EXPECT_EQ(gamepad.first, 0);
    EXPECT_GT(gamepad.second, 500) << "the pad's button on both prompts";
}

TEST_F(PlayerJoin, ContinueLightsUpOnceAPlayerHasJoinedAndReturnIsBlue) {
    struct Case {
        int players;
        Color continueColour;
        Color absent;
    };
    for (const Case c : {Case{0, GRAY, WHITE}, Case{1, WHITE, GRAY}}) {
        SCOPED_TRACE(c.players);
        SetUp();
        long f = OpenPlayerJoin();
        for (int player = 0; player < c.players; ++player) f = script.TapKeys(f, {KEY_SPACE});
        script.At(f, [c] {
            const PlayerJoinScreen& screen = join_screen(Front());
            EXPECT_GT(PixelsOf(c.continueColour, box_of(screen.continueText)), 20);
            EXPECT_EQ(PixelsOf(c.absent, box_of(screen.continueText)), 0);
            EXPECT_GT(PixelsOf(BLUE, box_of(screen.returnText)), 20);
        });
        Run(f + 1);
    }
}

TEST_F(PlayerJoin, ReturnLeavesEveryPlayerBehind) {
    long f = script.TapKeys(OpenPlayerJoin(), {KEY_SPACE, KEY_SPACE, KEY_DOWN, KEY_ENTER});
    ExpectJoin(f - 1, GAME_MODE_MENU, 0);
    script.At(f - 1, [] { EXPECT_EQ(Shell().menu_option, 0); });
    Run(f);
}

TEST_F(PlayerJoin, LevelsWrapAndOnlyTheFirstTwoOpenThePanel) {
    long f = OpenLevelSelect(1);
    const std::vector<std::pair<int, int>> steps = {
        {KEY_LEFT, 3}, {KEY_RIGHT, 0}, {KEY_RIGHT, 1}, {KEY_RIGHT, 2}, {KEY_ENTER, 2}, {KEY_RIGHT, 3}, {KEY_ENTER, 3},
    };
    for (const auto& [key, level] : steps) {
        script.Tap(f, key);
        ExpectPanel(f + 1, [level = level](const LevelSelectScreen& screen) {
            EXPECT_EQ(screen.level_option, level);
            EXPECT_FALSE(screen.panel.open);
        });
        f += 2;
    }
    script.TapKeys(f, {KEY_RIGHT, KEY_RIGHT, KEY_ENTER});
    ExpectPanel(f + 5, [](const LevelSelectScreen& screen) {
        EXPECT_EQ(screen.level_option, 1);
        EXPECT_TRUE(screen.panel.open);
    });
    script.At(f + 5, [] {
        EXPECT_FALSE(Shell().menu_cursor_hidden);
        EXPECT_EQ(Shell().menu_option, 0);
    });
    Run(f + 6);
}

TEST_F(PlayerJoin, SuddenDeathNeedsATimeAndTheTimeFollowsHeldArrows) {
    // The panel open on "START!", then the modifier row to sudden death.
    long f = script.TapKeys(OpenLevelSelect(1), {KEY_ENTER, KEY_DOWN, KEY_RIGHT, KEY_UP, KEY_ENTER});
    ExpectPanel(f - 1, [](const LevelSelectScreen& screen) {
        EXPECT_EQ(screen.panel.modifier, ModifierOption::SUDDEN_DEATH);
        EXPECT_TRUE(screen.panel.warningShown);
    });
    script.At(f - 1, [] { EXPECT_EQ(Shell().menu_state, LEVEL_SELECT_MENU); });

    // On the time row: a held right adds 5 seconds in every frame after the
    // one it went down in, and the first change clears the warning.
    f = script.TapKeys(f, {KEY_DOWN, KEY_DOWN});
    script.Hold(f, KEY_RIGHT, 7);
    ExpectPanel(f + 8, [](const LevelSelectScreen& screen) {
        EXPECT_EQ(screen.panel.suddenDeathSeconds, 30);
        EXPECT_FALSE(screen.panel.warningShown);
        EXPECT_EQ(screen.timeLabel.text, "00:00:30");
    });
    script.Tap(f + 9, KEY_ENTER);
    ExpectPanel(f + 10, [](const LevelSelectScreen& screen) { EXPECT_EQ(screen.panel.suddenDeathSeconds, 35); });
    script.Hold(f + 11, KEY_LEFT, 12);
    ExpectPanel(f + 24, [](const LevelSelectScreen& screen) {
        EXPECT_EQ(screen.panel.suddenDeathSeconds, 0);
        EXPECT_EQ(screen.timeLabel.text, "00:00:00");
    });
    // Closing the panel forgets the choices; opening it again starts afresh.
    script.TapKeys(f + 25, {KEY_ESCAPE, KEY_ENTER});
    ExpectPanel(f + 28, [](const LevelSelectScreen& screen) {
        EXPECT_TRUE(screen.panel.open);
        EXPECT_EQ(screen.panel.modifier, ModifierOption::NO_MOD);
        EXPECT_EQ(screen.panel.suddenDeathSeconds, 0);
    });
    script.At(f + 28, [] { EXPECT_EQ(Shell().menu_option, 0); });
    // The labels take their texts as the open panel is drawn.
    ExpectPanel(f + 29, [](const LevelSelectScreen& screen) {
        EXPECT_EQ(screen.modifierLabel.text, "NO MOD");
        EXPECT_EQ(screen.timeLabel.text, "NO CONFIG NEEDED");
    });
    Run(f + 30);
}

TEST_F(PlayerJoin, ThePanelsTextsShowWhetherTheLevelCanStart) {
    struct Text {
        const char* name;
        const UIText& (*element)(const LevelSelectScreen&);
        Color colour;
        bool drawn;
    };
    struct Case {
        const char* panel;
        std::vector<int> keys;
        std::vector<Text> texts;
    };
    const auto start = [](const LevelSelectScreen& s) -> const UIText& { return s.start; };
    const auto modifier = [](const LevelSelectScreen& s) -> const UIText& { return s.modifierLabel; };
    const auto time = [](const LevelSelectScreen& s) -> const UIText& { return s.timeLabel; };
    const auto settings = [](const LevelSelectScreen& s) -> const UIText& { return s.settings; };
    const auto warning = [](const LevelSelectScreen& s) -> const UIText& { return s.warning; };
    const Case cases[] = {
        {"no modifier",
         {KEY_ENTER},
         {{"START!", start, PINK, true},
          {"modifier", modifier, WHITE, true},
          {"no time needed", time, GRAY, true},
          {"SETTINGS", settings, YELLOW, true},
          {"warning", warning, RED, false}}},
        {"sudden death started without time",
         {KEY_ENTER, KEY_DOWN, KEY_RIGHT, KEY_UP, KEY_ENTER},
         {{"START!", start, GRAY, true},
          {"START! not pink", start, PINK, false},
          {"time", time, WHITE, true},
          {"warning", warning, RED, true}}},
        {"sudden death with time",
         {KEY_ENTER, KEY_DOWN, KEY_RIGHT, KEY_DOWN, KEY_ENTER},
         {{"START!", start, PINK, true}, {"time", time, WHITE, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        SetUp();
        const long f = script.TapKeys(OpenLevelSelect(1), c.keys);
        script.At(f, [&c] {
            const LevelSelectScreen& screen = level_select(Front());
            for (const Text& text : c.texts) {
                const int pixels = PixelsOf(text.colour, box_of(text.element(screen)));
                if (text.drawn) {
                    EXPECT_GT(pixels, 20) << text.name;
                } else {
                    EXPECT_EQ(pixels, 0) << text.name;
                }
            }
        });
        Run(f + 1);
    }
}

TEST_F(PlayerJoin, TheLevelsWithoutTimeShowAGrayBoxInTheFrame) {
    const long f = script.TapKeys(OpenLevelSelect(1), {KEY_LEFT});
    script.At(f, [] {
        constexpr Color FRAME{186, 143, 80, 255};
        const LevelSelectScreen& screen = level_select(Front());
        const Rectangle preview = screen.firstPreview.dest;
        // The gray box fills the preview's place but for the note over it.
        EXPECT_GT(PixelsOf(GRAY, preview), preview.width * preview.height * 3 / 4);
        EXPECT_EQ(PixelsOf(FRAME, preview), 0);
        // The frame is the 7-pixel band around it.
        EXPECT_EQ(PixelsOf(FRAME, {preview.x - 7, preview.y - 7, preview.width + 14, 7}), (preview.width + 14) * 7);
        EXPECT_GT(PixelsOf(WHITE, box_of(screen.unavailable[1])), 20);
        EXPECT_GT(PixelsOf(WHITE, box_of(screen.titles[3])), 20);
    });
    Run(f + 1);
}

TEST_F(PlayerJoin, ThePanelsSettingsRowComesBackToThePanel) {
    long f = script.TapKeys(OpenLevelSelect(2), {KEY_ENTER, KEY_DOWN, KEY_RIGHT, KEY_RIGHT, KEY_DOWN, KEY_DOWN});
    f = script.TapKeys(f, {KEY_ENTER});
    script.At(f - 1, [] {
        EXPECT_EQ(Shell().menu_state, SETTINGS_MENU);
        EXPECT_EQ(Shell().settings_return_state, LEVEL_SELECT_MENU);
    });
    f = script.TapKeys(f, {KEY_ESCAPE});
    script.At(f - 1, [] {
        EXPECT_EQ(Shell().menu_state, LEVEL_SELECT_MENU);
        EXPECT_EQ(Shell().menu_option, 3);
    });
    ExpectPanel(f - 1, [](const LevelSelectScreen& screen) {
        EXPECT_TRUE(screen.panel.open);
        EXPECT_EQ(screen.panel.modifier, ModifierOption::SPEED_RUN);
    });
    Run(f);
}

}  // namespace

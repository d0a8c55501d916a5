// Player join, the level select and its modifier panel, through the real
// program with scripted keys and pads.
#include <gtest/gtest.h>

#include "LevelSelectScreen.h"
#include "MenuLayout.h"
#include "PlayerJoinScreen.h"
#include "ProgramTestSupport.h"
#include "testing.h"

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
    long OpenPlayerJoin() { return PressKeys(SkipIntro(), {KEY_ENTER, KEY_ENTER}); }

    // One or two players joined, on to the level select.
    long OpenLevelSelect(int players) {
        long frame = OpenPlayerJoin();
        for (int player = 0; player < players; ++player) {
            frame = PressKeys(frame, {KEY_SPACE});
        }
        return PressKeys(frame, {KEY_ENTER});
    }

    // A gamepad button of `gamepad` down at `frame` and up one frame later.
    void PressPadButton(long frame, int gamepad, int button) {
        At(frame, [gamepad, button] {
            tc::ConnectGamepad(gamepad);
            tc::SetGamepadButton(gamepad, button, true);
        });
        At(frame + 1, [gamepad, button] { tc::SetGamepadButton(gamepad, button, false); });
    }

    // A key held from `frame` for `frames` frames.
    void HoldKey(long frame, int key, int frames) {
        At(frame, [key] { tc::SetKey(key, true); });
        At(frame + frames, [key] { tc::SetKey(key, false); });
    }

    // Checks the screen and the players joined once the frame has acted.
    void ExpectJoin(long frame, int state, int players) {
        At(frame, [state, players] {
            EXPECT_EQ(Shell().menu_state, state);
            EXPECT_EQ(join_screen(Front()).playerCount, players);
        });
    }

    void ExpectPanel(long frame, std::function<void(const LevelSelectScreen&)> check) {
        At(frame, [check] { check(level_select(Front())); });
    }
};

TEST_F(PlayerJoin, OneThenTwoPlayersJoinAndLeaveInTurn) {
    long f = OpenPlayerJoin();
    ExpectJoin(f, PLAYER_JOIN_MENU, 0);
    // "CONTINUE" with nobody joined does nothing.
    PressKey(f, KEY_ENTER);
    ExpectJoin(f + 1, PLAYER_JOIN_MENU, 0);
    PressKey(f + 2, KEY_SPACE);
    ExpectJoin(f + 3, PLAYER_JOIN_MENU, 1);
    // The second pad joins but drives nothing else.
    PressPadButton(f + 4, 1, GAMEPAD_BUTTON_RIGHT_FACE_DOWN);
    ExpectJoin(f + 5, PLAYER_JOIN_MENU, 1);
    PressPadButton(f + 6, 1, GAMEPAD_BUTTON_MIDDLE_RIGHT);
    ExpectJoin(f + 7, PLAYER_JOIN_MENU, 2);
    // A third join leaves two players.
    PressPadButton(f + 8, 0, GAMEPAD_BUTTON_MIDDLE_RIGHT);
    ExpectJoin(f + 9, PLAYER_JOIN_MENU, 2);

    PressKey(f + 10, KEY_ENTER);
    At(f + 11, [] {
        EXPECT_EQ(Shell().menu_state, LEVEL_SELECT_MENU);
        EXPECT_TRUE(Shell().menu_cursor_hidden);
        EXPECT_EQ(Shell().cursor_key, 3);
    });
    // Back from the level select keeps the players.
    PressKey(f + 12, KEY_ESCAPE);
    ExpectJoin(f + 13, PLAYER_JOIN_MENU, 2);
    At(f + 13, [] { EXPECT_FALSE(Shell().menu_cursor_hidden); });
    PressKey(f + 14, KEY_BACKSPACE);
    ExpectJoin(f + 15, PLAYER_JOIN_MENU, 1);
    PressPadButton(f + 16, 0, GAMEPAD_BUTTON_RIGHT_FACE_RIGHT);
    ExpectJoin(f + 17, PLAYER_JOIN_MENU, 0);
    PressKey(f + 18, KEY_ESCAPE);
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
    long f = PressKeys(OpenPlayerJoin(), {KEY_SPACE});
    At(f, [label_in] {
        EXPECT_GT(label_in(1, WHITE), 0);
        EXPECT_EQ(label_in(2, WHITE), 0);
        EXPECT_GT(label_in(2, GRAY), 0);
    });
    f = PressKeys(f, {KEY_SPACE});
    At(f, [label_in] {
        EXPECT_GT(label_in(2, WHITE), 0);
        EXPECT_EQ(label_in(2, GRAY), 0);
    });
    Run(f + 1);
}

TEST_F(PlayerJoin, ReturnLeavesEveryPlayerBehind) {
    long f = PressKeys(OpenPlayerJoin(), {KEY_SPACE, KEY_SPACE, KEY_DOWN, KEY_ENTER});
    ExpectJoin(f - 1, GAME_MODE_MENU, 0);
    At(f - 1, [] { EXPECT_EQ(Shell().menu_option, 0); });
    Run(f);
}

TEST_F(PlayerJoin, LevelsWrapAndOnlyTheFirstTwoOpenThePanel) {
    long f = OpenLevelSelect(1);
    const std::vector<std::pair<int, int>> steps = {
        {KEY_LEFT, 3}, {KEY_RIGHT, 0}, {KEY_RIGHT, 1}, {KEY_RIGHT, 2}, {KEY_ENTER, 2}, {KEY_RIGHT, 3}, {KEY_ENTER, 3},
    };
    for (const auto& [key, level] : steps) {
        PressKey(f, key);
        ExpectPanel(f + 1, [level = level](const LevelSelectScreen& screen) {
            EXPECT_EQ(screen.level_option, level);
            EXPECT_FALSE(screen.panel.open);
        });
        f += 2;
    }
    PressKeys(f, {KEY_RIGHT, KEY_RIGHT, KEY_ENTER});
    ExpectPanel(f + 5, [](const LevelSelectScreen& screen) {
        EXPECT_EQ(screen.level_option, 1);
        EXPECT_TRUE(screen.panel.open);
    });
    At(f + 5, [] {
        EXPECT_FALSE(Shell().menu_cursor_hidden);
        EXPECT_EQ(Shell().menu_option, 0);
    });
    Run(f + 6);
}

TEST_F(PlayerJoin, SuddenDeathNeedsATimeAndTheTimeFollowsHeldArrows) {
    // The panel open on "START!", then the modifier row to sudden death.
    long f = PressKeys(OpenLevelSelect(1), {KEY_ENTER, KEY_DOWN, KEY_RIGHT, KEY_UP, KEY_ENTER});
    ExpectPanel(f - 1, [](const LevelSelectScreen& screen) {
        EXPECT_EQ(screen.panel.modifier, ModifierOption::SUDDEN_DEATH);
        EXPECT_TRUE(screen.panel.warningShown);
    });
    At(f - 1, [] { EXPECT_EQ(Shell().menu_state, LEVEL_SELECT_MENU); });

    // On the time row: a held right adds 5 seconds in every frame after the
    // one it went down in, and the first change clears the warning.
    f = PressKeys(f, {KEY_DOWN, KEY_DOWN});
    HoldKey(f, KEY_RIGHT, 7);
    ExpectPanel(f + 8, [](const LevelSelectScreen& screen) {
        EXPECT_EQ(screen.panel.suddenDeathSeconds, 30);
        EXPECT_FALSE(screen.panel.warningShown);
        EXPECT_EQ(screen.timeLabel.text, "00:00:30");
    });
    PressKey(f + 9, KEY_ENTER);
    ExpectPanel(f + 10, [](const LevelSelectScreen& screen) { EXPECT_EQ(screen.panel.suddenDeathSeconds, 35); });
    HoldKey(f + 11, KEY_LEFT, 12);
    ExpectPanel(f + 24, [](const LevelSelectScreen& screen) {
        EXPECT_EQ(screen.panel.suddenDeathSeconds, 0);
        EXPECT_EQ(screen.timeLabel.text, "00:00:00");
    });
    // Closing the panel forgets the choices; opening it again starts afresh.
    PressKeys(f + 25, {KEY_ESCAPE, KEY_ENTER});
    ExpectPanel(f + 28, [](const LevelSelectScreen& screen) {
        EXPECT_TRUE(screen.panel.open);
        EXPECT_EQ(screen.panel.modifier, ModifierOption::NO_MOD);
        EXPECT_EQ(screen.panel.suddenDeathSeconds, 0);
    });
    At(f + 28, [] { EXPECT_EQ(Shell().menu_option, 0); });
    // The labels take their texts as the open panel is drawn.
    ExpectPanel(f + 29, [](const LevelSelectScreen& screen) {
        EXPECT_EQ(screen.modifierLabel.text, "NO MOD");
        EXPECT_EQ(screen.timeLabel.text, "NO CONFIG NEEDED");
    });
    Run(f + 30);
}

TEST_F(PlayerJoin, ThePanelsSettingsRowComesBackToThePanel) {
    long f = PressKeys(OpenLevelSelect(2), {KEY_ENTER, KEY_DOWN, KEY_RIGHT, KEY_RIGHT, KEY_DOWN, KEY_DOWN});
    f = PressKeys(f, {KEY_ENTER});
    At(f - 1, [] {
        EXPECT_EQ(Shell().menu_state, SETTINGS_MENU);
        EXPECT_EQ(Shell().settings_return_state, LEVEL_SELECT_MENU);
    });
    f = PressKeys(f, {KEY_ESCAPE});
    At(f - 1, [] {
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

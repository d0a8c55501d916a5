// Edges, the key queue and gamepads, across real frames.
#include <gtest/gtest.h>

#include <csignal>

#include <SDL.h>

#include "PlatformTestSupport.h"

namespace {

using platform_test::RunFrame;
namespace control = testing_control;

class InputTest : public platform_test::WindowTest {};

enum class Action { NONE, DOWN, UP, TAP };

// One frame of a scripted key: what is sent before its poll, and what the
// next frame must read.
struct KeyStep {
    Action action;
    bool down;
    bool pressed;
    int queued;  // what GetKeyPressed returns first
};

TEST_F(InputTest, KeyEdgesAcrossFrames) {
    const KeyStep steps[] = {
        {Action::NONE, false, false, 0},
        {Action::DOWN, true, true, KEY_D},    // pressed for one frame
        {Action::NONE, true, false, 0},       // held
        {Action::DOWN, true, false, 0},       // auto-repeat: no new edge, not queued
        {Action::UP, false, false, 0},        // released
        {Action::TAP, false, false, KEY_D},   // down and up in one poll: only queued
        {Action::DOWN, true, true, KEY_D},
    };
    for (size_t i = 0; i < sizeof(steps) / sizeof(steps[0]); ++i) {
        const KeyStep &step = steps[i];
        if (step.action == Action::DOWN || step.action == Action::TAP) control::SetKey(KEY_D, true);
        if (step.action == Action::UP || step.action == Action::TAP) control::SetKey(KEY_D, false);
        RunFrame();
        EXPECT_EQ(IsKeyDown(KEY_D), step.down) << "step " << i;
        EXPECT_EQ(IsKeyPressed(KEY_D), step.pressed) << "step " << i;
        EXPECT_EQ(IsKeyPressed(KEY_D), step.pressed) << "same answer twice in a frame, step " << i;
        EXPECT_EQ(GetKeyPressed(), step.queued) << "step " << i;
    }
}

TEST_F(InputTest, NothingReadsDownBeforeTheFirstPoll) {
    control::SetKey(KEY_A, true);
    EXPECT_FALSE(IsKeyDown(KEY_A));
    EXPECT_EQ(GetKeyPressed(), 0);
    RunFrame();
    EXPECT_TRUE(IsKeyDown(KEY_A));
}

TEST_F(InputTest, KeyQueueKeepsOrderHoldsSixteenAndEmptiesEachPoll) {
    std::vector<int> keys;
    for (int key = KEY_A; key < KEY_A + 20; ++key) keys.push_back(key);
    for (int key : keys) control::SetKey(key, true);
    RunFrame();
    for (int i = 0; i < 16; ++i) EXPECT_EQ(GetKeyPressed(), keys[i]);
    EXPECT_EQ(GetKeyPressed(), 0);
    for (int key : keys) EXPECT_TRUE(IsKeyDown(key)) << "dropped from the queue, still down: " << key;
    control::SetKey(KEY_Z, true);
    RunFrame();
    EXPECT_EQ(GetKeyPressed(), KEY_Z);
    RunFrame();
    EXPECT_EQ(GetKeyPressed(), 0);
}

TEST_F(InputTest, UnreadPressesAreLostAtTheNextPoll) {
    control::SetKey(KEY_ENTER, true);
    RunFrame();
    RunFrame();
    EXPECT_EQ(GetKeyPressed(), 0);
}

TEST_F(InputTest, LosingTheFocusReleasesHeldKeys) {
    control::SetKey(KEY_LEFT, true);
    control::SetKey(KEY_SPACE, true);
    RunFrame();
    ASSERT_TRUE(IsKeyDown(KEY_LEFT));
    SDL_Event event;
    SDL_zero(event);
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&event);
    RunFrame();
    EXPECT_FALSE(IsKeyDown(KEY_LEFT));
    EXPECT_FALSE(IsKeyDown(KEY_SPACE));
}

TEST_F(InputTest, KeysOutsideTheTableReadFalse) {
    for (int key : {-1, 512, 100000}) {
        EXPECT_FALSE(IsKeyDown(key));
        EXPECT_FALSE(IsKeyPressed(key));
    }
}

TEST_F(InputTest, ExitKeyClosesUntilChanged) {
    const struct {
        int exitKey;
        int pressed;
        bool closes;
    } cases[] = {
        {KEY_ESCAPE, KEY_ESCAPE, true},
        {KEY_NULL, KEY_ESCAPE, false},
        {KEY_Q, KEY_ESCAPE, false},
        {KEY_Q, KEY_Q, true},
    };
    for (const auto &c : cases) {
        SetExitKey(c.exitKey);
        control::SetKey(c.pressed, true);
        RunFrame();
        EXPECT_EQ(WindowShouldClose(), c.closes) << c.exitKey << " " << c.pressed;
        EXPECT_FALSE(WindowShouldClose()) << "reported once";
        control::SetKey(c.pressed, false);
        RunFrame();
    }
}

TEST_F(InputTest, EscapeIsTheExitKeyAfterInitWindow) {
    control::SetKey(KEY_ESCAPE, true);
    RunFrame();
    EXPECT_TRUE(WindowShouldClose());
    control::SetKey(KEY_ESCAPE, true);  // held: repeats do not close again
    RunFrame();
    EXPECT_FALSE(WindowShouldClose());
}

// Ctrl-C and SIGTERM ask to close as the window's close button does; each is
// reported once.
TEST_F(InputTest, InterruptAndTerminateSignalsAskToClose) {
    for (int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        EXPECT_FALSE(WindowShouldClose());
        std::raise(signal);
        EXPECT_TRUE(WindowShouldClose());
        EXPECT_FALSE(WindowShouldClose()) << "reported once";
        testing_control::ShutdownWindow();
        InitWindow(SCREEN_WIDTH, SCREEN_HEIGHT, "platform test");  // the next signal is caught again
    }
}

class GamepadTest : public platform_test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        control::ConnectGamepad(0);
        RunFrame();
    }
};

TEST_F(GamepadTest, AvailableFromThePollAfterConnecting) {
    EXPECT_TRUE(IsGamepadAvailable(0));
    EXPECT_FALSE(IsGamepadAvailable(1));
    control::ConnectGamepad(1);
    EXPECT_FALSE(IsGamepadAvailable(1));
    RunFrame();
    EXPECT_TRUE(IsGamepadAvailable(1));
    control::DisconnectGamepad(0);
    RunFrame();
    EXPECT_FALSE(IsGamepadAvailable(0));
    EXPECT_TRUE(IsGamepadAvailable(1));
    control::ConnectGamepad(0);  // plugged back in: takes the free slot 0 again
    RunFrame();
    EXPECT_TRUE(IsGamepadAvailable(0));
}

TEST_F(GamepadTest, ButtonEdgesAcrossFrames) {
    const struct {
        Action action;
        bool down;
        bool pressed;
    } steps[] = {
        {Action::DOWN, true, true},
        {Action::NONE, true, false},
        {Action::UP, false, false},
        {Action::DOWN, true, true},
    };
    for (const auto &step : steps) {
        if (step.action != Action::NONE) {
            control::SetGamepadButton(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN, step.action == Action::DOWN);
        }
        RunFrame();
        EXPECT_EQ(IsGamepadButtonDown(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN), step.down);
        EXPECT_EQ(IsGamepadButtonPressed(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN), step.pressed);
    }
}

TEST_F(GamepadTest, EveryButtonKeepsItsNumber) {
    for (int button = 1; button <= 17; ++button) {
        if (button == GAMEPAD_BUTTON_LEFT_TRIGGER_2 || button == GAMEPAD_BUTTON_RIGHT_TRIGGER_2) continue;
        control::SetGamepadButton(0, button, true);
        RunFrame();
        for (int other = 0; other < 32; ++other) {
            EXPECT_EQ(IsGamepadButtonDown(0, other), other == button) << button << " read as " << other;
        }
        EXPECT_EQ(GetGamepadButtonPressed(), button);
        control::SetGamepadButton(0, button, false);
        RunFrame();
    }
}

TEST_F(GamepadTest, LastButtonPressedFollowsRaylibsWalkOverPadsAndButtons) {
    control::ConnectGamepad(1);
    RunFrame();
    const struct {
        std::vector<std::pair<int, int>> held;  // (pad, button)
        int expected;
    } cases[] = {
        {{}, 0},
        {{{0, 7}}, 7},
        {{{0, 7}, {0, 5}}, 5},   // Y comes after A
        {{{0, 1}, {0, 9}}, 1},   // the d-pad comes after the bumpers
        {{{0, 4}, {0, 13}}, 4},
        {{{0, 16}, {0, 14}}, 16},  // guide comes before the thumbs
        {{{0, 4}, {1, 7}}, 7},   // the higher slot overwrites
        {{{0, 10}}, 0},          // a pulled trigger is never reported
    };
    for (const auto &c : cases) {
        for (const auto &held : c.held) control::SetGamepadButton(held.first, held.second, true);
        RunFrame();
        EXPECT_EQ(GetGamepadButtonPressed(), c.expected);
        RunFrame();
        EXPECT_EQ(GetGamepadButtonPressed(), c.expected) << "held buttons are reported every frame";
        for (const auto &held : c.held) control::SetGamepadButton(held.first, held.second, false);
        RunFrame();
    }
}

TEST_F(GamepadTest, SticksHaveADeadZone) {
    const struct {
        float value;
        float expected;
    } cases[] = {
        {0.0f, 0.0f}, {0.05f, 0.0f}, {0.1f, 0.0f}, {-0.1f, 0.0f}, {0.11f, 0.11f},
        {-0.5f, -0.5f}, {1.0f, 1.0f}, {-1.0f, -1.0f},
    };
    for (const auto &c : cases) {
        for (int axis = GAMEPAD_AXIS_LEFT_X; axis <= GAMEPAD_AXIS_RIGHT_Y; ++axis) {
            control::SetGamepadAxis(0, axis, c.value);
        }
        RunFrame();
        for (int axis = GAMEPAD_AXIS_LEFT_X; axis <= GAMEPAD_AXIS_RIGHT_Y; ++axis) {
            EXPECT_NEAR(GetGamepadAxisMovement(0, axis), c.expected, 1e-4) << "axis " << axis << " at " << c.value;
            if (c.expected == 0.0f) {
                EXPECT_EQ(GetGamepadAxisMovement(0, axis), 0.0f);
            }
        }
    }
}

TEST_F(GamepadTest, TriggersRestAtMinusOneAndDriveButtonsTenAndTwelve) {
    EXPECT_EQ(GetGamepadAxisMovement(0, GAMEPAD_AXIS_LEFT_TRIGGER), -1.0f);
    EXPECT_EQ(GetGamepadAxisMovement(0, GAMEPAD_AXIS_RIGHT_TRIGGER), -1.0f);
    const struct {
        float value;
        float axis;
        bool button;
    } cases[] = {
        {-1.0f, -1.0f, false}, {-0.5f, -0.5f, false}, {0.05f, 0.0f, false},
        {0.1f, 0.0f, false},   {0.2f, 0.2f, true},    {1.0f, 1.0f, true},
    };
    const struct {
        int axis;
        int button;
    } triggers[] = {{GAMEPAD_AXIS_LEFT_TRIGGER, GAMEPAD_BUTTON_LEFT_TRIGGER_2},
                    {GAMEPAD_AXIS_RIGHT_TRIGGER, GAMEPAD_BUTTON_RIGHT_TRIGGER_2}};
    for (const auto &trigger : triggers) {
        for (const auto &c : cases) {
            control::SetGamepadAxis(0, trigger.axis, c.value);
            RunFrame();
            EXPECT_NEAR(GetGamepadAxisMovement(0, trigger.axis), c.axis, 1e-4) << c.value;
            EXPECT_EQ(IsGamepadButtonDown(0, trigger.button), c.button) << c.value;
        }
        control::SetGamepadAxis(0, trigger.axis, -1.0f);
        RunFrame();
    }
    control::SetGamepadAxis(0, GAMEPAD_AXIS_LEFT_TRIGGER, 1.0f);
    RunFrame();
    EXPECT_TRUE(IsGamepadButtonPressed(0, GAMEPAD_BUTTON_LEFT_TRIGGER_2));
    RunFrame();
    EXPECT_FALSE(IsGamepadButtonPressed(0, GAMEPAD_BUTTON_LEFT_TRIGGER_2));
}

TEST_F(GamepadTest, MissingPadsAndIndicesReadNothing) {
    control::SetGamepadButton(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN, true);
    control::SetGamepadAxis(0, GAMEPAD_AXIS_LEFT_X, 1.0f);
    RunFrame();
    for (int pad : {-1, 1, 4, 100}) {
        EXPECT_FALSE(IsGamepadAvailable(pad));
        EXPECT_FALSE(IsGamepadButtonDown(pad, GAMEPAD_BUTTON_RIGHT_FACE_DOWN));
        EXPECT_FALSE(IsGamepadButtonPressed(pad, GAMEPAD_BUTTON_RIGHT_FACE_DOWN));
        EXPECT_EQ(GetGamepadAxisMovement(pad, GAMEPAD_AXIS_LEFT_X), 0.0f);
    }
    for (int button : {-1, 0, 32, 1000}) EXPECT_FALSE(IsGamepadButtonDown(0, button));
    for (int axis : {-1, 6, 7, 8}) EXPECT_EQ(GetGamepadAxisMovement(0, axis), 0.0f);
}

TEST_F(GamepadTest, APadUnpluggedWhileHeldReadsReleased) {
    control::SetGamepadButton(0, GAMEPAD_BUTTON_MIDDLE_RIGHT, true);
    RunFrame();
    ASSERT_TRUE(IsGamepadButtonDown(0, GAMEPAD_BUTTON_MIDDLE_RIGHT));
    control::DisconnectGamepad(0);
    RunFrame();
    EXPECT_FALSE(IsGamepadButtonDown(0, GAMEPAD_BUTTON_MIDDLE_RIGHT));
    EXPECT_EQ(GetGamepadButtonPressed(), 0);
}

}  // namespace

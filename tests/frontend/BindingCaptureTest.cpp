// Capturing bindings from the keyboard and from a virtual gamepad through
// real frames: what is offered, what is refused and what is stored.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "frontend/BindingCapture.h"
#include "platform/testing.h"
#include "storage/settings.h"
#include "tests/storage/StorageTestSupport.h"

namespace tc = testing_control;

namespace {

// Axes 4 and 5 are the triggers, which rest at -1 while the sticks rest at 0.
constexpr int TRIGGER_AT_REST = -1;

// Default settings and bindings, a virtual pad in slot 0 at rest.
class BindingCapture : public ::testing::Test {
protected:
    void SetUp() override {
        open_window();
        default_config();
        std::ifstream unused;
        for (int player = 0; player < 4; ++player) {
            // An unopened stream is passed where a settings stream is expected.
            controller_init_config(*controllers[player], player, unused);
        }
        tc::ConnectGamepad(0);
        rest_pad();
        // A frame passes after the pad is rested, so captures see it at rest. TearDown does the
        // same after disconnecting, so the next test starts clean.
        next_frame();
    }
    void TearDown() override {
        rest_pad();
        tc::DisconnectGamepad(0);
        next_frame();
    }

    static void rest_pad() {
        for (int axis = 0; axis < 4; ++axis) {
            tc::SetGamepadAxis(0, axis, 0.0f);
        }
        tc::SetGamepadAxis(0, 4, TRIGGER_AT_REST);
        tc::SetGamepadAxis(0, 5, TRIGGER_AT_REST);
        for (int button = 1; button <= 17; ++button) {
            tc::SetGamepadButton(0, button, false);
        }
    }

    // Presses a key for one frame and captures in the frame that sees it.
    static CaptureOutcome capture_key(int player, Controller::Control control, int key) {
        // The key is released in the next frame, so a later capture is not fed the same press.
        tc::SetKey(key, true);
        next_frame();
        const CaptureOutcome outcome = capture_binding(player, control);
        tc::SetKey(key, false);
        next_frame();
        return outcome;
    }
};

struct KeyCase {
    const char* name;
    Controller::Control control;
    int key;
    CaptureOutcome::Kind kind;
    int otherPlayer;
    Controller::Control otherControl;
};

TEST_F(BindingCapture, KeysAreRefusedWhenTakenOrNotBindableAndStoredOtherwise) {
    // KEY_F1 only waits and names no partner (-1). KEY_LEFT is player 1's MOVE_LEFT. KEY_D is
    // player 0's own MOVE_RIGHT. Re-pressing JUMP's current KEY_SPACE, like the free KEY_G, is
    // accepted.
    const std::vector<KeyCase> cases = {
        {"not bindable", Controller::JUMP, KEY_F1, CaptureOutcome::WAITING, -1, Controller::NO_CONTROL},
        {"another player's key", Controller::JUMP, KEY_LEFT, CaptureOutcome::CONFLICT, 1, Controller::MOVE_LEFT},
        {"own other action", Controller::JUMP, KEY_D, CaptureOutcome::CONFLICT, 0, Controller::MOVE_RIGHT},
        // Refused for the conflict before the bindable-key table is asked.
        {"taken and not bindable", Controller::ATTACK, KEY_RIGHT_CONTROL, CaptureOutcome::CONFLICT, 1,
         Controller::ATTACK},
        {"own key again", Controller::JUMP, KEY_SPACE, CaptureOutcome::ACCEPTED, -1, Controller::NO_CONTROL},
        {"free key", Controller::JUMP, KEY_G, CaptureOutcome::ACCEPTED, -1, Controller::NO_CONTROL},
    };
    for (const KeyCase& c : cases) {
        const int before = Controller_0.keyboardBinds[c.control];
        const CaptureOutcome outcome = capture_key(0, c.control, c.key);

        EXPECT_EQ(outcome.kind, c.kind) << c.name;
        EXPECT_EQ(outcome.otherPlayer, c.otherPlayer) << c.name;
        EXPECT_EQ(outcome.otherControl, c.otherControl) << c.name;
        // The binding changes only on ACCEPTED; a conflict or a wait leaves it as it was.
        const int expected = c.kind == CaptureOutcome::ACCEPTED ? c.key : before;
        EXPECT_EQ(Controller_0.keyboardBinds[c.control], expected) << c.name;
    }
    // Stored in the settings store too; the gamepad family stays as it was.
    EXPECT_EQ(std::get<int>(ini["Controller_0"]["KB_Jump"]), KEY_G);
    // Capturing a key leaves the gamepad binding at its default.
    EXPECT_EQ(std::get<int>(ini["Controller_0"]["GP_Jump"]), 7);

    // A frame without a key press waits.
    EXPECT_EQ(capture_binding(0, Controller::JUMP).kind, CaptureOutcome::WAITING);
}

TEST_F(BindingCapture, OnlyAFreshButtonPressIsTaken) {
    Controller_0.type = Controller::CONTROLLER_1;
    // The button that started the capture is still held in the capture's
    // first frames: it must not become the binding.
    tc::SetGamepadButton(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN, true);
    next_frame();
    next_frame();
    // The held button is not a fresh press, so the capture keeps waiting across frames and ATTACK
    // keeps its default 6.
    EXPECT_EQ(capture_binding(0, Controller::ATTACK).kind, CaptureOutcome::WAITING);
    next_frame();
    EXPECT_EQ(capture_binding(0, Controller::ATTACK).kind, CaptureOutcome::WAITING);
    EXPECT_EQ(Controller_0.gamepadBinds[Controller::ATTACK], 6);

    tc::SetGamepadButton(0, GAMEPAD_BUTTON_RIGHT_FACE_LEFT, true);
    next_frame();
    EXPECT_EQ(capture_binding(0, Controller::ATTACK).kind, CaptureOutcome::ACCEPTED);
    EXPECT_EQ(Controller_0.gamepadBinds[Controller::ATTACK], GAMEPAD_BUTTON_RIGHT_FACE_LEFT);
    // The device and the gamepad family reach the store; the keys stay.
    EXPECT_EQ(std::get<int>(ini["Controller_0"]["ControllerType"]), 0);
    EXPECT_EQ(std::get<int>(ini["Controller_0"]["GP_Attack"]), GAMEPAD_BUTTON_RIGHT_FACE_LEFT);
    EXPECT_EQ(std::get<int>(ini["Controller_0"]["KB_Attack"]), KEY_E);
}

TEST_F(BindingCapture, AGamepadButtonConflictsOnlyWithThePlayersOwnButtons) {
    Controller_0.type = Controller::CONTROLLER_1;
    Controller_1.type = Controller::CONTROLLER_1;
    tc::SetGamepadButton(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN, true);
    next_frame();
    // RIGHT_FACE_DOWN is player 0's own JUMP button by default, so it conflicts and names player
    // 0's JUMP.
    const CaptureOutcome own = capture_binding(0, Controller::ATTACK);
    EXPECT_EQ(own.kind, CaptureOutcome::CONFLICT);
    EXPECT_EQ(own.otherPlayer, 0);
    EXPECT_EQ(own.otherControl, Controller::JUMP);
    EXPECT_EQ(conflict_text(own.otherPlayer, own.otherControl), "Binding conflict with (PLAYER: 0, CONTROL: JUMP)");

    // Player 1 has the same button on JUMP; player 0's MOVE_LEFT may take it.
    EXPECT_EQ(capture_binding(0, Controller::MOVE_LEFT).kind, CaptureOutcome::CONFLICT);
    Controller_0.gamepadBinds[Controller::JUMP] = GAMEPAD_BUTTON_RIGHT_FACE_UP;
    EXPECT_EQ(capture_binding(0, Controller::MOVE_LEFT).kind, CaptureOutcome::ACCEPTED);
    EXPECT_EQ(Controller_0.gamepadBinds[Controller::MOVE_LEFT], GAMEPAD_BUTTON_RIGHT_FACE_DOWN);
}

struct AxisCase {
    const char* name;
    Controller::Control control;
    int axis;
    float value;
    // code is one of the AXIS_ constants, or 0 when nothing is taken.
    int code;                      // 0: nothing taken
    Controller::Control partner;   // also bound to code, or NO_CONTROL
};

TEST_F(BindingCapture, SticksAndTriggersBindTheActionAndItsPartner) {
    const std::vector<AxisCase> cases = {
        {"left stick left for MOVE LEFT", Controller::MOVE_LEFT, 0, -0.8f, AXIS_LEFT_X, Controller::MOVE_RIGHT},
        {"left stick right for MOVE RIGHT", Controller::MOVE_RIGHT, 0, 0.8f, AXIS_LEFT_X, Controller::MOVE_LEFT},
        {"left stick up for CROUCH", Controller::CROUCH, 1, -0.9f, AXIS_LEFT_Y, Controller::MOVE_UP},
        {"right stick for JUMP", Controller::JUMP, 2, 0.7f, AXIS_RIGHT_X, Controller::NO_CONTROL},
        {"right stick down for ATTACK", Controller::ATTACK, 3, 0.6f, AXIS_RIGHT_Y, Controller::NO_CONTROL},
        {"right trigger for MOVE LEFT", Controller::MOVE_LEFT, 5, 0.9f, AXIS_RIGHT_TRIGGER, Controller::MOVE_RIGHT},
        {"left trigger for JUMP", Controller::JUMP, 4, 0.6f, AXIS_LEFT_TRIGGER, Controller::NO_CONTROL},
        {"stick not half way", Controller::JUMP, 0, 0.5f, 0, Controller::NO_CONTROL},
        {"trigger not half way", Controller::JUMP, 5, 0.4f, 0, Controller::NO_CONTROL},
    };
    for (const AxisCase& c : cases) {
        // Each case starts again from player 0's defaults, so bindings from earlier cases do not
        // carry over.
        controller_default_config(0);
        std::ifstream unused;
        controller_init_config(Controller_0, 0, unused);
        Controller_0.type = Controller::CONTROLLER_1;
        const auto before = Controller_0.gamepadBinds;
        rest_pad();
        tc::SetGamepadAxis(0, c.axis, c.value);
        next_frame();

        const CaptureOutcome outcome = capture_binding(0, c.control);

        auto expected = before;
        if (c.code != 0) {
            expected[c.control] = c.code;
            if (c.partner != Controller::NO_CONTROL) {
                expected[c.partner] = c.code;
            }
        }
        EXPECT_EQ(outcome.kind, c.code != 0 ? CaptureOutcome::ACCEPTED : CaptureOutcome::WAITING) << c.name;
        EXPECT_EQ(Controller_0.gamepadBinds, expected) << c.name;
    }
}

TEST_F(BindingCapture, AxesAreReadFromThePlayersOwnPad) {
    Controller_1.type = Controller::CONTROLLER_2;
    // The full-left stick is on pad 0, while player 1 on CONTROLLER_2 reads another pad, so
    // MOVE_LEFT waits and keeps 4.
    tc::SetGamepadAxis(0, 0, -1.0f);
    next_frame();
    EXPECT_EQ(capture_binding(1, Controller::MOVE_LEFT).kind, CaptureOutcome::WAITING);
    EXPECT_EQ(Controller_1.gamepadBinds[Controller::MOVE_LEFT], 4);
}

}  // namespace

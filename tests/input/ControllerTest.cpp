// Player bindings answering scripted keys, buttons, sticks and triggers
// through the platform's real input poll; conflicts; any-input tests.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "input/Controllers.h"
#include "platform/testing.h"
#include "storage/settings.h"
#include "tests/storage/StorageTestSupport.h"

namespace tc = testing_control;

namespace {

constexpr int PAD = 1;  // the gamepad slot the scripted pad sits in

// Scripted input of one case, undone when the case ends.
struct ScriptedInput {
    // -1 means no key, button or axis; axisValue is used only when an axis is given.
    int key = -1;
    int button = -1;
    int axis = -1;
    float axisValue = 0.0f;
    // With the pad left out, button and axis are never applied, so only a key can reach the
    // program.
    bool padConnected = true;
};

// Holds one case's input for as long as it lives: building it connects the pad and presses the
// input, each followed by a frame so the platform's poll has seen it; destroying it releases the
// input, disconnects the pad and polls once more, so the next case starts from nothing held.
class ScriptedFrame {
public:
    explicit ScriptedFrame(const ScriptedInput& input) : input(input) {
        // A fixed frame time keeps every scripted frame alike.
        tc::SetFixedFrameTime(1.0f / 60.0f);
        if (input.padConnected) {
            tc::ConnectGamepad(PAD);
            next_frame();  // the pad is there before it is used
        }
        // The input is set before the frame advances, because the poll reads it only at
        // next_frame.
        apply(true);
        next_frame();
    }
    // The pad is disconnected even when it was never connected, which leaves slot PAD empty either
    // way.
    ~ScriptedFrame() {
        apply(false);
        tc::DisconnectGamepad(PAD);
        next_frame();
    }

private:
    // Keys are applied whatever the pad; released axes go back to 0, so a stick case leaves no
    // tilt behind.
    void apply(bool active) {
        if (input.key >= 0) {
            tc::SetKey(input.key, active);
        }
        if (input.padConnected && input.button >= 0) {
            tc::SetGamepadButton(PAD, input.button, active);
        }
        if (input.padConnected && input.axis >= 0) {
            tc::SetGamepadAxis(PAD, input.axis, active ? input.axisValue : 0.0f);
        }
    }

    ScriptedInput input;
};

// Puts the single code in the keyboard map for KEYBOARD and in the gamepad map for any other type,
// NOT_DEFINED and 9 included; bound(PAD_TYPE, JUMP, 7) gives gamepadBinds[JUMP] = 7.
Controller bound(Controller::Type type, Controller::Control control, int code) {
    Controller controller;
    controller.type = type;
    (type == Controller::KEYBOARD ? controller.keyboardBinds : controller.gamepadBinds)[control] = code;
    return controller;
}

struct HeldCase {
    const char* name;
    Controller controller;
    Controller::Control control;
    ScriptedInput input;
    bool held;
};

// The cases expect a CONTROLLER_2 player to answer to the pad scripted in slot PAD.
const Controller::Type PAD_TYPE = Controller::CONTROLLER_2;

const std::vector<HeldCase> HELD_CASES = {
    {"key held", bound(Controller::KEYBOARD, Controller::JUMP, KEY_SPACE), Controller::JUMP, {KEY_SPACE}, true},
    {"other key held", bound(Controller::KEYBOARD, Controller::JUMP, KEY_SPACE), Controller::JUMP, {KEY_A}, false},
    {"key binding 0", bound(Controller::KEYBOARD, Controller::JUMP, 0), Controller::JUMP, {KEY_A}, false},
    {"key of NO_CONTROL", bound(Controller::KEYBOARD, Controller::NO_CONTROL, KEY_A), Controller::NO_CONTROL,
     {KEY_A}, false},
    {"button held", bound(PAD_TYPE, Controller::JUMP, 7), Controller::JUMP, {-1, 7}, true},
    {"other button held", bound(PAD_TYPE, Controller::JUMP, 7), Controller::JUMP, {-1, 6}, false},
    {"pad not connected", bound(PAD_TYPE, Controller::JUMP, 7), Controller::JUMP, {-1, 7, -1, 0.0f, false}, false},
    {"keyboard key for a pad player", bound(PAD_TYPE, Controller::JUMP, 7), Controller::JUMP, {7}, false},
    {"NOT_DEFINED device", bound(Controller::NOT_DEFINED, Controller::JUMP, 7), Controller::JUMP, {-1, 7}, false},
    {"device number 9", bound(static_cast<Controller::Type>(9), Controller::JUMP, 7), Controller::JUMP, {-1, 7},
     false},
    {"stick right 0.2", bound(PAD_TYPE, Controller::MOVE_RIGHT, 18), Controller::MOVE_RIGHT, {-1, -1, 0, 0.2f}, true},
    {"stick right 0.1", bound(PAD_TYPE, Controller::MOVE_RIGHT, 18), Controller::MOVE_RIGHT, {-1, -1, 0, 0.1f},
     false},
    {"stick right pushed left", bound(PAD_TYPE, Controller::MOVE_RIGHT, 18), Controller::MOVE_RIGHT,
     {-1, -1, 0, -0.9f}, false},
    {"stick left -0.2", bound(PAD_TYPE, Controller::MOVE_LEFT, 18), Controller::MOVE_LEFT, {-1, -1, 0, -0.2f}, true},
    {"stick left -0.1", bound(PAD_TYPE, Controller::MOVE_LEFT, 18), Controller::MOVE_LEFT, {-1, -1, 0, -0.1f},
     false},
    {"crouch on vertical stick pushed up", bound(PAD_TYPE, Controller::CROUCH, 19), Controller::CROUCH,
     {-1, -1, 1, -0.8f}, true},
    {"crouch on vertical stick pushed down", bound(PAD_TYPE, Controller::CROUCH, 19), Controller::CROUCH,
     {-1, -1, 1, 0.8f}, false},
    {"jump on right stick Y down", bound(PAD_TYPE, Controller::JUMP, 21), Controller::JUMP, {-1, -1, 3, 0.5f}, true},
    {"attack on right stick X left", bound(PAD_TYPE, Controller::ATTACK, 20), Controller::ATTACK,
     {-1, -1, 2, -0.5f}, true},
    {"right trigger pulled", bound(PAD_TYPE, Controller::JUMP, 23), Controller::JUMP, {-1, -1, 5, 0.2f}, true},
    {"right trigger at rest", bound(PAD_TYPE, Controller::JUMP, 23), Controller::JUMP, {-1, -1, 5, -1.0f}, false},
    {"left trigger on an even action", bound(PAD_TYPE, Controller::ATTACK, 22), Controller::ATTACK,
     {-1, -1, 4, 0.5f}, true},
    {"left trigger barely pulled", bound(PAD_TYPE, Controller::ATTACK, 22), Controller::ATTACK, {-1, -1, 4, 0.12f},
     false},
};

class ControllerInput : public ::testing::Test {
protected:
    // The window is opened once for the whole suite; every case polls its input through it.
    static void SetUpTestSuite() { open_window(); }
};

TEST_F(ControllerInput, IsDownAnswersTheBoundInput) {
    for (const HeldCase& c : HELD_CASES) {
        // isDown runs on a copy, so the shared table stays as written whatever the call does to
        // the maps.
        Controller controller = c.controller;
        ScriptedFrame frame(c.input);
        EXPECT_EQ(controller.isDown(c.control), c.held) << c.name;
    }
}

// Asking for NO_CONTROL must add no entry: each map still holds only the one binding that bound
// put in.
TEST_F(ControllerInput, NoControlLeavesTheMapsAlone) {
    Controller keyboard = bound(Controller::KEYBOARD, Controller::JUMP, KEY_SPACE);
    Controller pad = bound(PAD_TYPE, Controller::JUMP, 7);
    keyboard.isDown(Controller::NO_CONTROL);
    pad.isDown(Controller::NO_CONTROL);

    EXPECT_EQ(keyboard.keyboardBinds.size(), 1u);
    EXPECT_EQ(pad.gamepadBinds.size(), 1u);
}

// isPressed answers only in the frame the input arrives, while isDown keeps answering as long as
// it is held.
TEST_F(ControllerInput, IsPressedOnlyInTheFirstFrame) {
    Controller keyboard = bound(Controller::KEYBOARD, Controller::JUMP, KEY_SPACE);
    Controller stick = bound(PAD_TYPE, Controller::MOVE_RIGHT, 18);
    {
        ScriptedFrame frame({KEY_SPACE, -1, 0, 0.4f});
        EXPECT_TRUE(keyboard.isPressed(Controller::JUMP));
        EXPECT_FALSE(stick.isPressed(Controller::MOVE_RIGHT));  // below the 0.5 of a press
        next_frame();
        EXPECT_FALSE(keyboard.isPressed(Controller::JUMP));
        EXPECT_TRUE(keyboard.isDown(Controller::JUMP));
    }
    // The first frame's destructor set the stick back to 0, so going to 0.6 here is a fresh press
    // past 0.5; the button's controller is made after the frame, so its press comes from the poll,
    // not from anything the controller remembers.
    ScriptedFrame frame({-1, 7, 0, 0.6f});
    Controller button = bound(PAD_TYPE, Controller::JUMP, 7);
    EXPECT_TRUE(button.isPressed(Controller::JUMP));
    EXPECT_TRUE(stick.isPressed(Controller::MOVE_RIGHT));
}

// Each call prints one line: the device, the control's number, the bound code's name and whether
// it is active now; the gamepad map is printed for either pad type, and only the device asked
// about decides Active.
TEST_F(ControllerInput, PrintKeyDescribesOneBinding) {
    Controller controller;
    controller.keyboardBinds[Controller::JUMP] = KEY_SPACE;
    controller.gamepadBinds[Controller::MOVE_LEFT] = AXIS_LEFT_X;
    controller.gamepadBinds[Controller::ATTACK] = 6;
    ScriptedFrame frame({KEY_SPACE, 6, 0, -0.5f});

    ::testing::internal::CaptureStdout();
    controller.printKey(Controller::KEYBOARD, Controller::JUMP);
    controller.printKey(static_cast<Controller::Type>(PAD), Controller::MOVE_LEFT);
    controller.printKey(static_cast<Controller::Type>(PAD), Controller::ATTACK);
    // The scripted pad sits in slot PAD, so the same bound button shows as inactive on this
    // device.
    controller.printKey(Controller::CONTROLLER_1, Controller::ATTACK);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "Controller: Keyboard, Control: 5 , Keybind: SPACE , Active: 1\n"
              "Controller: Controller_1, Control: 0 , Keybind: AXIS_LEFT_X , Active: 1\n"
              "Controller: Controller_1, Control: 4 , Keybind: RIGHT_FACE_RIGHT , Active: 1\n"
              "Controller: Controller_0, Control: 4 , Keybind: RIGHT_FACE_RIGHT , Active: 0\n");
}

struct AnyInputCase {
    const char* name;
    ScriptedInput input;
    // The slot asked about, which need not be the one the input is scripted in.
    int gamepad;
    bool gamepadDetected;
    bool keyboardDetected;
};

// Face buttons and the right thumb count as gamepad input, a middle button and a stick do not;
// keys count only as keyboard input, and a pad asked about in another slot or gone is never
// detected.
TEST_F(ControllerInput, AnyInputTests) {
    const std::vector<AnyInputCase> cases = {
        {"nothing", {}, PAD, false, false},
        {"face button", {-1, 7}, PAD, true, false},
        {"middle button", {-1, 14}, PAD, false, false},
        {"right thumb", {-1, 17}, PAD, true, false},
        {"stick", {-1, -1, 0, 1.0f}, PAD, false, false},
        {"another gamepad", {-1, 7}, 0, false, false},
        {"pad gone", {-1, 7, -1, 0.0f, false}, PAD, false, false},
        {"letter R", {KEY_R}, PAD, false, true},
        {"F11", {KEY_F11}, PAD, false, true},  // not F12, which would save a screenshot
        {"keypad equal", {KEY_KP_EQUAL}, PAD, false, true},
    };
    for (const AnyInputCase& c : cases) {
        ScriptedFrame frame(c.input);
        EXPECT_EQ(GamepadDetected(c.gamepad), c.gamepadDetected) << c.name;
        EXPECT_EQ(KeyboardDetected(), c.keyboardDetected) << c.name;
    }
}

// Saves the four shared controllers, gives each player its defaults through controller_init_config
// with a stream that is never opened, and restores the saved copies afterwards so other tests see
// the controllers unchanged.
class BindingConflicts : public ::testing::Test {
protected:
    void SetUp() override {
        saved = {*controllers[0], *controllers[1], *controllers[2], *controllers[3]};
        default_config();
        std::ifstream unused;
        for (int player = 0; player < 4; ++player) {
            controller_init_config(*controllers[player], player, unused);
        }
    }
    void TearDown() override {
        for (int player = 0; player < 4; ++player) {
            *controllers[player] = saved[player];
        }
    }

    // Copies of the controllers, in player order.
    std::vector<Controller> saved;
};

// A result names the player and action that already hold the code, or {-1, NO_CONTROL} for none;
// keys conflict across players whatever device the other player uses, while buttons conflict only
// within the player's own pad map.
TEST_F(BindingConflicts, KeysAndButtonsConflictByTheirRules) {
    struct Case {
        const char* name;
        int player;
        Controller::Type device;
        Controller::Control control;
        int code;
        std::pair<int, Controller::Control> expected;
    };
    const std::pair<int, Controller::Control> none = {-1, Controller::NO_CONTROL};
    const std::vector<Case> cases = {
        {"own key on the same action", 0, Controller::KEYBOARD, Controller::JUMP, KEY_SPACE, none},
        {"own key on another action", 0, Controller::KEYBOARD, Controller::MOVE_LEFT, KEY_D,
         {0, Controller::MOVE_RIGHT}},
        {"other player's key while it plays on a pad", 0, Controller::KEYBOARD, Controller::JUMP, KEY_RIGHT_CONTROL,
         {1, Controller::ATTACK}},
        {"free key", 0, Controller::KEYBOARD, Controller::JUMP, KEY_Q, none},
        {"code 0", 0, Controller::KEYBOARD, Controller::JUMP, 0, none},
        {"negative code", 0, Controller::KEYBOARD, Controller::JUMP, -4, none},
        {"last player's keypad key", 2, Controller::KEYBOARD, Controller::JUMP, KEY_KP_9, {3, Controller::ATTACK}},
        {"own button on another action", 2, Controller::CONTROLLER_3, Controller::ATTACK, 7, {2, Controller::JUMP}},
        {"own button on the same action", 2, Controller::CONTROLLER_3, Controller::JUMP, 7, none},
        {"another player's button", 2, Controller::CONTROLLER_3, Controller::JUMP, 12, none},
        {"key code on a pad player", 2, Controller::CONTROLLER_3, Controller::JUMP, KEY_J, none},
        {"button 0 on a pad player", 2, Controller::CONTROLLER_3, Controller::JUMP, 0, none},
    };
    // Players 1 and 3 play on pads; player 3's jump on button 12 gives the other player's button
    // case a binding it must not report.
    controllers[1]->type = Controller::CONTROLLER_2;
    controllers[3]->type = Controller::CONTROLLER_4;
    controllers[3]->gamepadBinds[Controller::JUMP] = 12;
    // The cases run in order on shared controllers, and each case's device change stays in place
    // for the cases after it.
    for (const Case& c : cases) {
        controllers[c.player]->type = c.device;
        EXPECT_EQ(isBindingConflicted(c.player, c.control, c.code), c.expected) << c.name;
    }
}

// KEY_A, bound to MOVE_LEFT by default, now also sits on ATTACK and CROUCH.
TEST_F(BindingConflicts, DuplicateCodesReportTheLowestAction) {
    controllers[0]->keyboardBinds[Controller::ATTACK] = KEY_A;
    controllers[0]->keyboardBinds[Controller::CROUCH] = KEY_A;

    // The lowest action holding KEY_A is reported; when MOVE_LEFT is the action being rebound, it
    // is passed over and CROUCH comes before ATTACK.
    EXPECT_EQ(isBindingConflicted(0, Controller::JUMP, KEY_A), std::make_pair(0, Controller::MOVE_LEFT));
    EXPECT_EQ(isBindingConflicted(0, Controller::MOVE_LEFT, KEY_A), std::make_pair(0, Controller::CROUCH));
}

}  // namespace

// The key-bindings screen through the real program: bindings captured from
// the keyboard and from a virtual pad, conflicts, cancelling, and the device
// choice kept across a restart.
#include <gtest/gtest.h>

#include <string>

#include "ProgramTestSupport.h"
#include "frontend/KeyBindingsScreen.h"
#include "frontend/MenuLayout.h"
#include "input/Controllers.h"
#include "platform/testing.h"
#include "storage/settings.h"

namespace tc = testing_control;

namespace {

const KeyBindingsScreen& bindings_screen(const FrontEnd& front) {
    return dynamic_cast<const KeyBindingsScreen&>(front.screens[KEYBINDINGS_MENU]);
}

class KeyBindingsScreenTest : public ProgramTest {
protected:
    // From the title screen through the main menu and the settings.
    long OpenKeyBindings() {
        const long f = script.TapKeys(SkipIntro(), {KEY_DOWN, KEY_DOWN, KEY_ENTER});
        return script.TapKeys(f, {KEY_UP, KEY_UP, KEY_ENTER});
    }

    void ExpectScreen(long frame, std::function<void(const KeyBindingsScreen&)> check) {
        script.At(frame, [check] { check(bindings_screen(Front())); });
    }
};

TEST_F(KeyBindingsScreenTest, AKeyIsCapturedAfterAConflictAndBackCancels) {
    long f = OpenKeyBindings();
    ExpectScreen(f - 1, [](const KeyBindingsScreen& screen) {
        EXPECT_EQ(screen.player.value.text, "1");
        EXPECT_EQ(screen.device.value.text, "KEYBOARD");
    });
    script.At(f - 1, [] { EXPECT_EQ(Shell().menu_state, KEYBINDINGS_MENU); });
    // MOVE LEFT, capturing from the next frame on: the confirm key is not
    // taken although it is bindable.
    f = script.TapKeys(f, {KEY_DOWN, KEY_DOWN, KEY_ENTER});
    ExpectScreen(f - 1, [](const KeyBindingsScreen& screen) {
        EXPECT_TRUE(screen.capturing);
        EXPECT_EQ(screen.binding_control, Controller::MOVE_LEFT);
    });
    script.At(f - 1, [] {
        EXPECT_TRUE(Shell().menu_cursor_hidden);
        EXPECT_EQ(Controller_0.keyboardBinds[Controller::MOVE_LEFT], KEY_A);
    });
    // Player 2's jump key is refused and named; the capture goes on.
    f = script.TapKeys(f, {KEY_RIGHT_ALT});
    ExpectScreen(f - 1, [](const KeyBindingsScreen& screen) {
        EXPECT_TRUE(screen.capturing);
        EXPECT_TRUE(screen.conflict_shown);
        EXPECT_EQ(screen.conflict.text, "Binding conflict with (PLAYER: 1, CONTROL: JUMP)");
    });
    f = script.TapKeys(f, {KEY_G});
    ExpectScreen(f - 1, [](const KeyBindingsScreen& screen) {
        EXPECT_FALSE(screen.capturing);
        EXPECT_FALSE(screen.conflict_shown);
        EXPECT_EQ(screen.actions[0].icon.texture.id, key_textures[KEY_G].id);
    });
    script.At(f - 1, [] {
        EXPECT_FALSE(Shell().menu_cursor_hidden);
        EXPECT_EQ(Controller_0.keyboardBinds[Controller::MOVE_LEFT], KEY_G);
        EXPECT_EQ(std::get<int>(ini["Controller_0"]["KB_Left"]), KEY_G);
    });
    // Back during a capture cancels it and stays on the screen.
    f = script.TapKeys(f, {KEY_DOWN, KEY_ENTER, KEY_ESCAPE});
    ExpectScreen(f - 1, [](const KeyBindingsScreen& screen) { EXPECT_FALSE(screen.capturing); });
    script.At(f - 1, [] {
        EXPECT_EQ(Shell().menu_state, KEYBINDINGS_MENU);
        EXPECT_EQ(Controller_0.keyboardBinds[Controller::MOVE_RIGHT], KEY_D);
    });
    // Leaving through the settings writes the file.
    f = script.TapKeys(f, {KEY_ESCAPE});
    script.At(f - 1, [] {
        EXPECT_EQ(Shell().menu_state, SETTINGS_MENU);
        EXPECT_EQ(Shell().menu_option, 6);
    });
    f = script.TapKeys(f, {KEY_ESCAPE});
    script.At(f - 1, [] { EXPECT_NE(read_file("settings.ini").find("KB_Left=71\n"), std::string::npos); });
    Run(f);
}

TEST_F(KeyBindingsScreenTest, APadButtonIsCapturedOnlyFromAFreshPress) {
    // Player 1 on the first pad, MOVE LEFT row.
    long f = script.TapKeys(OpenKeyBindings(), {KEY_DOWN, KEY_RIGHT, KEY_DOWN});
    ExpectScreen(f - 1, [](const KeyBindingsScreen& screen) { EXPECT_EQ(screen.device.value.text, "CONTROLLER 1"); });
    script.At(f - 1, [] { EXPECT_EQ(Controller_0.type, Controller::CONTROLLER_1); });
    // The pad's confirm button starts the capture and stays held: it is not
    // the new binding (it is JUMP's, so it would even be refused).
    script.At(f, [] {
        tc::ConnectGamepad(0);
        tc::SetGamepadButton(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN, true);
    });
    script.At(f + 5, [] { tc::SetGamepadButton(0, GAMEPAD_BUTTON_RIGHT_FACE_LEFT, true); });
    ExpectScreen(f + 5, [](const KeyBindingsScreen& screen) {
        EXPECT_TRUE(screen.capturing);
        EXPECT_FALSE(screen.conflict_shown);
    });
    script.At(f + 7, [] {
        tc::SetGamepadButton(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN, false);
        tc::SetGamepadButton(0, GAMEPAD_BUTTON_RIGHT_FACE_LEFT, false);
    });
    ExpectScreen(f + 7, [](const KeyBindingsScreen& screen) { EXPECT_FALSE(screen.capturing); });
    script.At(f + 7, [] {
        EXPECT_EQ(Controller_0.gamepadBinds[Controller::MOVE_LEFT], GAMEPAD_BUTTON_RIGHT_FACE_LEFT);
        EXPECT_EQ(std::get<int>(ini["Controller_0"]["GP_Left"]), GAMEPAD_BUTTON_RIGHT_FACE_LEFT);
    });
    // A stick bound to MOVE LEFT takes MOVE RIGHT with it.
    script.At(f + 9, [] { tc::SetGamepadButton(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN, true); });
    script.At(f + 10, [] {
        tc::SetGamepadButton(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN, false);
        tc::SetGamepadAxis(0, 0, 0.9f);
    });
    script.At(f + 12, [] { tc::SetGamepadAxis(0, 0, 0.0f); });
    script.At(f + 12, [] {
        EXPECT_EQ(Controller_0.gamepadBinds[Controller::MOVE_LEFT], AXIS_LEFT_X);
        EXPECT_EQ(Controller_0.gamepadBinds[Controller::MOVE_RIGHT], AXIS_LEFT_X);
    });
    Run(f + 13);
}

TEST_F(KeyBindingsScreenTest, TheDeviceChosenIsKeptAcrossARestart) {
    // Player 2 to the second pad, no binding captured, then out through the
    // settings and the main menu.
    long f = script.TapKeys(OpenKeyBindings(), {KEY_RIGHT, KEY_DOWN, KEY_RIGHT, KEY_RIGHT});
    ExpectScreen(f - 1, [](const KeyBindingsScreen& screen) {
        EXPECT_EQ(screen.player.value.text, "2");
        EXPECT_EQ(screen.device.value.text, "CONTROLLER 2");
    });
    f = script.TapKeys(f, {KEY_ESCAPE, KEY_ESCAPE, KEY_ESCAPE});
    EXPECT_EQ(Run(f + 10), 0);
    EXPECT_NE(read_file("settings.ini").find("[Controller_1]\nControllerType=1\n"), std::string::npos);

    // The next start shows it.
    script.Clear();
    Controller_1.type = Controller::KEYBOARD;
    f = script.TapKeys(OpenKeyBindings(), {KEY_RIGHT});
    ExpectScreen(f - 1, [](const KeyBindingsScreen& screen) { EXPECT_EQ(screen.device.value.text, "CONTROLLER 2"); });
    script.At(f - 1, [] { EXPECT_EQ(Controller_1.type, Controller::CONTROLLER_2); });
    Run(f);
}

TEST_F(KeyBindingsScreenTest, TheRowBeingCapturedIsRedAndAConflictIsShown) {
    // Player 1 jumps with the space key: its picture's own colour.
    const Color space = commonest_colour("Assets/Sprites/Keys/space.png");
    // JUMP's row, then a conflicting key while capturing.
    long f = script.TapKeys(OpenKeyBindings(), {KEY_UP, KEY_UP, KEY_ENTER, KEY_A});
    script.At(f - 1, [space] {
        const KeyBindingsScreen& screen = bindings_screen(Front());
        const KeyBindingsScreen::ActionRow& jump = screen.actions[3];
        ASSERT_EQ(jump.control, Controller::JUMP);
        EXPECT_GT(PixelsOf(RED, box_of(jump.label)), 0);
        EXPECT_EQ(PixelsOf(GREEN, box_of(jump.label)), 0);
        EXPECT_EQ(PixelsOf(space, jump.icon.dest), 0) << "no icon while capturing";
        EXPECT_GT(PixelsOf(GREEN, box_of(screen.actions[4].label)), 0);
        EXPECT_GT(PixelsOf(RED, box_of(screen.conflict)), 0);
    });
    // The frame that cancels is still drawn capturing; the next is not.
    f = script.TapKeys(f, {KEY_ESCAPE});
    script.At(f, [space] {
        const KeyBindingsScreen& screen = bindings_screen(Front());
        const KeyBindingsScreen::ActionRow& jump = screen.actions[3];
        EXPECT_GT(PixelsOf(GREEN, box_of(jump.label)), 0);
        EXPECT_EQ(PixelsOf(RED, box_of(jump.label)), 0);
        EXPECT_GT(PixelsOf(space, jump.icon.dest), 500) << "the space key shown again";
        EXPECT_EQ(PixelsOf(RED, box_of(screen.conflict)), 0);
    });
    Run(f + 1);
}

TEST_F(KeyBindingsScreenTest, BackspaceIsBoundAndLeavesInTheSameFrame) {
    // Bindable and free, and also a back input: the binding is taken first.
    long f = script.TapKeys(OpenKeyBindings(), {KEY_DOWN, KEY_DOWN, KEY_ENTER, KEY_BACKSPACE});
    script.At(f - 1, [] {
        EXPECT_EQ(Controller_0.keyboardBinds[Controller::MOVE_LEFT], KEY_BACKSPACE);
        EXPECT_EQ(Shell().menu_state, SETTINGS_MENU);
        EXPECT_FALSE(Shell().menu_cursor_hidden);
    });
    Run(f);
}

TEST_F(KeyBindingsScreenTest, AGamepadPlayerShowsItsPadAndCapturesIntoItsButtons) {
    write_file("settings.ini", "[Controller_0]\nControllerType=1\nGP_Left=4\nGP_Right=2\nGP_Jump=7\n");
    long f = script.TapKeys(OpenKeyBindings(), {KEY_DOWN, KEY_DOWN, KEY_ENTER});
    ExpectScreen(f - 1, [](const KeyBindingsScreen& screen) { EXPECT_EQ(screen.device.value.text, "CONTROLLER 2"); });
    // The second pad's button: any pad's fresh press is offered.
    script.At(f, [] {
        tc::ConnectGamepad(1);
        tc::SetGamepadButton(1, GAMEPAD_BUTTON_LEFT_TRIGGER_1, true);
    });
    script.At(f + 1, [] {
        tc::SetGamepadButton(1, GAMEPAD_BUTTON_LEFT_TRIGGER_1, false);
        EXPECT_EQ(Controller_0.gamepadBinds[Controller::MOVE_LEFT], GAMEPAD_BUTTON_LEFT_TRIGGER_1);
        EXPECT_EQ(Controller_0.keyboardBinds[Controller::MOVE_LEFT], KEY_A)
            << "the default, as the file has none";
        EXPECT_EQ(std::get<int>(ini["Controller_0"]["GP_Left"]), GAMEPAD_BUTTON_LEFT_TRIGGER_1);
    });
    Run(f + 2);
}

TEST_F(KeyBindingsScreenTest, PlayersAndDevicesWrap) {
    long f = script.TapKeys(OpenKeyBindings(), {KEY_LEFT});
    ExpectScreen(f - 1, [](const KeyBindingsScreen& screen) {
        EXPECT_EQ(screen.binding_player, 3);
        EXPECT_EQ(screen.player.value.text, "4");
    });
    f = script.TapKeys(f, {KEY_RIGHT, KEY_DOWN, KEY_LEFT});
    ExpectScreen(f - 1, [](const KeyBindingsScreen& screen) {
        EXPECT_EQ(screen.binding_player, 0);
        EXPECT_EQ(screen.device.value.text, "CONTROLLER 4");
    });
    f = script.TapKeys(f, {KEY_ENTER});
    ExpectScreen(f - 1, [](const KeyBindingsScreen& screen) { EXPECT_EQ(screen.device.value.text, "KEYBOARD"); });
    Run(f);
}

}  // namespace

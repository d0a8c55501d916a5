/*
 * Maps each menu action to a key press, or a button press on gamepad MENU_GAMEPAD, through
 * raylib's checks for this frame.
 */
#include "MenuInputs.h"

#include "raylib.h"

namespace {

bool pressed(int key, int button) {
    return IsKeyPressed(key) || IsGamepadButtonPressed(MENU_GAMEPAD, button);
}

}  // namespace

bool confirm_input() { return pressed(KEY_ENTER, GAMEPAD_BUTTON_RIGHT_FACE_DOWN); }

bool back_input() {
    // Back answers two keys, Backspace and Escape, and one button.
    return IsKeyPressed(KEY_BACKSPACE) || pressed(KEY_ESCAPE, GAMEPAD_BUTTON_RIGHT_FACE_RIGHT);
}

bool left_input() { return pressed(KEY_LEFT, GAMEPAD_BUTTON_LEFT_FACE_LEFT); }
bool right_input() { return pressed(KEY_RIGHT, GAMEPAD_BUTTON_LEFT_FACE_RIGHT); }
bool up_input() { return pressed(KEY_UP, GAMEPAD_BUTTON_LEFT_FACE_UP); }
bool down_input() { return pressed(KEY_DOWN, GAMEPAD_BUTTON_LEFT_FACE_DOWN); }

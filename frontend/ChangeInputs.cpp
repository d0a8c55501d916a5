/*
 * The pressed checks reuse the shared menu inputs; the held checks read the arrow keys and the
 * menu gamepad's d-pad directly.
 */
#include "ChangeInputs.h"

#include "MenuInputs.h"
#include "raylib.h"

bool next_input() {
    return right_input() || confirm_input();
}

bool previous_input() {
    return left_input();
}

bool right_held() {
    return IsKeyDown(KEY_RIGHT) || IsGamepadButtonDown(MENU_GAMEPAD, GAMEPAD_BUTTON_LEFT_FACE_RIGHT);
}

bool left_held() {
    return IsKeyDown(KEY_LEFT) || IsGamepadButtonDown(MENU_GAMEPAD, GAMEPAD_BUTTON_LEFT_FACE_LEFT);
}

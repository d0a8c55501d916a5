/*
 * Builds name tables for key codes and gamepad input codes, lists every key code, and prints a
 * controller's bindings for debugging. One static list of key codes with their names feeds both
 * code2key, which leaves three codes out, and all_key_codes, which keeps them all. getActionBind
 * and printKey look up a binding's code in code2key or code2joy, depending on the device type.
 * printKey also reads the live device state to report whether the binding is held.
 */
#include "InputNames.h"

#include <cmath>
#include <iostream>
#include <utility>

#include "Controllers.h"

namespace {

using NamedCode = std::pair<int, const char*>;

// Every desktop key code with its raylib name (82 is R; the mobile MENU
// shares its code).
const std::vector<NamedCode>& named_keys() {
    // Built on the first call and kept for the program's life; the order here is the order that
    // all_key_codes returns.
    static const std::vector<NamedCode> keys = {
        {KEY_NULL, "NULL"}, {KEY_APOSTROPHE, "APOSTROPHE"}, {KEY_COMMA, "COMMA"}, {KEY_MINUS, "MINUS"},
        {KEY_PERIOD, "PERIOD"}, {KEY_SLASH, "SLASH"}, {KEY_ZERO, "ZERO"}, {KEY_ONE, "ONE"}, {KEY_TWO, "TWO"},
        {KEY_THREE, "THREE"}, {KEY_FOUR, "FOUR"}, {KEY_FIVE, "FIVE"}, {KEY_SIX, "SIX"}, {KEY_SEVEN, "SEVEN"},
        {KEY_EIGHT, "EIGHT"}, {KEY_NINE, "NINE"}, {KEY_SEMICOLON, "SEMICOLON"}, {KEY_EQUAL, "EQUAL"},
        {KEY_A, "A"}, {KEY_B, "B"}, {KEY_C, "C"}, {KEY_D, "D"}, {KEY_E, "E"}, {KEY_F, "F"}, {KEY_G, "G"},
        {KEY_H, "H"}, {KEY_I, "I"}, {KEY_J, "J"}, {KEY_K, "K"}, {KEY_L, "L"}, {KEY_M, "M"}, {KEY_N, "N"},
        {KEY_O, "O"}, {KEY_P, "P"}, {KEY_Q, "Q"}, {KEY_R, "R"}, {KEY_S, "S"}, {KEY_T, "T"}, {KEY_U, "U"},
        {KEY_V, "V"}, {KEY_W, "W"}, {KEY_X, "X"}, {KEY_Y, "Y"}, {KEY_Z, "Z"},
        {KEY_LEFT_BRACKET, "LEFT_BRACKET"}, {KEY_BACKSLASH, "BACKSLASH"}, {KEY_RIGHT_BRACKET, "RIGHT_BRACKET"},
        {KEY_GRAVE, "GRAVE"}, {KEY_SPACE, "SPACE"}, {KEY_ESCAPE, "ESCAPE"}, {KEY_ENTER, "ENTER"},
        {KEY_TAB, "TAB"}, {KEY_BACKSPACE, "BACKSPACE"}, {KEY_INSERT, "INSERT"}, {KEY_DELETE, "DELETE"},
        {KEY_RIGHT, "RIGHT"}, {KEY_LEFT, "LEFT"}, {KEY_DOWN, "DOWN"}, {KEY_UP, "UP"}, {KEY_PAGE_UP, "PAGE_UP"},
        {KEY_PAGE_DOWN, "PAGE_DOWN"}, {KEY_HOME, "HOME"}, {KEY_END, "END"}, {KEY_CAPS_LOCK, "CAPS_LOCK"},
        {KEY_SCROLL_LOCK, "SCROLL_LOCK"}, {KEY_NUM_LOCK, "NUM_LOCK"}, {KEY_PRINT_SCREEN, "PRINT_SCREEN"},
        {KEY_PAUSE, "PAUSE"}, {KEY_F1, "F1"}, {KEY_F2, "F2"}, {KEY_F3, "F3"}, {KEY_F4, "F4"}, {KEY_F5, "F5"},
        {KEY_F6, "F6"}, {KEY_F7, "F7"}, {KEY_F8, "F8"}, {KEY_F9, "F9"}, {KEY_F10, "F10"}, {KEY_F11, "F11"},
        {KEY_F12, "F12"}, {KEY_LEFT_SHIFT, "LEFT_SHIFT"}, {KEY_LEFT_CONTROL, "LEFT_CONTROL"},
        {KEY_LEFT_ALT, "LEFT_ALT"}, {KEY_LEFT_SUPER, "LEFT_SUPER"}, {KEY_RIGHT_SHIFT, "RIGHT_SHIFT"},
        {KEY_RIGHT_CONTROL, "RIGHT_CONTROL"}, {KEY_RIGHT_ALT, "RIGHT_ALT"}, {KEY_RIGHT_SUPER, "RIGHT_SUPER"},
        {KEY_KB_MENU, "KB_MENU"}, {KEY_KP_0, "KP_0"}, {KEY_KP_1, "KP_1"}, {KEY_KP_2, "KP_2"}, {KEY_KP_3, "KP_3"},
        {KEY_KP_4, "KP_4"}, {KEY_KP_5, "KP_5"}, {KEY_KP_6, "KP_6"}, {KEY_KP_7, "KP_7"}, {KEY_KP_8, "KP_8"},
        {KEY_KP_9, "KP_9"}, {KEY_KP_DECIMAL, "KP_DECIMAL"}, {KEY_KP_DIVIDE, "KP_DIVIDE"},
        {KEY_KP_MULTIPLY, "KP_MULTIPLY"}, {KEY_KP_SUBTRACT, "KP_SUBTRACT"}, {KEY_KP_ADD, "KP_ADD"},
        {KEY_KP_ENTER, "KP_ENTER"}, {KEY_KP_EQUAL, "KP_EQUAL"},
    };
    return keys;
}

// Copies the named list into a map without three codes; wherever code2key[...] is used, those
// codes look up as empty strings.
std::unordered_map<int, std::string> make_code2key() {
    std::unordered_map<int, std::string> names;
    for (const auto& [code, name] : named_keys()) {
        if (code != KEY_EQUAL && code != KEY_INSERT && code != KEY_DELETE) {
            names[code] = name;
        }
    }
    return names;
}

}  // namespace

std::unordered_map<int, std::string> code2key = make_code2key();

std::unordered_map<int, std::string> code2joy = {
    {0, "UNKNOWN"}, {1, "LEFT_FACE_UP"}, {2, "LEFT_FACE_RIGHT"}, {3, "LEFT_FACE_DOWN"},
    {4, "LEFT_FACE_LEFT"}, {5, "RIGHT_FACE_UP"}, {6, "RIGHT_FACE_RIGHT"}, {7, "RIGHT_FACE_DOWN"},
    {8, "RIGHT_FACE_LEFT"}, {9, "LEFT_TRIGGER_1"}, {10, "LEFT_TRIGGER_2"}, {11, "RIGHT_TRIGGER_1"},
    {12, "RIGHT_TRIGGER_2"}, {13, "MIDDLE_LEFT"}, {14, "MIDDLE"}, {15, "MIDDLE_RIGHT"},
    {16, "LEFT_THUMB"}, {17, "RIGHT_THUMB"}, {18, "AXIS_LEFT_X"}, {19, "AXIS_LEFT_Y"},
    {20, "AXIS_RIGHT_X"}, {21, "AXIS_RIGHT_Y"}, {22, "AXIS_LEFT_TRIGGER"}, {23, "AXIS_RIGHT_TRIGGER"},
};

// Unlike code2key, this list keeps EQUAL, INSERT and DELETE, so a code can be offered here yet
// have no name there.
const std::vector<int>& all_key_codes() {
    static const std::vector<int> codes = [] {
        std::vector<int> list;
        for (const auto& named : named_keys()) {
            list.push_back(named.first);
        }
        return list;
    }();
    return codes;
}

// Naming and printing the bindings; printing is a debugging aid the game
// itself does not call.

std::string Controller::getActionBind(Control control) {
    if (type == KEYBOARD) {
        // For any code that code2key or code2joy does not name, operator[] returns an empty string
        // and also stores it.
        return code2key[keyboardBinds[control]];
    }
    return code2joy[gamepadBinds[control]];
}

void Controller::printAll() {
    std::cout << "Keyboard bindings:\n";
    // Walks every control bound on the keyboard, then every control bound on the gamepad, whatever
    // type this controller is set to.
    for (const auto& entry : keyboardBinds) {
        printKey(KEYBOARD, entry.first);
    }
    std::cout << "Controller bindings:\n";
    for (const auto& entry : gamepadBinds) {
        // Gamepad bindings are printed as read from device CONTROLLER_1.
        printKey(CONTROLLER_1, entry.first);
    }
}

void Controller::printKey(Type deviceType, Control control) {
    std::string label;
    std::string name;
    bool active = false;
    if (deviceType == KEYBOARD) {
        const int key = keyboardBinds[control];
        label = "Keyboard";
        name = code2key[key];
        active = IsKeyDown(key);
    } else {
        const int code = gamepadBinds[control];
        // deviceType serves as the gamepad index both for the label and for the state queries
        // below.
        label = "Controller_" + std::to_string(deviceType);
        name = code2joy[code];
        // Axis and trigger codes are read as axes: subtracting AXIS_LEFT_X turns the code into an
        // axis index, so AXIS_LEFT_X reads axis 0. A reading beyond 0.15 either way counts as
        // active; every other code is a plain button press.
        active = isGamePadAxis(code) || isGamePadTrigger(code)
                     ? std::fabs(GetGamepadAxisMovement(deviceType, code - AXIS_LEFT_X)) > 0.15
                     : IsGamepadButtonDown(deviceType, code);
    }
    // The control is printed as its number, not as a name.
    std::cout << "Controller: " << label << ", Control: " << static_cast<int>(control) << " , Keybind: " << name
              << " , Active: " << (active ? 1 : 0) << '\n';
}

// Each player's input binding: the device a player uses and, for every
// action, the key or gamepad input bound to it. The player character asks its
// binding every frame whether an action is held; the key-bindings screen
// changes it and checks new bindings against the others.
#ifndef KALVORA_INPUT_CONTROLLERS_H
#define KALVORA_INPUT_CONTROLLERS_H

#include <array>
#include <string>
#include <unordered_map>
#include <utility>

#include "InputIcons.h"
#include "InputNames.h"
#include "raylib.h"

// Gamepad input codes above the buttons (0 to 17): a raylib axis number + 18.
enum EjesGamepad : int {
    AXIS_LEFT_X = 18,
    AXIS_LEFT_Y = 19,
    AXIS_RIGHT_X = 20,
    AXIS_RIGHT_Y = 21,
    AXIS_LEFT_TRIGGER = 22,
    AXIS_RIGHT_TRIGGER = 23
};

class Controller {
public:
    // The device; a gamepad type's value is the raylib gamepad index. The
    // underlying int lets a hand-edited settings file hold any number.
    enum Type : int {
        NOT_DEFINED = -1,
        CONTROLLER_1 = 0,
        CONTROLLER_2 = 1,
        CONTROLLER_3 = 2,
        CONTROLLER_4 = 3,
        KEYBOARD = 4
    };

    // The player actions. Even actions take the negative half of a stick
    // axis, odd actions the positive half.
    enum Control : int {
        NO_CONTROL = -1,
        MOVE_LEFT = 0,
        MOVE_RIGHT = 1,
        CROUCH = 2,
        MOVE_UP = 3,
        ATTACK = 4,
        JUMP = 5
    };

    Type type = CONTROLLER_1;
    // A raylib key code per action (0: no key).
    std::unordered_map<Control, int> keyboardBinds;
    // A gamepad input code per action: a button 0 to 17, an axis 18 to 23.
    std::unordered_map<Control, int> gamepadBinds;

    static bool isGamePadAxis(int code);
    static bool isGamePadTrigger(int code);

    // Whether the action is held this frame. Actions without an entry in the
    // maps get one bound to 0.
    bool isDown(Control control);
    // The same with raylib's pressed-this-frame tests.
    bool isPressed(Control control);

    // The icon of the bound key or button; an empty texture when it has none.
    Texture getActionTexture(Control control);
    // The name of the bound key or gamepad input; empty when it has none.
    std::string getActionBind(Control control);
    void printAll();
    void printKey(Type deviceType, Control control);
};

extern Controller Controller_0;
extern Controller Controller_1;
extern Controller Controller_2;
extern Controller Controller_3;
// The four bindings, indexed by player.
extern std::array<Controller*, 4> controllers;
// The keys a player may bind; any code it does not list reads as false.
extern std::unordered_map<int, bool> validKeys;

std::string to_string(Controller::Type type);
std::string to_string(Controller::Control control);

// The binding that already uses `code`, or (-1, NO_CONTROL) when none does.
// A keyboard code is compared with every player's keyboard bindings, a
// gamepad code only with the asking player's own gamepad bindings.
std::pair<int, Controller::Control> isBindingConflicted(int player, Controller::Control control, int code);

// Whether any button of the gamepad (14, MIDDLE, excepted) was pressed this frame.
bool GamepadDetected(int gamepad);
// Whether any keyboard key was pressed this frame.
bool KeyboardDetected();

#endif  // KALVORA_INPUT_CONTROLLERS_H

/*
 * Holds the four players' bindings and answers input questions about them. isDown and isPressed
 * both go through answers, which reads the keyboard bind for a keyboard binding. For an available
 * gamepad it reads the button or axis bound to the action instead, using the thresholds and raylib
 * tests of HELD or PRESSED. Binding codes 18 to 23 stand for raylib axes offset by 18. The file
 * also holds the conflict search used when rebinding, the names of types and actions, device
 * detection and the table of bindable keys.
 */
#include "Controllers.h"

namespace {

// The dead zones and input tests of one kind of query: held, or pressed this frame.
struct InputQuery {
    bool (*key)(int key);
    bool (*button)(int gamepad, int button);
    double stickThreshold;
    double triggerThreshold;
};

// Axes have no pressed-this-frame test: PRESSED only raises the dead zone, so a stick held past
// 0.5 answers true in every frame.
const InputQuery HELD = {IsKeyDown, IsGamepadButtonDown, 0.15, 0.15};
const InputQuery PRESSED = {IsKeyPressed, IsGamepadButtonPressed, 0.5, 0.5};

// A binding code minus this gives raylib's axis: AXIS_RIGHT_X (20) reads axis 2.
constexpr int AXIS_CODE_OFFSET = 18;

bool is_gamepad_type(Controller::Type type) {
    // Gamepad types equal raylib gamepad indexes, so the type is passed on as the index.
    return type >= Controller::CONTROLLER_1 && type <= Controller::CONTROLLER_4;
}

bool answers(Controller& controller, Controller::Control control, const InputQuery& query) {
    if (control == Controller::NO_CONTROL) {
        return false;
    }
    if (controller.type == Controller::KEYBOARD) {
        return query.key(controller.keyboardBinds[control]);
    }
    // NOT_DEFINED, out-of-range types and unplugged gamepads answer false.
    if (!is_gamepad_type(controller.type) || !IsGamepadAvailable(controller.type)) {
        return false;
    }
    const int code = controller.gamepadBinds[control];
    if (Controller::isGamePadAxis(code) || Controller::isGamePadTrigger(code)) {
        // Compared in double precision on purpose: a float at 0.15f is above 0.15.
        const double value = GetGamepadAxisMovement(controller.type, code - AXIS_CODE_OFFSET);
        if (Controller::isGamePadTrigger(code)) {
            return value > query.triggerThreshold;
        }
        // Even actions take the stick's negative half, odd ones its positive half.
        const bool negativeHalf = control % 2 == 0;
        // MOVE_LEFT (0) on the left stick's x is held below -0.15, and MOVE_RIGHT (1) above 0.15.
        return negativeHalf ? value < -query.stickThreshold : value > query.stickThreshold;
    }
    return query.button(controller.type, code);
}

// The lowest action in `binds` bound to `code`, NO_CONTROL and `skipped` left out.
Controller::Control action_bound_to(const std::unordered_map<Controller::Control, int>& binds, int code,
                                    Controller::Control skipped) {
    // The map's order is unspecified, so keeping the lowest action gives the same answer every
    // time.
    Controller::Control found = Controller::NO_CONTROL;
    for (const auto& [action, bound] : binds) {
        if (action == Controller::NO_CONTROL || action == skipped || bound != code) {
            continue;
        }
        if (found == Controller::NO_CONTROL || action < found) {
            found = action;
        }
    }
    return found;
}

std::unordered_map<int, bool> make_valid_keys() {
    std::unordered_map<int, bool> keys;
    // Each call adds an inclusive range of raylib key codes; codes outside every range get no
    // entry.
    const auto allow = [&keys](int first, int last) {
        for (int code = first; code <= last; ++code) {
            keys[code] = true;
        }
    };
    allow(KEY_APOSTROPHE, KEY_APOSTROPHE);
    allow(KEY_COMMA, KEY_NINE);
    allow(KEY_SEMICOLON, KEY_SEMICOLON);
    allow(KEY_A, KEY_RIGHT_BRACKET);
    allow(KEY_GRAVE, KEY_GRAVE);
    allow(KEY_SPACE, KEY_SPACE);
    allow(KEY_ENTER, KEY_BACKSPACE);
    allow(KEY_RIGHT, KEY_UP);
    allow(KEY_CAPS_LOCK, KEY_CAPS_LOCK);
    allow(KEY_LEFT_SHIFT, KEY_LEFT_ALT);
    allow(KEY_RIGHT_SHIFT, KEY_RIGHT_SHIFT);
    allow(KEY_RIGHT_ALT, KEY_RIGHT_ALT);
    allow(KEY_KP_0, KEY_KP_ADD);
    allow(KEY_KP_EQUAL, KEY_KP_EQUAL);
    return keys;
}

}  // namespace

Controller Controller_0;
Controller Controller_1;
Controller Controller_2;
Controller Controller_3;
std::array<Controller*, 4> controllers = {&Controller_0, &Controller_1, &Controller_2, &Controller_3};
std::unordered_map<int, bool> validKeys = make_valid_keys();

bool Controller::isGamePadAxis(int code) {
    return code >= AXIS_LEFT_X && code <= AXIS_RIGHT_Y;
}

bool Controller::isGamePadTrigger(int code) {
    return code == AXIS_LEFT_TRIGGER || code == AXIS_RIGHT_TRIGGER;
}

bool Controller::isDown(Control control) {
    return answers(*this, control, HELD);
}

bool Controller::isPressed(Control control) {
    return answers(*this, control, PRESSED);
}

std::string to_string(Controller::Type type) {
    switch (type) {
    case Controller::NOT_DEFINED: return "NOT DEFINED";
    case Controller::CONTROLLER_1: return "CONTROLLER 1";
    case Controller::CONTROLLER_2: return "CONTROLLER 2";
    case Controller::CONTROLLER_3: return "CONTROLLER 3";
    case Controller::CONTROLLER_4: return "CONTROLLER 4";
    case Controller::KEYBOARD: return "KEYBOARD";
    }
    // Reached by numbers outside the enum, such as a type of 7 read from the settings file.
    return "?!";
}

std::string to_string(Controller::Control control) {
    switch (control) {
    case Controller::NO_CONTROL: return "NO CONTROL";
    case Controller::MOVE_LEFT: return "MOVE LEFT";
    case Controller::MOVE_RIGHT: return "MOVE RIGHT";
    case Controller::CROUCH: return "CROUCH";
    case Controller::MOVE_UP: return "MOVE UP";
    case Controller::ATTACK: return "ATTACK";
    case Controller::JUMP: return "JUMP";
    }
    return "?!";
}

std::pair<int, Controller::Control> isBindingConflicted(int player, Controller::Control control, int code) {
    const std::pair<int, Controller::Control> none = {-1, Controller::NO_CONTROL};
    if (code <= 0) {
        return none;  // 0 is "no key" or "no button" and never conflicts
    }
    // Any non-keyboard type, NOT_DEFINED included, is checked against its own gamepad map only.
    if (controllers[player]->type != Controller::KEYBOARD) {
        const Controller::Control other = action_bound_to(controllers[player]->gamepadBinds, code, control);
        return other == Controller::NO_CONTROL ? none : std::make_pair(player, other);
    }
    // One keyboard serves every player, whatever device each of them uses now.
    for (int other = 0; other < static_cast<int>(controllers.size()); ++other) {
        // Only the asking player's own action is skipped, so binding a key again to the same
        // action is no conflict. Players are searched from 0 up and the first hit is returned, for
        // example (2, ATTACK) when player 2 attacks with that key.
        const Controller::Control skipped = other == player ? control : Controller::NO_CONTROL;
        const Controller::Control action = action_bound_to(controllers[other]->keyboardBinds, code, skipped);
        if (action != Controller::NO_CONTROL) {
            return {other, action};
        }
    }
    return none;
}

bool GamepadDetected(int gamepad) {
    if (!IsGamepadAvailable(gamepad)) {
        return false;
    }
    for (int button = GAMEPAD_BUTTON_UNKNOWN; button <= GAMEPAD_BUTTON_RIGHT_THUMB; ++button) {
        if (button != GAMEPAD_BUTTON_MIDDLE && IsGamepadButtonPressed(gamepad, button)) {
            return true;
        }
    }
    return false;
}

bool KeyboardDetected() {
    for (const int key : all_key_codes()) {
        if (key != KEY_NULL && IsKeyPressed(key)) {
            return true;
        }
    }
    return false;
}

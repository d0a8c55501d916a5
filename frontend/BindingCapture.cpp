/*
 * Turns this frame's raw input into a candidate binding and stores it. capture_binding reads the
 * player's Controller and asks offered_input for a code. It checks that code against the other
 * bindings with isBindingConflicted, then checks it is bindable. It then writes the code into the
 * keyboard or gamepad map and saves that player's controls. It is called once per frame while a
 * capture is open; a WAITING outcome means nothing usable came this frame.
 */
#include "BindingCapture.h"

#include <cmath>

#include "raylib.h"
#include "storage/SettingsStore.h"

namespace {

constexpr float PUSHED = 0.5f;
constexpr int MAX_GAMEPADS = 4;
constexpr int LEFT_TRIGGER_AXIS = 4;
constexpr int RIGHT_TRIGGER_AXIS = 5;
constexpr int STICK_AXES = 4;

bool is_gamepad_type(Controller::Type type) {
    // The binding's type is passed on as the gamepad index in offered_input.
    return type >= Controller::CONTROLLER_1 && type <= Controller::CONTROLLER_4;
}

// The triggers also read as buttons 10 and 12 once barely pulled; they are
// bound as axes, and only when pulled past half way.
bool is_trigger_button(int button) {
    return button == GAMEPAD_BUTTON_LEFT_TRIGGER_2 || button == GAMEPAD_BUTTON_RIGHT_TRIGGER_2;
}

// The trigger or stick axis of `gamepad` pushed past half way, as a gamepad
// input code, or 0.
int pushed_axis(int gamepad) {
    // Triggers are checked before the sticks and only in the positive direction; stick axes count
    // in either direction by absolute value.
    if (GetGamepadAxisMovement(gamepad, LEFT_TRIGGER_AXIS) > PUSHED) {
        return AXIS_LEFT_TRIGGER;
    }
    if (GetGamepadAxisMovement(gamepad, RIGHT_TRIGGER_AXIS) > PUSHED) {
        return AXIS_RIGHT_TRIGGER;
    }
    for (int axis = 0; axis < STICK_AXES; ++axis) {
        if (std::fabs(GetGamepadAxisMovement(gamepad, axis)) > PUSHED) {
            // Stick axes 0..3 map to consecutive codes from AXIS_LEFT_X, so axis 2 gives
            // AXIS_LEFT_X + 2.
            return AXIS_LEFT_X + axis;
        }
    }
    return 0;
}

// Even actions below MOVE_UP pair with the next one, odd ones with the one before.
int axis_partner(Controller::Control control) {
    // Only actions up to and including MOVE_UP have a partner; the rest get 0.
    if (control > Controller::MOVE_UP) {
        return 0;
    }
    return control % 2 == 0 ? 1 : -1;
}

}  // namespace

int fresh_gamepad_button() {
    for (int gamepad = 0; gamepad < MAX_GAMEPADS; ++gamepad) {
        // Pads are scanned in order from the lowest button code, so the first match wins and the
        // pad it came from is not reported.
        for (int button = GAMEPAD_BUTTON_LEFT_FACE_UP; button <= GAMEPAD_BUTTON_RIGHT_THUMB; ++button) {
            if (!is_trigger_button(button) && IsGamepadButtonPressed(gamepad, button)) {
                return button;
            }
        }
    }
    return 0;
}

OfferedInput offered_input(const Controller& binding, Controller::Control control) {
    if (binding.type == Controller::KEYBOARD) {
        // GetKeyPressed takes the next queued key, and gives 0 when the queue is empty.
        return {GetKeyPressed(), 0};
    }
    if (is_gamepad_type(binding.type)) {
        const int axis = pushed_axis(binding.type);
        if (axis != 0) {
            return {axis, axis_partner(control)};
        }
    }
    // A gamepad binding with no pushed axis, and any other non-keyboard type, falls back to a
    // button from any pad.
    return {fresh_gamepad_button(), 0};
}

bool is_bindable(const Controller& binding, int code) {
    if (binding.type != Controller::KEYBOARD) {
        return code != 0;
    }
    const auto found = validKeys.find(code);
    return found != validKeys.end() && found->second;
}

CaptureOutcome capture_binding(int player, Controller::Control control) {
    Controller& binding = *controllers[player];
    const OfferedInput input = offered_input(binding, control);
    const auto [otherPlayer, otherControl] = isBindingConflicted(player, control, input.code);
    // The conflict check comes first; an otherPlayer of -1 means no other binding holds the code.
    if (otherPlayer != -1) {
        return {CaptureOutcome::CONFLICT, otherPlayer, otherControl};
    }
    if (!is_bindable(binding, input.code)) {
        return {};
    }
    if (binding.type == Controller::KEYBOARD) {
        binding.keyboardBinds[control] = input.code;
    } else {
        binding.gamepadBinds[control] = input.code;
        if (input.partner != 0) {
            // The partner slot gets the same axis code, so one stick axis drives both directions:
            // binding MOVE_LEFT to AXIS_LEFT_X also sets MOVE_RIGHT.
            binding.gamepadBinds[static_cast<Controller::Control>(control + input.partner)] = input.code;
        }
    }
    // Each accepted capture is saved at once, and only this player's controls are written.
    save_controls(player);
    return {CaptureOutcome::ACCEPTED, -1, Controller::NO_CONTROL};
}

std::string conflict_text(int otherPlayer, Controller::Control otherControl) {
    return "Binding conflict with (PLAYER: " + std::to_string(otherPlayer) + ", CONTROL: " + to_string(otherControl) +
           ")";
}

// Capturing a new binding on the key-bindings screen: the key, button, stick
// or trigger offered this frame, whether it may be bound, and storing it.
#ifndef KALVORA_FRONTEND_BINDINGCAPTURE_H
#define KALVORA_FRONTEND_BINDINGCAPTURE_H

#include <string>

#include "input/Controllers.h"

// An input offered for an action. A stick or trigger also goes to the
// action's partner (MOVE_LEFT with MOVE_RIGHT, CROUCH with MOVE_UP), which
// sits `partner` (+1, -1 or 0 for none) away from it.
struct OfferedInput {
    int code = 0;
    int partner = 0;
};

// What a frame of capturing ended in.
struct CaptureOutcome {
    enum Kind { WAITING, CONFLICT, ACCEPTED };
    Kind kind = WAITING;
    // The binding that already holds the code, for CONFLICT.
    int otherPlayer = -1;
    Controller::Control otherControl = Controller::NO_CONTROL;
};

// A gamepad button first pressed this frame on any pad, or 0. A button held
// since an earlier frame (the one that started the capture) is not offered.
int fresh_gamepad_button();

// The input offered this frame for `control` of `binding`: the next key
// pressed for a keyboard binding; for a gamepad binding a trigger or stick of
// its own pad pushed past half way, else a freshly pressed button.
OfferedInput offered_input(const Controller& binding, Controller::Control control);

// Whether `code` can be bound: a key the bindable-key table allows, or any
// gamepad input but none.
bool is_bindable(const Controller& binding, int code);

// One frame of capturing `control` for `player`: a bindable input that no
// other binding uses is stored in the player's binding and in the settings
// store; one in use is refused and named.
CaptureOutcome capture_binding(int player, Controller::Control control);

// The message shown while an offered input is refused.
std::string conflict_text(int otherPlayer, Controller::Control otherControl);

#endif  // KALVORA_FRONTEND_BINDINGCAPTURE_H

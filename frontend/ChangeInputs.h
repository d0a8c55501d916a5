// The inputs that change a value in place: the next and previous choices of
// the settings and key-bindings rows, and the held directions that keep
// changing the sudden-death time and the volume while they are down. Only
// gamepad 0 drives the menus.
#ifndef KALVORA_FRONTEND_CHANGEINPUTS_H
#define KALVORA_FRONTEND_CHANGEINPUTS_H

// Right or the confirm key or button, pressed this frame.
bool next_input();
// Left, pressed this frame.
bool previous_input();
// Right or left down this frame, whenever it was pressed.
bool right_held();
bool left_held();

#endif  // KALVORA_FRONTEND_CHANGEINPUTS_H

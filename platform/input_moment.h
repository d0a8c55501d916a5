// The platform's addition to raylib's input: keys and gamepad buttons read
// at a moment of the last frame, for a loop that advances its world in
// fixed steps and lets each step stand for a moment of the frame's time.
// Every key and button change keeps the time it came at; the stick and
// trigger axes are read at the poll.
#ifndef KALVORA_PLATFORM_INPUT_MOMENT_H
#define KALVORA_PLATFORM_INPUT_MOMENT_H

// From now on IsKeyDown, IsKeyPressed, IsGamepadButtonDown and
// IsGamepadButtonPressed answer as of `share` of the time between the last
// two polls (0 the one before, 1 the last). Each call reads on from the
// moment the last one read: a key down then reads as down; one that went
// down since reads as pressed and down, even if it is up again, so a tap
// shorter than the time between two moments acts at exactly one of them,
// and a press in a frame that read no moment acts at the next moment read.
void ReadInputAt(float share);

// The queries answer for the whole frame again, as raylib's do.
void ReadInputPerFrame();

// Presses that no moment has read are forgotten, those the last poll
// brought included; what is held stays held. The last poll's changes still
// come at their moments: a key that went down in it and is still down reads
// as down from its moment on, but not as pressed. For a loop that reads
// moments again after frames that read none on purpose (its first frame, or
// the first after a pause), so that a press meant for those frames, or made
// with the one that ended them, does not act now.
void ForgetUnreadPresses();

#endif  // KALVORA_PLATFORM_INPUT_MOMENT_H

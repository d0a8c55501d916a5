// The platform's additions to raylib's frame clock: a longest frame time
// the program may set, so that one long frame (a stall, a busy machine, a
// dragged or restored window) never simulates more than that; and a
// simulation step, so that a loop advancing its world in fixed steps has
// everything inside a step read the step as the frame time.
#ifndef KALVORA_PLATFORM_FRAME_CLOCK_H
#define KALVORA_PLATFORM_FRAME_CLOCK_H

// From now on GetFrameTime reports at most `seconds`, or one frame of the
// cap SetTargetFPS set where that is longer, whether the frame was measured
// or fixed by a test; shorter frames are reported exactly as they are. A
// value <= 0 (the default, also after the window is shut down) removes the
// bound: GetFrameTime is then unbounded, as raylib's is.
void SetMaxFrameTime(float seconds);

// The bound in force (the longer of the one set and a frame of the cap), or
// 0 for none.
float GetMaxFrameTime();

// While a step is set, GetFrameTime reports exactly `seconds`, whatever the
// frame measured; a value <= 0 (the default, also after the window is shut
// down) reports the frame's own, bounded time again. The frame's time goes
// on being measured meanwhile.
void SetSimulationStep(float seconds);

#endif  // KALVORA_PLATFORM_FRAME_CLOCK_H

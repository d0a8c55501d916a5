// The level's time. Everything a level simulates advances in fixed steps of
// SIMULATION_STEP, the step its layouts, speeds and rules are tuned at, so
// that no machine's frame times (their length, how they vary, the cap the
// player chose) change how a level plays. A drawn frame runs as many steps
// as its time holds, up to a bound: MAX_STEPS_PER_FRAME, or one frame of a
// lower frame-rate cap, so every cap plays at full speed. A longer frame (a
// stall, a busy machine, a dragged or restored window) is read as the bound,
// so the game's timers then run slower than the wall clock.
#ifndef KALVORA_LEVEL_FRAMEBOUND_H
#define KALVORA_LEVEL_FRAMEBOUND_H

constexpr int STEPS_PER_SECOND = 60;
constexpr float SIMULATION_STEP = 1.0f / STEPS_PER_SECOND;
// One frame of the lowest cap the settings offer.
constexpr int MAX_STEPS_PER_FRAME = 4;
constexpr float MAX_FRAME_SECONDS = MAX_STEPS_PER_FRAME * SIMULATION_STEP;

#endif  // KALVORA_LEVEL_FRAMEBOUND_H

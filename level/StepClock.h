// Turns the frames' measured times into whole simulation steps.
#ifndef KALVORA_LEVEL_STEPCLOCK_H
#define KALVORA_LEVEL_STEPCLOCK_H

#include "FrameBound.h"

// The most steps a frame may run when frames are reported as at most
// `longestFrame` seconds (0: no bound): enough for the whole of such a
// frame, and never fewer than MAX_STEPS_PER_FRAME.
int steps_bound(float longestFrame);

class StepClock {
public:
    // The steps the frame that lasted `frameSeconds` runs: the steps by
    // which the time played so far, rounded to whole steps, has grown. The
    // simulation so stays within half a step of the frames' time: a frame
    // near a whole number of steps runs that number (a 60 Hz frame that
    // jitters by a millisecond runs one step, not none and then two), and
    // what a frame leaves over is carried into the next. A frame never runs
    // more than `maxSteps` steps; what it had beyond is dropped.
    int StepsFor(float frameSeconds, int maxSteps = MAX_STEPS_PER_FRAME);

    // The moment step `index` (from 0) of the frame last given stands for,
    // as a share of that frame's time: where the step's end falls on the
    // frames' clock, so that it reads the keys as they were then. The steps
    // of a frame cut short by the bound share its time evenly.
    float MomentOf(int index) const;

private:
    // Frame time played but not yet stepped: within half a step either way.
    double carried = 0;
    // The frame last given: its time, what was carried into it, and whether
    // the bound cut it.
    double frame = 0;
    double carriedBefore = 0;
    int steps = 0;
    bool cut = false;
};

// While one lives, GetFrameTime reads the simulation step, and the keys and
// buttons read as at the step's moment: `share` of the last frame's time,
// which the frame's steps divide between them.
class SimulationStep {
public:
    explicit SimulationStep(float share);
    ~SimulationStep();
    SimulationStep(const SimulationStep&) = delete;
    SimulationStep& operator=(const SimulationStep&) = delete;
};

#endif  // KALVORA_LEVEL_STEPCLOCK_H

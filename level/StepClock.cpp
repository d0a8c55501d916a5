#include "StepClock.h"

#include <algorithm>
#include <cmath>

#include "platform/frame_clock.h"
#include "platform/input_moment.h"

namespace {

constexpr double STEP = SIMULATION_STEP;
// A bound a float's rounding puts a hair over a whole number of steps is
// that number.
constexpr double BOUND_TOLERANCE = 1e-3;

}  // namespace

int steps_bound(float longestFrame) {
    const double steps = std::ceil(longestFrame / STEP - BOUND_TOLERANCE);
    return std::max(MAX_STEPS_PER_FRAME, static_cast<int>(steps));
}

int StepClock::StepsFor(float frameSeconds, int maxSteps) {
    frame = std::max(0.0f, frameSeconds);
    carriedBefore = carried;
    carried += frame;
    const double whole = std::round(carried / STEP);
    cut = whole > maxSteps;
    if (cut) {
        carried = 0;
        steps = maxSteps;
    } else {
        carried -= whole * STEP;
        steps = static_cast<int>(whole);
    }
    return steps;
}

// The steps run so far end `carriedBefore` behind the frames' clock at the
// frame's start, so step `index` ends (index + 1) steps later on it.
float StepClock::MomentOf(int index) const {
    if (cut || frame <= 0) return static_cast<float>(index + 1) / static_cast<float>(std::max(steps, 1));
    const double end = (index + 1) * STEP - carriedBefore;
    return static_cast<float>(std::clamp(end / frame, 0.0, 1.0));
}

SimulationStep::SimulationStep(float share) {
    SetSimulationStep(SIMULATION_STEP);
    ReadInputAt(share);
}

SimulationStep::~SimulationStep() {
    SetSimulationStep(0);
    ReadInputPerFrame();
}

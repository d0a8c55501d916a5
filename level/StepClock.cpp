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
    carried += std::max(0.0f, frameSeconds);
    const double whole = std::round(carried / STEP);
    if (whole > maxSteps) {
        carried = 0;
        return maxSteps;
    }
    carried -= whole * STEP;
    return static_cast<int>(whole);
}

SimulationStep::SimulationStep(float share) {
    SetSimulationStep(SIMULATION_STEP);
    ReadInputAt(share);
}

SimulationStep::~SimulationStep() {
    SetSimulationStep(0);
    ReadInputPerFrame();
}

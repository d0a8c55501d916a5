#include "StepClock.h"

#include <algorithm>
#include <cmath>

#include "platform/frame_clock.h"

namespace {

constexpr double STEP = SIMULATION_STEP;

}  // namespace

int StepClock::StepsFor(float frameSeconds) {
    carried += std::max(0.0f, frameSeconds);
    const double whole = std::round(carried / STEP);
    if (whole > MAX_STEPS_PER_FRAME) {
        carried = 0;
        return MAX_STEPS_PER_FRAME;
    }
    carried -= whole * STEP;
    return static_cast<int>(whole);
}

SimulationStep::SimulationStep() {
    SetSimulationStep(SIMULATION_STEP);
}

SimulationStep::~SimulationStep() {
    SetSimulationStep(0);
}

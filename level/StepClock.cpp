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
    const int steps = static_cast<int>(std::min<double>(whole, MAX_STEPS_PER_FRAME));
    carried -= steps * STEP;
    carried = std::min(carried, STEP / 2);
    return steps;
}

SimulationStep::SimulationStep() {
    SetSimulationStep(SIMULATION_STEP);
}

SimulationStep::~SimulationStep() {
    SetSimulationStep(0);
}

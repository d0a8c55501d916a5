// How frame times become simulation steps, for the patterns frames come in.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "level/StepClock.h"

namespace {

std::vector<int> steps_for(const std::vector<float>& frames) {
    StepClock clock;
    std::vector<int> steps;
    for (float frame : frames) steps.push_back(clock.StepsFor(frame));
    return steps;
}

TEST(StepClock, FramesBecomeTheStepsTheirTimeHolds) {
    struct Case {
        const char* name;
        std::vector<float> frames;
        std::vector<int> steps;
    };
    const float step = SIMULATION_STEP;
    const Case cases[] = {
        {"cap 60", {step, step, step}, {1, 1, 1}},
        {"cap 30", {2 * step, 2 * step}, {2, 2}},
        {"cap 15", {4 * step, 4 * step}, {4, 4}},
        {"a 60 Hz frame a millisecond off either way", {step + 0.001f, step - 0.001f, step + 0.001f}, {1, 1, 1}},
        {"240 Hz: one step in four frames", {step / 4, step / 4, step / 4, step / 4, step / 4}, {0, 1, 0, 0, 0}},
        {"a stall runs four steps and drops the rest", {10.0f, step}, {4, 1}},
        {"a frame of no time", {0.0f, -1.0f, step}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(steps_for(c.frames), c.steps) << c.name;
    }
}

// Whatever the frames, as long as none is longer than the bound, the steps
// run keep within half a step of the time played.
TEST(StepClock, StepsFollowTheTimePlayed) {
    std::srand(7);
    StepClock clock;
    double played = 0;
    long steps = 0;
    for (int frame = 0; frame < 10000; ++frame) {
        const float seconds = MAX_FRAME_SECONDS * static_cast<float>(std::rand()) / RAND_MAX;
        played += seconds;
        steps += clock.StepsFor(seconds);
        ASSERT_LE(std::abs(played - steps * static_cast<double>(SIMULATION_STEP)), SIMULATION_STEP / 2 + 1e-6)
            << "after frame " << frame;
    }
}

}  // namespace

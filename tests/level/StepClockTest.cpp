// How frame times become simulation steps, for the patterns frames come in.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "level/StepClock.h"

namespace {

std::vector<int> steps_for(const std::vector<float>& frames, int maxSteps = MAX_STEPS_PER_FRAME) {
    StepClock clock;
    std::vector<int> steps;
    for (float frame : frames) steps.push_back(clock.StepsFor(frame, maxSteps));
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

// A cap below 15 frames a second keeps its whole frame: a frame may run as
// many steps as one frame of it holds, and a stall is cut there.
TEST(StepClock, ALowCapRunsItsWholeFrame) {
    const struct {
        int cap;
        int bound;
        std::vector<int> stalled;  // a frame of ten seconds, then one of the cap
    } cases[] = {
        {120, 4, {4, 1}}, {60, 4, {4, 1}}, {45, 4, {4, 1}},   {15, 4, {4, 4}},
        {10, 6, {6, 6}},  {7, 9, {9, 9}},  {1, 60, {60, 60}},
    };
    for (const auto& c : cases) {
        const float frame = 1.0f / static_cast<float>(c.cap);
        EXPECT_EQ(steps_bound(frame), c.bound) << "cap " << c.cap;
        EXPECT_EQ(steps_for({10.0f, frame}, steps_bound(frame)), c.stalled) << "cap " << c.cap;
        StepClock clock;
        long steps = 0;
        for (int i = 0; i < c.cap; ++i) steps += clock.StepsFor(frame, steps_bound(frame));
        EXPECT_EQ(steps, STEPS_PER_SECOND) << "a second at cap " << c.cap;
    }
    EXPECT_EQ(steps_bound(0), MAX_STEPS_PER_FRAME) << "no bound";
}

// Each step stands for the moment its end falls on in its frame's time, so
// that it reads the keys as they were then.
TEST(StepClock, EachStepStandsForTheMomentItEnds) {
    const float step = SIMULATION_STEP;
    const struct {
        const char* name;
        std::vector<float> frames;
        std::vector<std::vector<float>> moments;  // each frame's steps'
    } cases[] = {
        {"cap 60", {step, step}, {{1}, {1}}},
        {"cap 15", {4 * step}, {{0.25f, 0.5f, 0.75f, 1}}},
        {"cap 45: a step and a third a frame", {1.0f / 45, 1.0f / 45, 1.0f / 45}, {{0.75f}, {0.5f, 1}, {1}}},
        {"cap 120: a step every other frame", {step / 2, step / 2, step / 2}, {{1}, {}, {1}}},
        {"a stall's steps share the bound's time", {10.0f}, {{0.25f, 0.5f, 0.75f, 1}}},
    };
    for (const auto& c : cases) {
        StepClock clock;
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            const int steps = clock.StepsFor(c.frames[i]);
            ASSERT_EQ(steps, static_cast<int>(c.moments[i].size())) << c.name << ", frame " << i;
            for (int index = 0; index < steps; ++index) {
                EXPECT_NEAR(clock.MomentOf(index), c.moments[i][index], 1e-4) << c.name << ", frame " << i;
            }
        }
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

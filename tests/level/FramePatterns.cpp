/*
 * Hands out a frame's length in seconds for each named pattern, one per call to FrameTimes::Next,
 * and names each pattern for test output. Steady patterns are read off their cap, while
 * alternating, random, jitter and long-frame patterns use a call counter and a generator that each
 * FrameTimes seeds the same way, so a pattern gives the same sequence every time it is played.
 */
#include "FramePatterns.h"

#include <cmath>

namespace {

// The fixed seed makes every FrameTimes of a pattern repeat its RANDOM and JITTER times from run
// to run.
constexpr unsigned SEED = 20261215;

}  // namespace

const char* name_of(FramePattern pattern) {
    switch (pattern) {
        case FramePattern::STEADY_60:
            return "Steady60";
        case FramePattern::STEADY_30:
            return "Steady30";
        case FramePattern::STEADY_15:
            return "Steady15";
        case FramePattern::STEADY_120:
            return "Steady120";
        case FramePattern::STEADY_45:
            return "Steady45";
        case FramePattern::STEADY_10:
            return "Steady10";
        case FramePattern::ALTERNATING_60_30:
            return "Alternating60And30";
        case FramePattern::ALTERNATING_240_15:
            return "Alternating240And15";
        case FramePattern::RANDOM:
            return "Random";
        case FramePattern::RANDOM_UNCUT:
            return "RandomUncut";
        case FramePattern::JITTER:
            return "Jitter";
        case FramePattern::ONE_LONG_FRAME:
            return "OneLongFrame";
    }
    return "";
}

// Zero marks a pattern with no steady cap, which sends Next on to its switch.
int cap_of(FramePattern pattern) {
    switch (pattern) {
        case FramePattern::STEADY_60:
            return 60;
        case FramePattern::STEADY_30:
            return 30;
        case FramePattern::STEADY_15:
            return 15;
        case FramePattern::STEADY_120:
            return 120;
        case FramePattern::STEADY_45:
            return 45;
        case FramePattern::STEADY_10:
            return 10;
        default:
            return 0;
    }
}

FrameTimes::FrameTimes(FramePattern pattern) : pattern(pattern), random(SEED) {}

float FrameTimes::Next() {
    // The counter moves before the switch, so the first call sees count 1 (the ten-second frame)
    // and an alternating pattern starts short: 1/60, then 1/30.
    const bool odd = count++ % 2 == 1;
    if (cap_of(pattern) > 0) return 1.0f / static_cast<float>(cap_of(pattern));
    switch (pattern) {
        case FramePattern::ALTERNATING_60_30:
            return odd ? 1.0f / 30 : 1.0f / 60;
        case FramePattern::ALTERNATING_240_15:
            return odd ? 1.0f / 15 : 1.0f / 240;
        case FramePattern::RANDOM:
            return log_uniform(1.0f / 240, 0.3f);
        case FramePattern::RANDOM_UNCUT:
            return log_uniform(1.0f / 240, 1.0f / 15);
        case FramePattern::JITTER: {
            std::uniform_real_distribution<float> share(-0.15f, 0.15f);
            // Shares of ±0.15 give frames from about 0.01417 to 0.01917 seconds.
            return (1 + share(random)) / 60;
        }
        case FramePattern::ONE_LONG_FRAME:
            return count == 1 ? 10.0f : 1.0f / 60;
        default:
            return 1.0f / 60;
    }
}

// Uniform in the logarithm, so each doubling of frame time is equally likely.
float FrameTimes::log_uniform(float shortest, float longest) {
    std::uniform_real_distribution<float> exponent(std::log(shortest), std::log(longest));
    return std::exp(exponent(random));
}

// Patterns of frame times a busy, slow or capped machine gives a level,
// for the tests that play the same level under each and compare.
#ifndef KALVORA_TESTS_LEVEL_FRAME_PATTERNS_H
#define KALVORA_TESTS_LEVEL_FRAME_PATTERNS_H

#include <random>

enum class FramePattern {
    STEADY_60,
    STEADY_30,
    STEADY_15,
    ALTERNATING_60_30,
    ALTERNATING_240_15,
    // Drawn at random between a 240th of a second and 0.3 s, evenly on a
    // logarithmic scale, so short, middling and stalled frames all come.
    RANDOM,
    // A 60th of a second, 15 % longer or shorter at random.
    JITTER,
    // One frame of ten seconds, then steady 60ths.
    ONE_LONG_FRAME,
};

const char* name_of(FramePattern pattern);

// The frame times of a pattern, one after another; the random ones from a
// fixed seed, the same in every run.
class FrameTimes {
public:
    explicit FrameTimes(FramePattern pattern);
    float Next();

private:
    FramePattern pattern;
    long count = 0;
    std::mt19937 random;
};

#endif  // KALVORA_TESTS_LEVEL_FRAME_PATTERNS_H

// Patterns of frame times a busy, slow or capped machine gives a level,
// for the tests that play the same level under each and compare.
#ifndef KALVORA_TESTS_LEVEL_FRAME_PATTERNS_H
#define KALVORA_TESTS_LEVEL_FRAME_PATTERNS_H

#include <random>

enum class FramePattern {
    STEADY_60,
    STEADY_30,
    STEADY_15,
    // Caps the settings file may hold though the menu does not offer them.
    STEADY_120,
    STEADY_45,
    STEADY_10,
    ALTERNATING_60_30,
    ALTERNATING_240_15,
    // Drawn at random between a 240th of a second and 0.3 s, evenly on a
    // logarithmic scale, so short, middling and stalled frames all come.
    RANDOM,
    // The same between a 240th and a 15th of a second: no frame is longer
    // than the bound, so none loses time.
    RANDOM_UNCUT,
    // A 60th of a second, 15 % longer or shorter at random.
    JITTER,
    // One frame of ten seconds, then steady 60ths.
    ONE_LONG_FRAME,
};

const char* name_of(FramePattern pattern);
// The frame-rate cap a steady pattern's frames come at, or 0.
int cap_of(FramePattern pattern);

// The frame times of a pattern, one after another; the random ones from a
// fixed seed, the same in every run.
class FrameTimes {
public:
    explicit FrameTimes(FramePattern pattern);
    float Next();

private:
    // Evenly on a logarithmic scale between the two.
    float log_uniform(float shortest, float longest);

    FramePattern pattern;
    long count = 0;
    std::mt19937 random;
};

#endif  // KALVORA_TESTS_LEVEL_FRAME_PATTERNS_H

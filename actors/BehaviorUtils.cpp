/*
 * Each draw builds a fresh Mersenne Twister seeded from next_seed() and takes a single sample from
 * a uniform distribution, so no generator state is shared between draws.
 */
#include "BehaviorUtils.h"

#include <random>

double random_val() {
    std::mt19937 generator(next_seed());
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

int random_sense() {
    return random_val() < 0.5 ? -1 : 1;
}

float random_range(float a, float b) {
    std::mt19937 generator(next_seed());
    return std::uniform_real_distribution<float>(a, b)(generator);
}

int random_int(int a, int b) {
    std::mt19937 generator(next_seed());
    return std::uniform_int_distribution<int>(a, b)(generator);
}

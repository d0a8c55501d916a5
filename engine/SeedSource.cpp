/*
 * Holds the installed seed source and hands out one seed per call.
 */
#include "SeedSource.h"

#include <random>
#include <utility>

namespace {

// A function-local static is built on first use, so a source can be installed before any other
// static is ready.
SeedSource& seed_source() {
    static SeedSource source;
    return source;
}

}  // namespace

void set_seed_source(SeedSource source) {
    seed_source() = std::move(source);
}

std::uint32_t next_seed() {
    // An empty std::function tests false, so with no source installed each call reads a fresh
    // std::random_device.
    if (seed_source()) return seed_source()();
    std::random_device device;
    return device();
}

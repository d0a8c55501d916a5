// Where every random draw of the game starts: each draw builds a fresh 32-bit
// Mersenne Twister seeded with one value from the seed source, the system's
// non-deterministic source unless a test installs its own to make the draws
// repeatable.
#ifndef KALVORA_ENGINE_SEED_SOURCE_H
#define KALVORA_ENGINE_SEED_SOURCE_H

#include <cstdint>
#include <functional>

using SeedSource = std::function<std::uint32_t()>;
void set_seed_source(SeedSource source);  // an empty source restores the default
std::uint32_t next_seed();

#endif  // KALVORA_ENGINE_SEED_SOURCE_H

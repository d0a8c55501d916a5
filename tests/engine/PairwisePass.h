// The collision pass as a plain double loop over the mover's collision tags
// and every object registered under them, each part looked up for every
// pair, and a registry frame pass that runs it: the measure the indexed
// pass is held to, in tests and in benchmarks.
#ifndef KALVORA_TESTS_ENGINE_PAIRWISEPASS_H
#define KALVORA_TESTS_ENGINE_PAIRWISEPASS_H

#include "engine/GameObject.h"

namespace pairwise {

// Tests mover against every object of its collision tags, notifying both
// partners of each contact.
void Collisions(GameObject& mover);

// GameSystem::Update with the pass above: each registered active object's
// behaviours, its pass, then its drawing.
void Update();

}  // namespace pairwise

#endif  // KALVORA_TESTS_ENGINE_PAIRWISEPASS_H

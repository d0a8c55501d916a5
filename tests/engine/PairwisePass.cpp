/*
 * Runs one frame pass over the scene registry: each registered, active object is updated, checked
 * for collisions, then animated or drawn. Update first copies the registry into a list and looks
 * each object up again before running it. Objects created during the pass therefore wait for the
 * next pass. Objects destroyed or displaced by a namesake earlier in the pass are skipped.
 * Collisions tests a mover against every object under each tag it lists and reports each hit to
 * both sides with opposite normals.
 */
#include "PairwisePass.h"

#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/DeferredRelease.h"
#include "engine/GameSystem.h"
#include "engine/raylibx.h"
#include "engine/RigidBody2D.h"
#include "engine/Sprite.h"

namespace pairwise {

void Collisions(GameObject& mover) {
    // Only an object with a tag, a collider and a rigid body acts as a mover; the others take part
    // only as targets.
    if (mover.tag.empty() || !mover.hasComponent<Collider2D>() ||
        !mover.hasComponent<RigidBody2D>()) {
        return;
    }
    std::vector<GameObject*> candidates;
    for (const std::string& tag : mover.collisionTags) {
        auto tagEntry = GameSystem::GameObjects.find(tag);
        if (tagEntry == GameSystem::GameObjects.end()) continue;
        // Each tag's objects are copied out first, so collision handlers that create or destroy
        // objects do not disturb the walk over the registry.
        candidates.clear();
        for (auto& entry : tagEntry->second) candidates.push_back(entry.second);
        for (GameObject* other : candidates) {
            // Skips any target with the mover's name. It also skips targets whose collider is
            // gone, as happens once they are destroyed, since their records stay readable.
            if (other->name == mover.name || !other->hasComponent<Collider2D>()) continue;
            // A handler may have destroyed the mover, which empties its parts; from then on it has
            // nothing to collide with.
            if (!mover.hasComponent<Collider2D>()) return;
            Vector2 point{0, 0};
            Vector2 normal{0, 0};
            float time = 0;
            if (!GameSystem::Collides(mover.getComponent<Collider2D>(),
                                      other->getComponent<Collider2D>(), point, normal, time)) {
                continue;
            }
            mover.OnCollision(Collision(*other, time, point, normal));
            // The target receives the same hit seen from its side, with the normal reversed.
            other->OnCollision(Collision(mover, time, point, -normal));
        }
    }
}

void Update() {
    DeferredRelease::Scope scope;
    std::vector<GameObject*> objects;
    for (auto& tagEntry : GameSystem::GameObjects) {
        for (auto& entry : tagEntry.second) objects.push_back(entry.second);
    }
    for (GameObject* object : objects) {
        auto tagEntry = GameSystem::GameObjects.find(object->tag);
        if (tagEntry == GameSystem::GameObjects.end()) continue;
        auto found = tagEntry->second.find(object->name);
        // Skips objects no longer in the registry, those whose slot now holds a namesake, and
        // inactive ones.
        if (found == tagEntry->second.end() || found->second != object || !object->active) continue;
        object->Update();
        // Runs after Update, so an object that turns itself off in its Update still collides in
        // that frame.
        Collisions(*object);
        // An Animator takes precedence: an object with both is only animated, not also drawn as a
        // sprite.
        if (object->hasComponent<Animator>()) {
            object->getComponent<Animator>().Play();
        } else if (object->hasComponent<Sprite>()) {
            object->getComponent<Sprite>().Draw();
        }
    }
}

}  // namespace pairwise

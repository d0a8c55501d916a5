// A stalactite that a block grows underneath itself: invisible for a second,
// then three sizes, then a fall that ends when it breaks on a player or,
// after a moment of falling, on the terrain.
#ifndef KALVORA_ACTORS_STALACTITE_H
#define KALVORA_ACTORS_STALACTITE_H

#include "engine/Vantel.h"

enum StalactiteState { GROWING = 0, SMALL, MEDIUM, BIG, FALLING, BREAKING, BROKEN };

class StalactiteBehavior : public Script {
public:
    // Seconds spent in each state before the next one.
    float growingTime = 1;
    float smallTime = 1;
    float mediumTime = 1;
    float bigTime = 1;
    float breakingTime = 0.05f;
    float brokenTime = 0.5f;
    float timer = 0;
    // Chance in percent of one block roll; the blocks read the prefab's value.
    float spawnChance = 0.002f;
    AudioPlayer* audioPlayer;
    Animator* animator;
    RigidBody2D* rigidBody;
    Transform2D* transform;
    int state = GROWING;

    explicit StalactiteBehavior(GameObject& owner);
    StalactiteBehavior(GameObject& newOwner, StalactiteBehavior& source);

    Component* Clone(GameObject& newOwner) override;
    void OnCollision(Collision collision) override;
    void Update() override;

private:
    // Enters `next` with its animation once the current state has lasted
    // longer than `duration`.
    void advanceAfter(float duration, StalactiteState next, const char* animation);
    void fall(float dt);
    bool breaksOn(const Collision& collision) const;
};

#endif  // KALVORA_ACTORS_STALACTITE_H

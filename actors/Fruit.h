// A fruit of the bonus area: the first player to touch it picks it.
#ifndef KALVORA_ACTORS_FRUIT_H
#define KALVORA_ACTORS_FRUIT_H

#include "engine/Vantel.h"

class FruitBehavior : public Script {
public:
    AudioPlayer* audioPlayer;

    // The owner needs an AudioPlayer, a RigidBody2D, a Sprite and a Collider2D.
    explicit FruitBehavior(GameObject& owner);

    Component* Clone(GameObject& newOwner) override;
    void OnCollision(Collision c) override;
};

#endif  // KALVORA_ACTORS_FRUIT_H

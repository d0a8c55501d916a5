// Motion data of an object. The engine reads only the velocity (for the
// collision sweep); the behaviours apply gravity and move their objects.
#ifndef KALVORA_ENGINE_RIGIDBODY2D_H
#define KALVORA_ENGINE_RIGIDBODY2D_H

#include "Component.h"
#include "raylib.h"

class RigidBody2D : public Component {
public:
    float mass;
    // Downward acceleration in pixels per second squared.
    float gravity;
    // Pixels per second.
    Vector2 velocity;
    Vector2 maxVelocity;
    Vector2 moveSpeed;

    RigidBody2D(GameObject& owner, float mass, float gravity, Vector2 maxVelocity,
                Vector2 moveSpeed);
    RigidBody2D(GameObject& newOwner, RigidBody2D& source);

    Component* Clone(GameObject& newOwner) override;
    // Debug lines from the collider's centre along the velocity and its axes.
    void Draw();
};

#endif  // KALVORA_ENGINE_RIGIDBODY2D_H

/*
 * Builds, clones and debug-draws an object's motion data.
 */
#include "RigidBody2D.h"

#include "Collider2D.h"
#include "GameObject.h"
#include "raylibx.h"
#include "Transform2D.h"

// The velocity starts at rest.
RigidBody2D::RigidBody2D(GameObject& owner, float mass, float gravity, Vector2 maxVelocity,
                         Vector2 moveSpeed)
    : Component(owner),
      mass(mass),
      gravity(gravity),
      velocity{0, 0},
      maxVelocity(maxVelocity),
      moveSpeed(moveSpeed) {}

// The clone also copies the current velocity, so it starts with the source's motion at the moment
// of cloning.
RigidBody2D::RigidBody2D(GameObject& newOwner, RigidBody2D& source)
    : Component(newOwner),
      mass(source.mass),
      gravity(source.gravity),
      velocity(source.velocity),
      maxVelocity(source.maxVelocity),
      moveSpeed(source.moveSpeed) {}

Component* RigidBody2D::Clone(GameObject& newOwner) { return new RigidBody2D(newOwner, *this); }

void RigidBody2D::Draw() {
    const float thickness = 3;
    // Throws std::runtime_error if the owner lacks a Transform2D or a Collider2D.
    Vector2 centre = gameObject.getComponent<Transform2D>().position +
                     gameObject.getComponent<Collider2D>().size / 2;
    // The velocity is drawn blue, its x part red and its y part green, with one pixel of length
    // per pixel per second.
    DrawLineEx(centre, centre + velocity, thickness, BLUE);
    DrawLineEx(centre, centre + Vector2{velocity.x, 0}, thickness, RED);
    DrawLineEx(centre, centre + Vector2{0, velocity.y}, thickness, GREEN);
}

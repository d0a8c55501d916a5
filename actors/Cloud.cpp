/*
 * Runs a cloud in a repeating cycle. Update adds to waitTimer while no crossing runs, and calls
 * startCrossing once waitTimer reaches waitTime. startCrossing picks a random direction and places
 * the cloud just past the edge it enters from. cross then moves it until it leaves by the far
 * edge. waitTimer is reset to 0 only when a crossing starts.
 */
#include "Cloud.h"

#include "BehaviorUtils.h"

CloudBehavior::CloudBehavior(GameObject& owner)
    : Script(owner),
      rigidBody(&owner.getComponent<RigidBody2D>()),
      sprite(&owner.getComponent<Sprite>()),
      transform(&owner.getComponent<Transform2D>()) {}

CloudBehavior::CloudBehavior(GameObject& newOwner, const CloudBehavior&) : CloudBehavior(newOwner) {}

Component* CloudBehavior::Clone(GameObject& newOwner) {
    return new CloudBehavior(newOwner, *this);
}

int CloudBehavior::random_sense() {
    return ::random_sense();
}

// Placed just off the edge it enters from; it first moves on the next update.
void CloudBehavior::startCrossing() {
    waitTimer = 0;
    moving = true;
    rigidBody->velocity.x = rigidBody->moveSpeed.x * random_sense();
    const float width = sprite->GetViewDimensions().x;
    // Moving left (negative velocity), it starts 10 px beyond the right edge; moving right, its
    // right side starts 10 px left of x = 0.
    transform->position.x = rigidBody->velocity.x < 0 ? GetScreenWidth() + 10.0f : -(10 + width);
}

void CloudBehavior::cross(float dt) {
    const float width = sprite->GetViewDimensions().x;
    const float screenWidth = static_cast<float>(GetScreenWidth());
    float& x = transform->position.x;
    const float vx = rigidBody->velocity.x;
    x += vx * dt;
    if (!entered) {
        // The cloud counts as entered once it is inside the 10 px margin of its entry side; only
        // an entered cloud can end its crossing, by passing wholly beyond the opposite edge.
        entered = (x < screenWidth + 10 && vx < 0) || (x + width > 10 && vx > 0);
    } else if ((x > screenWidth && vx > 0) || (x + width <= 0 && vx < 0)) {
        entered = false;
        moving = false;
    }
}

void CloudBehavior::Update() {
    const float dt = GetFrameTime();
    if (moving) {
        cross(dt);
    } else if (waitTimer >= waitTime) {
        startCrossing();
    } else {
        waitTimer += dt;
    }
}

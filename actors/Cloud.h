// A cloud platform that crosses the screen from a random side, waits off
// screen and crosses again, carrying whoever stands on it.
#ifndef KALVORA_ACTORS_CLOUD_H
#define KALVORA_ACTORS_CLOUD_H

#include "engine/Vantel.h"

class CloudBehavior : public Script {
public:
    float waitTimer = 2;
    // Starts equal to the timer, so the first crossing needs no wait.
    float waitTime = waitTimer;
    // Past the screen edge on this crossing.
    bool entered = false;
    bool moving = false;
    RigidBody2D* rigidBody;
    Sprite* sprite;
    Transform2D* transform;
    int floorNumber = 0;

    explicit CloudBehavior(GameObject& owner);
    // A clone starts afresh: it takes nothing from its source.
    CloudBehavior(GameObject& newOwner, const CloudBehavior& source);

    Component* Clone(GameObject& newOwner) override;
    void Update() override;

    int random_sense();

private:
    void startCrossing();
    void cross(float dt);
};

#endif  // KALVORA_ACTORS_CLOUD_H

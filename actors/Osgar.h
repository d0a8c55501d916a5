// The large walking enemy: it patrols its floor, wraps around the screen
// edges, chases the nearest player in random periods, avoids or seeks holes
// depending on where the players are, falls from floor to floor and asks the
// level to climb the camera when it lands on screen after a fall.
#ifndef KALVORA_ACTORS_OSGAR_H
#define KALVORA_ACTORS_OSGAR_H

#include <vector>

#include "engine/Vantel.h"

class OsgarBehavior : public Script {
public:
    // Standing on something: patrol, chase and hole handling need it.
    bool onGround = true;
    bool facingRight = true;
    // Walking direction saved when a fall began.
    int lastSense = 0;
    // A fall was detected and it has not yet landed on screen.
    bool falling = false;
    // Seeks holes instead of avoiding them.
    bool descend = false;
    // Struck by a hammer, for at least stunTime seconds.
    bool stunned = false;
    float stunTimer = 0;
    float stunTime = 3;
    // The current chase or patrol period.
    float chaseTimer = 0;
    float chasePeriod = 4;
    bool chasing = false;
    // y at the last fall check, and seconds since it.
    float lastY;
    float fallCheckTimer = 0;
    // No floor contact yet: the fall check waits for the first one.
    bool awaitingGround = true;
    // Seconds of the level's start delay already waited.
    float startTimer = 0;
    Animator* animator;
    Collider2D* collider;
    RigidBody2D* rigidBody;
    Transform2D* transform;
    // The transforms of the present players.
    std::vector<Transform2D*> players;
    // Landed on screen after a fall; the level clears it when it climbs.
    bool scrollRequest = false;

    explicit OsgarBehavior(GameObject& owner);
    OsgarBehavior(GameObject& newOwner, OsgarBehavior& source);

    Component* Clone(GameObject& newOwner) override;
    void Start() override;
    void Update() override;
    void OnCollision(Collision c) override;

private:
    void face(bool right);
    void checkFall(float dt);
    void beginFall();
    void recoverFromStun(float dt);
    void advancePeriod(float dt);
    void patrolOrChase();
    void wrapAround();
    void land(const Collision& c);
    void meetHole(const Collision& c);
    void meetPlayer(const Collision& c);
};

#endif  // KALVORA_ACTORS_OSGAR_H

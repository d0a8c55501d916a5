// The flying enemy. Simple mode: one bird alternates timed flights, which
// follow a player, with rests off screen. Advanced mode: each bird sleeps
// until a player reaches its floor, then homes on the nearest player, now and
// then perches, and after a knock-down comes back asleep above a random floor.
#ifndef KALVORA_ACTORS_FLISS_H
#define KALVORA_ACTORS_FLISS_H

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Vantel.h"

// Milliseconds of a steady wall clock. The simple flights are timed with it,
// so they last the same whatever the processor does meanwhile.
using MillisClock = std::function<std::uint32_t()>;
// Tests install their own clock; an empty one restores the steady clock.
void set_millis_clock(MillisClock clock);
std::uint32_t millis_now();

class FlissBehavior : public Script {
public:
    // Out of play: knocked down, or (simple mode) waiting between flights.
    bool resting = false;
    // Seconds of a simple flight and of a simple rest.
    float flightTime;
    float restTime;
    // Advanced mode: active and homing.
    bool awake = false;
    // Rest updates, for the flip every seventh.
    int flapCount = 0;
    // Clock reading at the start of the current flight or rest; 0 until taken.
    std::uint32_t clockStart = 0;
    AudioPlayer* audioPlayer;
    Animator* animator;
    Collider2D* collider;
    RigidBody2D* rigidBody;
    Transform2D* transform;
    // +1 facing right, -1 facing left.
    float facing = 1;
    int floorNumber = 0;
    // The four player objects, null where absent.
    std::vector<GameObject*> players;
    // The mountain's floor heights at the start of the level, for respawns.
    std::vector<float> floorY;

    explicit FlissBehavior(GameObject& owner);
    FlissBehavior(GameObject& newOwner, FlissBehavior& source);

    Component* Clone(GameObject& newOwner) override;
    void Update() override;
    void OnCollision(Collision c) override;

    // One simple-mode step against the target player.
    void move(float dt, std::string name, GameObject* target);
    // One advanced-mode step.
    void move_ai();

private:
    // Seconds since clockStart.
    float elapsed() const;
    void turn();
    void face(float direction);
    void updateAdvanced(float dt);
    void rest(const Transform2D& target);
    void beginFlight(const Transform2D& target);
    void follow(const Transform2D& target);
    bool outsideWindow() const;
    void respawn();
    void home();
    void knockDown();
    void perch(const Collision& c);
};

#endif  // KALVORA_ACTORS_FLISS_H

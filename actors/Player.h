// The player character: walking with momentum, jumping, the hammer,
// crouching, sliding on ice, damage, lives, the bonus area and the goal.
#ifndef KALVORA_ACTORS_PLAYER_H
#define KALVORA_ACTORS_PLAYER_H

#include <string>

#include "engine/Vantel.h"
#include "input/Controllers.h"

// How the players move, in block heights (the level's vertical unit) and
// seconds; the prefab scales them to the window's pixels.
namespace player_physics {

// Upward speed at take-off, in block heights per second.
constexpr float JUMP_SPEED = 17.0f;
// Pull downwards, in block heights per second squared. A jump peaks
// JUMP_SPEED^2 / (2 GRAVITY) = 289 / 42.4, about 6.8 blocks, above its
// take-off; moved step by step, 6.96 blocks at the level's 60 steps a second.
constexpr float GRAVITY = 21.2f;
// Speed on the ground while a direction is held, and how fast braking after
// a landing slows, in block heights per second.
constexpr float WALK_SPEED = 13.0f;
// The most speed a jump carries sideways, built up as momentum while walking
// and reached by steering in the air, in block heights per second.
constexpr float TOP_SPEED = 6.0f;
// Momentum builds at WALK_SPEED / WALK_DIVISOR per second while walking;
// steering in the air gains WALK_SPEED / AIR_DIVISOR per second.
constexpr double WALK_DIVISOR = 1.5;
constexpr double AIR_DIVISOR = 1.3;

}  // namespace player_physics

class Player : public Script {
public:
    // A wall's top or bottom met in the air: input is ignored until the next
    // landing on a "Floor" object.
    bool wallBounced = false;
    // In the air after a jump or after walking off an edge.
    bool airborne = false;
    // Where the player last landed on a "Floor" object; used after a fall
    // below the screen.
    Vector2 respawnPoint{0, 0};
    // Ground speed built up while walking; the horizontal speed of a jump.
    float momentum = 0;
    // Tag of the other object of the last contact.
    std::string lastTag;
    // A contact was reported since the previous Update.
    bool hadContact = false;
    // Braking slide after a landing from the air.
    bool braking = false;
    int lives = 3;
    // A block was broken during the current jump (set by the blocks).
    bool brokeBlock = false;
    // The hammer is being swung.
    bool attacking = false;
    bool crouching = false;
    bool facingRight = true;
    // Frozen for stunFrames updates, then immune until the player walks.
    bool stunned = false;
    // Sliding on ice without input; input is ignored meanwhile.
    bool iceSliding = false;
    int fruitCount = 0;
    int blockCount = 0;
    int flissHitCount = 0;
    int icicleCount = 0;
    bool goalReached = false;
    bool bonusReached = false;
    int stunFrames = 100;
    int stunCounter = 0;
    // Last walking direction seen on ice, and the whole-pixel slide speed.
    int iceDirection = 0;
    int iceSpeed = 0;
    // Ice contacts with a direction held, at most 100.
    int iceWalkFrames = 0;
    // Floor of the last floor, block or sliding block landed on, or of the
    // last cloud touched.
    int floorNumber = 0;
    // Floor on which catching the goal bird counts.
    int goalFloor = 0;
    // The collider as the prefab built it, restored when standing up or
    // when the hammer ends.
    Vector2 baseColliderSize;
    Vector2 baseColliderOffset;
    Animator* animator;
    AudioPlayer* audioPlayer;
    Collider2D* collider;
    RigidBody2D* rigidBody;
    // Standing on a floor, block, sliding block or cloud.
    bool grounded = false;
    Transform2D* transform;
    Controller* controller;

    Player(GameObject& owner, Controller& binding);
    Player(GameObject& newOwner, Player& source);

    Component* Clone(GameObject& newOwner) override;
    void OnCollision(Collision c) override;
    void Update() override;

private:
    // -1, 0 or +1 from the held direction controls (0 for both or neither).
    int readDirection() const;
    // The state itself, or its twin with "Bonus" once in the bonus area.
    std::string twin(const std::string& state) const;
    // Turns to the sign of d; the sprite flips with the flag.
    void face(float d);
    void restoreCollider();
    void lowerCollider();
    // The speed clamped to [-maxVelocity x, maxVelocity x].
    float limitSpeed(float speed) const;

    void finishAttack();
    void move(float dt);
    void steer(float dt, int dir);
    void wrapAroundScreen();
    void takeOff();
    void swingHammer();
    void fallBelowScreen();
    void walkOffEdge();

    void hurt();
    void touchFloor(const Collision& c, int dir);
    void takeFloorNumber(GameObject& floor);
    void landOnFloor(const Collision& c, int dir);
    void brake();
    void settle(int dir);
    void slideOnIce(int dir);
    void endSlideOffIce();
    void touchHole(const Collision& c);
    void touchWall(const Collision& c);
    void standOnPlatform(int dir);
    void touchSlidingFloor(const Collision& c, int dir);
    void touchCloud(const Collision& c, int dir);
    void touchStalactite(const Collision& c);
    void touchEnemy(const Collision& c);
    void touchIcicle(const Collision& c);
    void touchGoal(const Collision& c);
    // The other object moves the way the player faces: it comes from behind.
    bool comesFromBehind(const RigidBody2D& other) const;
};

#endif  // KALVORA_ACTORS_PLAYER_H

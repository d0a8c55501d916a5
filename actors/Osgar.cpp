/*
 * Drives a large walking enemy once a start delay has passed. Each Update runs, in order, a timed
 * fall check, stun recovery, the switch between chase and patrol periods and, while grounded, the
 * choice of horizontal speed; it then moves the enemy, wraps it across the screen edges and
 * applies gravity. OnCollision sends ground, hole and player contacts to their handlers. A fall is
 * detected either from a hole wider than the collider or from a drop in y between two fall checks.
 * After a fall that ends on screen, it raises scrollRequest for the level to read and clear.
 */
#include "Osgar.h"

#include <cmath>
#include <string>

#include "BehaviorUtils.h"
#include "EnemyHelpers.h"

namespace {

// Seconds the enemy stands still at the start of a level.
constexpr float START_DELAY = 2;
// Seconds between two fall checks. Kept in double: the float timer can land
// on 0.2f (twelve frames of 1/60 s), which is already past 0.2 s.
constexpr double FALL_CHECK_INTERVAL = 0.2;
// A player this far below its bottom makes it seek holes.
constexpr float DESCEND_MARGIN = 5;
// Multiple of moveSpeed.x used while chasing: with a speed of 100 it chases at 150.
constexpr float CHASE_FACTOR = 1.5f;
// Nearest-player search starts from this distance.
constexpr float FAR_AWAY = 10000;

}  // namespace

OsgarBehavior::OsgarBehavior(GameObject& owner)
    : Script(owner),
      lastY(owner.getComponent<Transform2D>().position.y),
      animator(&owner.getComponent<Animator>()),
      collider(&owner.getComponent<Collider2D>()),
      rigidBody(&owner.getComponent<RigidBody2D>()),
      transform(&owner.getComponent<Transform2D>()) {}

// awaitingGround is not copied, so a clone keeps its default of true and its fall check waits for
// its own first floor contact.
OsgarBehavior::OsgarBehavior(GameObject& newOwner, OsgarBehavior& source)
    : OsgarBehavior(newOwner) {
    onGround = source.onGround;
    facingRight = source.facingRight;
    lastSense = source.lastSense;
    falling = source.falling;
    descend = source.descend;
    stunned = source.stunned;
    stunTimer = source.stunTimer;
    stunTime = source.stunTime;
    chaseTimer = source.chaseTimer;
    chasePeriod = source.chasePeriod;
    chasing = source.chasing;
    // Taken from the source's current y, so the clone's first fall check measures its drop from
    // the moment of cloning.
    lastY = source.transform->position.y;
    fallCheckTimer = source.fallCheckTimer;
    startTimer = source.startTimer;
    players = source.players;
    scrollRequest = source.scrollRequest;
}

Component* OsgarBehavior::Clone(GameObject& newOwner) {
    return new OsgarBehavior(newOwner, *this);
}

void OsgarBehavior::face(bool right) {
    turn_to(right, facingRight, *animator);
}

void OsgarBehavior::Start() {
    Vector2& velocity = rigidBody->velocity;
    velocity.x = rigidBody->moveSpeed.x * random_sense();
    if (velocity.x < 0) face(false);
}

void OsgarBehavior::Update() {
    const float dt = GetFrameTime();
    if (startTimer < START_DELAY) {
        startTimer += dt;
        return;
    }
    // Runs before patrolOrChase: a fall detected here clears onGround, so this frame's patrol step
    // is skipped.
    checkFall(dt);
    if (stunned) recoverFromStun(dt);
    advancePeriod(dt);
    if (onGround) patrolOrChase();
    Vector2& velocity = rigidBody->velocity;
    Vector2& position = transform->position;
    position.x += velocity.x * dt;
    wrapAround();
    position.y += velocity.y * dt;
    velocity.y += rigidBody->gravity * dt;
}

void OsgarBehavior::checkFall(float dt) {
    if (fallCheckTimer <= FALL_CHECK_INTERVAL) {
        if (!awaitingGround) fallCheckTimer += dt;
        return;
    }
    // A drop of a quarter to a half of its height since the last check.
    const float y = transform->position.y;
    const float h = transform->size.y;
    // With h = 80 and lastY = 100, a fall begins only when y lies between 120 and 140. A smaller
    // drop is ignored, and so is a larger one.
    if (lastY + h / 4 < y && y < lastY + h / 2) beginFall();
    lastY = y;
    fallCheckTimer = 0;
}

void OsgarBehavior::beginFall() {
    (*animator)["Falling"];
    Vector2& velocity = rigidBody->velocity;
    // With a velocity of 0 the saved sense is 0, and landing after the fall leaves it standing.
    lastSense = sgn(velocity.x);
    // One pixel per second: it practically stops while it drops.
    velocity.x = lastSense;
    onGround = false;
    falling = true;
}

void OsgarBehavior::recoverFromStun(float dt) {
    Vector2& velocity = rigidBody->velocity;
    velocity.x = 0;
    // While stunned it is held still every frame. It recovers only on the ground, after stunTime,
    // and then picks a random direction.
    if (stunTimer > stunTime && onGround) {
        stunned = false;
        (*animator)["Walk"];
        stunTimer = 0;
        velocity.x = rigidBody->moveSpeed.x * random_sense();
        face(velocity.x > 0);
    } else {
        stunTimer += dt;
    }
}

void OsgarBehavior::advancePeriod(float dt) {
    if (chaseTimer > chasePeriod) {
        chasing = !chasing;
        chaseTimer = 0;
        // Each new period, of chase or patrol, gets its length from random_range(2, 8).
        chasePeriod = random_range(2, 8);
    } else {
        chaseTimer += dt;
    }
}

void OsgarBehavior::patrolOrChase() {
    const Vector2 position = transform->position;
    const float h = transform->size.y;
    bool allAbove = true;
    float nearest = FAR_AWAY;
    float nearestX = 0;
    for (Transform2D* player : players) {
        const float playerBottom = player->position.y + player->size.y;
        // Any player whose bottom is more than DESCEND_MARGIN below the enemy's bottom sets
        // descend. For example, a bottom of 360 and a player bottom of 370 gives 365 < 370. The
        // loop never clears it.
        if (position.y + h + DESCEND_MARGIN < playerBottom) descend = true;
        // y grows downward, so this stays true only while the enemy's top is below every player's
        // bottom. With no players it also stays true.
        allAbove = allAbove && position.y > playerBottom;
        const float distance = mod(player->position - position);
        if (distance < nearest) {
            nearest = distance;
            nearestX = player->position.x;
        }
    }
    if (allAbove && position.y < GetScreenHeight()) descend = true;
    // Once it is wholly above the screen's top edge, it stops seeking holes.
    if (position.y + h < 0) descend = false;
    if (stunned) return;

    Vector2& velocity = rigidBody->velocity;
    const float speed = rigidBody->moveSpeed.x;
    // Patrolling keeps the current sign but resets the magnitude to the walking speed, which also
    // undoes the 1.5× chase speed.
    if (!chasing || allAbove) {
        if (velocity.x == 0) {
            velocity.x = speed * random_sense();
            face(velocity.x > 0);
        } else {
            velocity.x = speed * sgn(velocity.x);
        }
    } else if (std::fabs(nearestX - position.x) < 1) {
        velocity.x = 0;
    } else {
        velocity.x = sgn(nearestX - position.x) * speed * CHASE_FACTOR;
        face(nearestX > position.x);
    }
}

void OsgarBehavior::wrapAround() {
    float& x = transform->position.x;
    const float w = transform->size.x;
    const float W = GetScreenWidth();
    // Wrapping follows the facing, not the sign of the velocity, with a one-pixel margin past each
    // edge.
    if (!facingRight && x + w + 1 < 0) {
        x = W;
    } else if (facingRight && x + 1 > W) {
        x = -w;
    }
}

void OsgarBehavior::OnCollision(Collision c) {
    const std::string& tag = c.other->tag;
    if (tag == "Floor" || tag == "Wall" || tag == "SlidingFloor") {
        land(c);
    } else if (tag == "Hole") {
        // Holes are ignored while it is airborne, so a fall through one does not trigger more
        // falls or turns.
        if (onGround) meetHole(c);
    } else if (tag == "Player") {
        meetPlayer(c);
    }
}

void OsgarBehavior::land(const Collision& c) {
    respond_y(rigidBody->velocity, c);
    onGround = true;
    awaitingGround = false;
    // A landing below the screen's bottom leaves falling set and raises no scroll request.
    if (!falling || transform->position.y >= GetScreenHeight()) return;
    // Landed on screen after a fall: it walks on the way it went, and asks
    // the level to climb one floor up, which moves the scene (this walker
    // too) and the background one floor down the screen.
    rigidBody->velocity.x = rigidBody->moveSpeed.x * lastSense;
    falling = false;
    scrollRequest = true;
    descend = false;
    (*animator)["Walk"];
}

void OsgarBehavior::meetHole(const Collision& c) {
    const Collider2D& hole = c.other->getComponent<Collider2D>();
    const int holeLeft = static_cast<int>(hole.Pos().x);
    const int holeRight = static_cast<int>(hole.size.x + holeLeft);
    const int myLeft = static_cast<int>(collider->Pos().x);
    const int myRight = static_cast<int>(collider->size.x + myLeft);
    // The hole spans the whole collider, so it drops through.
    if (holeLeft < myLeft && myRight < holeRight) {
        beginFall();
        return;
    }
    const bool ahead = (facingRight && holeLeft > myLeft) || (!facingRight && myRight > holeRight);
    // Without descend it turns away from holes; with it, towards them.
    if (descend != ahead) {
        face(!facingRight);
        rigidBody->velocity.x = -rigidBody->velocity.x;
    }
}

void OsgarBehavior::meetPlayer(const Collision& c) {
    const Player& player = c.other->getComponent<Script, Player>();
    if (!stunned && player.attacking && faces_receiver(player, c)) {
        (*animator)["Stunned"];
        stunned = true;
    }
    // After stunning a player it leaves it alone for a while.
    if (player.stunned) {
        chasing = false;
        chaseTimer = 0;
        chasePeriod = random_range(6, 8);
    }
}

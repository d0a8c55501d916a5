#include "Player.h"

#include <algorithm>
#include <cmath>

#include "BehaviorUtils.h"
#include "Block.h"
#include "Cloud.h"
#include "engine/PartLookup.h"

namespace {

// How much lower the top of the collider sits while crouching, in pixels.
constexpr float CROUCH_DROP = 45;
// How far above its last landing place a fallen player comes back.
constexpr float RESPAWN_HEIGHT = 150;
// Floor number at which the bonus area begins.
constexpr int BONUS_FLOOR = 10;

bool starts_with(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Ice is told by name: "Ice ..." pieces and "Level Floor 0 Ice" (and their
// numbered clones).
bool is_ice(const std::string& name) {
    if (starts_with(name, "Ice")) return true;
    return name.size() >= 17 && name[0] == 'L' && name[1] == 'e' && name[12] == '0' &&
           name.compare(14, 3, "Ice") == 0;
}

}  // namespace

Player::Player(GameObject& owner, Controller& binding)
    : Script(owner),
      animator(&owner.getComponent<Animator>()),
      audioPlayer(&owner.getComponent<AudioPlayer>()),
      collider(&owner.getComponent<Collider2D>()),
      rigidBody(&owner.getComponent<RigidBody2D>()),
      transform(&owner.getComponent<Transform2D>()),
      controller(&binding) {
    baseColliderSize = collider->size;
    baseColliderOffset = collider->offset;
}

Player::Player(GameObject& newOwner, Player& source) : Player(newOwner, *source.controller) {
    wallBounced = source.wallBounced;
    airborne = source.airborne;
    lastTag = source.lastTag;
    hadContact = source.hadContact;
    braking = source.braking;
    lives = source.lives;
    brokeBlock = source.brokeBlock;
    attacking = source.attacking;
    crouching = source.crouching;
    facingRight = source.facingRight;
    stunned = source.stunned;
    iceSliding = source.iceSliding;
    fruitCount = source.fruitCount;
    blockCount = source.blockCount;
    flissHitCount = source.flissHitCount;
    icicleCount = source.icicleCount;
    goalReached = source.goalReached;
    bonusReached = source.bonusReached;
    stunFrames = source.stunFrames;
    stunCounter = source.stunCounter;
    iceDirection = source.iceDirection;
    iceSpeed = source.iceSpeed;
    floorNumber = source.floorNumber;
    goalFloor = source.goalFloor;
    baseColliderSize = source.baseColliderSize;
    baseColliderOffset = source.baseColliderOffset;
    grounded = source.grounded;
}

Component* Player::Clone(GameObject& newOwner) {
    return new Player(newOwner, *this);
}

// ---------------------------------------------------------------- helpers

int Player::readDirection() const {
    return int(controller->isDown(Controller::MOVE_RIGHT)) -
           int(controller->isDown(Controller::MOVE_LEFT));
}

std::string Player::twin(const std::string& state) const {
    return bonusReached ? state + "Bonus" : state;
}

void Player::face(float d) {
    if (d != 0) turn_to(d > 0, facingRight, *animator);
}

void Player::restoreCollider() {
    collider->size = baseColliderSize;
    collider->offset = baseColliderOffset;
}

// Lowered from the base collider, so that state changes while crouching
// never lower it twice; the feet stay where they are and the height never
// goes below zero.
void Player::lowerCollider() {
    const float drop = std::min(CROUCH_DROP, baseColliderSize.y);
    collider->size.y = baseColliderSize.y - drop;
    collider->offset.y = baseColliderOffset.y + drop;
}

float Player::limitSpeed(float speed) const {
    const float limit = rigidBody->maxVelocity.x;
    return std::clamp(speed, -limit, limit);
}

// ----------------------------------------------------------------- Update

void Player::Update() {
    const float dt = GetFrameTime();
    if (stunned && stunCounter < stunFrames) {
        ++stunCounter;
        return;
    }
    if (lives < 1) gameObject.active = false;

    if (!controller->isDown(Controller::CROUCH)) {
        crouching = false;
    } else if (!crouching && grounded && !iceSliding) {
        crouching = true;
    }

    if (attacking || crouching || iceSliding) {
        if (animator->HasFinished("Attack")) finishAttack();
    } else {
        move(dt);
    }

    transform->position.y += rigidBody->velocity.y * dt;
    rigidBody->velocity.y += rigidBody->gravity * dt;

    if (!goalReached && transform->position.y > GetScreenHeight()) fallBelowScreen();
    walkOffEdge();
}

void Player::finishAttack() {
    attacking = false;
    if (!crouching) {
        (*animator)[twin("Idle")];
        restoreCollider();
    } else if (!animator->InState(twin("Crouch"))) {
        (*animator)[twin("Crouch")];
        lowerCollider();
    }
}

void Player::move(float dt) {
    const int dir = readDirection();
    // The velocity the previous frame's contacts left, before this frame's
    // walking speed is set.
    transform->position.x += rigidBody->velocity.x * dt;
    if (!wallBounced) steer(dt, dir);
    wrapAroundScreen();
    if (airborne || !grounded) return;
    if (controller->isDown(Controller::JUMP)) {
        takeOff();
    } else if (controller->isDown(Controller::ATTACK) && !bonusReached) {
        swingHammer();
    }
}

void Player::steer(float dt, int dir) {
    Vector2& velocity = rigidBody->velocity;
    const float walkSpeed = rigidBody->moveSpeed.x;
    if (dir == 0) {
        if (!airborne) momentum = 0;
    } else if (airborne) {
        velocity.x =
            limitSpeed(static_cast<float>(velocity.x + dt * (walkSpeed * dir / player_physics::AIR_DIVISOR)));
    } else {
        braking = false;
        stunned = false;
        stunCounter = 0;
        velocity.x = walkSpeed * dir;
        momentum = limitSpeed(static_cast<float>(momentum + dt * (walkSpeed * dir / player_physics::WALK_DIVISOR)));
        if (grounded) (*animator)[twin("Walk")];
    }
    face(static_cast<float>(dir));
}

void Player::wrapAroundScreen() {
    const float width = animator->GetViewDimensions().x;
    float& x = transform->position.x;
    const float screenWidth = static_cast<float>(GetScreenWidth());
    if (x > screenWidth) {
        x = -width;
    } else if (x + width < 0) {
        x = screenWidth;
    }
}

void Player::takeOff() {
    grounded = false;
    airborne = true;
    rigidBody->velocity.x = limitSpeed(momentum);
    rigidBody->velocity.y = -rigidBody->moveSpeed.y;
    (*animator)[twin("Jump")];
    (*audioPlayer)["Jump"];
}

void Player::swingHammer() {
    attacking = true;
    rigidBody->velocity.x = 0;
    (*animator)["Attack"];
    collider->size.x = animator->GetViewDimensions().x;
    collider->offset = Vector2{0, 0};
}

void Player::fallBelowScreen() {
    if (bonusReached) {
        lives = 0;
        (*animator)["FallBonus"];
        return;
    }
    --lives;
    airborne = false;
    grounded = true;
    rigidBody->velocity = Vector2{0, 0};
    transform->position = respawnPoint;
    transform->position.y -= RESPAWN_HEIGHT;
    (*animator)["Fall"];
}

void Player::walkOffEdge() {
    if (hadContact) {
        hadContact = false;
        return;
    }
    // Only a floor starts this fall: carried off a sliding block or a cloud,
    // the player stays grounded until its next landing.
    if (lastTag == "Floor" && grounded) {
        grounded = false;
        (*animator)[twin("Fall")];
        rigidBody->velocity.x = limitSpeed(momentum);
        airborne = true;
    }
}

// ------------------------------------------------------------ OnCollision

void Player::OnCollision(Collision c) {
    // The record of a destroyed icicle stays readable, but take the tag first.
    const std::string tag = c.other->tag;
    const int dir = iceSliding ? 0 : readDirection();
    if (tag == "Floor") {
        touchFloor(c, dir);
    } else if (tag == "Hole") {
        touchHole(c);
    } else if (tag == "Wall") {
        touchWall(c);
    } else if (tag == "SlidingFloor") {
        touchSlidingFloor(c, dir);
    } else if (tag == "Cloud") {
        touchCloud(c, dir);
    } else if (tag == "Stalactite") {
        touchStalactite(c);
    } else if (tag == "Enemy") {
        touchEnemy(c);
    } else if (tag == "Icicle") {
        touchIcicle(c);
    } else if (tag == "Goal") {
        touchGoal(c);
    } else if (tag == "Fruit") {
        ++fruitCount;
    }
    lastTag = tag;
    hadContact = true;
}

void Player::hurt() {
    --lives;
    (*animator)["Stunned"];
    (*audioPlayer)["Hit"];
    stunned = true;
    rigidBody->velocity.x = 0;
}

void Player::touchFloor(const Collision& c, int dir) {
    Vector2& velocity = rigidBody->velocity;
    if (c.normal.y > 0) {
        // The fixed floor pieces ("L...") count no bump.
        if (!starts_with(c.other->name, "L")) ++blockCount;
        (*animator)[twin("Fall")];
        velocity.y = static_cast<float>(velocity.y * -0.7);
    }
    if (c.normal.y < 0) landOnFloor(c, dir);
    if (c.normal.x != 0) respond_x(velocity, c, 1.02);
}

// A block always carries its behaviour; the arena's floors carry no floor
// behaviour at all, and landing on them keeps the number as it was.
void Player::takeFloorNumber(GameObject& floor) {
    if (floor.hasSecondTag("Block")) {
        floorNumber = floor.getComponent<Script, BlockBehavior>().floorNumber;
    } else if (auto* piece = behaviourOf<FloorBehavior>(floor)) {
        floorNumber = piece->floorNumber;
    }
}

void Player::landOnFloor(const Collision& c, int dir) {
    takeFloorNumber(*c.other);
    if (airborne || braking) {
        brake();
    } else {
        settle(dir);
    }
    airborne = false;
    wallBounced = false;
    grounded = true;
    brokeBlock = false;
    respawnPoint = transform->position;
    respond_y(rigidBody->velocity, c);
    if (is_ice(c.other->name)) {
        slideOnIce(dir);
    } else {
        endSlideOffIce();
    }
}

// Only ice contacts end a slide by themselves; a slide that carries the
// player off the ice ends at its next landing, or input would stay ignored.
void Player::endSlideOffIce() {
    iceSliding = false;
}

void Player::brake() {
    if (!bonusReached && floorNumber == BONUS_FLOOR) bonusReached = true;
    braking = true;
    float& vx = rigidBody->velocity.x;
    const float step = rigidBody->moveSpeed.x * GetFrameTime();
    if (vx > 0) {
        vx = std::max(vx - step, 0.0f);
        momentum = std::max(momentum - step, 0.0f);
        (*animator)[twin("Brake")];
    } else if (vx < 0) {
        vx = std::min(vx + step, 0.0f);
        momentum = std::min(momentum + step, 0.0f);
        (*animator)[twin("Brake")];
    } else {
        braking = false;
    }
}

void Player::settle(int dir) {
    if (stunned || attacking || dir != 0) return;
    if (!crouching) {
        rigidBody->velocity.x = 0;
        (*animator)[twin("Idle")];
        restoreCollider();
    } else if (!animator->InState(twin("Crouch"))) {
        (*animator)[twin("Crouch")];
        collider->size = animator->GetViewDimensions();
        lowerCollider();
    }
}

void Player::slideOnIce(int dir) {
    float& vx = rigidBody->velocity.x;
    // The speed a slide starts from; during the slide it only slows down.
    if (vx != 0 && !iceSliding) iceSpeed = static_cast<int>(vx);
    if (dir != 0) {
        iceDirection = dir;
        if (iceWalkFrames < 100) ++iceWalkFrames;
    }
    const bool fastEnough =
        (iceSpeed > 25 && iceDirection == 1) || (iceSpeed < -25 && iceDirection == -1);
    if (dir != 0 || !fastEnough) {
        iceSliding = false;
        return;
    }
    iceSliding = true;
    // A short walk on ice slides briefly; a long one slides far.
    const int step = iceWalkFrames <= 20 ? 100 : 30;
    iceSpeed -= iceDirection * step;
    (*animator)[twin("Brake")];
    transform->position.x += iceSpeed * GetFrameTime();
    // The slide's velocity is its speed. A standing contact has already set
    // it to 0, but a crouching, stunned or braking one has not, and adding to
    // it would pile speed up that the next slide would start from.
    vx = static_cast<float>(iceSpeed);
    if ((iceSpeed < 25 && iceDirection == 1) || (iceSpeed > -25 && iceDirection == -1)) {
        iceWalkFrames = 0;
        iceSliding = false;
    }
}

void Player::touchHole(const Collision& c) {
    if (c.normal.y < 0 && !grounded) {
        (*animator)[twin("Fall")];
        grounded = false;
    }
}

void Player::touchWall(const Collision& c) {
    Vector2& velocity = rigidBody->velocity;
    respond(velocity, c);
    // Dropping onto a wall's top without sideways speed leaves nothing to
    // bounce; taking input away there would strand the player for good,
    // since only a floor landing gives it back.
    const bool nothingToBounce = c.normal.y < 0 && velocity.x == 0;
    if (c.normal.y != 0 && !grounded && !wallBounced && !nothingToBounce) {
        wallBounced = true;
        velocity.x = -velocity.x;
        face(velocity.x);
    }
    // The bounce off a wall's side points away from it: right against the
    // wall the push and a plain reversal would point back into it.
    if (c.normal.x != 0) velocity.x = std::copysign(velocity.x, c.normal.x);
}

void Player::standOnPlatform(int dir) {
    endSlideOffIce();
    grounded = true;
    brokeBlock = false;
    airborne = false;
    if (dir == 0) {
        (*animator)[twin("Idle")];
        restoreCollider();
    } else {
        (*animator)[twin("Walk")];
        face(static_cast<float>(dir));
    }
}

void Player::touchSlidingFloor(const Collision& c, int dir) {
    Vector2& velocity = rigidBody->velocity;
    if (attacking) {
        velocity = Vector2{0, 0};
        transform->position.x = static_cast<float>(transform->position.x - 0.1);
        return;
    }
    // The block never moves itself: its slide speed is its maxVelocity x.
    const float slideSpeed = c.other->getComponent<RigidBody2D>().maxVelocity.x;
    if (c.normal.y < 0) {
        standOnPlatform(dir);
        floorNumber = c.other->getComponent<Script, SlidingBlockBehavior>().floorNumber;
        velocity.x = slideSpeed + dir * rigidBody->moveSpeed.x;
    }
    if (c.normal.x != 0) {
        velocity.x = slideSpeed;
        face(velocity.x);
    }
    respond(velocity, c);
}

void Player::touchCloud(const Collision& c, int dir) {
    Vector2& velocity = rigidBody->velocity;
    floorNumber = c.other->getComponent<Script, CloudBehavior>().floorNumber;
    const float cloudSpeed = c.other->getComponent<RigidBody2D>().velocity.x;
    if (c.normal.y < 0) {
        standOnPlatform(dir);
        if (dir == 0) velocity.x = cloudSpeed;
    }
    if (c.normal.x != 0) {
        velocity.x = cloudSpeed;
        face(velocity.x);
    }
    respond(velocity, c);
}

void Player::touchStalactite(const Collision& c) {
    if (stunned) return;
    // A growing stalactite is harmless until it breaks loose.
    const bool falling = c.other->getComponent<RigidBody2D>().velocity.y > 0;
    if (falling || c.other->getComponent<Animator>().InState("BREAKING")) hurt();
}

bool Player::comesFromBehind(const RigidBody2D& other) const {
    return (other.velocity.x < 0 && !facingRight) || (other.velocity.x > 0 && facingRight);
}

void Player::touchEnemy(const Collision& c) {
    GameObject& enemy = *c.other;
    const bool isFliss = starts_with(enemy.name, "F");
    if (!stunned && !enemy.getComponent<Animator>().InState("Stunned")) {
        // The hammer guards the player's face; an airborne player may touch
        // the bird from above or below.
        const bool guarded = attacking || (isFliss && !grounded && c.normal.y != 0);
        if (!guarded || (c.normal.x != 0 && comesFromBehind(enemy.getComponent<RigidBody2D>()))) {
            hurt();
        }
    }
    if (isFliss && !stunned) ++flissHitCount;
}

void Player::touchIcicle(const Collision& c) {
    if (stunned) return;
    if (!attacking) {
        hurt();
    } else if (c.normal.x != 0) {
        if (comesFromBehind(c.other->getComponent<RigidBody2D>())) {
            hurt();
        } else {
            ++icicleCount;
            c.other->Destroy();
        }
    }
}

// A player out of lives stays in the scene as a touched partner of the goal
// bird's own pass; it must not catch the bird and end the level as won.
void Player::touchGoal(const Collision& c) {
    if (!gameObject.active || floorNumber != goalFloor || c.normal.y <= 0) return;
    (*audioPlayer)["Victory"];
    rigidBody->velocity = Vector2{0, 0};
    rigidBody->moveSpeed = Vector2{0, 0};
    rigidBody->gravity = 0;
    goalReached = true;
}

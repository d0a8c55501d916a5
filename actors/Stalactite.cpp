#include "Stalactite.h"

namespace {

bool is_terrain(const std::string& tag) {
    return tag == "Floor" || tag == "Wall" || tag == "SlidingFloor" || tag == "Cloud";
}

}  // namespace

StalactiteBehavior::StalactiteBehavior(GameObject& owner)
    : Script(owner),
      audioPlayer(&owner.getComponent<AudioPlayer>()),
      animator(&owner.getComponent<Animator>()),
      rigidBody(&owner.getComponent<RigidBody2D>()),
      transform(&owner.getComponent<Transform2D>()) {
    owner.getComponent<Collider2D>();
}

// Clones keep the durations, timer and state but never the spawn chance:
// only the prefab's chance is read.
StalactiteBehavior::StalactiteBehavior(GameObject& newOwner, StalactiteBehavior& source)
    : StalactiteBehavior(newOwner) {
    growingTime = source.growingTime;
    smallTime = source.smallTime;
    mediumTime = source.mediumTime;
    bigTime = source.bigTime;
    breakingTime = source.breakingTime;
    brokenTime = source.brokenTime;
    timer = source.timer;
    state = source.state;
}

Component* StalactiteBehavior::Clone(GameObject& newOwner) {
    return new StalactiteBehavior(newOwner, *this);
}

void StalactiteBehavior::advanceAfter(float duration, StalactiteState next, const char* animation) {
    if (timer > duration) {
        state = next;
        (*animator)[animation];
        timer = 0;
    }
}

// The step uses the speed from before this frame's gravity.
void StalactiteBehavior::fall(float dt) {
    Vector2& velocity = rigidBody->velocity;
    transform->position.y += velocity.y * dt;
    velocity.y += rigidBody->gravity * dt;
    if (velocity.y > rigidBody->maxVelocity.y) velocity.y = rigidBody->maxVelocity.y;
}

void StalactiteBehavior::Update() {
    const float dt = GetFrameTime();
    timer += dt;
    switch (state) {
        case GROWING: advanceAfter(growingTime, SMALL, "SMALL"); break;
        case SMALL: advanceAfter(smallTime, MEDIUM, "MEDIUM"); break;
        case MEDIUM: advanceAfter(mediumTime, BIG, "BIG"); break;
        case BIG:
            if (timer > bigTime) {
                (*animator)["FALLING"];
                (*audioPlayer)["Fall"];
                state = FALLING;
                timer = 0;
            }
            break;
        case FALLING: fall(dt); break;
        case BREAKING: advanceAfter(breakingTime, BROKEN, "BROKEN"); break;
        case BROKEN:
            if (timer > brokenTime) {
                timer = 0;
                gameObject.Destroy();
            }
            break;
    }
}

// A hanging stalactite breaks only on a player; a falling one also on the
// terrain, once it has fallen long enough to be clear of its own block.
bool StalactiteBehavior::breaksOn(const Collision& collision) const {
    const std::string& tag = collision.other->tag;
    if (state == SMALL || state == MEDIUM || state == BIG) return tag == "Player";
    if (state == FALLING) return tag == "Player" || (static_cast<double>(timer) > 0.1 && is_terrain(tag));
    return false;
}

void StalactiteBehavior::OnCollision(Collision collision) {
    if (!breaksOn(collision)) return;
    state = BREAKING;
    (*animator)["BREAKING"];
    timer = 0;
    rigidBody->velocity = Vector2{0, 0};
}

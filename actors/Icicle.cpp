/*
 * The icicle moves itself along x each frame from its rigid body's velocity. In advanced mode,
 * while a player is near its floor, it may throw itself once at a higher speed. When an unthrown
 * icicle touches a hole, it instantiates the hole's block prefab at the hole's position and hands
 * the new block its floor number and row counter. It then destroys the hole and itself.
 */
#include "Icicle.h"

#include <string>

#include "BehaviorUtils.h"
#include "Block.h"
#include "EnemyHelpers.h"
#include "storage/settings.h"

namespace {

// Per-frame chance that an icicle near a player throws itself.
constexpr double SELF_THROW_ROLL = 0.9925;
// Speed of a self-thrown icicle, before the screen scale.
constexpr float SELF_THROW_SPEED = 400;

}  // namespace

IcicleBehavior::IcicleBehavior(GameObject& owner)
    : Script(owner),
      audioPlayer(&owner.getComponent<AudioPlayer>()),
      rigidBody(&owner.getComponent<RigidBody2D>()),
      transform(&owner.getComponent<Transform2D>()) {}

IcicleBehavior::IcicleBehavior(GameObject& newOwner, IcicleBehavior&)
    : IcicleBehavior(newOwner) {}

Component* IcicleBehavior::Clone(GameObject& newOwner) {
    return new IcicleBehavior(newOwner, *this);
}

void IcicleBehavior::Update() {
    Vector2& velocity = rigidBody->velocity;
    transform->position.x += velocity.x * GetFrameTime();
    // random_val() exceeds 0.9925 with a chance of 0.0075 per frame, rolled only while a player is
    // near and before any throw; thrown stays set, so the icicle throws at most once.
    if (advanced_ai() && checkPlayers() && !thrown && random_val() > SELF_THROW_ROLL) {
        // The throw keeps the direction: an icicle at rest stays at rest.
        thrown = true;
        velocity.x = screen_scale() * sign(velocity.x) * SELF_THROW_SPEED;
    }
}

bool IcicleBehavior::checkPlayers() {
    for (GameObject* player : players) {
        if (player != nullptr && near_floor(player->getComponent<Script, Player>(), floorNumber)) {
            return true;
        }
    }
    return false;
}

void IcicleBehavior::OnCollision(Collision c) {
    if (c.other->tag == "Hole" && !thrown) refill(*c.other);
}

void IcicleBehavior::refill(GameObject& hole) {
    (*audioPlayer)["Rebuild"];
    GameObjectOptions options;
    options.position = hole.getComponent<Transform2D>().position;
    GameObject* block =
        GameSystem::Instantiate(*hole.getComponent<Script, HoleBehavior>().blockPrefab, options);
    // The counter rises before the new block is linked to it, so breaking the rebuilt block later
    // lowers the same counter again.
    if (blocksLeft != nullptr) ++*blocksLeft;
    // A prefab tagged Floor is taken as a plain block; any other tag is taken as a sliding block.
    if (block->tag == "Floor") {
        BlockBehavior& rebuilt = block->getComponent<Script, BlockBehavior>();
        rebuilt.floorNumber = floorNumber;
        rebuilt.blocksLeft = blocksLeft;
    } else {
        SlidingBlockBehavior& rebuilt = block->getComponent<Script, SlidingBlockBehavior>();
        rebuilt.floorNumber = floorNumber;
        rebuilt.blocksLeft = blocksLeft;
    }
    hole.Destroy();
    // Destroying the icicle deletes this behaviour: nothing may follow.
    gameObject.Destroy();
}

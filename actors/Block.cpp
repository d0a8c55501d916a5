#include "Block.h"

#include "BehaviorUtils.h"
#include "Player.h"
#include "Stalactite.h"

namespace {

GameObject* instantiate_at(GameObject& prefab, Vector2 position) {
    GameObjectOptions options;
    options.position = position;
    return GameSystem::Instantiate(prefab, options);
}

// A hit from below by a player who has not broken a block on this jump yet.
// Seen from the block, normal.y < 0 means its bottom met the player's top.
Player* breaking_player(const Collision& collision) {
    if (collision.other->tag != "Player" || collision.normal.y >= 0) return nullptr;
    Player& player = collision.other->getComponent<Script, Player>();
    return player.brokeBlock ? nullptr : &player;
}

// Shared by both kinds of breakable block: the sound, one block per jump, the
// jump stopped, the hole in the block's place, the row counter lowered, and
// the block gone as the very last action.
void break_block(Player& player, AudioPlayer& audio, GameObject& block, GameObject& holePrefab,
                 Vector2 position, int* blocksLeft) {
    audio["Break"];
    player.brokeBlock = true;
    player.gameObject.getComponent<RigidBody2D>().velocity.y = 0;
    instantiate_at(holePrefab, position);
    if (blocksLeft != nullptr) --*blocksLeft;
    block.Destroy();
}

}  // namespace

// --- BlockBehavior ---------------------------------------------------------

BlockBehavior::BlockBehavior(GameObject& owner)
    : Script(owner),
      audioPlayer(&owner.getComponent<AudioPlayer>()),
      transform(&owner.getComponent<Transform2D>()),
      generator(next_seed()) {
    owner.getComponent<Sprite>();
}

BlockBehavior::BlockBehavior(GameObject& newOwner, BlockBehavior& source)
    : BlockBehavior(newOwner) {
    holePrefab = source.holePrefab;
    stalactitePrefab = source.stalactitePrefab;
}

Component* BlockBehavior::Clone(GameObject& newOwner) {
    return new BlockBehavior(newOwner, *this);
}

bool BlockBehavior::spawn_stalactite() {
    const float chance = stalactitePrefab->getComponent<Script, StalactiteBehavior>().spawnChance;
    return spawnRoll(generator) < chance;
}

void BlockBehavior::Update() {
    spawnTimer += GetFrameTime();
    if (transform->position.y >= GetScreenHeight()) return;
    if (spawnTimer > spawnInterval && spawn_stalactite()) {
        instantiate_at(*stalactitePrefab,
                       Vector2{transform->position.x, transform->position.y + transform->size.y});
        spawnTimer = 0;
    }
}

void BlockBehavior::OnCollision(Collision collision) {
    if (Player* player = breaking_player(collision)) {
        break_block(*player, *audioPlayer, gameObject, *holePrefab, transform->position, blocksLeft);
    }
}

// --- SlidingBlockBehavior --------------------------------------------------

SlidingBlockBehavior::SlidingBlockBehavior(GameObject& owner)
    : Script(owner),
      audioPlayer(&owner.getComponent<AudioPlayer>()),
      transform(&owner.getComponent<Transform2D>()) {
    owner.getComponent<Sprite>();
    owner.getComponent<RigidBody2D>();
}

SlidingBlockBehavior::SlidingBlockBehavior(GameObject& newOwner, SlidingBlockBehavior& source)
    : SlidingBlockBehavior(newOwner) {
    holePrefab = source.holePrefab;
}

Component* SlidingBlockBehavior::Clone(GameObject& newOwner) {
    return new SlidingBlockBehavior(newOwner, *this);
}

// A rebuilt sliding block raised its row's counter when the icicle placed
// it, so breaking it lowers the counter again, exactly as a block does.
void SlidingBlockBehavior::OnCollision(Collision collision) {
    if (Player* player = breaking_player(collision)) {
        break_block(*player, *audioPlayer, gameObject, *holePrefab, transform->position, blocksLeft);
    }
}

// --- HoleBehavior and FloorBehavior ----------------------------------------

HoleBehavior::HoleBehavior(GameObject& owner) : Script(owner) {}

HoleBehavior::HoleBehavior(GameObject& newOwner, HoleBehavior& source)
    : Script(newOwner), blockPrefab(source.blockPrefab) {}

Component* HoleBehavior::Clone(GameObject& newOwner) {
    return new HoleBehavior(newOwner, *this);
}

FloorBehavior::FloorBehavior(GameObject& owner) : Script(owner) {}

FloorBehavior::FloorBehavior(GameObject& newOwner, FloorBehavior&) : Script(newOwner) {}

Component* FloorBehavior::Clone(GameObject& newOwner) {
    return new FloorBehavior(newOwner, *this);
}

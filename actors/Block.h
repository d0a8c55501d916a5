// The mountain's terrain pieces: breakable blocks, the sliding ice block,
// the holes broken blocks leave behind and the fixed floor pieces.
#ifndef KALVORA_ACTORS_BLOCK_H
#define KALVORA_ACTORS_BLOCK_H

#include <random>

#include "engine/Vantel.h"

// A breakable block ("Floor" with the second tag "Block"). It breaks when a
// player jumps into it from below and now and then grows a stalactite.
class BlockBehavior : public Script {
public:
    AudioPlayer* audioPlayer;
    Transform2D* transform;
    // Seconds between stalactite rolls; the first roll comes 1 s after the
    // block is made, since the timer starts at 7.
    float spawnInterval = 8;
    float spawnTimer = 7;
    // Each block keeps its own generator, seeded once, so its rolls form an
    // independent sequence and a roll costs no seeding.
    std::mt19937 generator;
    std::uniform_real_distribution<float> spawnRoll{0.0f, 100.0f};
    // The intact-block counter of the block's row, when the row is linked.
    int* blocksLeft = nullptr;
    int floorNumber = 0;
    GameObject* holePrefab = nullptr;
    GameObject* stalactitePrefab = nullptr;

    explicit BlockBehavior(GameObject& owner);
    BlockBehavior(GameObject& newOwner, BlockBehavior& source);

    Component* Clone(GameObject& newOwner) override;
    void OnCollision(Collision collision) override;
    void Update() override;

    // One roll against the stalactite prefab's spawn chance, in percent.
    bool spawn_stalactite();
};

// The breakable sliding ice block ("SlidingFloor"): it breaks like a block
// and carries a player standing on it at its slide speed (maxVelocity x).
class SlidingBlockBehavior : public Script {
public:
    AudioPlayer* audioPlayer;
    Transform2D* transform;
    GameObject* holePrefab = nullptr;
    // Set only when an icicle rebuilds the block in a linked row.
    int* blocksLeft = nullptr;
    int floorNumber = 0;

    explicit SlidingBlockBehavior(GameObject& owner);
    SlidingBlockBehavior(GameObject& newOwner, SlidingBlockBehavior& source);

    Component* Clone(GameObject& newOwner) override;
    void OnCollision(Collision collision) override;
};

// A hole left by a broken block: the block an icicle refills it with.
class HoleBehavior : public Script {
public:
    GameObject* blockPrefab = nullptr;

    explicit HoleBehavior(GameObject& owner);
    HoleBehavior(GameObject& newOwner, HoleBehavior& source);

    Component* Clone(GameObject& newOwner) override;
};

// A fixed floor piece: only its floor number.
class FloorBehavior : public Script {
public:
    int floorNumber = 0;

    explicit FloorBehavior(GameObject& owner);
    FloorBehavior(GameObject& newOwner, FloorBehavior& source);

    Component* Clone(GameObject& newOwner) override;
};

#endif  // KALVORA_ACTORS_BLOCK_H

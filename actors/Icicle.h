// The icicle a walking enemy brings: it slides along x, is pushed by walkers
// and refills the first hole it touches with a new block, unless it was
// thrown.
#ifndef KALVORA_ACTORS_ICICLE_H
#define KALVORA_ACTORS_ICICLE_H

#include <vector>

#include "engine/Vantel.h"

class IcicleBehavior : public Script {
public:
    AudioPlayer* audioPlayer;
    RigidBody2D* rigidBody;
    Transform2D* transform;
    // Row counter raised when this icicle refills a hole; handed to the new
    // block. Set by the walker that brings it.
    int* blocksLeft = nullptr;
    // A thrown icicle refills no hole and turns walkers back.
    bool thrown = false;
    // Floor of the walker that brought it, handed to the new block.
    int floorNumber = 0;
    std::vector<GameObject*> players;

    explicit IcicleBehavior(GameObject& owner);
    // Takes nothing from the source: the walker sets every field.
    IcicleBehavior(GameObject& newOwner, IcicleBehavior& source);

    Component* Clone(GameObject& newOwner) override;
    void Update() override;
    void OnCollision(Collision c) override;

    // A player is on the icicle's floor, or jumping from or towards a
    // neighbouring one.
    bool checkPlayers();

private:
    // Rebuilds the hole's block and removes the hole and the icicle itself.
    void refill(GameObject& hole);
};

#endif  // KALVORA_ACTORS_ICICLE_H

// The walking enemy: it enters its floor from beyond a screen edge, walks
// across, leaves and enters again. A hole ahead sends it back to fetch an
// icicle that refills the hole; a hole under it drops it to the floor below.
#ifndef KALVORA_ACTORS_MORSK_H
#define KALVORA_ACTORS_MORSK_H

#include <vector>

#include "engine/Vantel.h"

class IcicleBehavior;

class MorskBehavior : public Script {
public:
    // Height at which the walker enters; shifted by Move while the scene
    // scrolls.
    float baseY;
    // Seconds off screen since the last exit, and the wait before entering.
    float respawnTimer = 3;
    float respawnDelay = 3;
    // Crossing its floor (false while it waits off screen).
    bool walking = false;
    // Come in past the screen edge on this crossing.
    bool onScreen = false;
    // The next entry brings an icicle.
    bool returning = false;
    bool facingRight = true;
    // Hit by a hammer on this crossing.
    bool struck = false;
    // Floor contacts are ignored until the end of the next Update.
    bool floorSkip = false;
    // Walking direction saved when it stopped or turned at a hole.
    int lastSense = 0;
    // Fell into a hole on this crossing.
    bool fellIn = false;
    // The next entry comes without waiting for respawnDelay.
    bool skipRespawnDelay = false;
    // Seconds of the level's start delay already waited.
    float startTimer = 0;
    GameObject* iciclePrefab;
    AudioPlayer* audioPlayer;
    Animator* animator;
    Collider2D* collider;
    RigidBody2D* rigidBody;
    Transform2D* transform;
    // The intact-block counter of the walker's row, with the row's number of
    // block places; null for a walker without a linked row.
    int* blocksLeft = nullptr;
    int blocksTotal = 0;
    int floorNumber = 0;
    // The four player objects, null where absent.
    std::vector<GameObject*> players;

    MorskBehavior(GameObject& owner, GameObject& iciclePrefab);
    MorskBehavior(GameObject& newOwner, MorskBehavior& source);

    Component* Clone(GameObject& newOwner) override;
    void Start() override;
    void Update() override;
    void OnCollision(Collision c) override;

    // Follows a scroll of the scene, so later entries happen at the
    // walker's new floor height.
    void Move(Vector2 delta);
    // A player is on the walker's floor (or jumping from or towards a
    // neighbouring one) in front of it.
    bool checkPlayers();

private:
    void face(bool right);
    void walk();
    void enter();
    void enterPlainly(float icicleY);
    void enterWithIcicle(float icicleY);
    IcicleBehavior& spawnIcicle(float x, float y);
    // Links the icicle to the row when a player is near, then maybe throws.
    void armIcicle(IcicleBehavior& icicle);
    void rollThrow(IcicleBehavior& icicle);
    void stand(const Collision& c);
    void meetHole(const Collision& c);
    // Stops over a hole and drops through it, keeping its walking direction.
    void dropInto();
    void meetPlayer(const Collision& c);
    void meetIcicle(const Collision& c);
};

#endif  // KALVORA_ACTORS_MORSK_H

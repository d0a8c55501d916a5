// What the collision pass knows of the scene during one frame: each
// registered object's collider and rigid body, looked up once, and a uniform
// grid of the colliders' boxes, so that a mover is tested only against the
// objects near its sweep, yet meets exactly those the full double loop over
// its collision tags would report, in the same order.
//
// The index follows the registry and the parts of objects as they change
// (Instantiate, Destroy, addComponent). Boxes are re-read for the objects
// whose own code has run: after an object's Update, after each contact for
// both partners, and for every object made during the frame. Within the pass
// a behaviour therefore moves, resizes or replaces the collider of its own
// object, the partner of its contact or one it has just made, never another
// existing one; it may change any velocity and destroy any object.
#ifndef KALVORA_ENGINE_BROADPHASE_H
#define KALVORA_ENGINE_BROADPHASE_H

#include <string>
#include <vector>

#include "Collider2D.h"
#include "GameObject.h"
#include "RigidBody2D.h"

class BroadPhase {
public:
    struct Entry;

    // Keeps an index of the registry while it lives; the outermost Frame
    // builds it and drops it.
    class Frame {
    public:
        Frame();
        ~Frame();
        Frame(const Frame&) = delete;
        Frame& operator=(const Frame&) = delete;
    };

    // One object's parts, as the index knows them.
    struct Parts {
        const Collider2D* collider;
        const RigidBody2D* body;
    };

    // The objects of one tag a mover meets, in registry order as it stood
    // when the walk began; objects made later are not visited, destroyed
    // ones still come (without a collider).
    class Walk {
    public:
        Walk(GameObject& mover, const std::string& tag);
        // The next candidate, or null at the end.
        GameObject* Next(const Collider2D** collider);
        // After a contact with the last candidate: both partners' code has
        // run, so their boxes are re-read and the rest of the walk found anew.
        void AfterContact();

    private:
        void gather();
        GameObject& mover;
        const void* tag;
        long long start;
        int lastRank = -1;
        Entry* last = nullptr;
        std::vector<Entry*> found;
        size_t at = 0;
    };

    BroadPhase() = delete;

    // The mover's parts: from the index during a frame.
    static Parts PartsOf(GameObject& object);
    // Re-reads object's box: its own code has run.
    static void Moved(GameObject& object);

    // Hooks of the registry and of GameObject.
    static void Registered(GameObject& object, GameObject* replaced);
    static void Unregistered(GameObject& object);
    static void PartsChanged(GameObject& object);
};

#endif  // KALVORA_ENGINE_BROADPHASE_H

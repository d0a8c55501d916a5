// The goal bird: it patrols between margins near the screen edges; a player
// who meets it from below on the goal floor catches it. Under the advanced
// setting it also bobs, turns towards the nearest player, swoops and dives.
#ifndef KALVORA_ACTORS_RED_CONDOR_H
#define KALVORA_ACTORS_RED_CONDOR_H

#include <vector>

#include "engine/Vantel.h"

class RedCondorBehavior : public Script {
public:
    // Alternates the edge test, so it runs every second update.
    bool edgeLatch = false;
    Animator* animator;
    RigidBody2D* rigidBody;
    Transform2D* transform;
    bool swooping = false;
    // Pixels still to descend in the current bob or swoop.
    float dropLeft = 0;
    bool diving = false;
    // The dive's velocity has been set.
    bool diveAimed = false;
    // The dive has left the screen and the bird returns to its rest height.
    bool diveReturning = false;
    Vector2 diveTarget{0, 0};
    bool facingRight = true;
    bool bobbing = false;
    // Rest height that bobs, swoops and dives return to.
    float baseY;
    // The four player objects, null where absent.
    std::vector<GameObject*> players;

    explicit RedCondorBehavior(GameObject& owner);
    RedCondorBehavior(GameObject& newOwner, RedCondorBehavior source);

    Component* Clone(GameObject& newOwner) override;
    void Update() override;
    void OnCollision(Collision c) override;

    // The normal density at x; infinite at its mean when sigma is 0.
    static double calcularProbabilidad(double x, double mu, double sigma);

private:
    void face(bool right);
    void faceVelocity();
    // Turns back at 50 px (scaled) from either screen edge.
    void patrol();
    void swoop(float dt);
    void bob(float dt);
    // Rolls for an action against the nearest player; true when a dive
    // begins that this update aims.
    bool rollAction();
    void turnTowards(GameObject& player);
    void dive(float dt);
    void aimDive();
};

#endif  // KALVORA_ACTORS_RED_CONDOR_H

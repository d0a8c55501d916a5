#include "RedCondor.h"

#include <cmath>
#include <limits>

#include "BehaviorUtils.h"
#include "EnemyHelpers.h"
#include "storage/settings.h"

namespace {

// Distance of the turning margins from the screen edges, before the scale.
constexpr float EDGE_MARGIN = 50;
// Bob: depth range, speed down and up (before the scale), chance per update.
constexpr float BOB_MIN = 40;
constexpr float BOB_MAX = 70;
constexpr float BOB_SPEED = 100;
constexpr double BOB_CHANCE = 0.005;
// Swoop: depth range, speed down, speed back up.
constexpr float SWOOP_MIN = 200;
constexpr float SWOOP_MAX = 250;
constexpr float SWOOP_SPEED = 200;
constexpr float SWOOP_RETURN = 50;
// Dive: speed, how far beyond the screen it turns back, return speed, and
// the band around the rest height where it ends.
constexpr float DIVE_SPEED = 400;
constexpr float DIVE_OVERSHOOT = 70;
constexpr float DIVE_RETURN = 100;
constexpr float DIVE_END_BAND = 10;
// Above this height (negative, scaled) it only rolls its dive chance.
constexpr float ABOVE_SCREEN = -3;
constexpr double DIVE_FROM_ABOVE_CHANCE = 0.05;
// Chance of turning, and then of swooping, once an action is rolled (29/60).
constexpr double TURN_ROLL = 0.48333333333333334;
// The square root of two pi, with pi in single precision.
constexpr double SQRT_TWO_PI = 2.5066283095076436;

}  // namespace

RedCondorBehavior::RedCondorBehavior(GameObject& owner)
    : Script(owner),
      animator(&owner.getComponent<Animator>()),
      rigidBody(&owner.getComponent<RigidBody2D>()),
      transform(&owner.getComponent<Transform2D>()),
      baseY(transform->position.y) {
    rigidBody->velocity.x = rigidBody->moveSpeed.x;
}

RedCondorBehavior::RedCondorBehavior(GameObject& newOwner, RedCondorBehavior source)
    : RedCondorBehavior(newOwner) {
    edgeLatch = source.edgeLatch;
    swooping = source.swooping;
    baseY = source.baseY;
}

Component* RedCondorBehavior::Clone(GameObject& newOwner) {
    return new RedCondorBehavior(newOwner, *this);
}

double RedCondorBehavior::calcularProbabilidad(double x, double mu, double sigma) {
    // A zero spread (a player at distance 0) puts all the chance on the mean.
    if (sigma == 0) return x == mu ? std::numeric_limits<double>::infinity() : 0.0;
    const double deviation = x - mu;
    return std::exp(-(deviation * deviation) / (2 * (sigma * sigma))) * 1 / (sigma * SQRT_TWO_PI);
}

void RedCondorBehavior::face(bool right) {
    turn_to(right, facingRight, *animator);
}

void RedCondorBehavior::faceVelocity() {
    const float vx = rigidBody->velocity.x;
    if (vx != 0) face(vx > 0);
}

void RedCondorBehavior::Update() {
    const float dt = GetFrameTime();
    transform->position.x += rigidBody->velocity.x * dt;
    patrol();
    if (!advanced_ai()) return;
    if (!diving) {
        if (swooping) {
            swoop(dt);
            return;
        }
        bob(dt);
        if (!rollAction()) return;
    }
    dive(dt);
}

void RedCondorBehavior::patrol() {
    const float s = screen_scale();
    const float x = transform->position.x;
    const float w = animator->GetViewDimensions().x;
    const float W = GetScreenWidth();
    Vector2& velocity = rigidBody->velocity;
    if (edgeLatch) {
        // After a turn, wait until it is back inside the margin.
        if ((velocity.x > 0 && x + w > EDGE_MARGIN * s) ||
            (velocity.x < 0 && x < W - EDGE_MARGIN * s)) {
            edgeLatch = false;
        }
        return;
    }
    if (velocity.x > 0 && x + w > W - EDGE_MARGIN * s) {
        velocity.x = -velocity.x;
        face(false);
    } else if (velocity.x < 0 && x < EDGE_MARGIN * s) {
        velocity.x = -velocity.x;
        face(true);
    }
    edgeLatch = true;
}

void RedCondorBehavior::swoop(float dt) {
    const float s = screen_scale();
    float& y = transform->position.y;
    if (dropLeft > 0) {
        const float step = dt * s * SWOOP_SPEED;
        y += step;
        dropLeft -= step;
    } else if (y > baseY) {
        y -= SWOOP_RETURN * s * dt;
    } else {
        y = baseY;
        swooping = false;
    }
}

void RedCondorBehavior::bob(float dt) {
    const float s = screen_scale();
    float& y = transform->position.y;
    if (bobbing) {
        if (dropLeft > 0) {
            const float step = dt * s * BOB_SPEED;
            y += step;
            dropLeft -= step;
        } else if (y > baseY) {
            y -= BOB_SPEED * s * dt;
        } else {
            y = baseY;
            bobbing = false;
        }
    }
    if (!bobbing && random_val() < BOB_CHANCE) {
        bobbing = true;
        dropLeft = random_int(static_cast<int>(BOB_MIN * s), static_cast<int>(BOB_MAX * s));
    }
}

bool RedCondorBehavior::rollAction() {
    const float s = screen_scale();
    float distance = 0;
    GameObject* nearest = nearest_player(players, transform->position, distance);
    if (nearest == nullptr) return false;
    const double d = distance;
    const double p = calcularProbabilidad(d, d / 2, d / 2);
    if (transform->position.y <= ABOVE_SCREEN * s) {
        if (random_val() < DIVE_FROM_ABOVE_CHANCE) diving = true;
        return false;
    }
    if (random_val() >= 3 * p) return false;
    if (random_val() < TURN_ROLL) {
        turnTowards(*nearest);
    } else if (random_val() < TURN_ROLL) {
        turnTowards(*nearest);
        dropLeft = random_int(static_cast<int>(SWOOP_MIN * s), static_cast<int>(SWOOP_MAX * s));
        swooping = true;
    } else {
        diving = true;
        return true;
    }
    return false;
}

void RedCondorBehavior::turnTowards(GameObject& player) {
    const float x = transform->position.x;
    const float playerX = player.getComponent<Transform2D>().position.x;
    Vector2& velocity = rigidBody->velocity;
    if (x >= playerX && velocity.x > 0) {
        velocity.x = -velocity.x;
        face(false);
    } else if (playerX >= x && velocity.x < 0) {
        velocity.x = -velocity.x;
        face(true);
    }
}

void RedCondorBehavior::dive(float dt) {
    if (!diveAimed) {
        aimDive();
        return;
    }
    const float s = screen_scale();
    float& y = transform->position.y;
    Vector2& velocity = rigidBody->velocity;
    y += velocity.y * dt;
    if (diveReturning && baseY - DIVE_END_BAND * s < y && y < baseY + DIVE_END_BAND * s) {
        y = baseY;
        velocity.x = rigidBody->moveSpeed.x * sign(velocity.x);
        faceVelocity();
        velocity.y = 0;
        diving = false;
        diveAimed = false;
        diveReturning = false;
    }
    if (!diveReturning && (y > GetScreenHeight() + DIVE_OVERSHOOT * s || y < -DIVE_OVERSHOOT * s)) {
        diveReturning = true;
        velocity.y = y > baseY ? -DIVE_RETURN * s : (y < baseY ? DIVE_RETURN * s : 0);
    }
}

void RedCondorBehavior::aimDive() {
    float distance = 0;
    GameObject* nearest = nearest_player(players, transform->position, distance);
    if (nearest != nullptr) {
        diveTarget = nearest->getComponent<Transform2D>().position;
        // A target on top of the bird gives no direction yet: aim again on
        // the next update, once the patrol has moved it.
        if (!aim(transform->position, diveTarget, DIVE_SPEED * screen_scale(), rigidBody->velocity)) {
            return;
        }
        faceVelocity();
    }
    diveAimed = true;
}

void RedCondorBehavior::OnCollision(Collision c) {
    GameObject& other = *c.other;
    // A player out of the game neither catches the bird nor is hurt by it.
    if (other.tag != "Player" || !other.active) return;
    Player& player = other.getComponent<Script, Player>();
    if (player.floorNumber == player.goalFloor) {
        // Caught from below on the goal floor: it stops for good.
        if (c.normal.y < 0) {
            rigidBody->velocity = Vector2{0, 0};
            rigidBody->moveSpeed = Vector2{0, 0};
        }
        return;
    }
    if (!player.attacking && !player.stunned) {
        (*player.animator)["Stunned"];
        player.stunned = true;
        player.rigidBody->velocity.x = 0;
        --player.lives;
    } else if (player.attacking) {
        // The hammer bounces it.
        rigidBody->velocity.y = -rigidBody->velocity.y;
        faceVelocity();
    }
}

// The swept-box test and the collision pass of GameSystem: the mover's centre
// is cast as a ray against the still box grown by the mover's size.
#include <algorithm>
#include <cmath>
#include <utility>

#include "BroadPhase.h"
#include "GameSystem.h"
#include "raylibx.h"
#include "RigidBody2D.h"

bool GameSystem::Collides(Vector2 origin, Vector2 direction, const Collider2D& box,
                          Vector2& point, Vector2& normal, float& time) {
    // A zero direction component gives an infinite inverse, so on that axis the ray is inside the
    // slab at all times or never.
    Vector2 inverse = 1.0f / direction;
    Vector2 corner = box.Pos();
    // Times at which the ray crosses the box's edge lines. Example: origin (0,0), direction
    // (10,0), corner (5,-1), size (2,2) gives near (0.5,-inf), far (0.7,inf).
    Vector2 near = (corner - origin) * inverse;
    Vector2 far = (corner + box.size - origin) * inverse;
    // 0 × infinity: the origin lies on an edge line and does not move across.
    if (std::isnan(near.x) || std::isnan(near.y) || std::isnan(far.x) || std::isnan(far.y)) {
        return false;
    }
    // Moving toward smaller coordinates meets the far edge first.
    if (near.x > far.x) std::swap(near.x, far.x);
    if (near.y > far.y) std::swap(near.y, far.y);
    // The two axis intervals must overlap, or the ray passes beside the box.
    if (near.x > far.y || near.y > far.x) return false;
    // Entry is the last axis entered, exit the first one left; in the example time is 0.5 and exit
    // 0.7, so point is (5,0).
    time = std::max(near.x, near.y);
    float exit = std::min(far.x, far.y);
    if (exit < 0) return false;
    point = origin + time * direction;
    // The axis entered last gives the normal; in the example, x with a positive inverse gives
    // (-1,0). Equal entry times leave normal as the caller passed it.
    if (near.x > near.y) {
        normal = inverse.x < 0 ? Vector2{1, 0} : Vector2{-1, 0};
    } else if (near.x < near.y) {
        normal = inverse.y < 0 ? Vector2{0, 1} : Vector2{0, -1};
    }
    return true;
}

bool GameSystem::Collides(const Collider2D& moving, const Collider2D& still, Vector2& point,
                          Vector2& normal, float& time) {
    // The owner's velocity times the frame time is this frame's displacement.
    Vector2 velocity = moving.gameObject.getComponent<RigidBody2D>().velocity;
    return sweep(moving, velocity * GetFrameTime(), still, point, normal, time);
}

bool GameSystem::sweep(const Collider2D& moving, Vector2 direction, const Collider2D& still,
                       Vector2& point, Vector2& normal, float& time) {
    // The still box grows by the mover's size and shifts back by half of it, so casting the
    // mover's centre finds the boxes' contact; still at (100,0) size (20,20) with a mover of
    // (10,10) gives corner (95,-5), size (30,30).
    Vector2 corner = still.Pos() - moving.size / 2;
    Collider2D grown(still);
    grown.position = &corner;
    grown.offset = Vector2{0, 0};
    grown.size = still.size + moving.size;
    Vector2 origin = moving.Pos() + moving.size / 2;
    // Only contacts within this frame's displacement count; time 1 belongs to the next frame.
    return Collides(origin, direction, grown, point, normal, time) && time >= 0 && time < 1;
}

void GameSystem::Collisions(GameObject& mover) {
    BroadPhase::Frame frame;
    if (mover.tag.empty()) return;
    BroadPhase::Parts parts = BroadPhase::PartsOf(mover);
    if (parts.collider == nullptr || parts.body == nullptr) return;
    for (const std::string& tag : mover.collisionTags) {
        BroadPhase::Walk walk(mover, tag);
        const Collider2D* still = nullptr;
        while (GameObject* other = walk.Next(&still)) {
            // Objects sharing the mover's name are skipped, and so is a candidate without a
            // collider.
            if (other->name == mover.name || still == nullptr) continue;
            // A behaviour of the mover may have destroyed it in an earlier contact.
            parts = BroadPhase::PartsOf(mover);
            if (parts.collider == nullptr || parts.body == nullptr) return;
            Vector2 point{0, 0};
            Vector2 normal{0, 0};
            float time = 0;
            // Recomputed per candidate, since a contact's behaviours may change the velocity.
            Vector2 direction = parts.body->velocity * GetFrameTime();
            if (!sweep(*parts.collider, direction, *still, point, normal, time)) continue;
            mover.OnCollision(Collision(*other, time, point, normal));
            // The partner gets the reversed normal, pointing toward itself.
            other->OnCollision(Collision(mover, time, point, -normal));
            walk.AfterContact();
        }
    }
}

// Small helpers shared by the behaviours: signs, the common random draws and
// the contact response that stops an object at a surface.
#ifndef KALVORA_ACTORS_BEHAVIOR_UTILS_H
#define KALVORA_ACTORS_BEHAVIOR_UTILS_H

#include <cmath>

#include "engine/raylibx.h"
#include "engine/SeedSource.h"
#include "engine/Vantel.h"

// -1, 0 or +1 for the sign of a number (0 for zero). The walking enemies use
// sgn, the icicle and the goal bird sign; both give the same answer.
template <typename T>
int sgn(T value) {
    return (T(0) < value) - (value < T(0));
}

template <typename T>
int sign(T value) {
    return (value > T(0)) ? 1 : ((value < T(0)) ? -1 : 0);
}

// Faces right or left; the sprite flips exactly when the facing changes, so
// sprite and flag never disagree.
inline void turn_to(bool right, bool& facingRight, Animator& animator) {
    if (facingRight == right) return;
    facingRight = right;
    animator.Flip();
}

// Each draw is seeded from the seed source (SeedSource.h).
int random_sense();                    // -1 or +1 with equal chance
double random_val();                   // uniform in [0, 1)
float random_range(float a, float b);  // uniform in [a, b)
int random_int(int a, int b);          // uniform integer in [a, b]

// Stops a vertical motion at a surface: the push is formed in single
// precision, then scaled by k and added in double precision.
inline void respond_y(Vector2& velocity, const Collision& c, double k = 1.05) {
    const float push = (1 - c.time) * c.normal.y * std::fabs(velocity.y);
    velocity.y = static_cast<float>(velocity.y + push * k);
}

// The same on the horizontal axis (side contacts).
inline void respond_x(Vector2& velocity, const Collision& c, double k) {
    const float push = (1 - c.time) * c.normal.x * std::fabs(velocity.x);
    velocity.x = static_cast<float>(velocity.x + push * k);
}

// The vector form: the normal times the absolute velocity, then the scalars.
inline void respond(Vector2& velocity, const Collision& c, double k = 1.05) {
    velocity += c.normal * abs(velocity) * (1 - c.time) * k;
}

#endif  // KALVORA_ACTORS_BEHAVIOR_UTILS_H

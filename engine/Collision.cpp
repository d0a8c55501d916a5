/*
 * Stores one contact's partner, time, point and normal as given.
 */
#include "Collision.h"

Collision::Collision(GameObject& other, float time, Vector2 point, Vector2 normal)
    : other(&other), time(time), point(point), normal(normal) {}

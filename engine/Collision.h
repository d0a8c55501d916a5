// What a behaviour's OnCollision receives about one contact.
#ifndef KALVORA_ENGINE_COLLISION_H
#define KALVORA_ENGINE_COLLISION_H

#include "raylib.h"

class GameObject;

struct Collision {
    // The partner of the contact; its record stays readable even if destroyed.
    GameObject* other;
    // Fraction of the mover's displacement this frame at which the boxes touch.
    float time;
    // Centre of the mover's box at the moment of contact.
    Vector2 point;
    // Unit axis vector from the other object toward the receiver, (0, 0) at
    // an exact corner. normal.y < 0: the receiver's bottom met the other's top.
    Vector2 normal;

    Collision(GameObject& other, float time, Vector2 point, Vector2 normal);
};

#endif  // KALVORA_ENGINE_COLLISION_H

// Where an object is drawn and how big; every GameObject has exactly one.
#ifndef KALVORA_ENGINE_TRANSFORM2D_H
#define KALVORA_ENGINE_TRANSFORM2D_H

#include "Component.h"
#include "raylib.h"

class Transform2D : public Component {
public:
    // Top-left corner of the drawn box, in screen pixels.
    Vector2 position;
    float rotation;
    Vector2 scale;
    // Drawn size, written by a Sprite or an Animator.
    Vector2 size;

    Transform2D(GameObject& owner, Vector2 position = {0, 0}, float rotation = 0,
                Vector2 scale = {1, 1}, Vector2 size = {1, 1});
    Transform2D(GameObject& newOwner, Transform2D& source);

    Component* Clone(GameObject& newOwner) override;
};

#endif  // KALVORA_ENGINE_TRANSFORM2D_H

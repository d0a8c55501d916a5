// An axis-aligned box that follows a point (normally its owner's position).
#ifndef KALVORA_ENGINE_COLLIDER2D_H
#define KALVORA_ENGINE_COLLIDER2D_H

#include "Component.h"
#include "raylib.h"

class Collider2D : public Component {
public:
    static constexpr Color DEFAULT_COLOR{129, 242, 53, 255};

    // Colour of the debug outline.
    Color color;
    // The followed point; the box moves with it.
    Vector2* position;
    // Top-left corner of the box relative to the followed point.
    Vector2 offset;
    Vector2 size;

    Collider2D(GameObject& owner, Vector2* position, Vector2 size,
               Color color = DEFAULT_COLOR);
    // Follows the owner's Transform2D position (the pointer is not used),
    // displaced by offset.
    Collider2D(GameObject& owner, Vector2* position, Vector2 size, Vector2 offset,
               Color color = DEFAULT_COLOR);
    Collider2D(GameObject& owner, Vector2* position, int width, int height,
               Color color = DEFAULT_COLOR);
    // Follows newOwner's Transform2D position, whatever the source followed.
    Collider2D(GameObject& newOwner, Collider2D& source);
    Collider2D(const Collider2D& other) = default;

    Component* Clone(GameObject& newOwner) override;
    // Top-left corner of the box.
    Vector2 Pos() const;
    // Debug outline.
    void Draw();
};

#endif  // KALVORA_ENGINE_COLLIDER2D_H

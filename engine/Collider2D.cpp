/*
 * A box is a pointer to a followed point plus offset and size; Pos reads through the pointer on
 * every call, so the box moves with its point without being updated.
 */
#include "Collider2D.h"

#include "GameObject.h"
#include "raylibx.h"
#include "Transform2D.h"

Collider2D::Collider2D(GameObject& owner, Vector2* position, Vector2 size, Color color)
    : Component(owner), color(color), position(position), offset{0, 0}, size(size) {}

// Reads the owner's Transform2D when constructed.
Collider2D::Collider2D(GameObject& owner, Vector2*, Vector2 size, Vector2 offset, Color color)
    : Component(owner),
      color(color),
      position(&owner.getComponent<Transform2D>().position),
      offset(offset),
      size(size) {}

Collider2D::Collider2D(GameObject& owner, Vector2* position, int width, int height,
                       Color color)
    : Collider2D(owner, position,
                 Vector2{static_cast<float>(width), static_cast<float>(height)}, color) {}

// Rebinding to newOwner's transform keeps a clone from following the source object's point.
Collider2D::Collider2D(GameObject& newOwner, Collider2D& source)
    : Component(newOwner),
      color(source.color),
      position(&newOwner.getComponent<Transform2D>().position),
      offset(source.offset),
      size(source.size) {}

Component* Collider2D::Clone(GameObject& newOwner) { return new Collider2D(newOwner, *this); }

Vector2 Collider2D::Pos() const { return *position + offset; }

void Collider2D::Draw() {
    Vector2 corner = Pos();
    // The outline is 3 pixels thick, drawn at Pos with the box's size.
    DrawRectangleLinesEx(Rectangle{corner.x, corner.y, size.x, size.y}, 3, color);
}

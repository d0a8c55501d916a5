/*
 * Builds and clones transforms. A clone copies position, rotation, scale and size under its new
 * owner.
 */
#include "Transform2D.h"

Transform2D::Transform2D(GameObject& owner, Vector2 position, float rotation, Vector2 scale,
                         Vector2 size)
    : Component(owner), position(position), rotation(rotation), scale(scale), size(size) {}

Transform2D::Transform2D(GameObject& newOwner, Transform2D& source)
    : Transform2D(newOwner, source.position, source.rotation, source.scale, source.size) {}

Component* Transform2D::Clone(GameObject& newOwner) { return new Transform2D(newOwner, *this); }

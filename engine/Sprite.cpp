/*
 * Loads a texture, fixes its on-screen size and writes that size into the owner's Transform2D.
 * Each Draw then places the texture at the transform's current position.
 */
#include "Sprite.h"

#include "GameObject.h"
#include "Transform2D.h"

namespace {

Rectangle wholeTexture(Texture texture) {
    return Rectangle{0, 0, static_cast<float>(texture.width),
                     static_cast<float>(texture.height)};
}

}  // namespace

Sprite::Sprite(GameObject& owner, const char* file, float scaleX, float scaleY)
    : Component(owner), scale{scaleX, scaleY}, texture(LoadTexture(file)) {
    source = wholeTexture(texture);
    // For example, a 32×16 texture with scales 2 and 3 gives a 64×48 box.
    dest = Rectangle{0, 0, texture.width * scaleX, texture.height * scaleY};
    // The owner must already have a Transform2D, or getComponent throws.
    owner.getComponent<Transform2D>().size = GetViewDimensions();
}

Sprite::Sprite(GameObject& owner, const char* file, float scale)
    : Sprite(owner, file, scale, scale) {}

Sprite::Sprite(GameObject& owner, const char* file, Vector2 size)
    : Component(owner), texture(LoadTexture(file)) {
    // The scale is the requested size over the texture size: 100×50 for a 50×25 texture gives 2
    // and 2.
    scale = Vector2{size.x / texture.width, size.y / texture.height};
    source = wholeTexture(texture);
    float height = size.y == -1 ? static_cast<float>(texture.height) : size.y;
    dest = Rectangle{0, 0, size.x, height};
    owner.getComponent<Transform2D>().size = GetViewDimensions();
}

Sprite::Sprite(GameObject& newOwner, Sprite& source)
    : Component(newOwner),
      scale(source.scale),
      source(source.source),
      dest(source.dest),
      texture(source.texture) {
    // Writes into newOwner's transform, so it must come after the transform is cloned, as
    // GameObject::Clone orders it.
    newOwner.getComponent<Transform2D>().size = GetViewDimensions();
}

Component* Sprite::Clone(GameObject& newOwner) { return new Sprite(newOwner, *this); }

// Unloads the texture handle, which clones share.
void Sprite::Unload() { UnloadTexture(texture); }

void Sprite::Draw() {
    Vector2 position = gameObject.getComponent<Transform2D>().position;
    // Only dest's position is refreshed at each draw; its size stays as constructed.
    dest.x = position.x;
    dest.y = position.y;
    DrawTexturePro(texture, source, dest, Vector2{0, 0}, 0, WHITE);
}

Vector2 Sprite::GetScale() { return scale; }

Vector2 Sprite::GetDimensions() { return Vector2{source.width, source.height}; }

Vector2 Sprite::GetViewDimensions() { return Vector2{dest.width, dest.height}; }

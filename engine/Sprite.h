// One whole texture drawn at its owner's position and scale.
#ifndef KALVORA_ENGINE_SPRITE_H
#define KALVORA_ENGINE_SPRITE_H

#include "Component.h"
#include "raylib.h"

class Sprite : public Component {
public:
    Vector2 scale;
    // The whole texture.
    Rectangle source;
    // On screen: x, y follow the owner at each draw; size = texture size × scale.
    Rectangle dest;
    Texture texture;

    // Each constructor writes the on-screen size into the owner's Transform2D.
    Sprite(GameObject& owner, const char* file, float scaleX, float scaleY);
    Sprite(GameObject& owner, const char* file, float scale);
    // Drawn at size; a size.y of -1 keeps the texture's own height.
    Sprite(GameObject& owner, const char* file, Vector2 size);
    // Shares the source's texture handle.
    Sprite(GameObject& newOwner, Sprite& source);

    Component* Clone(GameObject& newOwner) override;
    void Unload() override;

    void Draw();
    Vector2 GetScale();
    // Size of the texture.
    Vector2 GetDimensions();
    // Size on screen.
    Vector2 GetViewDimensions();
};

#endif  // KALVORA_ENGINE_SPRITE_H

// A UI image, from a file or a texture, with a scale or a size.
#ifndef KALVORA_ENGINE_UISPRITE_H
#define KALVORA_ENGINE_UISPRITE_H

#include "raylib.h"
#include "UIObject.h"

class UISprite final : public UIObject {
public:
    // Stretched over the whole window by Reescale.
    bool fillsScreen;
    // Texture scale at the reference resolution.
    Vector2 scale;
    Rectangle source;
    // Anchor point in reference-window units.
    Vector2 anchor;
    // Drawn size at the reference resolution.
    Vector2 size;
    // On screen, in window pixels.
    Rectangle dest;
    Texture texture;

    // Each constructor lays out in reference units and lists the element;
    // Reescale fits it to the window.
    UISprite(const char* file, Vector2 position, float scaleX, float scaleY, PIVOT pivot,
             bool customDraw, float resizeFactor);
    UISprite(const char* file, Vector2 position, Vector2 size, PIVOT pivot, bool customDraw,
             float resizeFactor);
    // The texture handle stays shared with the caller.
    UISprite(Texture texture, Vector2 position, float scaleX, float scaleY, PIVOT pivot,
             bool customDraw, float resizeFactor);
    // Corner at position, whatever the pivot.
    UISprite(Texture texture, Vector2 position, Vector2 size, PIVOT pivot, bool customDraw,
             float resizeFactor);
    UISprite(Texture texture, Rectangle source, Rectangle dest, PIVOT pivot, bool customDraw,
             float resizeFactor);
    UISprite(const UISprite& other) = default;
    UISprite& operator=(const UISprite&) = default;
    ~UISprite() = default;

    void Draw(Color tint) override;
    void Move(Vector2 delta) override;
    void Reescale() override;
    // Releases the texture, also one handed in by the caller.
    void Unload() override;

    // Replaces the texture; a -1 in scale keeps the old scale.
    void SetTexture(Texture texture, Vector2 scale, bool reescale);
    // Puts the corner at position, in window pixels, without the pivot.
    void Translate(Vector2 position);
};

#endif  // KALVORA_ENGINE_UISPRITE_H

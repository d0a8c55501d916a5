// A UI text in a given font, size and spacing.
#ifndef KALVORA_ENGINE_UITEXT_H
#define KALVORA_ENGINE_UITEXT_H

#include <string>

#include "raylib.h"
#include "UIObject.h"

class UIText final : public UIObject {
public:
    // The caller's font handle; never unloaded here.
    Font font;
    std::string text;
    int fontSize;
    // Font size at the reference resolution.
    int baseFontSize;
    // Letter spacing in pixels; never scaled.
    int spacing;
    int baseSpacing;
    // Top-left corner on screen.
    Vector2 position;
    // Size of the text at the current font size and spacing.
    Vector2 measured;
    // Anchor point in reference-window units.
    Vector2 anchor;

    UIText(Font font, std::string text, int fontSize, int spacing, Vector2 position,
           PIVOT pivot, bool customDraw, float resizeFactor);
    UIText(const UIText& other) = default;
    UIText& operator=(const UIText&) = default;
    ~UIText() = default;

    void Draw(Color tint) override;
    void Move(Vector2 delta) override;
    void Reescale() override;

    // Replaces the text and places it by its anchor in reference units; with
    // reescale, fits it to the window as well.
    void SetText(std::string text, bool reescale);

private:
    void measure();
};

#endif  // KALVORA_ENGINE_UITEXT_H

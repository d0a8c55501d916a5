/*
 * Positions a text by its anchor in reference units and its pivot, and rescales its font size with
 * the window. Place needs measured to find the top-left corner, so measure has to follow every
 * change of text or font size. The constructor, Reescale and SetText all measure before they
 * place.
 */
#include "UIText.h"

#include "raylibx.h"
#include "UISystem.h"

UIText::UIText(Font font, std::string text, int fontSize, int spacing, Vector2 position,
               PIVOT pivot, bool customDraw, float resizeFactor)
    : UIObject(pivot, customDraw, resizeFactor),
      font(font),
      text(std::move(text)),
      fontSize(fontSize),
      baseFontSize(fontSize),
      spacing(spacing),
      baseSpacing(spacing),
      anchor(position) {
    measure();
    this->position = Place(position, measured.x, measured.y);
    UISystem::Add(*this);
}

void UIText::Draw(Color tint) {
    DrawTextEx(font, text.c_str(), position, static_cast<float>(fontSize),
               static_cast<float>(spacing), tint);
}

void UIText::Move(Vector2 delta) {
    position += delta;
    anchor += UISystem::ToReference(delta);
}

void UIText::Reescale() {
    // The font size is truncated to an int: a base of 20 with factor 1.28 and resizeFactor 1 gives
    // 25.
    fontSize = static_cast<int>(resizeFactor * (baseFontSize * UISystem::ScaleFactor()));
    measure();
    position = Place(UISystem::ToScreen(anchor), measured.x, measured.y);
}

void UIText::SetText(std::string text, bool reescale) {
    this->text = std::move(text);
    measure();
    // Anchor is passed as it is, in reference units, so without reescale the position stays in
    // reference pixels.
    position = Place(anchor, measured.x, measured.y);
    if (reescale) Reescale();
}

void UIText::measure() {
    measured = MeasureTextEx(font, text.c_str(), static_cast<float>(fontSize),
                             static_cast<float>(spacing));
}

/*
 * Builds menu texts in the QTX font and reads back where a text stands and the window's size.
 */
#include "MenuLayout.h"

#include <utility>

#include "level/QTX.h"

Color translucent_black(float alpha) { return Fade(BLACK, alpha); }

UIText menu_text(std::string text, int fontSize, Vector2 position, UIObject::PIVOT pivot, int spacing) {
    return UIText(QTX, std::move(text), fontSize, spacing, position, pivot, false, 1.0f);
}

Rectangle box_of(const UIText& text) {
    return Rectangle{text.position.x, text.position.y, text.measured.x, text.measured.y};
}

// raylib reports whole pixels; the float lets callers scale by reference sizes directly.
float screen_width() { return static_cast<float>(GetScreenWidth()); }
float screen_height() { return static_cast<float>(GetScreenHeight()); }

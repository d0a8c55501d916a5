// What the menu screens share to lay out their elements: every menu image and
// text is built once at start-up, in pixels of the 900 x 600 reference window,
// and reaches other window sizes only through UISystem::Reescale.
#ifndef KALVORA_FRONTEND_MENULAYOUT_H
#define KALVORA_FRONTEND_MENULAYOUT_H

#include <string>

#include "raylib.h"
#include "engine/UIText.h"

// The reference window, in which the elements are laid out.
constexpr float W = 900.0f;
constexpr float H = 600.0f;

// Translucent strips, boxes and the darkening overlay.
Color translucent_black(float alpha);
// The menus' own orange of the ranking values.
constexpr Color VALUE_ORANGE{252, 152, 56, 255};

// A menu text in the pixel font; most have a letter spacing of 1.
UIText menu_text(std::string text, int fontSize, Vector2 position, UIObject::PIVOT pivot, int spacing = 1);
// Where a text stands on screen: its top-left corner and measured size.
Rectangle box_of(const UIText& text);

// The current window size, in float.
float screen_width();
float screen_height();

#endif  // KALVORA_FRONTEND_MENULAYOUT_H

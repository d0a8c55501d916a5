// A row of the settings and key-bindings screens that shows a value between
// two arrows, changed with the next and previous inputs.
#ifndef KALVORA_FRONTEND_CHOICEROW_H
#define KALVORA_FRONTEND_CHOICEROW_H

#include <string>

#include "raylib.h"
#include "engine/UISprite.h"
#include "engine/UIText.h"

// The pictures the settings and key-bindings rows share, loaded once.
struct RowPictures {
    Texture cross;
    Texture leftArrow;
    Texture rightArrow;
};

// The left edge of every row label on both screens, in reference pixels:
// 30 px left of 200, where a window narrower than the reference's shape
// grows the labels into their row's left arrow.
constexpr float ROW_LABEL_X = 170;

struct ChoiceRow {
    UIText label;
    UISprite leftArrow;
    UIText value;
    UISprite rightArrow;

    void Draw(Color labelColor, Color valueColor);
};

// A label with its arrows and value, laid out as the settings and
// key-bindings screens lay them: the arrows and the value at the label's top.
ChoiceRow choice_row(const char* label, float labelY, const RowPictures& pictures, float leftArrowX,
                     const std::string& value, float valueX, float rightArrowX);

#endif  // KALVORA_FRONTEND_CHOICEROW_H

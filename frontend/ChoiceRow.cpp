/*
 * Builds a settings row from the label outward: the label is placed first, and its top edge sets
 * the height of both arrows and the value.
 */
#include "ChoiceRow.h"

#include <utility>

#include "MenuLayout.h"

ChoiceRow choice_row(const char* label, float labelY, const RowPictures& pictures, float leftArrowX,
                     const std::string& value, float valueX, float rightArrowX) {
    UIText text = menu_text(label, 33, {ROW_LABEL_X, labelY}, UIObject::MIDDLE_LEFT);
    // The label's top from box_of is shared by the arrows and the value, so all four parts line up
    // at the label's top whatever its font size.
    const float top = box_of(text).y;
    return ChoiceRow{
        std::move(text),
        UISprite(pictures.leftArrow, {leftArrowX, top}, 1, 1, UIObject::TOP_LEFT, false, 1.0f),
        menu_text(value, 25, {valueX, top}, UIObject::TOP_CENTER),
        UISprite(pictures.rightArrow, {rightArrowX, top}, 1, 1, UIObject::TOP_LEFT, false, 1.0f),
    };
}

void ChoiceRow::Draw(Color labelColor, Color valueColor) {
    label.Draw(labelColor);
    leftArrow.Draw(WHITE);
    value.Draw(valueColor);
    rightArrow.Draw(WHITE);
}

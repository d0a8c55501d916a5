#include "UIObject.h"

#include "UISystem.h"

// This constructor does not call UISystem::Add.
UIObject::UIObject(PIVOT pivot, bool customDraw, float resizeFactor)
    : pivot(pivot), customDraw(customDraw), resizeFactor(resizeFactor) {}

UIObject::UIObject(const UIObject& other)
    : pivot(other.pivot), customDraw(other.customDraw), resizeFactor(other.resizeFactor) {
    // A copy adds itself to UISystem's list.
    UISystem::Add(*this);
}

// Every element takes itself off UISystem's list when it is destroyed.
UIObject::~UIObject() { UISystem::Remove(*this); }

void UIObject::Unload() {}

bool UIObject::IsRendered() { return true; }

void UIObject::removeEffect() {}

Vector2 UIObject::Place(Vector2 anchor, float width, float height) const {
    // The pivot's value gives its column and row. CENTER is 4, so column 1 and row 1 move the
    // anchor left by width/2 and up by height/2. BOTTOM_RIGHT is 8, which moves it by the full
    // width and height.
    int column = pivot % 3;
    int row = pivot / 3;
    Vector2 corner = anchor;
    if (column == 1) corner.x -= width / 2;
    if (column == 2) corner.x -= width;
    if (row == 1) corner.y -= height / 2;
    if (row == 2) corner.y -= height;
    return corner;
}

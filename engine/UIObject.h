// Base of the UI elements: placed in pixels of the reference window and
// anchored by one of nine pivot points. Elements belong to the code that
// builds them; each one is listed in UISystem for exactly as long as it
// exists.
#ifndef KALVORA_ENGINE_UIOBJECT_H
#define KALVORA_ENGINE_UIOBJECT_H

#include "raylib.h"

class UIObject {
public:
    enum PIVOT {
        TOP_LEFT,
        TOP_CENTER,
        TOP_RIGHT,
        MIDDLE_LEFT,
        CENTER,
        MIDDLE_RIGHT,
        BOTTOM_LEFT,
        BOTTOM_CENTER,
        BOTTOM_RIGHT
    };

    // Which point of the element its anchor names.
    PIVOT pivot;
    // UISystem::Draw skips elements that draw themselves.
    bool customDraw;
    // Multiplied into the scaled size or font size.
    float resizeFactor;

    UIObject(PIVOT pivot, bool customDraw, float resizeFactor);

    virtual void Draw(Color tint) = 0;
    // delta in window pixels.
    virtual void Move(Vector2 delta) = 0;
    // Lays the element out for the current window size.
    virtual void Reescale() = 0;
    virtual void Unload();
    bool IsRendered();
    void removeEffect();

    // Top-left corner of a w × h box whose pivot point is anchor.
    Vector2 Place(Vector2 anchor, float width, float height) const;

protected:
    // A copy is an element of its own and is listed too.
    UIObject(const UIObject& other);
    UIObject& operator=(const UIObject&) = default;
    // Not virtual: elements are never deleted through the base. Takes the
    // element off UISystem's list.
    ~UIObject();
};

#endif  // KALVORA_ENGINE_UIOBJECT_H

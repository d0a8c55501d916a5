// The list of every existing UI element and the reference window size.
#ifndef KALVORA_ENGINE_UISYSTEM_H
#define KALVORA_ENGINE_UISYSTEM_H

#include <vector>

#include "raylib.h"
#include "UIObject.h"

class UISystem {
public:
    UISystem() = delete;

    // Not owned; in construction order.
    static std::vector<UIObject*> UIObjects;
    // 0 until init_UI_system.
    static float WINDOW_WIDTH_REF;
    static float WINDOW_HEIGHT_REF;

    static void init_UI_system(float width, float height);
    static void Add(UIObject& element);
    // Takes an element off the list (its destructor calls this).
    static void Remove(UIObject& element);
    static void Draw();
    static void Move(Vector2 delta);
    static void Reescale();
    // Unloads every element; the list itself stays.
    static void RemoveAll();

    // Whether the window has the reference size.
    static bool AtReferenceSize();
    // max(screen height / reference height, screen width / reference width).
    static float ScaleFactor();
    // A point in reference units mapped to window pixels, per axis.
    static Vector2 ToScreen(Vector2 reference);
    // A point or delta in window pixels mapped to reference units, per axis.
    static Vector2 ToReference(Vector2 screen);
};

#endif  // KALVORA_ENGINE_UISYSTEM_H

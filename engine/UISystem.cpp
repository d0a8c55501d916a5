/*
 * Keeps the registry of UI elements and the reference window size, and converts between reference
 * units and window pixels. Elements add themselves on construction. Draw, Move, Reescale and
 * RemoveAll walk the list in insertion order. The conversions divide by the reference size, so
 * init_UI_system has to run before any element is laid out or rescaled.
 */
#include "UISystem.h"

#include <algorithm>

std::vector<UIObject*> UISystem::UIObjects;
float UISystem::WINDOW_WIDTH_REF = 0;
float UISystem::WINDOW_HEIGHT_REF = 0;

void UISystem::init_UI_system(float width, float height) {
    WINDOW_WIDTH_REF = width;
    WINDOW_HEIGHT_REF = height;
}

void UISystem::Add(UIObject& element) { UIObjects.push_back(&element); }

void UISystem::Remove(UIObject& element) {
    // The erase-remove idiom drops every entry with this address, duplicates included; an element
    // that is absent leaves the list unchanged.
    UIObjects.erase(std::remove(UIObjects.begin(), UIObjects.end(), &element), UIObjects.end());
}

void UISystem::Draw() {
    for (UIObject* element : UIObjects) {
        // Elements with customDraw are skipped here and are drawn by their owner with its own
        // tint.
        if (!element->customDraw) element->Draw(WHITE);
    }
}

void UISystem::Move(Vector2 delta) {
    for (UIObject* element : UIObjects) element->Move(delta);
}

void UISystem::Reescale() {
    for (UIObject* element : UIObjects) element->Reescale();
}

void UISystem::RemoveAll() {
    for (UIObject* element : UIObjects) element->Unload();
}

bool UISystem::AtReferenceSize() {
    return static_cast<float>(GetScreenWidth()) == WINDOW_WIDTH_REF &&
           static_cast<float>(GetScreenHeight()) == WINDOW_HEIGHT_REF;
}

float UISystem::ScaleFactor() {
    // Example: a reference of 800x600 at a 1024x600 window gives max(1, 1.28) = 1.28.
    return std::max(GetScreenHeight() / WINDOW_HEIGHT_REF, GetScreenWidth() / WINDOW_WIDTH_REF);
}

Vector2 UISystem::ToScreen(Vector2 reference) {
    return Vector2{GetScreenWidth() * reference.x / WINDOW_WIDTH_REF,
                   GetScreenHeight() * reference.y / WINDOW_HEIGHT_REF};
}

Vector2 UISystem::ToReference(Vector2 screen) {
    return Vector2{screen.x * WINDOW_WIDTH_REF / GetScreenWidth(),
                   screen.y * WINDOW_HEIGHT_REF / GetScreenHeight()};
}

// A textured rectangle outside the entity model: backgrounds, life icons.
#ifndef KALVORA_ENGINE_CANVAS_H
#define KALVORA_ENGINE_CANVAS_H

#include "raylib.h"

class Canvas {
public:
    Rectangle source;
    Rectangle dest;
    Texture texture;

    Canvas(const char* file, Vector2 position, Vector2 size);

    void Draw();
    void Move(Vector2 delta);
    // Releases the texture; copies of this canvas share it, so call it once.
    void Unload();
};

#endif  // KALVORA_ENGINE_CANVAS_H

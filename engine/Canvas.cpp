/*
 * Draws the whole texture stretched into dest, whose top-left corner Move shifts; source spans the
 * image's full pixel size.
 */
#include "Canvas.h"

Canvas::Canvas(const char* file, Vector2 position, Vector2 size)
    : texture(LoadTexture(file)) {
    source = Rectangle{0, 0, static_cast<float>(texture.width),
                       static_cast<float>(texture.height)};
    dest = Rectangle{position.x, position.y, size.x, size.y};
}

// Zero origin and rotation, so dest's x and y are the top-left corner.
void Canvas::Draw() { DrawTexturePro(texture, source, dest, Vector2{0, 0}, 0, WHITE); }

void Canvas::Move(Vector2 delta) {
    dest.x += delta.x;
    dest.y += delta.y;
}

void Canvas::Unload() { UnloadTexture(texture); }

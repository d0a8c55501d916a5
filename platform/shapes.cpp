// Filled rectangles, outlines, thick lines and Fade.
#include <cmath>

#include "core.h"
#include "render.h"

namespace plat {
namespace {

// Pi over 180, in float, for std::cos and std::sin.
constexpr float DEGREES_TO_RADIANS = 3.14159265358979323846f / 180.0f;

// The corners of a rectangle of `size` whose top-left corner sits at
// `-origin` from `pivot`, turned by `degrees` about `pivot`.
void RotatedCorners(Vector2 pivot, Vector2 origin, Vector2 size, float degrees, Vector2 corners[4]) {
    // A standard rotation matrix. With y pointing down on screen, positive degrees turn clockwise.
    const float c = std::cos(degrees * DEGREES_TO_RADIANS);
    const float s = std::sin(degrees * DEGREES_TO_RADIANS);
    // Top-left, top-right, bottom-right and bottom-left, relative to the pivot and before turning.
    const Vector2 local[4] = {{-origin.x, -origin.y},
                              {-origin.x + size.x, -origin.y},
                              {-origin.x + size.x, -origin.y + size.y},
                              {-origin.x, -origin.y + size.y}};
    for (int i = 0; i < 4; ++i) {
        // Example: pivot (10,10), origin (0,0), at 90 degrees (c=0, s=1), the local corner (4,0)
        // lands at (10,14).
        corners[i] = Vector2{pivot.x + local[i].x * c - local[i].y * s, pivot.y + local[i].x * s + local[i].y * c};
    }
}

// Filled rectangles are logged as they are asked for, not as the canvas
// clips them.
void LogRectangle(Rectangle rec, Color color) {
    // The record is built only while the log is on.
    if (DrawLogOn()) LogDraw({testing_control::DrawRecord::RECTANGLE, rec, color, {}, 0.0f, Font{}, 0.0f});
}

}  // namespace
}  // namespace plat

extern "C" {

void DrawRectangleV(Vector2 position, Vector2 size, Color color) {
    plat::LogRectangle(Rectangle{position.x, position.y, size.x, size.y}, color);
    plat::FillRectangle(Rectangle{position.x, position.y, size.x, size.y}, color);
}

void DrawRectanglePro(Rectangle rec, Vector2 origin, float rotation, Color color) {
    // Unrotated, the origin only shifts the rectangle, and FillRectangle does the culling. Only
    // this path is logged, because a DrawRecord holds unrotated bounds.
    if (rotation == 0.0f) {
        plat::LogRectangle(Rectangle{rec.x - origin.x, rec.y - origin.y, rec.width, rec.height}, color);
        plat::FillRectangle(Rectangle{rec.x - origin.x, rec.y - origin.y, rec.width, rec.height}, color);
        return;
    }
    // Matches FillRectangle's culling; with both dimensions negative the quad is still drawn.
    if ((rec.width < 0) != (rec.height < 0)) return;
    Vector2 corners[4];
    plat::RotatedCorners(Vector2{rec.x, rec.y}, origin, Vector2{rec.width, rec.height}, rotation, corners);
    plat::FillQuad(corners, color);
}

void DrawRectangleLinesEx(Rectangle rec, float lineThick, Color color) {
    float t = lineThick;
    // Example: a 10×4 rectangle with thickness 6 gets t=2, so the top and bottom bands meet and
    // the side bands have zero height.
    if (t > rec.width || t > rec.height) {
        if (rec.width > rec.height) {
            t = rec.height / 2;
        } else if (rec.width < rec.height) {
            t = rec.width / 2;
        }
    }
    plat::FillRectangle(Rectangle{rec.x, rec.y, rec.width, t}, color);
    plat::FillRectangle(Rectangle{rec.x, rec.y - t + rec.height, rec.width, t}, color);
    // The side bands span only between the top and bottom bands, so no corner is blended twice.
    plat::FillRectangle(Rectangle{rec.x, rec.y + t, t, rec.height - t * 2}, color);
    plat::FillRectangle(Rectangle{rec.x - t + rec.width, rec.y + t, t, rec.height - t * 2}, color);
}

void DrawLineEx(Vector2 startPos, Vector2 endPos, float thick, Color color) {
    const float dx = endPos.x - startPos.x;
    const float dy = endPos.y - startPos.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // The negated comparisons also reject NaN; a zero length or a non-positive thickness draws
    // nothing.
    if (!(length > 0) || !(thick > 0)) return;
    const float half = thick / 2;
    if (dy == 0) {
        // std::fmin and std::fabs let the line run either way. For example, from x=5 to x=1 the
        // rectangle starts at 1 and is 4 wide.
        plat::FillRectangle(Rectangle{std::fmin(startPos.x, endPos.x), startPos.y - half, std::fabs(dx), thick}, color);
    } else if (dx == 0) {
        plat::FillRectangle(Rectangle{startPos.x - half, std::fmin(startPos.y, endPos.y), thick, std::fabs(dy)}, color);
    } else {
        // The segment's normal, half the thickness long.
        const Vector2 n{-dy * half / length, dx * half / length};
        // Example: from (0,0) to (3,4) with thickness 2, length 5 and n=(-0.8,0.6), giving corners
        // (0.8,-0.6), (-0.8,0.6), (2.2,4.6) and (3.8,3.4).
        const Vector2 corners[4] = {{startPos.x - n.x, startPos.y - n.y},
                                    {startPos.x + n.x, startPos.y + n.y},
                                    {endPos.x + n.x, endPos.y + n.y},
                                    {endPos.x - n.x, endPos.y - n.y}};
        plat::FillQuad(corners, color);
    }
}

Color Fade(Color color, float alpha) {
    if (alpha < 0.0f) alpha = 0.0f;
    if (alpha > 1.0f) alpha = 1.0f;
    // NaN passes both clamps, so it needs its own check.
    if (std::isnan(alpha)) alpha = 0.0f;
    // The cast truncates, so alpha 0.5 gives 127.
    color.a = static_cast<unsigned char>(255.0f * alpha);
    return color;
}

}  // extern "C"

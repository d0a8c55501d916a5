// The frame just presented, read back for tests that look at what a player
// would see: its pixels inside an area, and how many of them have a colour.
// Call these between a frame's EndDrawing and the next frame's first draw,
// such as from the frame hook.
#ifndef KALVORA_TESTS_PLATFORM_PRESENTED_FRAME_H
#define KALVORA_TESTS_PLATFORM_PRESENTED_FRAME_H

#include <algorithm>

#include "raylib.h"
#include "platform/testing.h"

namespace presented_frame {

// Calls `visit` with each pixel of the area, row by row; the part of the
// area outside the frame is left out.
template <typename Visit>
void for_each_pixel(Rectangle area, Visit visit) {
    Image frame = testing_control::GetLastFrame();
    const Color* pixels = static_cast<const Color*>(frame.data);
    const int top = std::max(0, static_cast<int>(area.y));
    const int bottom = std::min(frame.height, static_cast<int>(area.y + area.height));
    const int left = std::max(0, static_cast<int>(area.x));
    const int right = std::min(frame.width, static_cast<int>(area.x + area.width));
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) visit(pixels[y * frame.width + x]);
    }
    UnloadImage(frame);
}

// Pixels of the area of exactly this colour (alpha aside: the frame is
// opaque).
inline int count_color(Rectangle area, Color color) {
    int count = 0;
    for_each_pixel(area, [&count, color](Color p) {
        if (p.r == color.r && p.g == color.g && p.b == color.b) ++count;
    });
    return count;
}

}  // namespace presented_frame

#endif  // KALVORA_TESTS_PLATFORM_PRESENTED_FRAME_H

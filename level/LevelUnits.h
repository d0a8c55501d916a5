// The sizes a level is built in. Nearly every size, speed and position of the
// prefabs and the layouts is a multiple of these, so a level keeps its
// proportions at any window size.
#ifndef KALVORA_LEVEL_LEVELUNITS_H
#define KALVORA_LEVEL_LEVELUNITS_H

#include <array>

#include "raylib.h"

struct LevelUnits {
    // The area the level is laid out in: the configured window size, or the
    // real screen in fullscreen.
    float levelWidth = 0;
    float levelHeight = 0;
    // The scale every image of the level is drawn at.
    Vector2 bgScale{0, 0};
    // The on-screen size of the large grass block: the unit of level geometry.
    Vector2 blockSize{0, 0};
    // Width of the character and stalactite colliders.
    float charColliderWidth = 0;
    // Widths of "Level Floor 0" to "Level Floor 4"; the first is the side
    // floor of every mountain floor.
    std::array<float, 5> floorWidths{};
    // On-screen heights of the two fruit pictures, to stand fruit on platforms.
    float eggplantHeight = 0;
    float lettuceHeight = 0;
    // On-screen frames of the player, the walker and the large walker, to
    // size their colliders and stand them on their floors.
    Vector2 playerViewSize{0, 0};
    Vector2 walkerViewSize{0, 0};
    Vector2 largeWalkerViewSize{0, 0};

    float sideFloorWidth() const { return floorWidths[0]; }
    // x of the left edge of block column c.
    float column(int c) const { return c * blockSize.x; }
    // y of a height given in block heights above the bottom of the level area.
    float FromBottom(float blockHeights) const { return levelHeight - blockHeights * blockSize.y; }
};

// The pixel size of a picture, which is released again at once.
Vector2 picture_size(const char* file);

// The level area and image scale of `level` (its units up to bgScale):
// levels up to 1 take the scale from the first mountain picture, higher
// levels from the arena picture, or from the shipped picture's size when the
// file failed to load.
LevelUnits level_area(int level);

// The on-screen size of the large grass block as measured from its sprite,
// or as the shipped picture gives it at `bgScale` when the file failed to load.
Vector2 block_size(Vector2 measured, Vector2 bgScale);

#endif  // KALVORA_LEVEL_LEVELUNITS_H

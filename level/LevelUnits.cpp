#include "LevelUnits.h"

#include "storage/DisplayMode.h"
#include "storage/SettingsStore.h"

namespace {

// The shipped pictures' pixel sizes stand in for a picture that failed to
// load (its warning names the file): the level keeps its proportions, and its
// climbs and exit scroll, which move by block heights, still end.
constexpr Vector2 SHIPPED_MOUNTAIN_SIZE{384, 883};
constexpr Vector2 SHIPPED_ARENA_SIZE{384, 269};
constexpr Vector2 SHIPPED_GRASS_BLOCK_SIZE{12, 8};

Vector2 measured_or(Vector2 measured, Vector2 shipped) {
    return measured.x > 0 && measured.y > 0 ? measured : shipped;
}

}  // namespace

Vector2 picture_size(const char* file) {
    Texture texture = LoadTexture(file);
    const Vector2 size{static_cast<float>(texture.width), static_cast<float>(texture.height)};
    UnloadTexture(texture);
    return size;
}

LevelUnits level_area(int level) {
    LevelUnits units;
    if (DISPLAY_MODE_OPTION == FULLSCREEN) {
        units.levelWidth = static_cast<float>(GetScreenWidth());
        units.levelHeight = static_cast<float>(GetScreenHeight());
    } else {
        units.levelWidth = static_cast<float>(*WINDOW_WIDTH);
        units.levelHeight = static_cast<float>(*WINDOW_HEIGHT);
    }
    const float w = units.levelWidth;
    if (level <= 1) {
        const Vector2 mountain = measured_or(picture_size("Assets/Sprites/00_Mountain.png"), SHIPPED_MOUNTAIN_SIZE);
        units.bgScale = Vector2{w / mountain.x, 2.3f * w / mountain.y};
    } else {
        const Vector2 arena = measured_or(picture_size("Assets/Sprites/02_Skirmo.png"), SHIPPED_ARENA_SIZE);
        units.bgScale = Vector2{w / arena.x, 0.7f * w / arena.y};
    }
    return units;
}

Vector2 block_size(Vector2 measured, Vector2 bgScale) {
    const Vector2 shipped{SHIPPED_GRASS_BLOCK_SIZE.x * bgScale.x, SHIPPED_GRASS_BLOCK_SIZE.y * bgScale.y};
    return measured_or(measured, shipped);
}

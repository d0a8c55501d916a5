#include "LevelUnits.h"

#include "DisplayMode.h"
#include "SettingsStore.h"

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
        const Vector2 mountain = picture_size("Assets/Sprites/00_Mountain.png");
        units.bgScale = Vector2{w / mountain.x, 2.3f * w / mountain.y};
    } else {
        const Vector2 arena = picture_size("Assets/Sprites/02_Skirmo.png");
        units.bgScale = Vector2{w / arena.x, 0.7f * w / arena.y};
    }
    return units;
}

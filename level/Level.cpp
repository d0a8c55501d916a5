/*
 * Builds everything a level loads in its constructor and releases it all in TearDown. Members are
 * initialised in declaration order, so units exists before the backgrounds, life icons and prefab
 * catalogue that are sized from it. LayOut then hands the level to the layout its number selects.
 * The destructor repeats TearDown, which its own flag turns into a no-op after the first run.
 */
#include "Level.h"

#include "Layouts.h"

namespace {

std::vector<Canvas> load_backgrounds(const LevelUnits& units) {
    const float w = units.levelWidth;
    const float h = units.levelHeight;
    // A mountain is 2.3 level widths tall with its foot at the bottom of the
    // level area; the camera climbs move it down.
    const Vector2 mountainAt{0, h - 2.3f * w};
    const Vector2 mountainSize{w, 2.3f * w};
    std::vector<Canvas> backgrounds;
    // Pushed in level order, so backgrounds[level] picks the level's picture.
    backgrounds.emplace_back("Assets/Sprites/00_Mountain.png", mountainAt, mountainSize);
    backgrounds.emplace_back("Assets/Sprites/01_Mountain.png", mountainAt, mountainSize);
    backgrounds.emplace_back("Assets/Sprites/02_Skirmo.png", Vector2{0, h - w}, Vector2{w, h});
    return backgrounds;
}

// Three per player, counted from the real window's right edge.
std::vector<Canvas> load_life_icons(const LevelUnits& units) {
    const Vector2 scale = units.bgScale;
    // The real window width is used here, not the level width, which may be the configured size.
    const float right = static_cast<float>(GetScreenWidth());
    std::vector<Canvas> icons;
    const char* const files[] = {"Assets/Sprites/Kito/Life.png", "Assets/Sprites/Reva/Life.png"};
    const float rows[] = {16 * scale.y, 25 * scale.y};
    for (int player = 0; player < 2; ++player) {
        // From the right edge at 150, 120 and 90 pixels, so each player's icons run left to right.
        for (float fromRight : {150.0f, 120.0f, 90.0f}) {
            icons.emplace_back(files[player], Vector2{right - fromRight, rows[player]},
                               Vector2{8 * scale.x, 8 * scale.y});
        }
    }
    return icons;
}

// No key closes the window during a level: ESC pauses it.
LevelUnits level_start(int level) {
    // Runs as a side effect of initialising units, before anything else the level loads.
    SetExitKey(0);
    return level_area(level);
}

}  // namespace

Level::Level(int playerCount, int level, int modifier)
    : playerCount(playerCount),
      level(level),
      modifier(modifier),
      units(level_start(level)),
      levelMusic("Assets/Sounds/03-Play-BGM.mp3", true),
      bonusMusic("Assets/Sounds/01-Main-Title.mp3", true),
      altMusic("Assets/Sounds/Orvanto - The Only Thing They Fear Is You.mp3", true),
      pauseSound("Assets/Sounds/08-Pause.wav"),
      flySound("Assets/Sounds/17-Fly.wav"),
      backgrounds(load_backgrounds(units)),
      lifeIcons(load_life_icons(units)),
      prefabs(units, level) {}

Level::~Level() { TearDown(); }

void Level::LayOut() {
    // Both mountains share the frame the Mountain constructor lays; the Mountain is local, so only
    // what it placed or stored in the Level outlives LayOut.
    if (level <= 1) {
        Mountain mountain(*this);
        if (level == 0) {
            lay_out_first_mountain(mountain);
        } else {
            lay_out_second_mountain(mountain);
        }
    } else {
        lay_out_arena(*this);
    }
}

void Level::TearDown() {
    // TearDown is guarded, so the destructor after Game's explicit call releases nothing twice.
    if (tornDown) return;
    tornDown = true;
    prefabs.Release();
    GameSystem::DestroyAll();
    GameSystem::ReleaseRecords();
    for (MusicSource* music : {&levelMusic, &bonusMusic, &altMusic}) music->Unload();
    pauseSound.Unload();
    flySound.Unload();
    for (Canvas& canvas : backgrounds) canvas.Unload();
    for (Canvas& canvas : lifeIcons) canvas.Unload();
}

// One level while it lives: its units, music, sounds, backgrounds, life
// icons, prefab catalogue, and what the layout leaves for the play loop.
// Built in place and never moved, so the prefabs and the row counters that
// behaviours point at stay where they are until the level ends.
#ifndef KALVORA_LEVEL_LEVEL_H
#define KALVORA_LEVEL_LEVEL_H

#include <array>
#include <vector>

#include "LevelUnits.h"
#include "PrefabCatalogue.h"
#include "engine/Vantel.h"

class Level {
public:
    // Highest floor a row counter can belong to.
    static constexpr int FLOOR_COUNT = 9;

    // The set-up and the prefab catalogue. `level` must be 0, 1 or 2.
    Level(int playerCount, int level, int modifier);
    // Tears the level down if nothing did yet.
    ~Level();
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    // Places the level's objects into the scene.
    void LayOut();
    // Empties the scene, forgets the clones' records and releases every
    // texture, sound and music stream the level loaded, each once. Runs
    // once; later calls do nothing.
    void TearDown();

    const int playerCount;
    const int level;
    const int modifier;
    LevelUnits units;
    int scoreP1 = 0;
    int scoreP2 = 0;
    MusicSource levelMusic;
    MusicSource bonusMusic;
    MusicSource altMusic;
    SoundSource pauseSound;
    SoundSource flySound;
    // Indexed by level.
    std::vector<Canvas> backgrounds;
    // Player 1's three, then player 2's three, left to right.
    std::vector<Canvas> lifeIcons;
    PrefabCatalogue prefabs;
    std::vector<GameObject*> walkers;
    std::vector<GameObject*> largeWalkers;
    // Players 1 to 4; null for a player not placed.
    std::array<GameObject*, 4> playerObjects{};
    // The first platform of the bonus area; its height sets the scroll into it.
    GameObject* bonusReference = nullptr;
    // The intact blocks of a floor's block row, indexed by floor number;
    // walkers, blocks and icicles of that floor point here.
    std::array<int, FLOOR_COUNT + 1> rowCounters{};

private:
    bool tornDown = false;
};

#endif  // KALVORA_LEVEL_LEVEL_H

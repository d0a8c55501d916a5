// The frame both mountains share, and the placing rules their layouts use:
// floor heights, side floors, bonus-area walls, players, the goal bird,
// block bands, walkers and birds.
#ifndef KALVORA_LEVEL_MOUNTAIN_H
#define KALVORA_LEVEL_MOUNTAIN_H

#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/Vantel.h"

class Level;
struct LevelUnits;

// One row of a block band: what stands at each column, on top and in the
// lower row, and the counter its top-row blocks are linked to.
struct BandRow {
    int floor;
    std::map<int, GameObject*> top;
    std::map<int, GameObject*> lower;
    // The lower row starts this many columns right of the top row (0 or -1).
    int lowerShift = 0;
    int* counter = nullptr;
};

// `prefab` at every column of a list such as "4 5 9-11".
void put_pieces(std::map<int, GameObject*>& row, GameObject* prefab, const std::string& list);

// A platform or cloud of the bonus area. A cloud has no column (-1): it
// enters from beyond the right edge of the real window. Floor 0 marks a piece
// that is given no floor.
struct BonusPiece {
    int floor;
    float y;
    GameObject* prefab;
    int column;
};

// A walking enemy's floor and, above floor 1, the row it watches.
struct WalkerPost {
    int floor;
    int blocksTotal;
};

// Floors stand this many block heights apart: one climb, and what a jump
// must clear.
constexpr int FLOOR_SPACING_BLOCKS = 6;

class Mountain {
public:
    // Lays out the shared frame.
    explicit Mountain(Level& level);

    Level& level;
    const LevelUnits& units;
    // Top of floor i + 1, and the heights of the bonus-area walls.
    std::vector<float> floorY;
    std::vector<float> wallY;
    std::vector<Transform2D*> playerTransforms;
    // Draws the flying-enemy rolls; seeded once per level.
    std::mt19937 layoutRandom;
    std::uniform_real_distribution<double> roll{0.0, 1.0};

    // y of a floor's top surface, floors counted from 1.
    float top(int floor) const { return floorY[floor - 1]; }
    // Whole passes over a band: for each column from firstColumn on, each
    // row's top piece and lower piece in row order.
    void LayBand(int firstColumn, int count, const std::vector<BandRow>& rows);
    // A floor piece, block, sliding block, hole or cloud; floor 0 is written
    // nowhere.
    GameObject* piece(GameObject& prefab, Vector2 at, int floor, int* counter = nullptr);
    GameObject* cloud(GameObject& prefab, float y, int floor);
    // The first piece placed, the first platform of floor 10, becomes the
    // level's bonusReference.
    void LayBonusArea(const std::vector<BonusPiece>& pieces);
    void SetGoalFloor(int floor);
    // Four fruit on the bonus platforms: two on floor 10, one on floor 12
    // (height floor12) and one on floor 15 (height floor15).
    void placeFruit(GameObject& prefab, float fruitHeight, float floor10, float floor12,
                     float floor15);
    // The walker of floor 1, then one per post, each linked to its floor's
    // row counter.
    void PlaceWalkers(const std::vector<WalkerPost>& posts);
    void PlaceFlyingEnemies();
    void PlaceLargeWalker(int floor, float x);
    // The four players, nulls included.
    std::vector<GameObject*> players() const;

private:
    void layFrame();
    void laySideFloors();
    void layWalls();
};

#endif  // KALVORA_LEVEL_MOUNTAIN_H

// The first mountain: grass, dirt and ice bands of breakable blocks, whose
// linked rows feed their walkers' counters, and a bonus area up to floor 22.
#include "Layouts.h"
#include "Level.h"
#include "Placement.h"
#include "storage/SettingsStore.h"

namespace {

// Builds the rows of one floor for LayBand. The top pieces go into row.top, and both the large and
// the thin lists go into the same row.lower map. Because put_pieces assigns by column, a column
// named in both lower lists ends up with the thin piece. lowerShift starts at 0, and a null
// counter leaves the top blocks without a row counter.
BandRow band_row(int floor, GameObject* top, const std::string& topColumns, GameObject* large,
                 const std::string& largeColumns, GameObject* thin, const std::string& thinColumns,
                 int* counter = nullptr) {
    BandRow row{floor, {}, {}, 0, counter};
    put_pieces(row.top, top, topColumns);
    put_pieces(row.lower, large, largeColumns);
    put_pieces(row.lower, thin, thinColumns);
    return row;
}

// Each counter is set to its row's number of top blocks before the band is laid: "5-26" gives 22
// and "6-25" gives 20. PlaceWalkers later passes the same numbers as blocksTotal for floors 3, 5
// and 7. Floors without a counter pointer keep their counters at zero.
void lay_blocks(Mountain& m) {
    PrefabCatalogue& p = m.level.prefabs;
    auto& counters = m.level.rowCounters;
    // LayBand(4, 24) visits columns 4 to 27, the same span as the grass top list "4-27".
    m.LayBand(4, 24, {band_row(2, p.grassBlock, "4-27", p.grassBlock, "4 5 9 10 16-24",
                                p.thinGrassBlock, "6 8 11 15 25")});

    counters[3] = 22;
    counters[5] = 22;
    m.LayBand(5, 22,
               {band_row(3, p.dirtBlock, "5-26", p.dirtBlock, "5-10 14-16 24-26", p.thinDirtBlock,
                         "11 13 17 23", &counters[3]),
                band_row(4, p.dirtBlock, "5-26", p.dirtBlock, "5 9-11 15-17 21-23", p.thinDirtBlock,
                         "6 8 12 14 18 20 24"),
                band_row(5, p.dirtBlock, "5-26", p.dirtBlock, "5-16 20 24-26", p.thinDirtBlock,
                         "17 19 21 23", &counters[5])});

    counters[7] = 20;
    m.LayBand(6, 20,
               {band_row(6, p.iceBlock, "6-25", p.iceBlock, "6 9-14 22-25", p.thinIceBlock,
                         "7 8 15 21"),
                band_row(7, p.iceBlock, "6-25", p.iceBlock, "6-10 16-18 22-24", p.thinIceBlock,
                         "11 15 19 21 25", &counters[7]),
                band_row(8, p.iceBlock, "6-25", p.iceBlock, "9 10 14-16 20 21", p.thinIceBlock,
                         "8 11 13 17 19 22")});
}

// Each entry is floor, y, prefab and column; column -1 places a cloud beyond the right edge
// instead. The first entry becomes level.bonusReference. The two floor-0 walls stand at wallY[6]
// and get no floor number.
void LayBonusArea(Mountain& m) {
    PrefabCatalogue& p = m.level.prefabs;
    const LevelUnits& u = m.units;
    // levelFloors indexed 1 to 4 here; index 0 is the side floor the frame already uses.
    GameObject* const* floors = p.levelFloors.data();
    m.LayBonusArea({
        {10, u.FromBottom(55), p.bonus0, 6},
        {10, u.FromBottom(55), p.bonus1, 13},
        {10, u.FromBottom(55), p.bonus0, 22},
        {11, u.FromBottom(60), floors[2], 10},
        {12, u.FromBottom(65), floors[2], 18},
        {13, u.FromBottom(66), floors[4], 5},
        {14, u.FromBottom(70), floors[3], 21},
        {15, u.FromBottom(71), floors[1], 12},
        {16, u.FromBottom(76), p.cloud, -1},
        {17, u.FromBottom(81), floors[2], 16},
        {18, u.FromBottom(82), floors[3], 8},
        {19, u.FromBottom(85), floors[3], 19},
        {20, u.FromBottom(87), floors[3], 12},
        {21, u.FromBottom(90), floors[2], 14},
        {0, m.wallY[6], p.levelWalls[2], 6},
        {0, m.wallY[6], p.levelWalls[2], 23},
        {22, u.FromBottom(95), floors[4], 6},
        {22, u.FromBottom(95), floors[1], 20},
    });
}

}  // namespace

// Blocks come first, then two floor-9 pieces at columns 9 and 17, then the bonus area. Goal floor
// 22 is the top bonus floor. The fruit heights 55, 65 and 71 are the floor 10, 12 and 15 platform
// heights from the bonus list, and each walker post matches a counter set in lay_blocks.
void lay_out_first_mountain(Mountain& m) {
    Level& level = m.level;
    const LevelUnits& units = level.units;
    lay_blocks(m);
    for (int c : {9, 17}) m.piece(*level.prefabs.levelFloors[1], Vector2{units.column(c), m.top(9)}, 9);
    LayBonusArea(m);
    m.SetGoalFloor(22);
    m.placeFruit(*level.prefabs.eggplantPrefab, units.eggplantHeight, units.FromBottom(55),
                  units.FromBottom(65), units.FromBottom(71));
    m.PlaceWalkers({{3, 22}, {5, 22}, {7, 20}});
    m.PlaceFlyingEnemies();
    // The configured window width, not the real screen width, is used for the right edge here.
    const float configuredWidth = static_cast<float>(*WINDOW_WIDTH);
    m.PlaceLargeWalker(2, configuredWidth);
    // One walker frame and one block past the left edge, fully out of view.
    m.PlaceLargeWalker(4, -(units.largeWalkerViewSize.x + units.blockSize.x));
    m.PlaceLargeWalker(6, configuredWidth / 2);
}

// The second mountain: rows of open holes, a floor made only of holes, a
// floor of sliding ice, clouds as stepping stones and walls narrowing the
// way. No block is linked to a counter; only the walkers watch them.
#include "Layouts.h"
#include "Level.h"
#include "Placement.h"
#include "storage/SettingsStore.h"

namespace {

// Stands one wall flush against each side edge of the window at height y: the first at x 0, the
// second at the window's width less widthInBlocks block widths, so widthInBlocks must be the
// prefab's width in blocks. With a 1280-pixel window and 40-pixel blocks, a width of 4 puts the
// right wall at x 1120.
void edge_walls(Mountain& m, GameObject& wall, float widthInBlocks, float y) {
    place(wall, Vector2{0, y});
    place(wall, Vector2{GetScreenWidth() - widthInBlocks * m.units.blockSize.x, y});
}

void lay_floors_2_to_5(Mountain& m) {
    PrefabCatalogue& p = m.level.prefabs;
    const float bh = m.units.blockSize.y;
    m.cloud(*p.cloud, m.top(2), 2);
    edge_walls(m, *p.wall4x5, 4, m.top(3) + bh);
    // Column 11 is left out of the grass holes; lay_floors_6_to_9 stands a one-block wall there on
    // this row.
    for (int c : columns("4-10 12-27")) place(*p.grassHole, Vector2{m.units.column(c), m.top(2)});

    auto& counters = m.level.rowCounters;
    counters[3] = 14;
    counters[4] = 20;
    BandRow floor3{3, {}, {}, 0, nullptr};
    // Level floor 3 is three blocks wide, so its pieces at 10 and 15 cover columns 10-12 and
    // 15-17; with the dirt and the two holes the top of floor 3 runs unbroken from column 5 to 26.
    put_pieces(floor3.top, p.dirtBlock, "5-9 18-26");
    put_pieces(floor3.top, p.levelFloors[3], "10 15");
    put_pieces(floor3.top, p.dirtHole, "13 14");
    put_pieces(floor3.lower, p.dirtBlock, "8-11 16 20-22");
    put_pieces(floor3.lower, p.thinDirtBlock, "5 7 17 19 23");
    BandRow floor4{4, {}, {}, 0, nullptr};
    // Columns 11 and 16 stay open on this top; the one-block walls of lay_floors_6_to_9 stand
    // there.
    put_pieces(floor4.top, p.dirtBlock, "5-10 12-15 17-26");
    put_pieces(floor4.lower, p.dirtBlock, "5-8 13 14 20-22");
    put_pieces(floor4.lower, p.thinDirtBlock, "10 15 19 23");
    m.LayBand(5, 22, {floor3, floor4});

    m.cloud(*p.cloud, m.top(5), 5);
}

void lay_floors_6_to_9(Mountain& m) {
    PrefabCatalogue& p = m.level.prefabs;
    const float bh = m.units.blockSize.y;
    edge_walls(m, *p.wall5x5, 5, m.top(6) + bh);
    auto& counters = m.level.rowCounters;
    counters[6] = 20;
    counters[8] = 10;
    // The lower rows of floors 6 and 8 start one column left of their tops.
    BandRow floor6{6, {}, {}, -1, nullptr};
    put_pieces(floor6.top, p.iceBlock, "6-25");
    put_pieces(floor6.lower, p.iceBlock, "5 15-21");
    put_pieces(floor6.lower, p.thinIceBlock, "6 14 22");
    BandRow floor7{7, {}, {}, 0, nullptr};
    put_pieces(floor7.top, p.iceHole, "6-25");
    BandRow floor8{8, {}, {}, -1, nullptr};
    // The sliding blocks and sliding holes alternate in runs and together fill columns 6 to 25,
    // the span of floors 6 and 7, each column exactly once.
    put_pieces(floor8.top, p.iceSlidingBlock, "8-11 16-19 24 25");
    put_pieces(floor8.top, p.iceSlidingHole, "6 7 12-15 20-23");
    put_pieces(floor8.lower, p.iceBlock, "8 9 15-18");
    put_pieces(floor8.lower, p.thinIceBlock, "7 10");
    m.LayBand(6, 20, {floor6, floor7, floor8});

    m.cloud(*p.cloud, m.top(7), 7);
    edge_walls(m, *p.wall6x5, 6, m.top(8) + bh);
    place(*p.wall1x6, Vector2{m.units.column(11), m.top(2)});
    for (int c : {11, 16}) place(*p.wall1x6, Vector2{m.units.column(c), m.top(4)});
    // Level floor 1 is six blocks wide, so the pieces at 9 and 17 cover columns 9-14 and 17-22 of
    // floor 9.
    for (int c : {9, 17}) m.piece(*p.levelFloors[1], Vector2{m.units.column(c), m.top(9)}, 9);
}

void LayBonusArea(Mountain& m) {
    PrefabCatalogue& p = m.level.prefabs;
    const LevelUnits& u = m.units;
    GameObject* const* floors = p.levelFloors.data();
    // Each entry gives a row, a height from the bottom, a prefab and a column; the clouds take -1
    // as their column, and the two level walls take row 0 and m.wallY[6] as their height.
    m.LayBonusArea({
        {10, u.FromBottom(55), floors[2], 6},
        {10, u.FromBottom(55), floors[1], 13},
        {10, u.FromBottom(55), floors[2], 22},
        {11, u.FromBottom(60), p.cloud, -1},
        {12, u.FromBottom(65), floors[2], 18},
        {13, u.FromBottom(66), floors[4], 5},
        {14, u.FromBottom(70), floors[3], 21},
        {15, u.FromBottom(71), floors[1], 12},
        {16, u.FromBottom(76), p.smallCloud, -1},
        {17, u.FromBottom(79), p.smallCloud, -1},
        {18, u.FromBottom(85), floors[3], 10},
        {18, u.FromBottom(85), floors[2], 17},
        {19, u.FromBottom(90), floors[2], 14},
        {0, m.wallY[6], p.levelWalls[2], 6},
        {0, m.wallY[6], p.levelWalls[2], 23},
        {20, u.FromBottom(95), floors[4], 6},
        {20, u.FromBottom(95), floors[1], 20},
    });
}

}  // namespace

void lay_out_second_mountain(Mountain& m) {
    Level& level = m.level;
    const LevelUnits& units = level.units;
    lay_floors_2_to_5(m);
    lay_floors_6_to_9(m);
    LayBonusArea(m);
    m.SetGoalFloor(20);
    m.placeFruit(*level.prefabs.lettucePrefab, units.lettuceHeight, units.FromBottom(55),
                  units.FromBottom(65), units.FromBottom(71));
    // A walker's total counts the row's holes too: the share of holes is
    // what its throw roll sees.
    m.PlaceWalkers({{3, 16}, {4, 20}, {6, 20}, {8, 20}});
    m.PlaceFlyingEnemies();
    // Each large walker starts just outside the window: the first at the right edge's x, the
    // second a full view width plus one block to the left of x 0.
    m.PlaceLargeWalker(4, static_cast<float>(*WINDOW_WIDTH));
    m.PlaceLargeWalker(6, -(units.largeWalkerViewSize.x + units.blockSize.x));
}

// The two mountains and the arena as laid out in a 900 × 600 window from the
// committed assets: what is placed, where, and with which configuration.
#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LevelTestSupport.h"
#include "actors/Block.h"
#include "actors/Cloud.h"
#include "actors/Fliss.h"
#include "actors/Morsk.h"
#include "actors/Osgar.h"
#include "actors/Player.h"
#include "actors/RedCondor.h"
#include "level/Placement.h"
#include "platform/testing.h"
#include "storage/settings.h"

using leveltest::LevelTest;

namespace {

// A seed for which the layout's three bird rolls place exactly the birds wanted.
std::uint32_t SeedPlacing(std::array<bool, 3> birds) {
    // Each candidate seed gets a fresh generator and distribution, so the three rolls are that
    // seed's first three draws in [0, 1). A bird counts as placed when its roll is above 0.7. The
    // first seed, counting up from 0, whose rolls agree with all three wanted flags is returned.
    // The loop has no bound and ends only when such a seed turns up.
    for (std::uint32_t seed = 0;; ++seed) {
        std::mt19937 generator(seed);
        std::uniform_real_distribution<double> roll(0.0, 1.0);
        bool matches = true;
        // Once one roll disagrees, && skips the remaining draws; the seed is rejected anyway, so
        // the skipped draws change nothing.
        for (bool placed : birds) matches = matches && ((roll(generator) > 0.7) == placed);
        if (matches) return seed;
    }
}

std::vector<GameObject*> Birds() {
    std::vector<GameObject*> birds;
    // Only Enemy-tagged objects whose name starts with "Fliss" count. rfind at position 0 is a
    // prefix test, so the bare name and numbered clones such as "Fliss (2)" both match.
    for (auto& entry : GameSystem::GameObjects["Enemy"]) {
        if (entry.first.rfind("Fliss", 0) == 0) birds.push_back(entry.second);
    }
    return birds;
}

Vector2 PositionOf(GameObject& object) { return object.getComponent<Transform2D>().position; }

// The clone of prefab standing exactly at position, or null.
GameObject* CloneAt(GameObject* prefab, Vector2 position) {
    // Scans every tag's objects and returns the first clone of the prefab whose position compares
    // exactly equal. An expected position must therefore come out of the same float arithmetic the
    // layout uses, or the clone reads as missing.
    for (auto& tagEntry : GameSystem::GameObjects) {
        for (auto& entry : tagEntry.second) {
            GameObject* clone = entry.second;
            if (clone->prefab == prefab && PositionOf(*clone) == position) return clone;
        }
    }
    return nullptr;
}

// The floor number a layout wrote into a clone, or -1 for none.
int FloorOf(GameObject& clone) {
    // Only the first script that is one of the four floor-numbered behaviours decides. A clone
    // whose scripts are all of other kinds, or that has none, gives -1, which the tables use for
    // pieces with nothing written.
    for (auto& entry : clone.scripts) {
        Script* s = entry.second;
        if (auto* b = dynamic_cast<BlockBehavior*>(s)) return b->floorNumber;
        if (auto* b = dynamic_cast<SlidingBlockBehavior*>(s)) return b->floorNumber;
        if (auto* b = dynamic_cast<FloorBehavior*>(s)) return b->floorNumber;
        if (auto* b = dynamic_cast<CloudBehavior*>(s)) return b->floorNumber;
    }
    return -1;
}

// Positions of the scene's clones named `name`, in the order of their clone
// numbers (the bare name first), which is the order they were placed in.
std::vector<Vector2> PlacingOrder(const std::string& name) {
    // The map orders positions by clone number: the bare name goes in as 0 and "name (N)" as N. N
    // is read by stoi from the text after "name (", which stops at the closing bracket, so "Dirt
    // Block (12)" leaves "12)" and the key 12. A longer name such as "Level Floor 0 Ice" passes
    // neither test for "Level Floor 0" and stays out.
    std::map<int, Vector2> byNumber;
    for (auto& tagEntry : GameSystem::GameObjects) {
        for (auto& entry : tagEntry.second) {
            const std::string& n = entry.first;
            if (n == name) byNumber[0] = PositionOf(*entry.second);
            if (n.rfind(name + " (", 0) == 0) {
                byNumber[std::stoi(n.substr(name.size() + 2))] = PositionOf(*entry.second);
            }
        }
    }
    std::vector<Vector2> positions;
    for (const auto& entry : byNumber) positions.push_back(entry.second);
    return positions;
}

int Count(const std::string& tag) {
    // Looks the tag up with find, so a tag with no objects reads as 0.
    auto found = GameSystem::GameObjects.find(tag);
    return found == GameSystem::GameObjects.end() ? 0 : static_cast<int>(found->second.size());
}

}  // namespace

class LayoutTest : public LevelTest {
protected:
    // Floor tops sit 8 scaled background pixels times (2 + 6 × (floor − 1)) above the bottom of a
    // 600-high area: floor 1 at 600 − 16·bgScale.y, floor 2 at 600 − 64·bgScale.y, floor 4 at 600
    // − 160·bgScale.y. Because 600 is fixed, these helpers fit only the fixture's 900 × 600
    // window.
    float FloorTop(int floor) const {
        return 600 - 8 * level->units.bgScale.y * (2 + 6 * (floor - 1));
    }
    // A height counted in whole blocks up from the bottom; FromBottom(1) is one block up, the top
    // of the arena's base floor where its players stand.
    float FromBottom(float blockHeights) const {
        return 600 - blockHeights * level->units.blockSize.y;
    }
    // Left edge of block column c, counting from 0 at the level's left edge.
    float Column(int c) const { return c * level->units.blockSize.x; }

    struct Spot {
        GameObject* prefab;
        Vector2 position;
        // The floor number FloorOf must find in the clone; -1 means none of the floor-numbered
        // behaviours is expected on it.
        int floor;  // -1: nothing written
    };
    void ExpectPlaced(const std::vector<Spot>& spots) {
        for (const Spot& spot : spots) {
            // The trace labels each spot, so a failure names its prefab and position. ASSERT_NE
            // returns from ExpectPlaced alone: a missing clone skips the spots after it, but the
            // test body goes on.
            SCOPED_TRACE(spot.prefab->name + " at " + std::to_string(spot.position.x) + ", " +
                         std::to_string(spot.position.y));
            GameObject* clone = CloneAt(spot.prefab, spot.position);
            ASSERT_NE(clone, nullptr);
            EXPECT_EQ(FloorOf(*clone), spot.floor);
        }
    }
};

TEST_F(LayoutTest, ObjectCountsByTag) {
    struct Case {
        int level, players;
        bool advanced;
        std::array<bool, 3> birds;
        int total, floor, wall, hole, sliding, cloud, enemy, fliss;
    };
    // Each row gives the level, player count, advanced setting and wanted bird rolls, then the
    // total and per-tag counts. Enemies are walkers plus large walkers plus birds. Level 0 has 4 +
    // 3 + 1 = 8 with the one parked bird, 7 when advanced and no roll places a bird, and 9 with
    // two birds. Each extra player adds one to the total, so the arena's 14 floor pieces give 15,
    // 16 and 18.
    const Case cases[] = {
        {0, 1, false, {}, 330, 299, 14, 0, 0, 1, 8, 1},
        {0, 2, false, {}, 331, 299, 14, 0, 0, 1, 8, 1},
        {0, 1, true, {false, false, false}, 329, 299, 14, 0, 0, 1, 7, 0},
        {0, 2, true, {true, false, true}, 332, 299, 14, 0, 0, 1, 9, 2},
        {1, 1, false, {}, 242, 132, 23, 55, 10, 6, 8, 1},
        {1, 2, false, {}, 243, 132, 23, 55, 10, 6, 8, 1},
        {1, 2, true, {true, true, true}, 245, 132, 23, 55, 10, 6, 10, 3},
        {2, 1, false, {}, 15, 14, 0, 0, 0, 0, 0, 0},
        {2, 2, true, {true, true, true}, 16, 14, 0, 0, 0, 0, 0, 0},
        {2, 4, false, {}, 18, 14, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", " + std::to_string(c.players) +
                     " players, advanced " + std::to_string(c.advanced));
        // Setting and seed go in before the layout so its bird rolls see them. In non-advanced
        // rows the empty bird array asks for three unplaced rolls.
        SetAdvanced(c.advanced);
        UseSeed(SeedPlacing(c.birds));
        LayOutLevel(c.players, c.level);
        EXPECT_EQ(CountAll(), c.total);
        EXPECT_EQ(Count("Player"), c.players);
        EXPECT_EQ(Count("Floor"), c.floor);
        EXPECT_EQ(Count("Wall"), c.wall);
        EXPECT_EQ(Count("Hole"), c.hole);
        EXPECT_EQ(Count("SlidingFloor"), c.sliding);
        EXPECT_EQ(Count("Cloud"), c.cloud);
        EXPECT_EQ(Count("Enemy"), c.enemy);
        EXPECT_EQ(static_cast<int>(Birds().size()), c.fliss);
        // Levels 0 and 1 are the mountains and 2 is the arena. The mountains have 4 + level
        // walkers and 3 − level large walkers: 4 and 3 on the first, 5 and 2 on the second.
        const bool mountain = c.level < 2;
        EXPECT_EQ(Count("Goal"), mountain ? 1 : 0);
        EXPECT_EQ(Count("Fruit"), mountain ? 4 : 0);
        EXPECT_EQ(Count("Death"), mountain ? 2 : 0);
        EXPECT_EQ(level->walkers.size(), mountain ? 4u + c.level : 0u);
        EXPECT_EQ(level->largeWalkers.size(), mountain ? 3u - c.level : 0u);
        EXPECT_EQ(level->bonusReference != nullptr, mountain);
    }
}

// Counts clones by name on each mountain with one player; names not listed are left unchecked.
TEST_F(LayoutTest, BlocksOfEachKind) {
    struct Case {
        int level;
        std::vector<std::pair<const char*, int>> named;
    };
    const Case cases[] = {
        {0, {{"Grass Block", 37}, {"Thin Grass Block", 5}, {"Dirt Block", 104}, {"Thin Dirt Block", 15},
             {"Ice Block", 89}, {"Thin Ice Block", 15}, {"Bonus 0", 2}, {"Bonus 1", 1}}},
        {1, {{"Grass Hole", 23}, {"Dirt Block", 51}, {"Thin Dirt Block", 9}, {"Dirt Hole", 2},
             {"Ice Block", 34}, {"Thin Ice Block", 5}, {"Ice Hole", 20},
             {"Ice Sliding Block", 10}, {"Ice Sliding Hole", 10}, {"Small Cloud", 2}}},
    };
    for (const Case& c : cases) {
        LayOutLevel(1, c.level);
        for (const auto& [name, count] : c.named) {
            EXPECT_EQ(CountNamed(name), count) << "level " << c.level << ": " << name;
        }
    }
}

TEST_F(LayoutTest, RowCountersAndWalkers) {
    struct Case {
        int level;
        // floors lists each walker's floor in walker order, and totals lists that walker's block
        // total.
        std::vector<int> floors, totals;
        std::vector<std::pair<int, int>> counters;  // floor, start
        int linkedBlocks;
    };
    // On level 0 the number of linked blocks equals the sum of the three starting counters, 22 +
    // 22 + 20 = 64. Level 1 has counters too, but no block is linked to them.
    const Case cases[] = {
        {0, {0, 3, 5, 7}, {0, 22, 22, 20}, {{3, 22}, {5, 22}, {7, 20}}, 64},
        {1, {0, 3, 4, 6, 8}, {0, 16, 20, 20, 20}, {{3, 14}, {4, 20}, {6, 20}, {8, 10}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        LayOutLevel(2, c.level);
        for (const auto& [floor, start] : c.counters) EXPECT_EQ(level->rowCounters[floor], start);
        // One walker per listed floor, including one on floor 0.
        ASSERT_EQ(level->walkers.size(), c.floors.size());
        for (std::size_t i = 0; i < c.floors.size(); ++i) {
            auto& walker = level->walkers[i]->getComponent<Script, MorskBehavior>();
            const int floor = c.floors[i];
            EXPECT_EQ(walker.floorNumber, floor);
            EXPECT_EQ(walker.blocksTotal, c.totals[i]);
            // A walker above floor 0 holds the address of its floor's entry in rowCounters, so it
            // reads the same counter the blocks lower. The floor-0 walker has no counter and no
            // player list; the others have four player slots even with two players.
            EXPECT_EQ(walker.blocksLeft, floor == 0 ? nullptr : &level->rowCounters[floor]);
            EXPECT_EQ(walker.players.size(), floor == 0 ? 0u : 4u);
        }
        int linked = 0;
        for (auto& entry : GameSystem::GameObjects["Floor"]) {
            // Only Floor-tagged objects with the second tag Block are asked for a BlockBehavior,
            // and each linked one must point at the counter of its own floor.
            auto* block = entry.second->hasSecondTag("Block")
                              ? &entry.second->getComponent<Script, BlockBehavior>()
                              : nullptr;
            if (block != nullptr && block->blocksLeft != nullptr) {
                ++linked;
                EXPECT_EQ(block->blocksLeft, &level->rowCounters[block->floorNumber]);
            }
        }
        EXPECT_EQ(linked, c.linkedBlocks) << "the top rows of floors 3, 5 and 7";
    }
}

TEST_F(LayoutTest, FirstMountainPlaces) {
    // Two players, so the player list and the goal's list below hold two filled slots.
    LayOutLevel(2, 0);
    const PrefabCatalogue& p = level->prefabs;
    const LevelUnits& u = level->units;
    const float bw = u.blockSize.x;
    const float side = u.sideFloorWidth();
    // Left side floors end at a column edge, hence k·bw less the side floor's width, while right
    // ones start at 900 − k·bw. Walkers stand one pixel above their floor's top (y = top − (1 +
    // height)), and the Morsk starts its own width plus a block left of the screen. The bird is
    // expected at the far spot (100000, 90000) with nothing written.
    ExpectPlaced({
        {p.baseFloor, {-100, FloorTop(1)}, 1},
        {p.levelFloors[0], {4 * bw - side, FloorTop(2)}, 2},
        {p.levelFloors[0], {900 - 4 * bw, FloorTop(2)}, 2},
        {p.levelFloors[0], {900 - 6 * bw, FloorTop(8)}, 8},
        {p.levelFloors[0], {Column(25), FloorTop(9)}, 9},
        {p.levelFloors[0], {7 * bw - side, FloorTop(9)}, 9},
        {p.levelWalls[0], {Column(29), 600 - 8 * u.bgScale.y * 56}, -1},
        {p.levelWalls[1], {Column(24), 600 - 8 * u.bgScale.y * 91}, -1},
        {p.death, {Column(26), FromBottom(95)}, -1},
        {p.redCondor, {400, FromBottom(104)}, -1},
        {p.grassBlock, {Column(4), FloorTop(2)}, 2},
        {p.thinGrassBlock, {Column(25), FloorTop(2) + u.blockSize.y}, 2},
        {p.dirtBlock, {Column(26), FloorTop(5)}, 5},
        {p.thinIceBlock, {Column(22), FloorTop(8) + u.blockSize.y}, 8},
        {p.levelFloors[1], {Column(17), FloorTop(9)}, 9},
        {p.bonus0, {Column(6), FromBottom(55)}, 10},
        {p.cloud, {static_cast<float>(GetScreenWidth()) + 10, FromBottom(76)}, 16},
        {p.levelWalls[2], {Column(23), 600 - 8 * u.bgScale.y * 94}, -1},
        {p.levelFloors[1], {Column(20), FromBottom(95)}, 22},
        {p.eggplantPrefab, {Column(12), FromBottom(71) - u.eggplantHeight}, -1},
        {p.morsk, {-(u.walkerViewSize.x + bw), FloorTop(7) - (1 + u.walkerViewSize.y)}, -1},
        {p.osgar, {900, FloorTop(2) - (1 + u.largeWalkerViewSize.y)}, -1},
        {p.osgar, {-(u.largeWalkerViewSize.x + bw), FloorTop(4) - (1 + u.largeWalkerViewSize.y)}, -1},
        {p.osgar, {450, FloorTop(6) - (1 + u.largeWalkerViewSize.y)}, -1},
        {p.fliss, {100000, 90000}, -1},
    });
    EXPECT_EQ(CloneAt(p.grassBlock, {Column(7), FloorTop(2) + u.blockSize.y}), nullptr)
        << "column 7 of floor 2's lower row stays empty";
    EXPECT_EQ(PositionOf(*level->bonusReference), (Vector2{Column(6), FromBottom(55)}));

    // Players stand with their feet on floor 1, y being its top less the player's height; the two
    // start in columns 8 and 13.
    const float playerY = FloorTop(1) - u.playerViewSize.y;
    EXPECT_EQ(PositionOf(*level->playerObjects[0]), (Vector2{Column(8), playerY}));
    EXPECT_EQ(PositionOf(*level->playerObjects[1]), (Vector2{Column(13), playerY}));
    // With two players the third slot stays null.
    EXPECT_EQ(level->playerObjects[2], nullptr);
    for (int i : {0, 1}) {
        EXPECT_EQ((level->playerObjects[i]->getComponent<Script, Player>().goalFloor), 22);
    }
    // The goal's player list has four slots here: the two players in order, then nulls.
    GameObject* goal = GameSystem::GameObjects["Goal"].begin()->second;
    EXPECT_EQ((goal->getComponent<Script, RedCondorBehavior>().players),
              (std::vector<GameObject*>{level->playerObjects[0], level->playerObjects[1], nullptr,
                                        nullptr}));
    // Large walkers list only the two players present, unlike the Morsk walkers' four slots
    // checked in RowCountersAndWalkers.
    for (GameObject* walker : level->largeWalkers) {
        EXPECT_EQ((walker->getComponent<Script, OsgarBehavior>().players.size()), 2u);
    }
}

TEST_F(LayoutTest, SecondMountainPlaces) {
    // One player on the second mountain. Its edge walls stand in the lower row of floors 3, 6 and
    // 8, hence FloorTop + bh, and the narrow wall1x6 pieces stand at columns 11 and 16.
    LayOutLevel(1, 1);
    const PrefabCatalogue& p = level->prefabs;
    const LevelUnits& u = level->units;
    const float bw = u.blockSize.x;
    const float bh = u.blockSize.y;
    const float screen = static_cast<float>(GetScreenWidth());
    ExpectPlaced({
        {p.cloud, {screen + 10, FloorTop(2)}, 2},
        {p.wall4x5, {screen - 4 * bw, FloorTop(3) + bh}, -1},
        {p.wall5x5, {0, FloorTop(6) + bh}, -1},
        {p.wall6x5, {screen - 6 * bw, FloorTop(8) + bh}, -1},
        {p.wall1x6, {Column(11), FloorTop(2)}, -1},
        {p.wall1x6, {Column(16), FloorTop(4)}, -1},
        {p.grassHole, {Column(27), FloorTop(2)}, -1},
        {p.levelFloors[3], {Column(15), FloorTop(3)}, 3},
        {p.dirtHole, {Column(13), FloorTop(3)}, -1},
        {p.thinDirtBlock, {Column(5), FloorTop(3) + bh}, 3},
        {p.dirtBlock, {Column(26), FloorTop(4)}, 4},
        {p.iceBlock, {Column(5), FloorTop(6) + bh}, 6},
        {p.iceHole, {Column(25), FloorTop(7)}, -1},
        {p.iceSlidingBlock, {Column(8), FloorTop(8)}, 8},
        {p.iceSlidingHole, {Column(23), FloorTop(8)}, -1},
        {p.thinIceBlock, {Column(7), FloorTop(8) + bh}, 8},
        {p.levelFloors[2], {Column(6), FromBottom(55)}, 10},
        {p.smallCloud, {screen + 10, FromBottom(79)}, 17},
        {p.levelFloors[4], {Column(6), FromBottom(95)}, 20},
        {p.lettucePrefab, {Column(24), FromBottom(55) - u.lettuceHeight}, -1},
        {p.osgar, {900, FloorTop(4) - (1 + u.largeWalkerViewSize.y)}, -1},
    });
    // A narrow wall stands at column 11 of floor 2, and no grass hole is expected on that spot.
    EXPECT_EQ(CloneAt(p.grassHole, {Column(11), FloorTop(2)}), nullptr);
    EXPECT_EQ(CloneAt(p.iceBlock, {Column(25), FloorTop(6) + bh}), nullptr)
        << "floor 6's lower row ends one column left of its top row";
    // The bonus reference sits on the floor-10 piece at column 6, 55 blocks up, as on the first
    // mountain. Goal floor 20 is the number written into the piece 95 blocks up.
    EXPECT_EQ(PositionOf(*level->bonusReference), (Vector2{Column(6), FromBottom(55)}));
    EXPECT_EQ((level->playerObjects[0]->getComponent<Script, Player>().goalFloor), 20);
}

// Clone numbers follow the order of placing: a band is laid column by
// column, each floor's top piece before its lower one; floor 9's right side
// floor comes before its left one; the second mountain's walls go up the
// edges before the narrow ones.
TEST_F(LayoutTest, ClonesAreNumberedInTheOrderOfPlacing) {
    struct Place {
        int column;
        int floor;
        float below;  // block heights under the floor's top
    };
    struct Case {
        int level;
        const char* name;
        std::vector<Place> first;
    };
    // Each list is the start of the named clones in clone-number order. Level 0's dirt blocks go
    // down column 5 through floors 3, 4 and 5, each top row before its lower row, then on to
    // column 6. There the list goes from floor 4's top row straight to floor 5.
    const Case cases[] = {
        {0, "Dirt Block", {{5, 3, 0}, {5, 3, 1}, {5, 4, 0}, {5, 4, 1}, {5, 5, 0}, {5, 5, 1},
                           {6, 3, 0}, {6, 3, 1}, {6, 4, 0}, {6, 5, 0}, {6, 5, 1}, {7, 3, 0}}},
        {1, "Ice Block", {{6, 6, 0}, {5, 6, 1}, {7, 6, 0}, {8, 6, 0}, {9, 6, 0}, {8, 8, 1},
                          {10, 6, 0}, {9, 8, 1}, {11, 6, 0}, {12, 6, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayOutLevel(1, c.level);
        const std::vector<Vector2> order = PlacingOrder(c.name);
        // Guards the indexing below, which would read past the end if fewer clones were placed
        // than listed.
        ASSERT_GE(order.size(), c.first.size());
        for (std::size_t i = 0; i < c.first.size(); ++i) {
            const Place& p = c.first[i];
            // below counts block heights under the floor's top, so {5, 3, 1} is column 5 at
            // FloorTop(3) + one block height, floor 3's lower row.
            const float y = FloorTop(p.floor) + p.below * level->units.blockSize.y;
            const Vector2 at{Column(p.column), y};
            EXPECT_EQ(order[i], at) << i;
        }
    }

    LayOutLevel(1, 0);
    const float bw = level->units.blockSize.x;
    const float side = level->units.sideFloorWidth();
    std::vector<Vector2> sides;
    for (int floor = 2; floor <= 8; ++floor) {
        // k is a side floor's reach in columns from the level edge: 4 on floor 2, 5 on floors 3 to
        // 5, 6 on floors 6 to 8. Each floor's left piece is expected before its right one.
        const int k = floor == 2 ? 4 : floor <= 5 ? 5 : 6;
        sides.push_back({k * bw - side, FloorTop(floor)});
        sides.push_back({900 - k * bw, FloorTop(floor)});
    }
    // Floor 9 reverses the order: its right piece at column 25 comes before its left one, which
    // ends at column 7.
    sides.push_back({Column(25), FloorTop(9)});
    sides.push_back({Column(7) - side, FloorTop(9)});
    EXPECT_EQ(PlacingOrder("Level Floor 0"), sides);

    LayOutLevel(1, 1);
    const float screen = static_cast<float>(GetScreenWidth());
    const float bh = level->units.blockSize.y;
    // The edge walls go up in pairs, left at 0 and right at the real screen width less 4, 5 and 6
    // blocks, followed by the three narrow walls.
    EXPECT_EQ(PlacingOrder("Wall"),
              (std::vector<Vector2>{{0, FloorTop(3) + bh}, {screen - 4 * bw, FloorTop(3) + bh},
                                    {0, FloorTop(6) + bh}, {screen - 5 * bw, FloorTop(6) + bh},
                                    {0, FloorTop(8) + bh}, {screen - 6 * bw, FloorTop(8) + bh},
                                    {Column(11), FloorTop(2)}, {Column(11), FloorTop(4)},
                                    {Column(16), FloorTop(4)}}));
}

TEST_F(LayoutTest, ArenaPlaces) {
    // Four players in the arena. Its base floor starts 225 left of the screen, its platforms carry
    // floor 0, and there is no bonus reference.
    LayOutLevel(4, 2);
    const PrefabCatalogue& p = level->prefabs;
    const float bw = level->units.blockSize.x;
    ExpectPlaced({
        {p.arenaBaseFloor, {-225, FromBottom(1)}, -1},
        {p.arenaWall4x5, {900 - 4 * bw, FromBottom(6)}, -1},
        {p.arenaWall2x5, {0, FromBottom(11)}, -1},
        {p.arenaWall1x21, {900 - bw, FromBottom(32)}, -1},
        {p.levelFloors[2], {Column(19), FromBottom(6)}, 0},
        {p.levelFloors[2], {Column(24), FromBottom(11)}, 0},
        {p.levelFloors[2], {Column(9), FromBottom(16)}, 0},
    });
    const float playerY = FromBottom(1) - level->units.playerViewSize.y;
    for (int i = 0; i < 4; ++i) {
        // Players stand on the base floor, five columns apart from column 8: columns 8, 13, 18 and
        // 23.
        EXPECT_EQ(PositionOf(*level->playerObjects[i]), (Vector2{Column(8 + 5 * i), playerY}));
        EXPECT_EQ((level->playerObjects[i]->getComponent<Script, Player>().goalFloor), 0);
    }
    EXPECT_EQ(level->bonusReference, nullptr);
}

// Each width is used where it belongs: the level width for the side floors,
// the real window for clouds, the second bird and the second mountain's edge
// walls, the configured width for the large walkers.
TEST_F(LayoutTest, TheThreeWidths) {
    // The real window is 1000 × 700, while the configured size set through WINDOW_WIDTH and
    // WINDOW_HEIGHT is 800 × 600, so each expectation shows which of the two a placement took.
    SetWindowSize(1000, 700);
    *WINDOW_WIDTH = 800;
    *WINDOW_HEIGHT = 600;
    // Advanced, with all three birds placed, so the second bird, which is set from the real width,
    // exists.
    SetAdvanced(true);
    UseSeed(SeedPlacing({true, true, true}));
    struct Case {
        int mode;
        float levelWidth;
    };
    // Full-window mode takes the configured 800 as level width; fullscreen takes the real 1000.
    for (const Case& c : {Case{FULLWINDOWED, 800}, Case{FULLSCREEN, 1000}}) {
        SCOPED_TRACE(c.mode);
        DISPLAY_MODE_OPTION = c.mode;
        LayOutLevel(1, 0);
        const PrefabCatalogue& p = level->prefabs;
        const LevelUnits& u = level->units;
        const float bw = u.blockSize.x;
        // Same formula as FloorTop(2) but from levelHeight, which is 600 or 700 here; FloorTop's
        // fixed 600 would not fit.
        const float floor2 = u.levelHeight - 8 * u.bgScale.y * 8;
        EXPECT_EQ(u.levelWidth, c.levelWidth);
        // The right side floor starts 4 blocks inside the level width. The floor-2 large walker
        // starts at the configured 800 in both modes, and the cloud at the real width plus 10,
        // i.e. 1010.
        EXPECT_NE(CloneAt(p.levelFloors[0], {c.levelWidth - 4 * bw, floor2}), nullptr);
        EXPECT_NE(CloneAt(p.osgar, {800, floor2 - (1 + u.largeWalkerViewSize.y)}), nullptr);
        EXPECT_NE(CloneAt(p.cloud, {1010, u.levelHeight - 76 * u.blockSize.y}), nullptr);
        const float floor4 = u.levelHeight - 8 * u.bgScale.y * 20;
        // The second bird roosts 100 left of the real width, 1000 − 100 = 900, at floor 4's top
        // less 70.
        EXPECT_NE(CloneAt(p.fliss, {900, floor4 - 70}), nullptr);
        const float floor6 = u.levelHeight - 8 * u.bgScale.y * 32;
        // The floor-6 large walker sits at half the configured width, 400, as it sits at 450 in a
        // 900-wide window.
        EXPECT_NE(CloneAt(p.osgar, {400, floor6 - (1 + u.largeWalkerViewSize.y)}), nullptr);

        LayOutLevel(1, 1);
        const LevelUnits& second = level->units;
        // Floor 3's lower row is 8 × 14 scaled pixels up (2 + 6 × 2 = 14), plus one block. The
        // right edge wall starts 4 blocks inside the real width of 1000.
        const float wallTop = second.levelHeight - 8 * second.bgScale.y * 14 + second.blockSize.y;
        EXPECT_NE(CloneAt(level->prefabs.wall4x5, {1000 - 4 * bw, wallTop}), nullptr);
        EXPECT_NE(CloneAt(level->prefabs.osgar, {800, floor4 - (1 + second.largeWalkerViewSize.y)}),
                  nullptr);
    }
}

// Both mountains place their birds alike: under the advanced setting up to
// three, configured; otherwise one parked far outside with nothing written.
TEST_F(LayoutTest, BirdsUnderTheAdvancedSetting) {
    // Advanced layouts place three birds at fixed roosts on both mountains. A non-advanced layout
    // of the same level must then leave a single parked bird.
    const float screen = static_cast<float>(GetScreenWidth());
    struct Roost {
        Vector2 at;
        int floor;
        float facing;
    };
    for (int levelIndex : {0, 1}) {
        SCOPED_TRACE(levelIndex);
        SetAdvanced(true);
        UseSeed(SeedPlacing({true, true, true}));
        LayOutLevel(1, levelIndex);
        ASSERT_EQ(Birds().size(), 3u);
        // Roosts near the left edge face right (facing 1), and the one 100 left of the real width
        // faces left. Each bird is at its floor's top less a fixed height.
        for (const Roost& r : {Roost{{10, FloorTop(4) - 120}, 4, 1},
                               Roost{{screen - 100, FloorTop(4) - 70}, 4, -1},
                               Roost{{10, FloorTop(6) - 60}, 6, 1}}) {
            GameObject* bird = CloneAt(level->prefabs.fliss, r.at);
            ASSERT_NE(bird, nullptr) << r.at.x << ", " << r.at.y;
            auto& behaviour = bird->getComponent<Script, FlissBehavior>();
            EXPECT_EQ(behaviour.floorNumber, r.floor);
            EXPECT_EQ(behaviour.facing, r.facing);
            // A negative source width in the Idle frame draws it mirrored, so it must be negative
            // exactly when the bird faces left.
            EXPECT_EQ(bird->getComponent<Animator>().animations.at("Idle").source.width < 0,
                      r.facing < 0)
                << "the sprite faces as the bird does";
            // floorY holds nine entries, index i for floor i + 1, so index 8 is floor 9's top. The
            // player list has four slots although one player plays.
            EXPECT_EQ(behaviour.floorY.size(), 9u);
            EXPECT_EQ(behaviour.floorY[8], FloorTop(9));
            EXPECT_EQ(behaviour.players.size(), 4u);
        }

        SetAdvanced(false);
        // Two players with advanced off: one bird at (100000, 90000) with floor 0, facing 1 and
        // empty lists.
        LayOutLevel(2, levelIndex);
        const std::vector<GameObject*> parked = Birds();
        ASSERT_EQ(parked.size(), 1u);
        EXPECT_EQ(PositionOf(*parked[0]), (Vector2{100000, 90000}));
        const auto& behaviour = parked[0]->getComponent<Script, FlissBehavior>();
        EXPECT_EQ(behaviour.floorNumber, 0);
        EXPECT_EQ(behaviour.facing, 1);
        EXPECT_TRUE(behaviour.floorY.empty());
        EXPECT_TRUE(behaviour.players.empty());
    }
}

TEST_F(LayoutTest, PlaceKeepsAPositionThatLooksLikeTheDefault) {
    // Only sets up the level, then places directly. Both (-1, -1) and a position with just x at -1
    // must come back exactly as given.
    SetUpLevel(1, 0);
    GameObject* clone = place(*level->prefabs.death, Vector2{-1, -1});
    EXPECT_EQ(PositionOf(*clone), (Vector2{-1, -1}));
    clone = place(*level->prefabs.death, Vector2{-1, 40});
    EXPECT_EQ(PositionOf(*clone), (Vector2{-1, 40}));
}

TEST_F(LayoutTest, CloneNamesContinueIntoTheNextLevel) {
    LayOutLevel(1, 0);
    // After the first layout, Kito's clone name is either "Kito" or "Kito (N)".
    const std::string first = level->playerObjects[0]->name;
    // The per-name clone counter lives in GameSystem::nGameObjects and outlasts EndLevel.
    const int blocks = GameSystem::nGameObjects.at("Grass Block");
    EndLevel();
    LayOutLevel(1, 0);
    // "Kito" counts as 0 and "Kito (N)" as N. The next layout must name its Kito one higher, and
    // the grass block counter must grow by the level's 37 grass blocks.
    const int number = first == "Kito" ? 0 : std::stoi(first.substr(first.find('(') + 1));
    EXPECT_EQ(level->playerObjects[0]->name, "Kito (" + std::to_string(number + 1) + ")");
    EXPECT_EQ(GameSystem::nGameObjects.at("Grass Block"), blocks + 37);
}

// Real frames: player 1 stands on a floor's top row under a block of the
// next floor's top row, with nothing between them, and jumps into it. Only
// the first mountain links blocks to their row's counter, and only on floors
// 3, 5 and 7.
TEST_F(LayoutTest, BreakingABlockLowersOnlyALinkedRowsCounter) {
    // Player 1 reads the keyboard and jumps on space, so SetKey drives it.
    Controller_0.type = Controller::KEYBOARD;
    Controller_0.keyboardBinds[Controller::JUMP] = KEY_SPACE;
    struct Case {
        int level, floor, column;
        std::vector<int> counters;  // after the break, floors 3 to 9
    };
    // The block hit is on the top row of floor + 1. Level 0, floor 2: the floor-3 counter drops
    // from 22 to 21. Level 0, floor 3: the block is on floor 4, which has no linked counter, so
    // every counter keeps its start. Level 1: no block is linked, so the counters stay 14, 20, 20
    // and 10.
    const Case cases[] = {
        {0, 2, 12, {21, 0, 22, 0, 20, 0, 0}},
        {0, 3, 7, {22, 0, 22, 0, 20, 0, 0}},
        {1, 3, 9, {14, 20, 0, 20, 0, 10, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", floor " + std::to_string(c.floor));
        LayOutLevel(1, c.level);
        const LevelUnits& u = level->units;
        GameObject& kito = *level->playerObjects[0];
        // Centres the player under the target block: the column edge plus half a block, less half
        // the player's width.
        const float x = Column(c.column) + u.blockSize.x / 2 - u.playerViewSize.x / 2;
        // A little above the floor: a box that starts out touching it may
        // already overlap it by a rounding error, and overlaps report nothing.
        kito.getComponent<Transform2D>().position = {x, FloorTop(c.floor) - u.playerViewSize.y - 2};
        // The target is the dirt block on the top row of the next floor up, in the same column.
        GameObject* target = CloneAt(level->prefabs.dirtBlock, {Column(c.column), FloorTop(c.floor + 1)});
        ASSERT_NE(target, nullptr);
        // Start runs before the first frame. The player then drops the 2 pixels and must be
        // grounded on the expected floor within 30 frames.
        GameSystem::Start();
        Player& player = kito.getComponent<Script, Player>();
        for (int frame = 0; frame < 30 && !player.grounded; ++frame) Frame();
        ASSERT_TRUE(player.grounded);
        ASSERT_EQ(player.floorNumber, c.floor);

        testing_control::SetKey(KEY_SPACE, true);
        // Space is held until the break shows in blockCount, at most 40 frames, then released,
        // with one more frame to settle.
        for (int frame = 0; frame < 40 && player.blockCount == 0; ++frame) Frame();
        testing_control::SetKey(KEY_SPACE, false);
        Frame();
        EXPECT_EQ(player.blockCount, 1);
        // The broken block keeps its object and name but loses its components, and a dirt hole
        // stands in its place.
        EXPECT_TRUE(target->components.empty()) << "the block is gone, its record readable";
        EXPECT_EQ(target->name.rfind("Dirt Block", 0), 0u);
        EXPECT_NE(CloneAt(level->prefabs.dirtHole, {Column(c.column), FloorTop(c.floor + 1)}),
                  nullptr);
        // Entries from index 3 onward are floors 3 to 9, so the counter vector has ten entries.
        EXPECT_EQ(std::vector<int>(level->rowCounters.begin() + 3, level->rowCounters.end()),
                  c.counters);
    }
}

// The arena's floor and walls carry no floor behaviour; landing on them
// must still work.
TEST_F(LayoutTest, PlayersLandOnTheArenaFloorAndWalls) {
    // Four players; players 1 and 2 keep their start above the base floor.
    LayOutLevel(4, 2);
    const float bw = level->units.blockSize.x;
    // Player 4 is dropped onto the right-hand low wall, player 3 onto a
    // platform.
    level->playerObjects[3]->getComponent<Transform2D>().position = {900 - 3 * bw, FromBottom(10)};
    level->playerObjects[2]->getComponent<Transform2D>().position = {Column(14), FromBottom(15)};
    GameSystem::Start();
    // 64 frames let each player fall and settle. Its feet (y plus its height) must then be within
    // a pixel of the top it landed on: the base floor for players 1 and 2, 11 blocks up for player
    // 3, and the low wall's top 6 blocks up for player 4.
    for (int frame = 0; frame < 64; ++frame) Frame();
    const float standing = level->units.playerViewSize.y;
    const float tops[] = {FromBottom(1), FromBottom(1), FromBottom(11), FromBottom(6)};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        GameObject& player = *level->playerObjects[i];
        EXPECT_TRUE((player.getComponent<Script, Player>().grounded));
        EXPECT_NEAR(PositionOf(player).y + standing, tops[i], 1.0f);
    }
}

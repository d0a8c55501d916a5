/*
 * Lays out a mountain level. The constructor builds the frame both mountains share: the floor and
 * wall heights, the base and side floors, the walls, the players, the death zones and the condor.
 * It also seeds layoutRandom. A layout function then adds its blocks, bonus area, goal, fruit and
 * enemies through the public calls. Every placement goes through place, and piece also tags floor
 * behaviours with their floor number. The players must already be placed when SetGoalFloor,
 * PlaceWalkers, PlaceFlyingEnemies and PlaceLargeWalker read them, which is why the frame places
 * them first.
 */
#include "Mountain.h"

#include "Level.h"
#include "Placement.h"
#include "actors/Block.h"
#include "actors/Cloud.h"
#include "actors/EnemyHelpers.h"
#include "actors/Fliss.h"
#include "actors/Morsk.h"
#include "actors/Osgar.h"
#include "actors/Player.h"
#include "actors/RedCondor.h"
#include "engine/PartLookup.h"
#include "engine/SeedSource.h"
#include "storage/settings.h"
#include "storage/SettingsStore.h"

void put_pieces(std::map<int, GameObject*>& row, GameObject* prefab, const std::string& list) {
    // Plain assignment, so a later list overwrites an earlier prefab at the same column.
    for (int c : columns(list)) row[c] = prefab;
}

Mountain::Mountain(Level& level) : level(level), units(level.units) { layFrame(); }

void Mountain::layFrame() {
    const float h = units.levelHeight;
    const float sy = units.bgScale.y;
    // floorY[i] counts from 0. 8 * sy is eight picture pixels at the image scale, so with h = 600
    // and sy = 2, floorY[0] = 600 - 32 = 568.
    for (int i = 0; i < 9; ++i) floorY.push_back(h - 8 * sy * (2 + FLOOR_SPACING_BLOCKS * i));
    // Seven heights, wallY[0] to wallY[6]; layWalls uses the first six, and wallY[6] is left to
    // the layouts.
    for (int k : {56, 63, 70, 77, 84, 91, 94}) wallY.push_back(h - 8 * sy * k);

    piece(*level.prefabs.baseFloor, Vector2{-100, top(1)}, 1);
    laySideFloors();
    layWalls();
    // Placed before the condor and every later call that reads playerObjects or playerTransforms.
    playerTransforms = place_players(level, top(1));
    for (int c : {0, 26}) place(*level.prefabs.death, Vector2{units.column(c), units.FromBottom(95)});
    GameObject* condor = place(*level.prefabs.redCondor, Vector2{400, units.FromBottom(104)});
    condor->getComponent<Script, RedCondorBehavior>().players = players();
    // Seeded after the frame, so PlaceFlyingEnemies draws from it in a fixed roost order.
    layoutRandom.seed(next_seed());
}

// Floors 2 to 8 have side floors reaching inward to column k from each
// edge; floor 9's right piece stands at a fixed column.
void Mountain::laySideFloors() {
    GameObject& side = *level.prefabs.levelFloors[0];
    const float width = units.sideFloorWidth();
    for (int floor = 2; floor <= 8; ++floor) {
        // k is 4 on floor 2, 5 on floors 3 to 5 and 6 on floors 6 to 8. The left piece ends at
        // column k's left edge, and the right one mirrors it from the level's right edge.
        const int k = floor == 2 ? 4 : floor <= 5 ? 5 : 6;
        piece(side, Vector2{units.column(k) - width, top(floor)}, floor);
        piece(side, Vector2{units.levelWidth - units.column(k), top(floor)}, floor);
    }
    piece(side, Vector2{units.column(25), top(9)}, 9);
    piece(side, Vector2{units.column(7) - width, top(9)}, 9);
}

// The bonus area's walls step inward as they rise.
void Mountain::layWalls() {
    const auto& walls = level.prefabs.levelWalls;
    place(*walls[0], Vector2{0, wallY[0]});
    place(*walls[0], Vector2{units.column(29), wallY[0]});
    // walls[1] pairs at columns j and 29 - j, each pair one wallY step higher.
    for (int j = 1; j <= 5; ++j) {
        place(*walls[1], Vector2{units.column(j), wallY[j]});
        place(*walls[1], Vector2{units.column(29 - j), wallY[j]});
    }
}

// Columns are the outer loop and rows the inner one, so one column is placed across all rows
// before the next. Only top pieces get the row counter. A lower piece is looked up and placed at
// column + lowerShift, one block height below the top. Map entries outside firstColumn to
// firstColumn + count - 1 are never placed.
void Mountain::LayBand(int firstColumn, int count, const std::vector<BandRow>& rows) {
    const float bh = units.blockSize.y;
    for (int c = 0; c < count; ++c) {
        for (const BandRow& row : rows) {
            const int column = firstColumn + c;
            auto topPiece = row.top.find(column);
            if (topPiece != row.top.end()) {
                piece(*topPiece->second, Vector2{units.column(column), top(row.floor)}, row.floor,
                      row.counter);
            }
            auto lowerPiece = row.lower.find(column + row.lowerShift);
            if (lowerPiece != row.lower.end()) {
                piece(*lowerPiece->second,
                      Vector2{units.column(column + row.lowerShift), top(row.floor) + bh},
                      row.floor);
            }
        }
    }
}

GameObject* Mountain::piece(GameObject& prefab, Vector2 at, int floor, int* counter) {
    GameObject* clone = place(prefab, at);
    // Floor 0 leaves the clone untagged, as the bonus walls are.
    if (floor == 0) return clone;
    // Only the first of the four behaviours found is tagged, and only a BlockBehavior takes the
    // counter.
    if (auto* block = behaviourOf<BlockBehavior>(*clone)) {
        block->floorNumber = floor;
        if (counter != nullptr) block->blocksLeft = counter;
    } else if (auto* sliding = behaviourOf<SlidingBlockBehavior>(*clone)) {
        sliding->floorNumber = floor;
    } else if (auto* ground = behaviourOf<FloorBehavior>(*clone)) {
        ground->floorNumber = floor;
    } else if (auto* drifting = behaviourOf<CloudBehavior>(*clone)) {
        drifting->floorNumber = floor;
    }
    return clone;
}

GameObject* Mountain::cloud(GameObject& prefab, float y, int floor) {
    // Ten pixels beyond the real window's right edge.
    return piece(prefab, Vector2{static_cast<float>(GetScreenWidth()) + 10, y}, floor);
}

void Mountain::LayBonusArea(const std::vector<BonusPiece>& pieces) {
    for (const BonusPiece& p : pieces) {
        GameObject* placed = p.column < 0
                                 ? cloud(*p.prefab, p.y, p.floor)
                                 : piece(*p.prefab, Vector2{units.column(p.column), p.y}, p.floor);
        // Only the first piece placed becomes the reference; later calls keep it.
        if (level.bonusReference == nullptr) level.bonusReference = placed;
    }
}

void Mountain::SetGoalFloor(int floor) {
    for (GameObject* player : level.playerObjects) {
        if (player != nullptr) player->getComponent<Script, Player>().goalFloor = floor;
    }
}

void Mountain::placeFruit(GameObject& prefab, float fruitHeight, float floor10, float floor12,
                           float floor15) {
    // Each fruit's bottom rests on the given platform height.
    place(prefab, Vector2{units.column(6), floor10 - fruitHeight});
    place(prefab, Vector2{units.column(24), floor10 - fruitHeight});
    place(prefab, Vector2{units.column(20), floor12 - fruitHeight});
    place(prefab, Vector2{units.column(12), floor15 - fruitHeight});
}

// Walkers enter from just beyond the left edge, one pixel above their floor.
void Mountain::PlaceWalkers(const std::vector<WalkerPost>& posts) {
    const Vector2 view = units.walkerViewSize;
    const float x = -(view.x + units.blockSize.x);
    // The floor-1 walker keeps the prefab's behaviour fields: it gets no counter, floor or
    // players.
    level.walkers.push_back(place(*level.prefabs.morsk, Vector2{x, top(1) - (1 + view.y)}));
    for (const WalkerPost& post : posts) {
        GameObject* walker = place(*level.prefabs.morsk, Vector2{x, top(post.floor) - (1 + view.y)});
        auto& behaviour = walker->getComponent<Script, MorskBehavior>();
        behaviour.blocksTotal = post.blocksTotal;
        // Points into Level's rowCounters, which stays in place for the level's life; post.floor
        // must be 0 to FLOOR_COUNT.
        behaviour.blocksLeft = &level.rowCounters[post.floor];
        behaviour.floorNumber = post.floor;
        behaviour.players = players();
        level.walkers.push_back(walker);
    }
}

// Under the advanced setting each of three birds appears with a chance of
// 0.3; otherwise one bird waits far outside the level.
void Mountain::PlaceFlyingEnemies() {
    GameObject& bird = *level.prefabs.fliss;
    if (!advanced_ai()) {
        // This bird gets none of the behaviour fields set below.
        place(bird, Vector2{100000, 90000});
        return;
    }
    struct Roost {
        float x;
        float y;
        int floor;
        bool facingLeft;
    };
    const Roost roosts[] = {
        {10, top(4) - 120, 4, false},
        {static_cast<float>(GetScreenWidth()) - 100, top(4) - 70, 4, true},
        {10, top(6) - 60, 6, false},
    };
    for (const Roost& roost : roosts) {
        if (!(roll(layoutRandom) > 0.7)) continue;
        GameObject* clone = place(bird, Vector2{roost.x, roost.y});
        auto& behaviour = clone->getComponent<Script, FlissBehavior>();
        if (roost.facingLeft) {
            clone->getComponent<Animator>().Flip();
            behaviour.facing = -1.0f;
        }
        behaviour.floorNumber = roost.floor;
        // Each bird gets its own copy of the floor heights.
        behaviour.floorY = floorY;
        behaviour.players = players();
    }
}

void Mountain::PlaceLargeWalker(int floor, float x) {
    const float y = top(floor) - (1 + units.largeWalkerViewSize.y);
    GameObject* walker = place(*level.prefabs.osgar, Vector2{x, y});
    // Large walkers take the transforms place_players returned, not the player objects.
    walker->getComponent<Script, OsgarBehavior>().players = playerTransforms;
    level.largeWalkers.push_back(walker);
}

std::vector<GameObject*> Mountain::players() const {
    // All four entries, including nulls for players not placed.
    return std::vector<GameObject*>(level.playerObjects.begin(), level.playerObjects.end());
}

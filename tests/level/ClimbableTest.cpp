// Climbable by construction: at the level's fixed step a jump clears the
// next floor with room to spare, and no character moves further in one step
// than the thinnest block it may land on (a half-height block) is thick. A
// stalactite at its top speed moves more than a block height a step; it
// starts each fall outside every floor, where the swept test catches it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "LevelTestSupport.h"
#include "actors/Player.h"
#include "level/PrefabCatalogue.h"
#include "level/FrameBound.h"
#include "level/Mountain.h"

using leveltest::LevelTest;

namespace {

// How high a jump rises, in block heights, moved step by step as the
// player moves it: position first, then the pull of gravity.
double jump_apex(double step) {
    double speed = -player_physics::JUMP_SPEED;
    double height = 0;
    double apex = 0;
    while (speed < 0) {
        height -= speed * step;
        speed += player_physics::GRAVITY * step;
        apex = std::max(apex, height);
    }
    return apex;
}

}  // namespace

TEST(Climbable, AJumpClearsTheNextFloorButNotTheOneAbove) {
    const double apex = jump_apex(SIMULATION_STEP);
    EXPECT_GE(apex, FLOOR_SPACING_BLOCKS + 0.5) << "half a block of room over the next floor";
    EXPECT_LT(apex, 1.5 * FLOOR_SPACING_BLOCKS) << "a jump is for one floor";
}

class ClimbableLevel : public LevelTest {};

// The thinnest collider among `floors`, in pixels.
float thinnest_floor(const std::vector<GameObject*>& floors) {
    float thinnest = 0;
    for (GameObject* floor : floors) {
        const float thickness = floor->getComponent<Collider2D>().size.y;
        if (thickness > 0 && (thinnest == 0 || thickness < thinnest)) thinnest = thickness;
    }
    return thinnest;
}

// The fastest a character meets a floor: falling from a jump's top (or a
// floor's edge) past the floor below to the one under it.
float fall_speed(float gravity, float blockHeight) {
    const double blocks = jump_apex(SIMULATION_STEP) + FLOOR_SPACING_BLOCKS;
    return static_cast<float>(std::sqrt(2 * gravity * blocks * blockHeight));
}

TEST_F(ClimbableLevel, NoCharacterStepCrossesABlock) {
    for (int levelIndex : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "mountain " << levelIndex + 1);
        LayOutLevel(1, levelIndex);
        const PrefabCatalogue& prefabs = level->prefabs;
        const float bh = level->units.blockSize.y;
        std::vector<GameObject*> blocksAndFloors;
        for (auto& entry : GameSystem::GameObjects["Floor"]) blocksAndFloors.push_back(entry.second);
        const float thinnest = thinnest_floor(blocksAndFloors);
        ASSERT_GT(thinnest, 0);
        struct Mover {
            const char* name;
            float speed;  // pixels a second
        };
        const Mover movers[] = {
            {"a player falling", fall_speed(player_physics::GRAVITY, bh)},
            {"a player taking off", player_physics::JUMP_SPEED * bh},
            {"a walker falling", fall_speed(prefabs.morsk->getComponent<RigidBody2D>().gravity / bh, bh)},
            {"a large walker falling", fall_speed(prefabs.osgar->getComponent<RigidBody2D>().gravity / bh, bh)},
        };
        for (const Mover& mover : movers) {
            EXPECT_LT(mover.speed * SIMULATION_STEP, thinnest) << mover.name << " at " << mover.speed << " px/s";
        }
        EndLevel();
    }
}

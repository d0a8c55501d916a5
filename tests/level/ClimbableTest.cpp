// Climbable by construction: at the level's fixed step a jump clears the
// next floor with room to spare, and a player never moves further in one
// step than the thinnest floor (a half-height block) is thick.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "LevelTestSupport.h"
#include "actors/Player.h"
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

// The fastest a player meets a floor: falling from a jump's top past the
// floor it jumped from to the one below.
TEST_F(ClimbableLevel, NoPlayerStepCrossesAFloor) {
    const double fallBlocks = jump_apex(SIMULATION_STEP) + FLOOR_SPACING_BLOCKS;
    const double fallSpeed = std::sqrt(2 * player_physics::GRAVITY * fallBlocks);
    for (int levelIndex : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "mountain " << levelIndex + 1);
        LayOutLevel(1, levelIndex);
        const float bh = level->units.blockSize.y;
        float thinnest = 0;
        for (auto& [name, floor] : GameSystem::GameObjects["Floor"]) {
            const float thickness = floor->getComponent<Collider2D>().size.y;
            if (thickness > 0 && (thinnest == 0 || thickness < thinnest)) thinnest = thickness;
        }
        ASSERT_GT(thinnest, 0);
        for (double speed : {fallSpeed, static_cast<double>(player_physics::JUMP_SPEED)}) {
            EXPECT_LT(speed * bh * SIMULATION_STEP, thinnest) << "a step at " << speed << " blocks a second";
        }
        EndLevel();
    }
}

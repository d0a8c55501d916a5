// Players placed on the ground floor stand on it at every window size the
// settings offer: rounding must never start one inside the floor, where the
// collision pass would not see it and it would fall out of the level.
#include <gtest/gtest.h>

#include "LevelTestSupport.h"
#include "actors/Player.h"
#include "storage/DisplayMode.h"
#include "storage/settings.h"

namespace {

using leveltest::LevelTest;

class StandingTest : public LevelTest {};

TEST_F(StandingTest, PlayersStartStandingAtEveryWindowSize) {
    for (const auto& [width, height] : RESOLUTION_OPTIONS) {
        SetWindowSize(width, height);
        *WINDOW_WIDTH = width;
        *WINDOW_HEIGHT = height;
        for (int levelIndex : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << width << "x" << height << ", level " << levelIndex);
            LayOutLevel(2, levelIndex);
            GameSystem::Start();
            for (int frame = 0; frame < 32; ++frame) Frame();
            for (int i = 0; i < 2; ++i) {
                const Player& player = level->playerObjects[i]->getComponent<Script, Player>();
                EXPECT_TRUE(player.grounded) << "player " << i + 1;
                EXPECT_EQ(player.lives, 3) << "player " << i + 1;
            }
        }
    }
}

}  // namespace

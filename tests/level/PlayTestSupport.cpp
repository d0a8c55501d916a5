#include "PlayTestSupport.h"

#include "platform/frame_clock.h"
#include "platform/testing.h"
#include "storage/Records.h"

namespace playtest {

std::vector<unsigned> frame_area(Rectangle area) {
    std::vector<unsigned> inside;
    presented_frame::for_each_pixel(area, [&inside](Color c) {
        inside.push_back((unsigned{c.r} << 16) | (unsigned{c.g} << 8) | c.b);
    });
    return inside;
}

LevelRecords records_of(int level) {
    return {P1_TOTAL_PTS[level], P1_TOTAL_SEC[level], P1_HAS_PASSED[level],
            P2_TOTAL_PTS[level], P2_TOTAL_SEC[level], P2_HAS_PASSED[level]};
}

LevelRecords records_on_disk(int level) {
    fill_records(0);
    init_sav();
    return records_of(level);
}

// The scratch folder sees the repository's assets through a link. Every
// frame lasts one simulation step, so the loop's frames are its steps.
PlayTest::PlayTest() : LevelTest(SIMULATION_STEP), root(std::filesystem::current_path()) {
    std::filesystem::create_directory_symlink(root / "Assets", "Assets");
}

void PlayTest::TearDown() {
    loop.reset();
    LevelTest::TearDown();
    fill_records(0);
}

// Each run starts from a registry as fresh as the program's first level
// finds it: the clones get the same names, and the scene is updated in the
// same order, as in every other run of the test.
PlayLoop& PlayTest::StartLoop(int playerCount, int levelIndex, int modifier) {
    fill_records(0);
    GameSystem::GameObjects = {};
    GameSystem::nGameObjects.clear();
    LayOutLevel(playerCount, levelIndex, modifier);
    loop = std::make_unique<PlayLoop>(*level);
    return *loop;
}

Player& PlayTest::P(int index) { return level->playerObjects[index]->getComponent<Script, Player>(); }

void UndrawnPlayTest::SetUp() {
    PlayTest::SetUp();
    testing_control::DrawFrames(false);
}

void UndrawnPlayTest::TearDown() {
    SetTargetFPS(0);
    SetMaxFrameTime(0);
    testing_control::DrawFrames(true);
    PlayTest::TearDown();
}

float PlayTest::BlockHeight() const { return level->units.blockSize.y; }

}  // namespace playtest

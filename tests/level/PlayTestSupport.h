// What the play-loop tests share: a level laid out in a scratch working
// folder (so that its records file lands there) and its loop, to be driven
// by a FrameScript, each frame one simulation step long.
#ifndef KALVORA_TESTS_LEVEL_PLAY_TEST_SUPPORT_H
#define KALVORA_TESTS_LEVEL_PLAY_TEST_SUPPORT_H

#include <filesystem>
#include <memory>
#include <vector>

#include "LevelTestSupport.h"
#include "actors/Player.h"
#include "level/FrameBound.h"
#include "level/PlayLoop.h"
#include "tests/platform/FrameScript.h"
#include "tests/platform/PresentedFrame.h"
#include "tests/storage/StorageTestSupport.h"

namespace playtest {

// The six records of a level: player 1's points, time and cleared mark,
// then player 2's.
using LevelRecords = std::vector<int>;
LevelRecords records_of(int level);
// The same as the records file on disk holds them (the lists are reloaded
// from it).
LevelRecords records_on_disk(int level);

// The pixels of a rectangle of the frame just presented, row by row, each
// packed as 0xRRGGBB.
std::vector<unsigned> frame_area(Rectangle area);

class PlayTest : public leveltest::LevelTest {
protected:
    PlayTest();
    void TearDown() override;

    // Lays a level out and builds its loop.
    PlayLoop& StartLoop(int playerCount, int level, int modifier = -1);
    // Player `index` (0 for player 1) of the running level.
    Player& P(int index);
    float BlockHeight() const;

    std::unique_ptr<PlayLoop> loop;

private:
    std::filesystem::path root;
    TempFolder folder;
};

// A level played under the program's bound on a frame's steps and judged by
// its state alone: nothing is drawn. The bound, and a cap the test sets, are
// lifted at its end.
class UndrawnPlayTest : public PlayTest {
protected:
    void SetUp() override;
    void TearDown() override;
};

}  // namespace playtest

#endif  // KALVORA_TESTS_LEVEL_PLAY_TEST_SUPPORT_H

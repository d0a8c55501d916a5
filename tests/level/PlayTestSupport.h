// What the play-loop tests share: a level laid out in a scratch working
// folder (so that its records file lands there), its loop, and a script of
// inputs and state changes at chosen frames, run from the platform's frame
// hook while the real loop runs untouched.
#ifndef KALVORA_TESTS_LEVEL_PLAY_TEST_SUPPORT_H
#define KALVORA_TESTS_LEVEL_PLAY_TEST_SUPPORT_H

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "LevelTestSupport.h"
#include "actors/Player.h"
#include "level/PlayLoop.h"
#include "tests/platform/PresentedFrame.h"
#include "tests/storage/StorageTestSupport.h"

namespace playtest {

// The actions of a script run inside the frame hook of the frame they are
// given for: after the frame was presented and before input is polled, so a
// key set down there reads as pressed in the next frame. Frames count from
// the first hook call after the script was made: a loop run right after it
// presents its own first frame as frame 0. After `limit` frames the test
// fails and the window is asked to close, so a loop that never ends does
// not hang; a whole Game
// would take that close for the player's and end the process with status
// 0, so a script driving one aborts instead.
class FrameScript {
public:
    enum class AtLimit { CLOSE, ABORT };

    explicit FrameScript(long limit = 3000, AtLimit atLimit = AtLimit::CLOSE);
    ~FrameScript();
    FrameScript(const FrameScript&) = delete;
    FrameScript& operator=(const FrameScript&) = delete;

    void At(long frame, std::function<void()> action);
    // Runs after every frame's own actions, with the frame's number.
    void Watch(std::function<void(long)> watcher);
    // A key down in `frame`'s hook and up again in the next one.
    void Tap(long frame, int key);
    // The same for a button of gamepad 0.
    void TapButton(long frame, int button);

    // Asks the window to close, once: a request left over would close the
    // next loop at its first frame.
    void Close();

    long frames() const { return count; }

private:
    void run();

    long limit;
    AtLimit atLimit;
    long count = 0;
    bool closing = false;
    std::multimap<long, std::function<void()>> actions;
    std::vector<std::function<void(long)>> watchers;
};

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

}  // namespace playtest

#endif  // KALVORA_TESTS_LEVEL_PLAY_TEST_SUPPORT_H

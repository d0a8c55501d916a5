// "START!" through the real program: real levels of both mountains played
// from the modifier panel and left again, and a won level's record reaching
// the rankings.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "ProgramTestSupport.h"
#include "actors/Player.h"
#include "actors/Player.h"
#include "engine/GameSystem.h"
#include "engine/GameSystem.h"
#include "frontend/LevelSelectScreen.h"
#include "frontend/LevelSelectScreen.h"
#include "input/Controllers.h"
#include "input/Controllers.h"
#include "level/FrameBound.h"
#include "platform/prescale.h"
#include "platform/prescale.h"
#include "platform/testing.h"
#include "storage/settings.h"
#include "tests/level/FramePatterns.h"
#include "tests/level/HeapInUse.h"
#include "tests/level/FramePatterns.h"
#include "tests/level/HeapInUse.h"

namespace tc = testing_control;

namespace {

// The longest frames the program simulates hurry a level's ending through
// its freeze, scroll and wait.
constexpr float MENU_FRAME = 1.0f / 60.0f;
constexpr float ENDING_FRAME = MAX_FRAME_SECONDS;
// Enough long frames for the longest ending: a won level's freeze (6 s),
// its scroll over twenty block heights at six a second and the wait before
// the results (3 s), with a second to spare.
constexpr long ENDING_FRAMES = static_cast<long>((6 + 20.0f / 6 + 3 + 1) / ENDING_FRAME) + 1;

const LevelSelectScreen& level_select(const FrontEnd& front) {
    return dynamic_cast<const LevelSelectScreen&>(front.screens[LEVEL_SELECT_MENU]);
}

// The lives of the running level's players.
std::vector<int> all_lives() {
    std::vector<int> lives;
    const auto players = GameSystem::GameObjects.find("Player");
    if (players == GameSystem::GameObjects.end()) return lives;
    for (const auto& entry : players->second) lives.push_back(entry.second->getComponent<Script, Player>().lives);
    return lives;
}

// Player 1's character in the running level, or null.
Player* first_player() {
    const auto players = GameSystem::GameObjects.find("Player");
    if (players == GameSystem::GameObjects.end()) return nullptr;
    for (const auto& entry : players->second) {
        Player& player = entry.second->getComponent<Script, Player>();
        if (player.controller == &Controller_0) return &player;
    }
    return nullptr;
}

bool level_has_tag(const std::string& tag) {
    const auto found = GameSystem::GameObjects.find(tag);
    return found != GameSystem::GameObjects.end() && !found->second.empty();
}

// The heap less the renderer's cache of pictures scaled ahead of time,
// which keeps within a budget of its own and fills with what was last drawn.
std::size_t ProgramHeap() {
    return HeapInUse() - plat::PrescaledBytes();
}

class LevelStart : public ProgramTest {
protected:
    // Through the menus to the open panel of `level` with `players` joined;
    // returns the first frame free for the next press.
    long OpenPanel(int players, int level) {
        long f = script.TapKeys(SkipIntro(), {KEY_ENTER, KEY_ENTER});
        for (int player = 0; player < players; ++player) f = script.TapKeys(f, {KEY_SPACE});
        f = script.TapKeys(f, {KEY_ENTER});
        for (int step = 0; step < level; ++step) f = script.TapKeys(f, {KEY_RIGHT});
        return script.TapKeys(f, {KEY_ENTER});
    }

    // From `frame` on, hurries the ending, dismisses the results with a
    // key and returns to menu frames; returns the first frame back in the
    // menus.
    long FinishEnding(long frame) {
        script.At(frame, [] { tc::SetFixedFrameTime(ENDING_FRAME); });
        script.At(frame + ENDING_FRAMES, [] { tc::SetFixedFrameTime(MENU_FRAME); });
        script.Tap(frame + ENDING_FRAMES, KEY_Z);
        return frame + ENDING_FRAMES + 2;
    }

    // Pauses the level running at `frame`, chooses "EXIT" and sees the
    // ending through; returns the first frame back in the menus.
    long LeaveThroughPause(long frame) {
        return FinishEnding(script.TapKeys(frame, {KEY_ESCAPE, KEY_DOWN, KEY_ENTER}));
    }
};

TEST_F(LevelStart, EachMountainIsPlayedAndLeftThroughThePauseMenu) {
    struct Case {
        int level;
        bool slidingBlocks;  // only the second mountain has them
    };
    for (const Case c : {Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.level);
        SetUp();
        const long start = OpenPanel(1, c.level);
        // "START!" runs the level inside this frame's menu step.
        script.Tap(start, KEY_ENTER);
        script.At(start + 5, [c] {
            ASSERT_NE(first_player(), nullptr) << "a level is running";
            EXPECT_EQ(level_has_tag("SlidingFloor"), c.slidingBlocks);
            EXPECT_EQ(GameSystem::GameObjects["Player"].size(), 1u) << "one player joined";
        });
        const long back = LeaveThroughPause(start + 6);
        script.At(back, [c] {
            EXPECT_TRUE(GameSystem::GameObjects.empty()) << "the level is over";
            EXPECT_EQ(Shell().menu_state, LEVEL_SELECT_MENU);
            const LevelSelectScreen& screen = level_select(Front());
            EXPECT_TRUE(screen.panel.open);
            EXPECT_EQ(screen.level_option, c.level);
            EXPECT_FALSE(Shell().menu_cursor_hidden);
            EXPECT_EQ(Shell().menu_option, 0);
        });
        Run(back + 2);
    }
}

TEST_F(LevelStart, AWonLevelsRecordShowsInTheRankings) {
    const long start = OpenPanel(1, 0);
    script.Tap(start, KEY_ENTER);
    // Two fruit, thirty blocks, one bird contact and the goal bird caught.
    script.At(start + 5, [] {
        Player* player = first_player();
        ASSERT_NE(player, nullptr);
        player->fruitCount = 2;
        player->blockCount = 30;
        player->flissHitCount = 1;
        player->goalReached = true;
    });
    const long back = FinishEnding(start + 7);
    script.At(back, [] {
        EXPECT_EQ(Shell().menu_state, LEVEL_SELECT_MENU);
        EXPECT_EQ(P1_TOTAL_PTS[0], 3890);
        EXPECT_EQ(P1_HAS_PASSED[0], 1);
        EXPECT_EQ(Front().screens.rankings.player1.points.text, "003890");
    });
    // Out to the main menu and into the rankings, which show the record.
    const long rankings = script.TapKeys(back, {KEY_ESCAPE, KEY_ESCAPE, KEY_ESCAPE, KEY_ESCAPE, KEY_ESCAPE, KEY_DOWN,
                                           KEY_ENTER});
    script.At(rankings - 1, [] {
        EXPECT_EQ(Shell().menu_state, RANKINGS_MENU);
        EXPECT_EQ(Front().screens.rankings.ranking_page, 0);
        EXPECT_EQ(Front().screens.rankings.player1.points.text, "003890");
        EXPECT_NE(read_file("kalvora.sav").find("P1_TOTAL_PTS=3890\n"), std::string::npos);
    });
    Run(rankings);
}

TEST_F(LevelStart, ASuddenDeathLevelEndsWhenItsTimeRunsOut) {
    // Sudden death with the shortest time: 5 seconds.
    const long panel = script.TapKeys(OpenPanel(1, 0), {KEY_DOWN, KEY_ENTER, KEY_DOWN, KEY_ENTER, KEY_UP, KEY_UP});
    script.Tap(panel, KEY_ENTER);
    // No input: 5 seconds of play, then the ending.
    const long back = FinishEnding(panel + 1 + 5 * 60 + 5);
    script.At(back, [] {
        EXPECT_TRUE(GameSystem::GameObjects.empty()) << "the level is over";
        EXPECT_EQ(Shell().menu_state, LEVEL_SELECT_MENU);
        const LevelSelectScreen& screen = level_select(Front());
        EXPECT_EQ(screen.panel.modifier, ModifierOption::SUDDEN_DEATH);
        EXPECT_EQ(screen.panel.suddenDeathSeconds, 5);
    });
    Run(back + 2);
}

// The whole program under a busy machine's clock: every frame, in the menus
// and in the level, lasts a random time between a 240th of a second and
// 0.3 s. Every press still lands, and two idle players stand their ground.
TEST_F(LevelStart, MenusAndALevelPlayUnderAnIrregularFrameClock) {
    FrameTimes times(FramePattern::RANDOM);
    bool irregular = true;
    script.Watch([&](long) {
        if (irregular) tc::SetFixedFrameTime(times.Next());
    });
    const long started = script.TapKeys(OpenPanel(2, 0), {KEY_ENTER});
    script.At(started + 1, [] { EXPECT_FALSE(GameSystem::GameObjects.empty()) << "the level started"; });
    // About three seconds of the level's time, before a walker comes.
    const long idle = started + 75;
    script.At(idle, [&irregular] {
        irregular = false;
        tc::SetFixedFrameTime(MENU_FRAME);
        EXPECT_EQ(all_lives(), (std::vector<int>{3, 3}));
        for (const auto& entry : GameSystem::GameObjects["Player"]) {
            const Player& player = entry.second->getComponent<Script, Player>();
            EXPECT_TRUE(player.grounded) << entry.first;
            EXPECT_EQ(player.floorNumber, 1) << entry.first;
        }
    });
    const long back = LeaveThroughPause(idle + 1);
    script.At(back, [] { EXPECT_EQ(Shell().menu_state, LEVEL_SELECT_MENU); });
    Run(back + 2);
}

TEST_F(LevelStart, TheWholeProgramRunsThroughBothMountainsAndQuitsWithTheHeapFlat) {
    // Both mountains in turn, six levels, each started from the panel and
    // left through the pause menu; the heap is read back in the menus.
    constexpr int LEVELS = 6;
    std::vector<std::size_t> heap;
    const long started = script.TapKeys(OpenPanel(2, 0), {KEY_ENTER});
    // One frame of the first level stalls for ten seconds: the level reads
    // the program's bound instead, and a second later both players still
    // stand with all their lives.
    script.At(started + 4, [] { tc::SetFixedFrameTime(10.0f); });
    script.At(started + 5, [] {
        EXPECT_EQ(GetFrameTime(), MAX_FRAME_SECONDS) << "the stalled frame";
        tc::SetFixedFrameTime(MENU_FRAME);
    });
    script.At(started + 66, [] {
        EXPECT_EQ(all_lives(), (std::vector<int>{3, 3}));
        EXPECT_FALSE(GameSystem::GameObjects.empty()) << "the level still runs";
    });
    long f = LeaveThroughPause(started + 67);
    script.At(f, [&heap] { heap.push_back(ProgramHeap()); });
    for (int played = 1; played < LEVELS; ++played) {
        // Close the panel, show the other mountain, open the panel, start.
        f = script.TapKeys(f, {KEY_ESCAPE, played % 2 == 1 ? KEY_RIGHT : KEY_LEFT, KEY_ENTER, KEY_ENTER});
        f = LeaveThroughPause(f + 5);
        script.At(f, [&heap] { heap.push_back(ProgramHeap()); });
    }
    // Out through every screen and "EXIT" on the main menu.
    f = script.TapKeys(f + 1,
                       {KEY_ESCAPE, KEY_ESCAPE, KEY_ESCAPE, KEY_ESCAPE, KEY_ESCAPE, KEY_ESCAPE, KEY_UP, KEY_ENTER});
    const long closeAt = f + 100;

    EXPECT_EQ(Run(closeAt), 0);
    EXPECT_LT(script.lastFrame(), closeAt) << "the program left through its own menu";
    ASSERT_EQ(heap.size(), static_cast<std::size_t>(LEVELS));
    const std::size_t growth = heap.back() > heap.front() ? heap.back() - heap.front() : 0;
    EXPECT_LT(growth, 1u << 20) << heap.front() << " bytes after the first level, " << heap.back()
                                << " after the last";
    EXPECT_TRUE(file_exists("settings.ini"));
}

}  // namespace

// The end of whole levels through the real loop: the victory freeze, the
// exit scroll and the black wait measured in frames, the results screen,
// and the records file each ending leaves on disk.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <functional>
#include <string>

#include "PlayTestSupport.h"
#include "level/Game.h"
#include "platform/testing.h"
#include "storage/settings.h"

extern char** environ;

using presented_frame::count_color;
using playtest::LevelRecords;
using playtest::PlayTest;
using playtest::records_on_disk;

namespace {

// The ending runs at the longest frame, four simulation steps, so that its
// seconds pass quickly.
constexpr float ENDING_FRAME_TIME = MAX_FRAME_SECONDS;

// What one ending showed, frame by frame.
struct EndingSeen {
    int freezeFrames = 0;
    int scrollFrames = 0;
    int waitFrames = 0;
    int resultsFrames = 0;
    // How far the exit scroll slid the background down.
    float backgroundMoved = 0;
    bool waitWasBlack = true;
    bool flySoundPlayed = false;
    std::string verdictP1;
    std::string verdictP2;
    std::string scoreP1;
};

}  // namespace

class EndingTest : public PlayTest {
protected:
    // Runs the started loop: `trigger` ends the level from the first frame's
    // hook; the results are dismissed with a key as soon as they show.
    EndingSeen RunEnding(const std::function<void()>& trigger) {
        PlayLoop& play = *loop;
        EndingSeen seen;
        FrameScript script;
        script.At(0, [&] {
            trigger();
            testing_control::SetFixedFrameTime(ENDING_FRAME_TIME);
        });
        Canvas& background = level->backgrounds[level->level];
        const float backgroundStart = background.dest.y;
        float victoryTimer = play.victoryTimer, scrolled = play.scrolled, endWaitTime = play.endWaitTime;
        script.Watch([&](long frame) {
            // The frame that ends the level may set the scroll; the ending's
            // own frames follow it.
            if (play.victoryTimer < victoryTimer) ++seen.freezeFrames;
            if (play.scrolled > scrolled && frame > 1) ++seen.scrollFrames;
            if (play.endWaitTime > endWaitTime) {
                ++seen.waitFrames;
                seen.waitWasBlack = seen.waitWasBlack && count_color({0, 0, 900, 600}, BLACK) == 900 * 600;
            }
            if (play.resultsShown && seen.resultsFrames++ == 0) script.Tap(frame + 1, KEY_ENTER);
            victoryTimer = play.victoryTimer;
            scrolled = play.scrolled;
            endWaitTime = play.endWaitTime;
        });
        play.Run();
        seen.backgroundMoved = background.dest.y - backgroundStart;
        seen.flySoundPlayed = !play.flySoundPending;
        seen.verdictP1 = play.results.p1Column.verdict.text;
        seen.verdictP2 = play.results.p2Column.verdict.text;
        seen.scoreP1 = play.results.p1Column.scoreText.text;
        return seen;
    }
};

TEST_F(EndingTest, PlayerOneCatchFreezesScrollsWaitsAndWins) {
    StartLoop(1, 0);
    const EndingSeen seen = RunEnding([&] {
        P(0).goalReached = true;
        P(0).fruitCount = 2;
        P(0).blockCount = 30;
        P(0).flissHitCount = 1;
    });
    // 6 s of freeze at a fifteenth of a second a frame; 20 block heights at
    // 0.4 a frame need 50 frames, the last one overshooting; the 3 s of
    // wait, 180 steps but for the rounding of their sum, take 46 frames.
    EXPECT_EQ(seen.freezeFrames, 90);
    EXPECT_EQ(seen.scrollFrames, 50);
    EXPECT_GE(seen.backgroundMoved, 20 * BlockHeight() - 0.1f);
    EXPECT_EQ(seen.waitFrames, 46);
    EXPECT_TRUE(seen.waitWasBlack);
    EXPECT_TRUE(seen.flySoundPlayed);
    EXPECT_EQ(seen.verdictP1, "WON!");
    EXPECT_EQ(seen.scoreP1, "003890");
    EXPECT_EQ(records_on_disk(0), (LevelRecords{3890, 0, 1, 0, 0, 0}));
}

TEST_F(EndingTest, GameOverWaitsThreeSecondsOfBlackAndLoses) {
    StartLoop(1, 0);
    const EndingSeen seen = RunEnding([&] {
        P(0).lives = 0;
        P(0).blockCount = 4;
    });
    EXPECT_EQ(seen.freezeFrames, 0);
    EXPECT_EQ(seen.scrollFrames, 0);
    EXPECT_FALSE(seen.flySoundPlayed);
    EXPECT_EQ(seen.waitFrames, 46);
    EXPECT_TRUE(seen.waitWasBlack);
    EXPECT_EQ(seen.verdictP1, "LOOSE!");
    EXPECT_EQ(records_on_disk(0), (LevelRecords{40, 0, 0, 0, 0, 0}));
}

TEST_F(EndingTest, TwoPlayersOutOfLivesEndTheLevel) {
    StartLoop(2, 0);
    const EndingSeen seen = RunEnding([&] {
        P(0).lives = 0;
        P(1).lives = 0;
    });
    EXPECT_EQ(seen.scrollFrames, 0);
    EXPECT_EQ(seen.verdictP1, "LOOSE!");
    EXPECT_EQ(seen.verdictP2, "LOOSE!");
}

TEST_F(EndingTest, PlayerTwoCatchWinsForPlayerTwoOnly) {
    StartLoop(2, 1);
    const EndingSeen seen = RunEnding([&] {
        P(1).goalReached = true;
        P(0).fruitCount = 1;
        P(0).blockCount = 10;
    });
    EXPECT_EQ(seen.freezeFrames, 0);
    EXPECT_EQ(seen.scrollFrames, 50);
    EXPECT_EQ(seen.verdictP1, "LOOSE!");
    EXPECT_EQ(seen.verdictP2, "WON!");
    EXPECT_EQ(seen.scoreP1, "000700");
    EXPECT_EQ(records_on_disk(1), (LevelRecords{700, 0, 0, 7000, 0, 2}));
}

TEST_F(EndingTest, SuddenDeathRunningOutEndsTheLevelLost) {
    PlayLoop& play = StartLoop(1, 0, 100);
    const EndingSeen seen = RunEnding([&] {
        play.timeLeft = 0.01f;
        P(0).fruitCount = 1;
    });
    EXPECT_EQ(play.timeLeft, 0);
    // A time-out leaves one floor to scroll, and its last step overshoots.
    const float step = 6 * BlockHeight() * SIMULATION_STEP;
    EXPECT_GT(seen.backgroundMoved, 6 * BlockHeight() - step / 2);
    EXPECT_LT(seen.backgroundMoved, 6 * BlockHeight() + step * 1.5f);
    EXPECT_EQ(seen.verdictP1, "LOOSE!");
    EXPECT_EQ(records_on_disk(0), (LevelRecords{300, 0, 0, 0, 0, 0}));
}

TEST_F(EndingTest, SpeedRunWinStoresItsWholeSeconds) {
    PlayLoop& play = StartLoop(1, 0, 0);
    RunEnding([&] {
        play.stopwatch = 83.8f;
        P(0).goalReached = true;
    });
    EXPECT_EQ(records_on_disk(0), (LevelRecords{3000, 83, 1, 0, 0, 0}));
}

// Closing the window once the results show keeps the final outcome;
// closing it before leaves the records file as it was.
TEST_F(EndingTest, WindowClosedOnceResultsShowStillSavesTheRecords) {
    struct Case {
        const char* name;
        bool atResults;
        bool saved;
    };
    for (const Case& c : {Case{"during the wait", false, false}, Case{"at the results", true, true}}) {
        SCOPED_TRACE(c.name);
        std::remove("kalvora.sav");
        PlayLoop& play = StartLoop(1, 0);
        FrameScript script;
        script.At(0, [&] {
            P(0).lives = 0;
            P(0).blockCount = 7;
            testing_control::SetFixedFrameTime(ENDING_FRAME_TIME);
        });
        script.Watch([&](long) {
            const bool closeNow = c.atResults ? play.resultsShown : play.endWaitTime > 1;
            if (closeNow) script.Close();
        });
        play.Run();
        EXPECT_TRUE(play.windowClosed);
        EXPECT_EQ(file_exists("kalvora.sav"), c.saved);
        if (c.saved) {
            EXPECT_EQ(records_on_disk(0)[0], 70);
        }
    }
}

TEST_F(EndingTest, GameLeavesTheUiListAsItFoundIt) {
    const std::size_t before = UISystem::UIObjects.size();
    std::size_t during = 0;
    FrameScript script(500, FrameScript::AtLimit::FAIL_AND_ABORT);
    script.At(0, [&] {
        during = UISystem::UIObjects.size();
        for (auto& entry : GameSystem::GameObjects["Player"]) entry.second->getComponent<Script, Player>().lives = 0;
        testing_control::SetFixedFrameTime(ENDING_FRAME_TIME);
    });
    // Keys do nothing before the results; the first one after dismisses them.
    for (long frame = 2; frame < 80; frame += 2) script.Tap(frame, KEY_ENTER);
    fill_records(0);
    Game(1, 0, -1);
    EXPECT_GT(during, before);
    EXPECT_EQ(UISystem::UIObjects.size(), before);
    EXPECT_TRUE(file_exists("kalvora.sav"));
}

TEST_F(EndingTest, WindowClosedMidLevelEndsTheProcessAndSavesNothing) {
    fill_records(9);
    save_sav();
    const std::string before = read_file("kalvora.sav");
    char program[] = CLOSE_MID_LEVEL;
    char* argv[] = {program, nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, program, nullptr, nullptr, argv, environ), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(read_file("kalvora.sav"), before);
}

TEST_F(EndingTest, ResultsColumnsShowCountsBesideTheirFactorsAndReadTheSettingEachFrame) {
    ResultsScreen results(1);
    LevelOutcome outcome{1, -1, 0, 0, PlayerTally{3, 123, 1, 0, false}, PlayerTally{0, 0, 0, 2, true}};
    int scoreP1 = 0;
    int scoreP2 = 0;
    auto frame = [&] {
        BeginDrawing();
        results.Frame(outcome, scoreP1, scoreP2);
        EndDrawing();
    };
    frame();

    const ResultsColumn& p1 = results.p1Column;
    const ResultsColumn& p2 = results.p2Column;
    EXPECT_EQ(p1.verdict.text, "LOOSE!");
    EXPECT_EQ(p2.verdict.text, "WON!");
    EXPECT_EQ(p1.scoreText.text, "003950");
    EXPECT_EQ(p2.scoreText.text, "007000");
    EXPECT_EQ(scoreP1, 3950);
    EXPECT_EQ(scoreP2, 7000);
    const char* factors[] = {"00x", "-10x", "500x", "20x"};
    const char* counts[] = {"00", "01", "03", "123"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(factors[i]);
        const ResultsColumn::Line& line = p1.lines[i];
        EXPECT_EQ(line.factor.text, factors[i]);
        EXPECT_EQ(line.count.text, counts[i]);
        // A factor keeps its right edge when its text changes, and its
        // count stays one pixel beyond it.
        EXPECT_FLOAT_EQ(line.count.position.x, line.factor.position.x + line.factor.measured.x + 1);
        EXPECT_EQ(line.count.position.y, line.factor.position.y);
    }
    EXPECT_EQ(p2.lines[0].count.text, "02");
    // The columns stand centred on a quarter and three quarters of the width.
    EXPECT_FLOAT_EQ(p1.title.position.x + p1.title.measured.x / 2, 225);
    EXPECT_FLOAT_EQ(p2.title.position.x + p2.title.measured.x / 2, 675);

    ini["Game"]["AdvancedAI"] = true;
    frame();
    EXPECT_EQ(scoreP2, 21000);
    EXPECT_EQ(p2.scoreText.text, "021000");

    // Without player 2 its column is neither drawn nor scored.
    outcome.p2.reset();
    scoreP2 = -1;
    frame();
    EXPECT_EQ(scoreP2, -1);
}

namespace {

// An Assets folder of links to the shipped files, but for one picture that
// is missing, or cut to half its bytes.
void assets_with_broken(const std::filesystem::path& shipped, const std::string& broken, bool cut) {
    namespace fs = std::filesystem;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(shipped)) {
        const fs::path relative = fs::relative(entry.path(), shipped);
        const fs::path mirror = fs::path("Assets") / relative;
        if (entry.is_directory()) {
            fs::create_directories(mirror);
        } else if (relative.generic_string() != broken) {
            fs::create_symlink(entry.path(), mirror);
        } else if (cut) {
            const std::string bytes = read_file(entry.path().string());
            write_file(mirror.string(), bytes.substr(0, bytes.size() / 2));
        }
    }
}

}  // namespace

// Pictures that fail to load have no size; the level still lays out in
// proportion, and its exit scroll and black wait run their course.
TEST_F(EndingTest, ALevelWithABrokenPictureEndsThroughThePauseMenu) {
    const std::filesystem::path shipped = std::filesystem::read_symlink("Assets");
    const struct {
        const char* file;
        bool cut;
    } cases[] = {
        {"Sprites/00_Mountain.png", false},
        {"Sprites/00_Mountain.png", true},
        {"Sprites/Blocks/Grass_block_large.png", false},
        {"Sprites/Blocks/Grass_block_large.png", true},
    };
    StartLoop(1, 0, 0);
    const float shippedBlockHeight = BlockHeight();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.cut ? " cut short" : " missing"));
        loop.reset();
        std::filesystem::remove_all("Assets");
        assets_with_broken(shipped, c.file, c.cut);
        PlayLoop& play = StartLoop(1, 0, 0);
        FrameScript script(2000);
        script.Tap(0, KEY_ESCAPE);
        script.Tap(2, KEY_UP);  // wraps to "EXIT"
        script.Tap(4, KEY_ENTER);
        long resultsAt = -1;
        script.Watch([&](long frame) {
            if (play.resultsShown && resultsAt < 0) {
                resultsAt = frame;
                script.Tap(frame + 1, KEY_ENTER);
            }
        });
        play.Run();

        EXPECT_EQ(BlockHeight(), shippedBlockHeight) << "the shipped picture's size stands in";
        EXPECT_GT(resultsAt, 0);
        EXPECT_LT(script.frames(), 2000);
    }
}

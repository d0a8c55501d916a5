// A finished level's points and the records they become, written to the
// records file on disk and read back from it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "PlayTestSupport.h"
#include "level/ResultsScreen.h"
#include "level/Score.h"
#include "storage/settings.h"
#include "tests/storage/StorageTestSupport.h"

using playtest::LevelRecords;
using playtest::records_of;
using playtest::records_on_disk;

namespace {

// Passed as the modifier of a LevelOutcome, it means the level is played with no modifier;
// SPEED_RUN is the modifier under which the records cases expect a time to be stored.
constexpr int NO_MOD = -1;
constexpr int SPEED_RUN = 0;

// Shorthand for a player's tally that leaves its fourth field at 0; only the icicle case sets that
// field (to 50) and still expects no points from it.
PlayerTally counts(int fruit, int blocks, int birds, bool caught = false) {
    return PlayerTally{fruit, blocks, birds, 0, caught};
}

// The player 2 score is checked only when the outcome has a second tally, so one-player cases
// leave it at 0.
struct ScoreCase {
    const char* name;
    LevelOutcome outcome;
    bool advancedAI;
    int scoreP1;
    const char* shownP1;
    int scoreP2;
};

// Worked from the first case: 2 fruit at 300 plus 30 blocks at 10 plus 1 bird at -10 plus 3000 for
// the catch gives 3890. The sudden death case keeps 25/100 of that: 972.5, cut to 972. On the
// second mountain the win is worth 7000 (21000 tripled); adding a 25/100 share of it gives 8750.
const std::vector<ScoreCase> SCORE_CASES = {
    {"first mountain won", {0, NO_MOD, 0, 0, counts(2, 30, 1, true), {}}, false, 3890, "003890", 0},
    {"AdvancedAI doubles a win on the first mountain", {0, NO_MOD, 0, 0, counts(2, 30, 1, true), {}}, true, 7780,
     "007780", 0},
    {"AdvancedAI triples a win on the second", {1, NO_MOD, 0, 0, counts(0, 0, 0, true), {}}, true, 21000, "021000",
     0},
    {"second mountain lost", {1, NO_MOD, 0, 0, counts(1, 10, 0), {}}, true, 700, "000700", 0},
    {"icicles earn nothing", {0, NO_MOD, 0, 0, PlayerTally{0, 1, 0, 50, false}, {}}, false, 10, "000010", 0},
    {"sudden death keeps the share of the time left", {0, 100, 25, 0, counts(2, 30, 1, true), {}}, false, 972,
     "000972", 0},
    {"sudden death on the second mountain adds that share", {1, 100, 25, 0, counts(0, 0, 0, true), {}}, false,
     8750, "008750", 0},
    {"a loser's sudden death is not weighed", {0, 100, 25, 0, counts(2, 0, 0), {}}, false, 600, "000600", 0},
    {"bird contacts only: zeros before the minus", {0, NO_MOD, 0, 0, counts(0, 0, 3), {}}, false, -30, "000-30",
     0},
    {"player 2's catch: player 1 scores without the bonus",
     {0, NO_MOD, 0, 0, counts(1, 0, 0), counts(1, 0, 0, true)}, false, 300, "000300", 3300},
    {"player 1's catch wins for both", {0, NO_MOD, 0, 0, counts(0, 1, 0, true), counts(0, 2, 0)}, false, 3010,
     "003010", 3020},
};

TEST(LevelScore, ExamplesScoreAndShowAsTheResultsDo) {
    for (const ScoreCase& c : SCORE_CASES) {
        SCOPED_TRACE(c.name);
        // The text is built from the same score, so a wrong width or sign shows apart from a wrong
        // number.
        EXPECT_EQ(player_score(c.outcome, 0, c.advancedAI), c.scoreP1);
        EXPECT_EQ(score_text(player_score(c.outcome, 0, c.advancedAI)), c.shownP1);
        // One-player cases give `{}` for player 2, which tests false here.
        if (c.outcome.p2) {
            EXPECT_EQ(player_score(c.outcome, 1, c.advancedAI), c.scoreP2);
        }
    }
}

// Fewer than two digits are padded with zeros, and larger counts are never cut.
TEST(LevelScore, CountsFillTwoDigitsAndGrowBeyond) {
    EXPECT_EQ(count_text(0), "00");
    EXPECT_EQ(count_text(7), "07");
    EXPECT_EQ(count_text(99), "99");
    EXPECT_EQ(count_text(123), "123");
}

// Writes the six values into the globals in LevelRecords order: player 1's points, time and mark,
// then player 2's.
void set_records(int level, const LevelRecords& r) {
    P1_TOTAL_PTS[level] = r[0];
    P1_TOTAL_SEC[level] = r[1];
    P1_HAS_PASSED[level] = r[2];
    P2_TOTAL_PTS[level] = r[3];
    P2_TOTAL_SEC[level] = r[4];
    P2_HAS_PASSED[level] = r[5];
}

struct RecordsCase {
    const char* name;
    LevelOutcome outcome;
    LevelRecords before;
    LevelRecords after;
};

// The expected values show the rules. Times are kept in whole seconds cut down, so 83.9 stores 83
// and does not beat a record of 83. A won speed run sets player 1's mark to 1 and player 2's to 2.
// Points are replaced only by a higher score, and a negative score counts as higher when nothing
// was stored before.
const std::vector<RecordsCase> RECORDS_CASES = {
    {"speed run won alone in 83.9 s stores 83", {1, SPEED_RUN, 0, 83.9f, counts(0, 0, 0, true), {}},
     {0, 0, 0, 0, 0, 0}, {7000, 83, 1, 0, 0, 0}},
    {"a faster run replaces a slower time", {1, SPEED_RUN, 0, 83.9f, counts(0, 0, 0, true), {}},
     {9000, 90, 1, 0, 0, 0}, {9000, 83, 1, 0, 0, 0}},
    {"a slower run leaves the time", {1, SPEED_RUN, 0, 90, counts(0, 0, 0, true), {}}, {9000, 83, 1, 0, 0, 0},
     {9000, 83, 1, 0, 0, 0}},
    {"the same whole second above the record leaves it", {1, SPEED_RUN, 0, 83.9f, counts(0, 0, 0, true), {}},
     {0, 83, 0, 0, 0, 0}, {7000, 83, 1, 0, 0, 0}},
    {"a lost speed run stores no time", {0, SPEED_RUN, 0, 50, counts(1, 0, 0), {}}, {0, 0, 0, 0, 0, 0},
     {300, 0, 0, 0, 0, 0}},
    {"sudden death stores no time", {0, 100, 25, 75, counts(0, 0, 0, true), {}}, {0, 0, 0, 0, 0, 0},
     {750, 0, 1, 0, 0, 0}},
    {"no modifier stores no time", {0, NO_MOD, 0, 75, counts(0, 0, 0, true), {}}, {0, 0, 0, 0, 0, 0},
     {3000, 0, 1, 0, 0, 0}},
    {"two players, one catch: no time, player 1's mark only",
     {0, SPEED_RUN, 0, 40, counts(0, 0, 0, true), counts(0, 0, 0)}, {0, 0, 0, 0, 0, 0}, {3000, 0, 1, 3000, 0, 0}},
    {"two players, both caught: the shared time, marks 1 and 2",
     {0, SPEED_RUN, 0, 40.5f, counts(0, 0, 0, true), counts(0, 0, 0, true)}, {0, 55, 0, 0, 0, 0},
     {3000, 55, 1, 3000, 40, 2}},
    {"player 2's catch marks player 2 only", {0, NO_MOD, 0, 0, counts(0, 0, 0), counts(0, 0, 0, true)},
     {0, 0, 0, 0, 0, 0}, {0, 0, 0, 3000, 0, 2}},
    {"a lower score leaves the points", {0, NO_MOD, 0, 0, counts(1, 0, 0), {}}, {500, 0, 0, 0, 0, 0},
     {500, 0, 0, 0, 0, 0}},
    {"a negative score is kept where none was", {0, NO_MOD, 0, 0, counts(0, 0, 2), {}}, {0, 0, 0, 0, 0, 0},
     {-20, 0, 0, 0, 0, 0}},
    {"a negative score does not beat a stored one", {0, NO_MOD, 0, 0, counts(0, 0, 2), {}},
     {5, 0, 0, 0, 0, 0}, {5, 0, 0, 0, 0, 0}},
    {"a one-player game leaves player 2's records", {0, NO_MOD, 0, 0, counts(0, 0, 0, true), {}},
     {0, 0, 0, 10, 20, 2}, {3000, 0, 1, 10, 20, 2}},
};

class LevelRecordsUpdate : public ::testing::Test {
protected:
    // Resetting before and after keeps one test's records in the globals from reaching the next.
    void SetUp() override { fill_records(0); }
    void TearDown() override { fill_records(0); }

    TempFolder folder;
};

TEST_F(LevelRecordsUpdate, FinishedLevelsLandInTheRecordsFile) {
    for (const RecordsCase& c : RECORDS_CASES) {
        SCOPED_TRACE(c.name);
        const LevelOutcome& outcome = c.outcome;
        // Each case starts from all zeros so that no earlier case's writes remain.
        fill_records(0);
        set_records(outcome.level, c.before);
        const int scoreP1 = player_score(outcome, 0, false);
        const int scoreP2 = outcome.p2 ? player_score(outcome, 1, false) : 0;

        update_records(outcome, scoreP1, scoreP2);

        // Read back from the file rather than the globals, so this checks the save as well as the
        // update.
        EXPECT_EQ(records_on_disk(outcome.level), c.after);
        // The level not played must stay all zeros: an update touches only its own level.
        EXPECT_EQ(records_of(outcome.level == 0 ? 1 : 0), LevelRecords(6, 0));
    }
}

}  // namespace

namespace {

// A records file damaged at start keeps its bytes in the copy made then,
// through the save of every level's end after it.
TEST_F(LevelRecordsUpdate, ADamagedRecordsFileOutlivesALevelsEndSave) {
    // The variants are a repeated section, an unknown section, a number too large for int, and
    // bytes that are not text.
    const std::string clean = "[Mountain 1]\nP1_TOTAL_PTS=500\nP1_TOTAL_SEC=0\nP1_HAS_PASSED=1\n";
    const std::vector<std::string> damaged = {
        clean + "[Mountain 1]\nP1_TOTAL_PTS=20\n",
        clean + "[Bonus]\nP1_TOTAL_PTS=20\n",
        clean + "P2_TOTAL_PTS=12345678901234567890\n",
        clean + std::string("\x89PNG\r\n\x1a\n\0\0=\xff\n", 13),
    };
    const LevelOutcome won{1, NO_MOD, 0, 0, counts(0, 0, 0, true), {}};
    for (const std::string& before : damaged) {
        SCOPED_TRACE(before);
        // Clears the copy left by the previous case, so the check below sees only the copy made in
        // this case.
        std::filesystem::remove("kalvora.sav.damaged");
        write_file("kalvora.sav", before);
        fill_records(0);
        // The damaged copy is made here, when the file is loaded; the level-end save that follows
        // must not overwrite it.
        init_sav();

        update_records(won, player_score(won, 0, false), 0);

        EXPECT_EQ(read_file("kalvora.sav.damaged"), before);
        // Winning the second mountain scores 7000, which is above the 500 stored in the undamaged
        // part.
        EXPECT_EQ(records_on_disk(1)[0], 7000);
    }
}

}  // namespace

// The rankings pages over a records file on disk, and deleting the records
// through the confirmation box.
#include <string>

#include "ProgramTestSupport.h"
#include "frontend/MenuLayout.h"
#include "storage/Records.h"

namespace {

// Level 1: player 1 cleared it; level 2: player 2 did, with a mark of 2.
const std::vector<LevelRecords> STORED = {{42, 125, 1, 7, 3600, 0}, {0, 0, 0, 123456, 59, 2}};

// What a page shows for both players.
struct PageView {
    // One page as the player sees it: the texts are compared as drawn, so zero padding and the
    // hh:mm:ss form both count, and the cleared flags come from the stamp's pixels rather than
    // from the records.
    int page;
    std::string p1Points, p1Time, p2Points, p2Time;
    bool p1Cleared, p2Cleared;
    bool operator==(const PageView& o) const {
        return page == o.page && p1Points == o.p1Points && p1Time == o.p1Time && p2Points == o.p2Points &&
               p2Time == o.p2Time && p1Cleared == o.p1Cleared && p2Cleared == o.p2Cleared;
    }
};

// Lets googletest print a PageView when an EXPECT_EQ between two of them fails, instead of dumping
// its bytes.
std::ostream& operator<<(std::ostream& out, const PageView& v) {
    return out << "{page " << v.page << ": P1 " << v.p1Points << " " << v.p1Time << (v.p1Cleared ? " cleared" : "")
               << ", P2 " << v.p2Points << " " << v.p2Time << (v.p2Cleared ? " cleared" : "") << "}";
}

// "CLEARED!" is the only pure white inside a stamp.
bool stamp_shown(const RankingPage::PlayerRecords& player) {
    // Reads the frame just presented, so this shows what was drawn; a single pure white pixel
    // inside the stamp's destination is enough.
    return ProgramTest::PixelsOf(WHITE, player.stamp.dest) > 0;
}

// Reads the live rankings screen, so it only works inside an action while Run is going.
PageView page_now() {
    const RankingPage& page = ProgramTest::Front().screens.rankings;
    return PageView{page.ranking_page,       page.player1.points.text, page.player1.time.text,
                    page.player2.points.text, page.player2.time.text,  stamp_shown(page.player1),
                    stamp_shown(page.player2)};
}

// Every box a records page shows besides the stamps and their word.
std::vector<Rectangle> boxes_beside_the_stamps(const RankingPage& page) {
    // Only the current page's title is on screen, so it is picked by ranking_page.
    std::vector<Rectangle> boxes = {box_of(page.titles[page.ranking_page]), box_of(page.deleteRankings),
                                    box_of(page.back)};
    for (const RankingPage::PlayerRecords* player : {&page.player1, &page.player2}) {
        for (const UIText* text : {&player->label, &player->pointsTitle, &player->points, &player->pointsUnit,
                                   &player->timeTitle, &player->time}) {
            boxes.push_back(box_of(*text));
        }
        // The character picture has no text box; its destination rectangle stands in the list with
        // the texts.
        boxes.push_back(player->character.dest);
    }
    return boxes;
}

// Strict comparisons, so boxes that only share an edge do not overlap: a at x 0 width 10 and b at
// x 10 give 10 < 10, false.
bool overlap(Rectangle a, Rectangle b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Strict as well: the inner box must keep a gap on all four sides, and a shared edge counts as
// outside.
bool inside(Rectangle inner, Rectangle outer) {
    return inner.x > outer.x && inner.y > outer.y && inner.x + inner.width < outer.x + outer.width &&
           inner.y + inner.height < outer.y + outer.height;
}

// Traced from STORED: 125 s is 00:02:05 and 3600 s is 01:00:00, and passed marks of both 1 and 2
// show the stamp while 0 does not.
const PageView LEVEL_1{0, "000042", "00:02:05", "000007", "01:00:00", true, false};
const PageView LEVEL_2{1, "000000", "00:00:00", "123456", "00:00:59", false, true};
// A page after deleting: every level reads as zero and neither stamp is shown.
const PageView ZEROES{0, "000000", "00:00:00", "000000", "00:00:00", false, false};

}  // namespace

class Rankings : public ProgramTest {
public:
    void SetUp() override {
        ProgramTest::SetUp();
        // Written after the base SetUp has emptied the folder and before any Run, so the program
        // finds these records when it starts.
        write_file("kalvora.sav", records_text(STORED));
    }

    // Opens the rankings from the main menu; returns the frame they act in.
    long OpenRankings() { return script.TapKeys(SkipIntro(), {KEY_DOWN, KEY_ENTER}); }
};

// Six reads: the first page, four rights and one left, which shows the pages wrap forwards from
// the last to the first and backwards from the first to the last.
TEST_F(Rankings, PagesShowTheStoredRecordsAndTurnBothWays) {
    long frame = OpenRankings();
    std::vector<PageView> seen;
    script.At(frame, [&] { seen.push_back(page_now()); });
    for (int key : {KEY_RIGHT, KEY_RIGHT, KEY_RIGHT, KEY_RIGHT, KEY_LEFT}) {
        frame = script.TapKeys(frame, {key});
        script.At(frame, [&] { seen.push_back(page_now()); });
    }
    // One frame past the last action, so that action's frame is still run before the window
    // closes.
    Run(frame + 1);

    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[0], LEVEL_1);
    EXPECT_EQ(seen[1], LEVEL_2);
    EXPECT_EQ(seen[2].page, 2);
    EXPECT_EQ(seen[3].page, 3);
    EXPECT_EQ(seen[4], LEVEL_1);
    EXPECT_EQ(seen[5].page, 3);
}

// The first Enter opens the box and the second answers it; the last two Enters open it again and
// delete a second time.
TEST_F(Rankings, DeletingBacksUpFirstAndASecondDeleteKeepsTheBackup) {
    const std::string stored = records_text(STORED);
    long frame = OpenRankings();
    // The press that opens the box deletes nothing.
    frame = script.TapKeys(frame, {KEY_ENTER});
    bool backupAfterOpening = true;
    int pointsAfterOpening = 0;
    script.At(frame, [&] {
        backupAfterOpening = file_exists("kalvora.sav.old");
        // The records in memory are still the stored ones while the box is open.
        pointsAfterOpening = P1_TOTAL_PTS[0];
    });
    frame = script.TapKeys(frame, {KEY_ENTER});
    PageView afterDelete{};
    std::string backupAfterDelete, savedAfterDelete;
    script.At(frame, [&] {
        afterDelete = page_now();
        backupAfterDelete = read_file("kalvora.sav.old");
        savedAfterDelete = read_file("kalvora.sav");
    });
    // A second delete over records already zeroed must leave the backup as it was.
    frame = script.TapKeys(frame, {KEY_ENTER, KEY_ENTER});
    Run(frame + 1);

    EXPECT_FALSE(backupAfterOpening);
    EXPECT_EQ(pointsAfterOpening, 42);
    EXPECT_EQ(backupAfterDelete, stored);
    EXPECT_EQ(savedAfterDelete, records_text({}));
    EXPECT_EQ(afterDelete, ZEROES);
    // Read after Run, once the second delete has happened.
    EXPECT_EQ(read_file("kalvora.sav.old"), stored);
}

// Three answers: right to the second choice and Enter, escape, and a wander that ends on the
// second choice; each must leave the screen, the cursor, both files and the records in memory as
// they were.
TEST_F(Rankings, NoAndBackInTheBoxChangeNothing) {
    for (std::vector<int> answer : {std::vector<int>{KEY_RIGHT, KEY_ENTER}, std::vector<int>{KEY_ESCAPE},
                                    std::vector<int>{KEY_RIGHT, KEY_LEFT, KEY_RIGHT, KEY_ENTER}}) {
        // Each answer gets an empty folder and a fresh script; SetUp writes the records file
        // again.
        TearDown();
        SetUp();
        long frame = script.TapKeys(OpenRankings(), {KEY_ENTER});
        frame = script.TapKeys(frame, answer);
        int state = -1, option = -1;
        script.At(frame, [&] {
            state = Shell().menu_state;
            option = Shell().menu_option;
        });
        Run(frame + 1);

        EXPECT_EQ(state, RANKINGS_MENU);
        EXPECT_EQ(option, 0);
        EXPECT_FALSE(file_exists("kalvora.sav.old"));
        EXPECT_EQ(read_file("kalvora.sav"), records_text(STORED));
        EXPECT_EQ(P1_TOTAL_PTS[0], 42);
    }
}

// Each size is set in one frame and read in the next, once the page has been laid out again at
// that size; two frames per size.
TEST_F(Rankings, AtEverySizeEachRecordStandsClearOfTheOneBeforeIt) {
    const std::vector<WindowSize>& sizes = LAYOUT_SIZES;
    struct Boxes {
        Rectangle points, unit, timeTitle, stamp, cleared;
    };
    std::vector<Boxes> seen;
    long frame = OpenRankings();
    for (const WindowSize& size : sizes) {
        script.At(frame, [size] { SetWindowSize(size.width, size.height); });
        script.At(frame + 1, [&] {
            const RankingPage::PlayerRecords& p1 = Front().screens.rankings.player1;
            seen.push_back(Boxes{box_of(p1.points), box_of(p1.pointsUnit), box_of(p1.timeTitle), p1.stamp.dest,
                                 box_of(p1.cleared)});
        });
        frame += 2;
    }
    Run(frame);

    ASSERT_EQ(seen.size(), sizes.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(testing::Message() << sizes[i].width << "x" << sizes[i].height);
        const Boxes& b = seen[i];
        // Strictly less, so the points and their unit may not touch.
        EXPECT_LT(b.points.x + b.points.width, b.unit.x);
        EXPECT_LT(b.timeTitle.x + b.timeTitle.width, b.stamp.x);
        // The word is centred on the stamp to within half a pixel.
        EXPECT_NEAR(b.cleared.x + b.cleared.width / 2, b.stamp.x + b.stamp.width / 2, 0.5f);
    }
}

// The stamp pictures are drawn at a fixed scale beside a fixed place, so it
// is their size that keeps "CLEARED!" on them and off the time title, the
// page's other records and the window's edge.
TEST_F(Rankings, AtEverySizeTheClearedWordSitsOnItsStampClearOfTheRest) {
    const std::vector<WindowSize>& sizes = LAYOUT_SIZES;
    // The stamps and their words are kept apart from the rest, because a word is meant to lie on
    // its stamp.
    struct Layout {
        std::vector<Rectangle> stamps, words, rest;
    };
    std::vector<Layout> seen;
    long frame = OpenRankings();
    for (const WindowSize& size : sizes) {
        script.At(frame, [size] { SetWindowSize(size.width, size.height); });
        script.At(frame + 1, [&] {
            const RankingPage& page = Front().screens.rankings;
            Layout layout{{}, {}, boxes_beside_the_stamps(page)};
            for (const RankingPage::PlayerRecords* player : {&page.player1, &page.player2}) {
                layout.stamps.push_back(player->stamp.dest);
                layout.stamps.push_back(player->retroStamp.dest);
                // Pushed twice so that words[s] pairs with stamps[s] for both the plain stamp and
                // the retro stamp: the same word is checked against each.
                layout.words.push_back(box_of(player->cleared));
                layout.words.push_back(box_of(player->cleared));
            }
            seen.push_back(layout);
        });
        frame += 2;
    }
    Run(frame);

    ASSERT_EQ(seen.size(), sizes.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        // The window as a rectangle at the origin, so a stamp must keep a gap from every edge.
        const Rectangle window{0, 0, static_cast<float>(sizes[i].width), static_cast<float>(sizes[i].height)};
        for (size_t s = 0; s < seen[i].stamps.size(); ++s) {
            // With two entries per player, s / 2 + 1 is the player and an odd s is the retro
            // stamp.
            SCOPED_TRACE(testing::Message() << sizes[i].width << "x" << sizes[i].height << ", P" << s / 2 + 1
                                            << (s % 2 ? " retro stamp" : " stamp"));
            const Rectangle stamp = seen[i].stamps[s];
            const Rectangle word = seen[i].words[s];
            EXPECT_TRUE(inside(word, stamp));
            EXPECT_TRUE(inside(stamp, window));
            for (const Rectangle& other : seen[i].rest) {
                EXPECT_FALSE(overlap(stamp, other));
                EXPECT_FALSE(overlap(word, other));
            }
        }
    }
}

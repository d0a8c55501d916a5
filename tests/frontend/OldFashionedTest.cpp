// The old-fashioned look, switched while the menus run: the backdrop, the
// sign and the cleared stamps change from the next frame on.
#include <variant>

#include "ProgramTestSupport.h"
#include "frontend/MainMenuScreen.h"
#include "storage/SettingsStore.h"

namespace {

// Turns the look on or off through the settings object alone, with no key presses, so the switch
// can sit at any chosen frame.
void set_old_fashioned(bool on) { ini["Graphics"]["OldFashioned"] = on; }

// What one frame showed: a print of the sign's pixels and where the backdrop's mountain was drawn
// across.
struct Look {
    std::uint64_t sign;
    float mountainX;
};

}  // namespace

using OldFashioned = ProgramTest;

TEST_F(OldFashioned, SwitchingItChangesTheLookFromTheNextFrame) {
    const long menu = SkipIntro();
    std::vector<Look> seen;
    auto look = [&] {
        const FrontEnd& front = Front();
        seen.push_back(Look{ProgramTest::FramePrint(front.signs.sign.dest), front.backdrop.mountain.dest.x});
    };
    script.At(menu, look);
    // Queued after the first look in the same frame, so seen[0] holds the look from before the
    // switch and seen[1] the frame after it.
    script.At(menu, [] { set_old_fashioned(true); });
    script.At(menu + 1, look);
    // Two frames later: a backdrop that still moved would change the print or the mountain's
    // place.
    script.At(menu + 3, look);
    Run(menu + 4);

    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NE(seen[1].sign, seen[0].sign);
    // The retro backdrop is one still picture.
    EXPECT_EQ(seen[2].sign, seen[1].sign);
    EXPECT_EQ(seen[2].mountainX, seen[1].mountainX);
}

TEST_F(OldFashioned, ClearedRecordsShowTheStampOfTheLook) {
    // Player 1 has cleared the first mountain, so the rankings draw a stamp for it.
    write_file("kalvora.sav", records_text({{1, 1, 1, 0, 0, 0}}));
    const long rankings = script.TapKeys(SkipIntro(), {KEY_DOWN, KEY_ENTER});
    std::vector<std::uint64_t> stamps;
    auto look = [&] { stamps.push_back(ProgramTest::FramePrint(Front().screens.rankings.player1.stamp.dest)); };
    script.At(rankings, look);
    script.At(rankings, [] { set_old_fashioned(true); });
    script.At(rankings + 1, look);
    script.At(rankings + 2, look);
    Run(rankings + 3);

    ASSERT_EQ(stamps.size(), 3u);
    EXPECT_NE(stamps[1], stamps[0]);
    EXPECT_EQ(stamps[2], stamps[1]);
}

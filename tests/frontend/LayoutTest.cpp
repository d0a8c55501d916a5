// The menus at every window size: the cursor beside the row it points at and
// the pines along the bottom edge, whatever changed the window's size.
#include <functional>

#include "ProgramTestSupport.h"
#include "frontend/DeleteRankingsScreen.h"
#include "frontend/GameModeScreen.h"
#include "frontend/MainMenuScreen.h"
#include "frontend/MenuLayout.h"
#include "platform/testing.h"

namespace tc = testing_control;

namespace {

// Every size the settings offer, and a monitor-sized window no option has.
const WindowSize SIZES[] = {{640, 480},  {800, 600},  {900, 600},   {1024, 768}, {1280, 720},
                      {1366, 768}, {1680, 1050}, {1920, 1080}, {1280, 1024}};

// One snapshot taken in a scripted frame: where the cursor sprite, the main menu's rankings row
// and both pine layers were drawn at that moment.
struct Layout {
    Rectangle cursor;
    Rectangle row;
    Rectangle frontPines;
    Rectangle middlePines;
};

const MainMenuScreen& main_menu() { return ProgramTest::ScreenOf<MainMenuScreen>(MAIN_MENU); }

// Reads the rectangles as they stand when called, so it only means something inside a scripted
// frame. The row is always the rankings row, which the tests select with one KEY_DOWN from the
// main menu's first option.
Layout layout_now() {
    const FrontEnd& front = ProgramTest::Front();
    return Layout{front.cursor.sprite.dest, box_of(main_menu().rankings), front.backdrop.frontPines.dest,
                  front.backdrop.middlePines.dest};
}

// The cursor's vertical middle must lie strictly inside the row's span, and its right edge
// strictly left of the row's left edge. For a row at y 200 with height 40, the middle must fall in
// (200, 240).
void expect_beside_its_row(Rectangle cursor, Rectangle row) {
    const float cursorMiddle = cursor.y + cursor.height / 2;
    EXPECT_GT(cursorMiddle, row.y);
    EXPECT_LT(cursorMiddle, row.y + row.height);
    EXPECT_LT(cursor.x + cursor.width, row.x);
}

// The pines must span the full width, starting at or before 0 and ending at or past the window's
// width. Their top must lie in the lower half of the window, and their bottom must reach or pass
// the bottom edge. At 640x480 the top must be in (240, 480).
void expect_along_the_bottom(Rectangle pines, WindowSize window) {
    EXPECT_LE(pines.x, 0);
    EXPECT_GE(pines.x + pines.width, window.width);
    EXPECT_GT(pines.y, window.height / 2.0f);
    EXPECT_LT(pines.y, window.height);
    EXPECT_GE(pines.y + pines.height, window.height);
}

}  // namespace

using Layouts = ProgramTest;

// Each size uses two frames. The resize happens in the first, and the layout is sampled in the
// next, so the program has had one frame to react to the new size.
TEST_F(Layouts, AfterAnyResizeTheMenusFitTheWindowTheyHave) {
    long frame = script.TapKeys(SkipIntro(), {KEY_DOWN});
    std::vector<Layout> seen;
    for (const WindowSize& size : SIZES) {
        // The size is captured by value because the lambda runs later, inside Run, when the loop
        // variable is gone.
        script.At(frame, [size] { SetWindowSize(size.width, size.height); });
        script.At(frame + 1, [&] { seen.push_back(layout_now()); });
        frame += 2;
    }
    Run(frame);

    // This stops the test before indexing SIZES if a sample was missed, so the loop below never
    // reads past either array.
    ASSERT_EQ(seen.size(), std::size(SIZES));
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(testing::Message() << SIZES[i].width << "x" << SIZES[i].height);
        expect_beside_its_row(seen[i].cursor, seen[i].row);
        expect_along_the_bottom(seen[i].frontPines, SIZES[i]);
        expect_along_the_bottom(seen[i].middlePines, SIZES[i]);
    }
}

// The settings ask for 900x600 with DisplayMode=1 on a 1280x1024 monitor. The window is expected
// to report the monitor's size, and the layout is checked against that size rather than the
// requested one.
TEST_F(Layouts, AFullWindowOnAnyMonitorLaysTheMenusOutForItsRealSize) {
    tc::SetMonitorSize(1280, 1024);
    write_file("settings.ini", "[Graphics]\nDisplayMode=1\nScreenWidth=900\nScreenHeight=600\nFPSLimit=60\n"
                               "[Audio]\nVolume=0.15\n");
    const long frame = script.TapKeys(SkipIntro(), {KEY_DOWN});
    Layout seen{};
    WindowSize window{};
    script.At(frame, [&] {
        seen = layout_now();
        window = WindowSize{GetScreenWidth(), GetScreenHeight()};
    });
    Run(frame + 1);

    EXPECT_EQ(window.width, 1280);
    EXPECT_EQ(window.height, 1024);
    expect_beside_its_row(seen.cursor, seen.row);
    expect_along_the_bottom(seen.frontPines, window);
}

// Steps run in order and each starts on the screen the previous one left. The last step's escape
// returns to the main menu's first option, so the next size's KEY_DOWN lands on RANKINGS again.
TEST_F(Layouts, OnEveryScreenAtEverySizeTheHammerStandsBesideItsRow) {
    struct Step {
        const char* row;
        std::vector<int> keys;
        // This is a function so the screen is looked up when the sample is taken, not when the
        // table is built.
        std::function<const UIText&()> text;
    };
    const Step steps[] = {
        {"RANKINGS", {KEY_DOWN}, [] { return std::cref(main_menu().rankings); }},
        {"DELETE RANKINGS", {KEY_ENTER}, [] { return std::cref(Front().screens.rankings.deleteRankings); }},
        {"RETURN", {KEY_DOWN}, [] { return std::cref(Front().screens.rankings.back); }},
        {"YES", {KEY_UP, KEY_ENTER}, [] { return std::cref(ScreenOf<DeleteRankingsScreen>(DELETE_RANKINGS_MENU).yes); }},
        {"NORMAL GAME",
         {KEY_ESCAPE, KEY_ESCAPE, KEY_UP, KEY_ENTER},
         [] { return std::cref(ScreenOf<GameModeScreen>(GAME_MODE_MENU).normalGame); }},
        {"NEW GAME", {KEY_ESCAPE}, [] { return std::cref(main_menu().newGame); }},
    };
    const std::vector<WindowSize>& sizes = LAYOUT_SIZES;
    long frame = SkipIntro();
    std::vector<std::pair<Rectangle, Rectangle>> seen;
    for (const WindowSize& size : sizes) {
        script.At(frame, [size] { SetWindowSize(size.width, size.height); });
        ++frame;
        for (const Step& step : steps) {
            frame = script.TapKeys(frame, step.keys);
            // The step is captured by reference; it refers to an element of steps, which outlives
            // Run. Samples are stored size by size, then step by step.
            script.At(frame, [&] { seen.emplace_back(Front().cursor.sprite.dest, box_of(step.text())); });
        }
    }
    Run(frame + 1);

    ASSERT_EQ(seen.size(), sizes.size() * std::size(steps));
    for (size_t i = 0; i < seen.size(); ++i) {
        // Dividing by the step count gives the size and the remainder gives the step. With six
        // steps, sample 13 is the third size's "DELETE RANKINGS".
        const WindowSize size = sizes[i / std::size(steps)];
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height << ", " << steps[i % std::size(steps)].row);
        expect_beside_its_row(seen[i].first, seen[i].second);
    }
}

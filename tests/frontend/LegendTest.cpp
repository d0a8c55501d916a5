// The legend bar: its strip along the bottom edge, the glyphs of the device
// used last, and each glyph set's hints laid out for its own icons, so
// nothing overlaps.
#include <algorithm>
#include <cmath>
#include <string>

#include "ProgramTestSupport.h"
#include "frontend/MenuLayout.h"
#include "platform/testing.h"

namespace tc = testing_control;

// One legend's laid-out labels and icons for one glyph set.
struct LegendTestPeer {
    static const Legend::Hints& Chain(const Legend& legend, LEGEND which, GLYPH_SET glyphs) {
        return legend.legends[which][glyphs];
    }
};

namespace {

// Every label and icon of a legend, left to right.
std::vector<Rectangle> elements(const Legend::Hints& hints) {
    std::vector<Rectangle> boxes;
    for (const auto& label : hints.labels) boxes.push_back(box_of(*label));
    for (const auto& icon : hints.icons) boxes.push_back(icon->dest);
    std::sort(boxes.begin(), boxes.end(), [](Rectangle a, Rectangle b) { return a.x < b.x; });
    return boxes;
}

}  // namespace

using Legends = ProgramTest;

TEST_F(Legends, TheGlyphsFollowTheDeviceUsedLast) {
    const long menu = SkipIntro();
    std::vector<int> seen;
    auto look = [&] { seen.push_back(Shell().glyphs); };
    script.TapButton(menu, GAMEPAD_BUTTON_RIGHT_FACE_UP);
    script.At(menu + 1, look);
    script.Tap(menu + 2, KEY_A);
    script.At(menu + 3, look);
    // A key and a button in one frame: the gamepad's.
    script.Tap(menu + 4, KEY_A);
    script.TapButton(menu + 4, GAMEPAD_BUTTON_RIGHT_FACE_UP);
    script.At(menu + 5, look);
    script.At(menu + 7, look);
    Run(menu + 8);

    EXPECT_EQ(seen, (std::vector<int>{GAMEPAD_GLYPHS, KEYBOARD_GLYPHS, GAMEPAD_GLYPHS, GAMEPAD_GLYPHS}));
}

TEST_F(Legends, NoHintOverlapsAnotherWithEitherGlyphSetAtAnySize) {
    const std::vector<WindowSize>& sizes = LAYOUT_SIZES;
    std::vector<std::vector<std::vector<Rectangle>>> chains(sizes.size());
    for (size_t s = 0; s < sizes.size(); ++s) {
        const long frame = 2 * static_cast<long>(s);
        script.At(frame, [size = sizes[s]] { SetWindowSize(size.width, size.height); });
        script.At(frame + 1, [&chains, s] {
            for (int legend = 0; legend < LEGEND_COUNT; ++legend) {
                for (GLYPH_SET glyphs : {KEYBOARD_GLYPHS, GAMEPAD_GLYPHS}) {
                    const Legend::Hints& hints =
                        LegendTestPeer::Chain(Front().legend, static_cast<LEGEND>(legend), glyphs);
                    chains[s].push_back(elements(hints));
                }
            }
        });
    }
    Run(2 * static_cast<long>(sizes.size()));

    for (size_t s = 0; s < sizes.size(); ++s) {
        const float width = static_cast<float>(sizes[s].width);
        ASSERT_EQ(chains[s].size(), 2u * LEGEND_COUNT);
        for (size_t c = 0; c < chains[s].size(); ++c) {
            SCOPED_TRACE(testing::Message() << sizes[s].width << "x" << sizes[s].height << ", legend " << c / 2
                                            << (c % 2 ? " gamepad" : " keyboard"));
            const std::vector<Rectangle>& boxes = chains[s][c];
            EXPECT_LE(boxes.back().x + boxes.back().width, width - 20 * width / 900 + 0.01f);
            EXPECT_GT(boxes.front().x, 0);
            for (size_t i = 1; i < boxes.size(); ++i) {
                EXPECT_LE(boxes[i - 1].x + boxes[i - 1].width, boxes[i].x + 0.01f) << "element " << i;
            }
        }
    }
}

TEST_F(Legends, TheStripDarkensTheBottomFromItsTopAtEverySize) {
    struct Case {
        int width, height;
        // 80 px of the reference height tall, lowered by 20 px of the
        // reference width: it runs below the window's edge.
        float top;
    };
    const Case cases[] = {{900, 600, 540}, {800, 600, 537.8f}, {1920, 1080, 978.7f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        TearDown();
        SetUp();
        // The old-fashioned backdrop stands still, so the title screen and
        // the main menu differ only by what the menu draws.
        write_file("settings.ini", "[Graphics]\nOldFashioned=1\nScreenWidth=" + std::to_string(c.width) +
                                       "\nScreenHeight=" + std::to_string(c.height) +
                                       "\nDisplayMode=0\nFPSLimit=60\n[Audio]\nVolume=0\n");
        tc::SetMonitorSize(c.width, c.height);  // a window larger than the monitor is replaced at start
        // A column of whole pixel rows left of the hints, across the strip's top.
        const Rectangle column{c.width * 0.3f, std::floor(c.top) - 10, 1, 21};
        std::vector<Color> titleScreen, mainMenu;
        script.TapKeys(0, {KEY_SPACE, KEY_SPACE});
        script.At(6, [&] { titleScreen = Pixels(column); });
        script.Tap(8, KEY_SPACE);
        script.At(10, [&] { mainMenu = Pixels(column); });
        Run(11);

        ASSERT_EQ(titleScreen.size(), 21u);
        ASSERT_EQ(mainMenu.size(), 21u);
        int lit = 0;
        for (size_t i = 0; i < titleScreen.size(); ++i) {
            const float y = column.y + static_cast<float>(i);
            // Black faded to 0.65 over the backdrop leaves 0.35 of it; the
            // row the top crosses may go either way.
            const bool inStrip = y > c.top;
            if (!inStrip && y + 1 > c.top) continue;
            const float kept = inStrip ? 0.35f : 1.0f;
            EXPECT_NEAR(mainMenu[i].g, kept * titleScreen[i].g, 2) << "row " << y;
            if (inStrip && titleScreen[i].g > 20) ++lit;
        }
        EXPECT_GT(lit, 0) << "the column should cross a lit part of the backdrop";
    }
}

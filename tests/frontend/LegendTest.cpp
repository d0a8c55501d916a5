// The legend bar: the glyphs follow the device used last, and each glyph
// set's hints are laid out for its own icons, so nothing overlaps.
#include <algorithm>

#include "MenuLayout.h"
#include "ProgramTestSupport.h"
#include "testing.h"

namespace tc = testing_control;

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
    PressButton(menu, GAMEPAD_BUTTON_RIGHT_FACE_UP);
    At(menu + 1, look);
    PressKey(menu + 2, KEY_A);
    At(menu + 3, look);
    // A key and a button in one frame: the gamepad's.
    PressKey(menu + 4, KEY_A);
    PressButton(menu + 4, GAMEPAD_BUTTON_RIGHT_FACE_UP);
    At(menu + 5, look);
    At(menu + 7, look);
    Run(menu + 8);

    EXPECT_EQ(seen, (std::vector<int>{GAMEPAD_GLYPHS, KEYBOARD_GLYPHS, GAMEPAD_GLYPHS, GAMEPAD_GLYPHS}));
}

TEST_F(Legends, NoHintOverlapsAnotherWithEitherGlyphSet) {
    std::vector<std::vector<Rectangle>> chains;
    At(0, [&] {
        for (int legend = 0; legend < LEGEND_COUNT; ++legend) {
            for (GLYPH_SET glyphs : {KEYBOARD_GLYPHS, GAMEPAD_GLYPHS}) {
                chains.push_back(elements(Front().legend.Chain(static_cast<LEGEND>(legend), glyphs)));
            }
        }
    });
    Run(1);

    ASSERT_EQ(chains.size(), 2u * LEGEND_COUNT);
    for (size_t c = 0; c < chains.size(); ++c) {
        SCOPED_TRACE(testing::Message() << "legend " << c / 2 << (c % 2 ? " gamepad" : " keyboard"));
        const std::vector<Rectangle>& boxes = chains[c];
        EXPECT_LE(boxes.back().x + boxes.back().width, 900 - 20 + 0.01f);
        EXPECT_GT(boxes.front().x, 0);
        for (size_t i = 1; i < boxes.size(); ++i) {
            EXPECT_LE(boxes[i - 1].x + boxes[i - 1].width, boxes[i].x + 0.01f) << "element " << i;
        }
    }
}

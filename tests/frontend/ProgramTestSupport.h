// Runs the real program in-process, headless, in a scratch folder that sees
// the game's assets, with input scripted frame by frame through the frame
// hook.
#ifndef KALVORA_TESTS_FRONTEND_PROGRAMTESTSUPPORT_H
#define KALVORA_TESTS_FRONTEND_PROGRAMTESTSUPPORT_H

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "frontend/FrontEnd.h"
#include "tests/platform/FrameScript.h"
#include "tests/storage/StorageTestSupport.h"

class ProgramTest : public ::testing::Test {
public:
    // Starts afresh in an empty scratch folder; a table of cases calls them
    // between its runs.
    void SetUp() override;
    void TearDown() override;

    // Three taps through the logos and the title screen; returns the first
    // frame whose taps reach the main menu.
    long SkipIntro();

    // Runs the program through the script until it ends or until `closeAt`,
    // where the window is asked to close; then closes the window (the audio
    // device stays open for the next run). Frames count from the program's
    // first. For a restart, `script.Clear()` forgets the last run's script
    // and the folder keeps its files.
    int Run(long closeAt = 2000);

    // The program's front end, from inside an action.
    static const FrontEnd& Front();
    static const MenuShell& Shell() { return Front().shell; }
    // The screen of a MENU_STATE_ENUM value, as its own class.
    template <typename Screen>
    static const Screen& ScreenOf(int menuState) {
        return dynamic_cast<const Screen&>(Front().screens[menuState]);
    }

    // Counts the pixels of exactly one colour in the frame just presented
    // inside a rectangle: text colours stand out over the darkened backdrop.
    static int PixelsOf(Color colour, Rectangle area);
    // A fingerprint of the frame just presented inside an area.
    static std::uint64_t FramePrint(Rectangle area);
    // The pixels of the frame just presented inside an area, row by row.
    static std::vector<Color> Pixels(Rectangle area);

    TempFolder folder;
    // The input and checks of the next run; its limit is Run's `closeAt`.
    FrameScript script{2000, FrameScript::AtLimit::CLOSE};
};

// A window size in pixels.
struct WindowSize {
    int width, height;
};

// The reference size, the widest, and the sizes narrower than the
// reference's shape, where texts grow faster than the gaps between them.
extern const std::vector<WindowSize> LAYOUT_SIZES;

// The colour most of a picture's opaque pixels have, to find the picture
// in a frame; the file must be RGBA.
Color commonest_colour(const char* file);

// Every key of the records file set for one level.
struct LevelRecords {
    int p1Points, p1Seconds, p1Passed, p2Points, p2Seconds, p2Passed;
};
// A records file with the given levels' records, the others zero.
std::string records_text(const std::vector<LevelRecords>& levels);

#endif  // KALVORA_TESTS_FRONTEND_PROGRAMTESTSUPPORT_H

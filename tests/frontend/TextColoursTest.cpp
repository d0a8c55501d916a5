// Each screen's texts in their colours, read back from the frames the real
// program presents: the rows that lead on in white, the way back in blue,
// the unavailable mode in gray, the deletion in red, the records in orange.
#include <functional>
#include <string>

#include "ProgramTestSupport.h"
#include "frontend/DeleteRankingsScreen.h"
#include "frontend/GameModeScreen.h"
#include "frontend/MainMenuScreen.h"
#include "frontend/MenuLayout.h"

namespace {

// Each accessor looks its screen up when called, so a lambda run after a case's restart reads the
// program running then.
const MainMenuScreen& main_menu() { return ProgramTest::ScreenOf<MainMenuScreen>(MAIN_MENU); }
const GameModeScreen& game_mode() { return ProgramTest::ScreenOf<GameModeScreen>(GAME_MODE_MENU); }
const DeleteRankingsScreen& delete_box() {
    return ProgramTest::ScreenOf<DeleteRankingsScreen>(DELETE_RANKINGS_MENU);
}
const RankingPage& rankings() { return ProgramTest::Front().screens.rankings; }

struct Text {
    const char* name;
    // A function rather than a reference, because the screens belong to the program each case
    // restarts; it is called only inside the scripted frame.
    std::function<const UIText&()> element;
    Color colour;
};

// The keys are tapped once the intro is skipped, starting from the main menu; no keys reads the
// main menu itself.
struct Case {
    const char* screen;
    std::vector<int> keys;
    std::vector<Text> texts;
};

}  // namespace

using TextColours = ProgramTest;

TEST_F(TextColours, EachScreenDrawsItsTextsInTheirColours) {
    const Case cases[] = {
        {"main menu",
         {},
         {{"NEW GAME", [] { return std::cref(main_menu().newGame); }, WHITE},
          {"RANKINGS", [] { return std::cref(main_menu().rankings); }, WHITE},
          {"SETTINGS", [] { return std::cref(main_menu().settings); }, WHITE},
          {"EXIT", [] { return std::cref(main_menu().exit); }, BLUE}}},
        {"game mode",
         {KEY_ENTER},
         {{"NORMAL GAME", [] { return std::cref(game_mode().normalGame); }, WHITE},
          {"SKIRMO!", [] { return std::cref(game_mode().versus); }, GRAY},
          {"RETURN", [] { return std::cref(game_mode().back); }, BLUE}}},
        {"rankings",
         {KEY_DOWN, KEY_ENTER},
         {{"page title", [] { return std::cref(rankings().titles[0]); }, WHITE},
          {"P1", [] { return std::cref(rankings().player1.label); }, WHITE},
          {"TOTAL POINTS", [] { return std::cref(rankings().player1.pointsTitle); }, WHITE},
          {"points", [] { return std::cref(rankings().player1.points); }, VALUE_ORANGE},
          {"PTS", [] { return std::cref(rankings().player1.pointsUnit); }, VALUE_ORANGE},
          {"MIN SPEEDRUN TIME", [] { return std::cref(rankings().player2.timeTitle); }, WHITE},
          {"time", [] { return std::cref(rankings().player2.time); }, VALUE_ORANGE},
          {"DELETE RANKINGS", [] { return std::cref(rankings().deleteRankings); }, RED},
          {"RETURN", [] { return std::cref(rankings().back); }, BLUE}}},
        {"delete box",
         {KEY_DOWN, KEY_ENTER, KEY_ENTER},
         {{"ARE YOU SURE?!", [] { return std::cref(delete_box().question); }, WHITE},
          {"YES", [] { return std::cref(delete_box().yes); }, RED},
          {"NO", [] { return std::cref(delete_box().no); }, WHITE}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        // Each case restarts the program, so its keys act on a fresh main menu rather than on
        // where the previous case left off.
        TearDown();
        SetUp();
        const long frame = script.TapKeys(SkipIntro(), c.keys);
        std::vector<int> pixels;
        // In the frame after the last key has acted, PixelsOf counts, for each text, the pixels of
        // its expected colour inside the box that box_of gives for its element; pixels is captured
        // by reference and lives until this iteration ends, after Run has returned.
        script.At(frame, [&] {
            for (const Text& text : c.texts) pixels.push_back(PixelsOf(text.colour, box_of(text.element())));
        });
        // Running one frame past the scripted one makes sure that frame has been executed.
        Run(frame + 1);

        // If the program ended before the scripted frame, nothing was counted, and the assertion
        // stops here instead of passing on an empty loop.
        ASSERT_EQ(pixels.size(), c.texts.size());
        for (size_t i = 0; i < pixels.size(); ++i) {
            // A glyph's inside is drawn in the text's own colour.
            EXPECT_GT(pixels[i], 20) << c.texts[i].name;
        }
    }
}

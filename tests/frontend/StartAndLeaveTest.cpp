// The program's start, its intro and its end: the files a first start
// writes, the intro skipped or left to run, and every way out of the main
// menu saving the settings.
#include <string>
#include <variant>

#include "ProgramTestSupport.h"
#include "engine/SeedSource.h"
#include "frontend/IntroScreen.h"
#include "platform/testing.h"
#include "storage/SettingsStore.h"

namespace tc = testing_control;

namespace {

// Throws std::bad_cast if the intro slot holds another screen.
int intro_step() { return ProgramTest::ScreenOf<IntroScreen>(INTRO).intro_step; }

}  // namespace

using StartAndLeave = ProgramTest;

TEST_F(StartAndLeave, FirstStartWritesBothFilesAndLeavingSavesThem) {
    // The program is left at once from the main menu, so both files must already exist as written
    // by the first start.
    script.Tap(SkipIntro(), KEY_ESCAPE);

    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(read_file("settings.ini"), DEFAULT_SETTINGS_TEXT);
    EXPECT_EQ(read_file("kalvora.sav"), records_text({}));
}

TEST_F(StartAndLeave, EveryWayOutOfTheMainMenuSavesTheSettings) {
    struct Case {
        const char* name;
        std::function<void(ProgramTest&, long)> leave;
    };
    const Case cases[] = {
        {"escape", [](ProgramTest& t, long f) { t.script.TapKeys(f, {KEY_ESCAPE}); }},
        {"backspace", [](ProgramTest& t, long f) { t.script.TapKeys(f, {KEY_BACKSPACE}); }},
        {"gamepad back", [](ProgramTest& t, long f) { t.script.TapButton(f, GAMEPAD_BUTTON_RIGHT_FACE_RIGHT); }},
        {"EXIT row", [](ProgramTest& t, long f) { t.script.TapKeys(f, {KEY_UP, KEY_ENTER}); }},
        {"window closed", [](ProgramTest& t, long f) { t.script.At(f, [] { tc::RequestClose(); }); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        const long menu = SkipIntro();
        // Changed in memory only, at the frame the menu opens, so finding it in the file shows the
        // settings were saved on leaving.
        script.At(menu, [] { ini["Audio"]["Volume"] = 0.5f; });
        c.leave(*this, menu + 1);

        EXPECT_EQ(Run(), 0);
        // Each way out ends the program within ten frames, well before Run's default close.
        EXPECT_LT(script.lastFrame(), menu + 10);
        EXPECT_NE(read_file("settings.ini").find("Volume=0.5\n"), std::string::npos);
    }
}

TEST_F(StartAndLeave, APressSkipsEachIntroStep) {
    for (bool pad : {false, true}) {
        SCOPED_TRACE(pad ? "gamepad button" : "key");
        TearDown();
        SetUp();
        std::vector<int> steps, states;
        // Presses the menus answer, so that one acting twice would show.
        for (long f : {0L, 2L, 4L}) {
            if (pad) {
                script.TapButton(f, GAMEPAD_BUTTON_RIGHT_FACE_DOWN);
            } else {
                script.Tap(f, KEY_DOWN);
            }
            script.At(f + 1, [&] {
                steps.push_back(intro_step());
                states.push_back(Shell().menu_state);
            });
        }
        // The press that opens the main menu does not also act on it.
        script.At(8, [&] { states.push_back(Shell().menu_option); });
        Run(9);

        EXPECT_EQ(steps, (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(states, (std::vector<int>{INTRO, INTRO, MAIN_MENU, 0}));
    }
}

TEST_F(StartAndLeave, APressHalfwayThroughTheFirstLogoShowsTheSecondFromNothing) {
    const IntroScreen* intro = nullptr;
    // Set so that each check fails if its action never runs.
    float firstAlpha = 0, secondAlpha = 1;
    // At 0.3 a second, frame 100 is 100 / 60 x 0.3 = 0.5 into the first logo's fade-in.
    script.Tap(100, KEY_SPACE);
    script.At(100, [&] {
        intro = &ScreenOf<IntroScreen>(INTRO);
        firstAlpha = intro->firstLogo.alpha;
    });
    script.At(101, [&] { secondAlpha = intro->secondLogo.alpha; });
    Run(102);

    EXPECT_GT(firstAlpha, 0.4f);
    EXPECT_EQ(secondAlpha, 0.0f);
}

TEST_F(StartAndLeave, LeftAloneTheLogosFadeInAndOutOneAfterTheOther) {
    // 0.3 a second in, 0.9 a second out: about 3.3 s and 1.1 s at 60 frames a second.
    std::map<long, int> seen;
    for (long f : {190L, 260L, 280L, 530L, 560L}) {
        script.At(f, [&seen, f] { seen[f] = intro_step(); });
    }
    Run(561);

    EXPECT_EQ(seen, (std::map<long, int>{{190, 0}, {260, 0}, {280, 1}, {530, 1}, {560, 2}}));
}

TEST_F(StartAndLeave, TheTitleBackgroundIsRolledFromTheActorsSeedSource) {
    struct Start {
        int background;
        std::uint64_t frame;
    };
    // Each start gets an empty folder and fixes the seed before Run, so the roll at start sees it.
    auto start_with_seed = [this](std::uint32_t seed) {
        TearDown();
        SetUp();
        set_seed_source([seed] { return seed; });
        Start seen{};
        // The first intro frame shows the backdrop alone.
        script.At(0, [&] {
            seen.background = Front().backdrop.title_background;
            seen.frame = FramePrint(Rectangle{0, 0, 900, 600});
        });
        Run(1);
        return seen;
    };
    std::map<int, std::uint64_t> frameOf;
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        // The same seed twice must give the same background and the same picture.
        const Start first = start_with_seed(seed);
        const Start again = start_with_seed(seed);
        EXPECT_EQ(again.background, first.background);
        EXPECT_EQ(again.frame, first.frame);
        frameOf[first.background] = first.frame;
    }
    // The map is keyed by background, so two entries mean these seeds rolled both backgrounds 0
    // and 1.
    ASSERT_EQ(frameOf.size(), 2u) << "these seeds should roll both backgrounds";
    EXPECT_NE(frameOf[0], frameOf[1]);
}

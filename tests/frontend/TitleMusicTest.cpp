// The title music, heard through the mixer run by the test: silent through
// the intro, playing from the main menu on, and the tune of the look chosen,
// also when the look changes while the menus run.
#include <algorithm>
#include <cmath>
#include <variant>
#include <vector>

#include "ProgramTestSupport.h"
#include "platform/testing.h"
#include "storage/SettingsStore.h"

namespace tc = testing_control;

namespace {

constexpr int SAMPLE_RATE = 48000;
// A little less than one refill of the stream.
constexpr int LISTEN_FRAMES = 2000;

std::vector<float> listen() { return tc::MixAudio(LISTEN_FRAMES); }

float loudest(const std::vector<float>& samples) {
    float loudest = 0.0f;
    for (float sample : samples) loudest = std::max(loudest, std::fabs(sample));
    return loudest;
}

void set_old_fashioned(bool on) { ini["Graphics"]["OldFashioned"] = on; }

}  // namespace

class TitleTunes : public ProgramTest {
public:
    void SetUp() override {
        ProgramTest::SetUp();
        tc::UseManualAudio(SAMPLE_RATE);
    }

    // What plays in the second frame of the main menu, in the look given
    // from the start.
    std::vector<float> FirstBarsOfTheMenu(bool oldFashioned) {
        TearDown();
        SetUp();
        const long menu = SkipIntro();
        script.At(0, [oldFashioned] { set_old_fashioned(oldFashioned); });
        std::vector<float> heard;
        script.At(menu + 1, [&] { heard = listen(); });
        Run(menu + 2);
        return heard;
    }
};

TEST_F(TitleTunes, TheIntroIsSilentAndTheMenusPlayTheTune) {
    std::vector<float> logo, titleScreen, mainMenu, gameMode;
    script.At(1, [&] { logo = listen(); });
    // Two presses pass the logos; the title screen waits.
    script.TapKeys(10, {KEY_SPACE, KEY_SPACE});
    script.At(30, [&] { titleScreen = listen(); });
    const long menu = script.TapKeys(40, {KEY_SPACE});
    script.At(menu + 1, [&] { mainMenu = listen(); });
    const long mode = script.TapKeys(menu + 2, {KEY_ENTER});
    script.At(mode + 1, [&] { gameMode = listen(); });
    Run(mode + 2);

    EXPECT_EQ(loudest(logo), 0.0f);
    EXPECT_EQ(loudest(titleScreen), 0.0f);
    EXPECT_GT(loudest(mainMenu), 0.0f);
    EXPECT_GT(loudest(gameMode), 0.0f);
}

TEST_F(TitleTunes, EachLookPlaysItsOwnTuneFromTheNextFrame) {
    const std::vector<float> modern = FirstBarsOfTheMenu(false);
    const std::vector<float> retro = FirstBarsOfTheMenu(true);
    ASSERT_GT(loudest(modern), 0.0f);
    ASSERT_GT(loudest(retro), 0.0f);
    EXPECT_NE(modern, retro);

    // Switched while the modern tune plays: what the modern one had queued is
    // played out, and from then on only the retro tune is heard, from its start.
    TearDown();
    SetUp();
    const long menu = SkipIntro();
    script.At(menu + 1, [] {
        set_old_fashioned(true);
        tc::MixAudio(SAMPLE_RATE / 5);
    });
    std::vector<float> afterSwitch;
    script.At(menu + 2, [&] { afterSwitch = listen(); });
    Run(menu + 3);

    EXPECT_EQ(afterSwitch, retro);
}

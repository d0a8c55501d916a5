// Every menu state the program can show, read back at every window size the
// settings offer and at a 3840 x 2160 fullscreen, on each title background
// and in the old style: no text cut by the window, overlapping another text
// or an icon, straddling a box's edge or too faint against what is behind it
// (FrameAudit says how each is measured). The intro's logos must read on the
// backdrop too, and the main menu, which does not darken it, is read with
// the drifting mountain at several places, the sky behind it showing more
// and more.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ProgramTestSupport.h"
#include "frontend/IntroScreen.h"
#include "platform/testing.h"
#include "storage/SettingsStore.h"
#include "storage/settings.h"
#include "tests/level/FrameAudit.h"

namespace tc = testing_control;

namespace {

// How the backdrop looks: one of the two title backgrounds, or the old style
// whatever the background.
enum Look { DAY, DUSK, OLD_STYLE };
const char* const LOOK_NAMES[] = {"day", "dusk", "old style"};
const std::vector<Look> EVERY_LOOK = {DAY, DUSK, OLD_STYLE};
// The old style's picture stands still.
const std::vector<Look> DRIFTING_LOOKS = {DAY, DUSK};

// The program picks its title background once at start-up; the test shows
// each in turn on the running front end, as the old style is switched from
// the settings.
void show(Look look) {
    auto& front = const_cast<FrontEnd&>(ProgramTest::Front());
    front.backdrop.title_background = look == DUSK ? 1 : 0;
    ini["Graphics"]["OldFashioned"] = look == OLD_STYLE;
}

// Where the mountain is read on its drift to the left, in parts of its
// width: from its start over the middle of the window to nearly gone, the
// sky behind the menus showing.
constexpr float DRIFT_POINTS[] = {0.0f, 0.3f, 0.6f, 0.9f};

void drift_mountain(float part) {
    UISprite& mountain = const_cast<FrontEnd&>(ProgramTest::Front()).backdrop.mountain;
    mountain.Move(Vector2{-part * mountain.dest.width, 0});
}

// Keys pressed from the state before, and the state's name in the findings;
// a screen with texts on the undarkened backdrop is read along the drift.
struct Step {
    const char* state;
    std::vector<int> keys;
    bool alongTheDrift = false;
};
constexpr bool ALONG_THE_DRIFT = true;

// The intro's logos by step, each lettered in white.
const char* const LOGO_FILES[] = {"Assets/Sprites/Zorvik_logo.png", "Assets/Sprites/Team_logo.png"};

// A finding in a state, by parts of their descriptions.
struct Known {
    const char* state;
    const char* finding;
    const char* why;
};

// Findings that are right as they are, each with its reason; any other
// finding fails.
const std::vector<Known> ACCEPTED = {
    {"settings, FULL", "\"RESOLUTION\" has contrast",
     "out of the windowed mode the window size row is dimmed on purpose: it cannot be changed"},
};

bool known(const std::vector<Known>& list, const std::string& state, const std::string& finding) {
    for (const Known& k : list) {
        if (state.find(k.state) != std::string::npos && finding.find(k.finding) != std::string::npos) return true;
    }
    return false;
}

class TextAudit : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        tc::SetMonitorSize(3840, 2160);
        tc::RecordDraws(true);
    }

    // Audits the state reached at `frame` at every size in each of the
    // looks, then goes back to the reference size and the look the state
    // had; returns the next free frame.
    long AuditAtEverySize(long frame, const std::string& state, const std::vector<Look>& looks = EVERY_LOOK) {
        auto kept = std::make_shared<Look>(DAY);
        script.At(frame, [kept] {
            *kept = old_fashioned() ? OLD_STYLE : Front().backdrop.title_background == 1 ? DUSK : DAY;
        });
        for (const auto& [width, height] : frame_audit::audit_sizes()) {
            script.At(frame, [width = width, height = height] { SetWindowSize(width, height); });
            ++frame;
            for (const Look look : looks) {
                script.At(frame, [look] { show(look); });
                script.At(frame + 1, [this, state, look] { Audit(state + ", " + LOOK_NAMES[look]); });
                ++scheduled;
                ++frame;
            }
            ++frame;
        }
        script.At(frame, [kept] {
            SetWindowSize(900, 600);
            show(*kept);
        });
        return frame + 2;
    }

    // Audits the state reached at `frame` as AuditAtEverySize does, with
    // the mountain at each point of its drift, then brings it back; returns
    // the next free frame.
    long AuditAlongTheDrift(long frame, const std::string& state) {
        float moved = 0;
        for (const float part : DRIFT_POINTS) {
            script.At(frame, [step = part - moved] { drift_mountain(step); });
            frame =
                AuditAtEverySize(frame + 1, state + ", mountain drifted " + std::to_string(part).substr(0, 3),
                                 part == 0 ? EVERY_LOOK : DRIFTING_LOOKS);
            moved = part;
        }
        script.At(frame, [moved] { drift_mountain(-moved); });
        return frame + 1;
    }

    // Audits a full-window or fullscreen mode, which takes the monitor's
    // size, on monitors of every size: `reapply` leaves the mode and takes
    // it again; returns the next free frame.
    long AuditOnEveryMonitor(long frame, const std::string& state, const std::vector<int>& reapply) {
        for (const auto& [width, height] : frame_audit::audit_sizes()) {
            script.At(frame, [width = width, height = height] { tc::SetMonitorSize(width, height); });
            frame = script.TapKeys(frame + 1, reapply) + 2;
            script.At(frame, [this, state] { Audit(state); });
            ++scheduled;
            ++frame;
        }
        return frame;
    }

    // Walks the steps, each audited once its keys have acted.
    long Walk(long frame, const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            frame = script.TapKeys(frame, step.keys) + 2;
            frame = step.alongTheDrift ? AuditAlongTheDrift(frame, step.state)
                                       : AuditAtEverySize(frame, step.state);
        }
        return frame;
    }

    void Audit(const std::string& state) {
        const std::string where =
            state + " at " + std::to_string(GetScreenWidth()) + "x" + std::to_string(GetScreenHeight());
        ++audited;
        std::vector<std::string> found = frame_audit::audit_frame();
        const std::vector<std::string> logo = logoFindings();
        found.insert(found.end(), logo.begin(), logo.end());
        for (const std::string& finding : found) {
            if (known(ACCEPTED, where, finding)) continue;
            findings.push_back(where + ": " + finding);
        }
    }

    // The lettering of the intro's logo on screen, if one is.
    static std::vector<std::string> logoFindings() {
        if (Shell().menu_state != INTRO) return {};
        const auto& intro = ScreenOf<IntroScreen>(INTRO);
        if (intro.intro_step > 1) return {};
        const UISprite& logo = (intro.intro_step == 0 ? intro.firstLogo : intro.secondLogo).image;
        return frame_audit::audit_lettering(LOGO_FILES[intro.intro_step], logo.dest, WHITE);
    }

    void ExpectNoFindings() {
        EXPECT_EQ(audited, scheduled) << "the program ended before every state was read";
        std::string all;
        for (const std::string& finding : findings) all += finding + "\n";
        EXPECT_TRUE(findings.empty()) << findings.size() << " findings:\n" << all;
    }

    int scheduled = 0;
    int audited = 0;
    std::vector<std::string> findings;
};

TEST_F(TextAudit, IntroTitleMainMenuAndGameMode) {
    long f = AuditAtEverySize(1, "first logo");
    f = Walk(f, {{"second logo", {KEY_SPACE}},
                 {"title screen", {KEY_SPACE}},
                 {"main menu", {KEY_SPACE}, ALONG_THE_DRIFT},
                 {"main menu on EXIT", {KEY_UP}},
                 {"game mode", {KEY_DOWN, KEY_ENTER}},
                 {"game mode on RETURN", {KEY_UP}}});
    Run(f);
    ExpectNoFindings();
}

TEST_F(TextAudit, PlayerJoin) {
    long f = Walk(SkipIntro(), {{"join, nobody", {KEY_ENTER, KEY_ENTER}}, {"join, one player", {KEY_SPACE}}});
    f = Walk(f, {{"join, two players", {KEY_SPACE}}});
    script.At(f, [] { tc::ConnectGamepad(0); });
    f = Walk(f + 1, {{"join with a pad, nobody", {KEY_ESCAPE, KEY_ENTER}}});
    Run(f);
    ExpectNoFindings();
}

// The level select of each level, its panel on each modifier and the
// sudden-death warning of a start without time.
TEST_F(TextAudit, LevelSelect) {
    long f = script.TapKeys(SkipIntro(), {KEY_ENTER, KEY_ENTER, KEY_SPACE, KEY_SPACE});
    f = Walk(f, {{"level select, level 1", {KEY_ENTER}},
                 {"level select, level 2", {KEY_RIGHT}},
                 {"level select, level 3", {KEY_RIGHT}},
                 {"level select, level 4", {KEY_RIGHT}},
                 {"level select, level 1 panel", {KEY_RIGHT, KEY_ENTER}},
                 {"panel, sudden death", {KEY_DOWN, KEY_RIGHT}},
                 {"panel, sudden death warning", {KEY_UP, KEY_ENTER}},
                 {"panel, sudden death time row", {KEY_DOWN, KEY_DOWN}},
                 {"panel, speed run", {KEY_UP, KEY_RIGHT}},
                 {"panel, settings row", {KEY_DOWN, KEY_DOWN}},
                 {"level select, level 2 panel", {KEY_ESCAPE, KEY_RIGHT, KEY_ENTER}}});
    Run(f);
    ExpectNoFindings();
}

// Each row of the settings in turn, then each display mode.
TEST_F(TextAudit, Settings) {
    long f = Walk(SkipIntro(), {{"settings, ADVANCED AI row", {KEY_DOWN, KEY_DOWN, KEY_ENTER}},
                                {"settings, both switches on", {KEY_ENTER, KEY_DOWN, KEY_ENTER}},
                                {"settings, display mode row", {KEY_DOWN}},
                                {"settings, window size row", {KEY_DOWN}},
                                {"settings, frame rate row", {KEY_DOWN}},
                                {"settings, volume row", {KEY_DOWN}},
                                {"settings, key bindings row", {KEY_DOWN}},
                                {"settings, return row", {KEY_DOWN}}});
    f = script.TapKeys(f, {KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_RIGHT});
    f = AuditOnEveryMonitor(f, "settings, FULLWINDOWED", {KEY_LEFT, KEY_RIGHT});
    f = script.TapKeys(f, {KEY_RIGHT});
    f = AuditOnEveryMonitor(f, "settings, FULLSCREEN", {KEY_RIGHT, KEY_LEFT});
    Run(f);
    ExpectNoFindings();
}

TEST_F(TextAudit, KeyBindings) {
    long f = script.TapKeys(SkipIntro(), {KEY_DOWN, KEY_DOWN, KEY_ENTER});
    f = Walk(f, {{"key bindings, keyboard", {KEY_UP, KEY_UP, KEY_ENTER}},
                 {"key bindings, player 2", {KEY_RIGHT}},
                 {"key bindings, capturing", {KEY_DOWN, KEY_DOWN, KEY_ENTER}},
                 {"key bindings, conflict", {KEY_A}},
                 {"key bindings, controller", {KEY_ESCAPE, KEY_UP, KEY_RIGHT}},
                 {"key bindings, controller capturing", {KEY_DOWN, KEY_ENTER}}});
    Run(f);
    ExpectNoFindings();
}

// Every page with the widest records and both stamps, then the delete box.
TEST_F(TextAudit, Rankings) {
    write_file("kalvora.sav", records_text({{999999, 359999, 1, 999999, 359999, 2},
                                            {-99999, 359999, 1, 999999, 359999, 1},
                                            {999999, 359999, 2, 999999, 359999, 1},
                                            {999999, 359999, 1, 999999, 359999, 2}}));
    const long f = Walk(SkipIntro(), {{"rankings, page 1", {KEY_DOWN, KEY_ENTER}},
                                      {"rankings, page 2", {KEY_RIGHT}},
                                      {"rankings, page 3", {KEY_RIGHT}},
                                      {"rankings, page 4", {KEY_RIGHT}},
                                      {"rankings, delete box", {KEY_ENTER}}});
    Run(f);
    ExpectNoFindings();
}

}  // namespace

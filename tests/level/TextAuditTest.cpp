// The head-up display, the pause menu and the results of a level, read back
// at every window size the settings offer and at a 3840 x 2160 fullscreen,
// with the widest numbers each can show: no text cut by the window,
// overlapping another text or an icon, straddling a box's edge or too faint
// against what is behind it (FrameAudit says how each is measured).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FrameAudit.h"
#include "PlayTestSupport.h"
#include "platform/testing.h"

namespace tc = testing_control;
using playtest::PlayTest;

namespace {

// A sudden death's longest time, and a speed run's widest stopwatch.
constexpr int LONGEST_SUDDEN_DEATH = 3600;
constexpr float WIDEST_STOPWATCH = 99 * 60 + 59;

// The ending runs at an eighth of a second a frame.
constexpr float ENDING_FRAME = 0.125f;

}  // namespace

class LevelTextAudit : public PlayTest {
protected:
    // At every size: starts the level, lets `setup` change it in the first
    // frame and audits the first frame for which `due` says so (a key then
    // leaves it), until the loop ends or `frames` have run.
    void AuditLevel(const std::string& state, int players, int level, int modifier,
                    const std::function<void(PlayLoop&, FrameScript&)>& setup,
                    const std::function<bool(PlayLoop&)>& due, long frames) {
        for (const auto& size : frame_audit::audit_sizes()) {
            const int width = size.first;
            const int height = size.second;
            SetWindowSize(width, height);
            PlayLoop& play = StartLoop(players, level, modifier);
            tc::RecordDraws(true);
            FrameScript script(frames + 10);
            script.At(0, [&] { setup(play, script); });
            bool audited = false;
            script.Watch([&](long frame) {
                if (audited || !due(play)) return;
                audited = true;
                Audit(state, width, height);
                script.Tap(frame + 1, KEY_ENTER);
            });
            script.At(frames, [&] { script.Close(); });
            play.Run();
            tc::RecordDraws(false);
            EXPECT_TRUE(audited) << state << " never showed";
            loop.reset();
            EndLevel();
        }
        SetWindowSize(900, 600);
    }

    void Audit(const std::string& state, int width, int height) {
        const std::string where =
            state + " at " + std::to_string(width) + "x" + std::to_string(height);
        for (const std::string& finding : frame_audit::audit_frame()) {
            findings.push_back(where + ": " + finding);
        }
    }

    void ExpectNoFindings() {
        std::string all;
        for (const std::string& finding : findings) all += finding + "\n";
        EXPECT_TRUE(findings.empty()) << findings.size() << " findings:\n" << all;
    }

    // Ends the level in the first frame with the widest counters, won or
    // lost by each player.
    void EndWith(int players, bool p1Won, bool p2Won) {
        for (int p = 0; p < players; ++p) {
            Player& player = P(p);
            player.fruitCount = 99;
            player.blockCount = 999;
            player.flissHitCount = 99;
            player.icicleCount = 99;
            if (!(p == 0 ? p1Won : p2Won)) player.lives = 0;
        }
        if (p1Won) P(0).goalReached = true;
        if (p2Won) P(1).goalReached = true;
        tc::SetFixedFrameTime(ENDING_FRAME);
    }

    // A level that ends in its first frame with each player's outcome.
    struct Ending {
        const char* state;
        int players, level;
        bool p1Won, p2Won;
    };

    // Audits the results of each ending at every size.
    void AuditResults(const std::vector<Ending>& endings) {
        // Past the freeze, the exit scroll and the wait at an eighth of a
        // second a frame.
        constexpr long ENDING_FRAMES = 1000;
        const auto results = [](PlayLoop& play) { return play.resultsShown; };
        for (const Ending& e : endings) {
            const auto end = [this, &e](PlayLoop&, FrameScript&) { EndWith(e.players, e.p1Won, e.p2Won); };
            AuditLevel(e.state, e.players, e.level, -1, end, results, ENDING_FRAMES);
        }
        ExpectNoFindings();
    }

    std::vector<std::string> findings;
};

TEST_F(LevelTextAudit, TheTimersAtTheirWidestAndThePauseMenu) {
    const auto playing = [](PlayLoop& play) { return play.gameState == PLAYING; };
    const auto nothing = [](PlayLoop&, FrameScript&) {};
    const auto widest = [](PlayLoop& play, FrameScript&) { play.stopwatch = WIDEST_STOPWATCH; };
    const auto pause = [](PlayLoop&, FrameScript& script) { script.Tap(1, KEY_BACKSPACE); };
    const auto paused = [](PlayLoop& play) { return play.gameState == PAUSED; };
    AuditLevel("sudden death timer", 2, 1, LONGEST_SUDDEN_DEATH, nothing, playing, 3);
    AuditLevel("speed run timer", 2, 1, 0, widest, playing, 3);
    AuditLevel("pause menu", 1, 0, 0, pause, paused, 5);
    ExpectNoFindings();
}

// One player, then two: a test each, to keep each one short.
TEST_F(LevelTextAudit, TheResultsOfOnePlayerWonAndLost) {
    AuditResults({{"results, one player won", 1, 0, true, false}, {"results, one player lost", 1, 1, false, false}});
}

TEST_F(LevelTextAudit, TheResultsOfTwoPlayers) {
    AuditResults({{"results, player 2 won", 2, 0, false, true}, {"results, both lost", 2, 1, false, false}});
}

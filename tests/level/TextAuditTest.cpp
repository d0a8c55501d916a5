// The head-up display, the pause menu and the results of a level, read back
// at every window size the settings offer and at a 3840 x 2160 fullscreen,
// with the widest numbers each can show: no text cut by the window,
// overlapping another text or an icon, straddling a box's edge or too faint
// against what is behind it (FrameAudit says how each is measured). Each
// results column keeps its title in its panel's header band and fills the
// panel as it does at 900 x 600.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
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

// At 900 x 600 a column spans about four fifths of its panel's height, from
// the title to the score's frame; a column that keeps its size in a taller
// window leaves the panel's lower part empty.
constexpr float FILLED_PANEL = 0.75f;

// The rows of the panel's header band, read off the frame just presented in
// a line a tenth of the panel's width in from its left edge, clear of the
// column's pictures: the band is the run of one colour round a tenth of the
// panel's height.
std::pair<float, float> header_band(Rectangle panel) {
    const float x = std::floor(panel.x + panel.width / 10);
    const std::vector<unsigned> line =
        playtest::frame_area(Rectangle{x, panel.y, 1, std::floor(panel.height)});
    const size_t inBand = line.size() / 10;
    size_t top = inBand;
    size_t bottom = inBand;
    while (top > 0 && line[top - 1] == line[inBand]) --top;
    while (bottom < line.size() && line[bottom] == line[inBand]) ++bottom;
    return {panel.y + static_cast<float>(top), panel.y + static_cast<float>(bottom)};
}

// A results column as a whole: its title stands in the panel's header band,
// and the column fills the panel as it does at 900 x 600.
std::vector<std::string> column_findings(const ResultsColumn& column, const std::string& player) {
    std::vector<std::string> findings;
    const Rectangle panel = column.frame.dest;
    const auto [bandTop, bandBottom] = header_band(panel);
    const UIText& title = column.title;
    if (title.position.y < bandTop || title.position.y + title.measured.y > bandBottom) {
        std::ostringstream line;
        line << player << "'s title, rows " << title.position.y << " to "
             << title.position.y + title.measured.y << ", is not inside the header band, rows " << bandTop
             << " to " << bandBottom;
        findings.push_back(line.str());
    }
    const float span = column.scoreFrame.dest.y + column.scoreFrame.dest.height - title.position.y;
    if (span < FILLED_PANEL * panel.height) {
        std::ostringstream line;
        line << player << "'s column spans " << std::round(100 * span / panel.height)
             << "% of its panel's height";
        findings.push_back(line.str());
    }
    return findings;
}

}  // namespace

class LevelTextAudit : public PlayTest {
protected:
    // Findings of a screen's own layout, beside the frame's.
    using LayoutCheck = std::function<std::vector<std::string>(PlayLoop&)>;

    // At every size: starts the level, lets `setup` change it in the first
    // frame and audits the first frame for which `due` says so (a key then
    // leaves it), with `layout` if given, until the loop ends or `frames`
    // have run.
    void AuditLevel(const std::string& state, int players, int level, int modifier,
                    const std::function<void(PlayLoop&, FrameScript&)>& setup,
                    const std::function<bool(PlayLoop&)>& due, long frames, const LayoutCheck& layout = {}) {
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
                std::vector<std::string> found = frame_audit::audit_frame();
                if (layout) {
                    const std::vector<std::string> own = layout(play);
                    found.insert(found.end(), own.begin(), own.end());
                }
                Audit(state, width, height, found);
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

    void Audit(const std::string& state, int width, int height, const std::vector<std::string>& found) {
        const std::string where =
            state + " at " + std::to_string(width) + "x" + std::to_string(height);
        for (const std::string& finding : found) {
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
            const auto columns = [&e](PlayLoop& play) {
                std::vector<std::string> found = column_findings(play.results.p1Column, "player 1");
                if (e.players == 2) {
                    const std::vector<std::string> p2 = column_findings(play.results.p2Column, "player 2");
                    found.insert(found.end(), p2.begin(), p2.end());
                }
                return found;
            };
            AuditLevel(e.state, e.players, e.level, -1, end, results, ENDING_FRAMES, columns);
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

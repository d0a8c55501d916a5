// One moment per picture: a frame that runs several steps of the level is
// drawn once, and its background and scene both as its last step left
// them. Through the real play loop at each cap and under random frames,
// every frame of a camera climb, a large walker's climb, the climb into the
// bonus area and the exit scroll is read back from the frame's drawing
// calls: the background and a block of a floor keep the offset they have
// at rest, so no band opens between the background's painted floors and
// the blocks.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "FramePatterns.h"
#include "PlayTestSupport.h"
#include "actors/Osgar.h"
#include "platform/frame_clock.h"
#include "platform/testing.h"
#include "storage/settings.h"

using playtest::PlayTest;
namespace tc = testing_control;

namespace {

// Steps of a movement watched at most: a whole climb, and two seconds of
// the longer movements.
constexpr long WATCHED_STEPS = 120;

struct Size {
    const char* name;
    int width;
    int height;
};

const Size SIZES[] = {{"900x600", 900, 600}, {"1920x1080", 1920, 1080}};

enum class Movement { PLAYER_CLIMB, LARGE_WALKER_CLIMB, BONUS_CLIMB, EXIT_SCROLL };

const char* name_of(Movement m) {
    switch (m) {
        case Movement::PLAYER_CLIMB:
            return "PlayerClimb";
        case Movement::LARGE_WALKER_CLIMB:
            return "LargeWalkerClimb";
        case Movement::BONUS_CLIMB:
            return "BonusClimb";
        case Movement::EXIT_SCROLL:
            return "ExitScroll";
    }
    return "";
}

// Caps the menu offers, caps only the settings file can hold (frames of six
// steps and of half a step), and frames at random.
const FramePattern PATTERNS[] = {FramePattern::STEADY_60,  FramePattern::STEADY_30, FramePattern::STEADY_15,
                                 FramePattern::STEADY_120, FramePattern::STEADY_10, FramePattern::RANDOM};

struct Case {
    int size;  // index into SIZES
    int level;
    Movement movement;
};

std::string case_name(const Case& c) {
    return std::string(SIZES[c.size].name) + "_Mountain" + std::to_string(c.level + 1) + "_" +
           name_of(c.movement);
}

// How the test runner shows a case: by its name rather than its bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << case_name(c);
}

// Where a frame's drawing call put a picture of this size at this x: of
// several (a block of each floor), the one nearest `y`.
std::optional<Rectangle> drawn_at(Vector2 size, float x, float y) {
    std::optional<Rectangle> found;
    for (const tc::DrawRecord& draw : tc::FrameDraws()) {
        const Rectangle& b = draw.bounds;
        if (draw.kind != tc::DrawRecord::TEXTURE || b.width != size.x || b.height != size.y || b.x != x)
            continue;
        if (!found || std::fabs(b.y - y) < std::fabs(found->y - y)) found = b;
    }
    return found;
}

// What the frames of a run showed.
struct Seen {
    // Frames that drew the background during the movement.
    int frames = 0;
    // Of them, frames that drew the watched block too.
    int sceneFrames = 0;
    // The largest change of the block's offset from the background, in
    // pixels, and the frame it came in.
    float worstDrift = 0;
    long worstFrame = -1;
    // How far the background moved.
    float moved = 0;
};

class OneMomentFrame : public PlayTest, public ::testing::WithParamInterface<Case> {
protected:
    void TearDown() override {
        tc::RecordDraws(false);
        SetMaxFrameTime(0);
        SetTargetFPS(0);
        PlayTest::TearDown();
    }

    // The block highest on the screen whose top is on it.
    static GameObject& watched_block() {
        GameObject* best = nullptr;
        for (auto& entry : GameSystem::GameObjects.at("Floor")) {
            GameObject* object = entry.second;
            if (!object->active || !object->hasSecondTag("Block")) continue;
            const float y = object->getComponent<Transform2D>().position.y;
            if (y < 0) continue;
            if (best == nullptr || y < best->getComponent<Transform2D>().position.y) best = object;
        }
        return *best;
    }

    void Begin(Movement movement, PlayLoop& play) {
        switch (movement) {
            case Movement::PLAYER_CLIMB:
                // Grounded within five block heights of the top.
                P(0).grounded = true;
                P(0).transform->position.y = 4 * BlockHeight();
                P(0).rigidBody->velocity = {0, 0};
                break;
            case Movement::LARGE_WALKER_CLIMB:
                level->largeWalkers[0]->getComponent<Script, OsgarBehavior>().scrollRequest = true;
                break;
            case Movement::BONUS_CLIMB:
                P(0).bonusReached = true;
                break;
            case Movement::EXIT_SCROLL:
                play.gameState = ENDING;
                break;
        }
    }

    static bool Moving(Movement movement, const PlayLoop& play) {
        if (movement == Movement::EXIT_SCROLL) return play.scrolled <= play.scrollTarget;
        return play.climbScroll;
    }

    // Plays frame 0 at rest, starts the movement and follows it frame by
    // frame under `pattern`.
    Seen Play(const Case& c, FramePattern pattern) {
        const Size& size = SIZES[c.size];
        SetWindowSize(size.width, size.height);
        *WINDOW_WIDTH = size.width;
        *WINDOW_HEIGHT = size.height;
        SetMaxFrameTime(MAX_FRAME_SECONDS);
        SetTargetFPS(cap_of(pattern));
        SetFrameTime(SIMULATION_STEP);
        PlayLoop& play = StartLoop(1, c.level);
        Canvas& background = level->backgrounds[c.level];
        GameObject& block = watched_block();
        const Transform2D& blockAt = block.getComponent<Transform2D>();
        const Vector2 blockSize = block.getComponent<Sprite>().GetViewDimensions();
        const Vector2 backgroundSize{background.dest.width, background.dest.height};
        const float backgroundStart = background.dest.y;
        tc::RecordDraws(true);
        FrameTimes times(pattern);
        Seen seen;
        float restOffset = 0;
        long startStep = 0;
        FrameScript script(1000);
        script.Watch([&](long frame) {
            const std::optional<Rectangle> drawnBackground =
                drawn_at(backgroundSize, background.dest.x, background.dest.y);
            const std::optional<Rectangle> drawnBlock =
                drawn_at(blockSize, blockAt.position.x, blockAt.position.y);
            if (frame == 0) {
                ASSERT_TRUE(drawnBackground && drawnBlock) << "both drawn at rest";
                restOffset = drawnBlock->y - drawnBackground->y;
                Begin(c.movement, play);
                startStep = play.stepsRun;
            } else if (drawnBackground) {
                // The exit scroll shows no scene: the block counts where
                // it stands.
                const float blockY = drawnBlock ? drawnBlock->y : blockAt.position.y;
                const float drift = std::fabs(blockY - drawnBackground->y - restOffset);
                if (drift > seen.worstDrift) {
                    seen.worstDrift = drift;
                    seen.worstFrame = frame;
                }
                ++seen.frames;
                if (drawnBlock) ++seen.sceneFrames;
            }
            if (frame > 0 && (!Moving(c.movement, play) || play.stepsRun - startStep >= WATCHED_STEPS)) {
                script.Close();
            }
            tc::SetFixedFrameTime(times.Next());
        });
        play.Run();
        seen.moved = background.dest.y - backgroundStart;
        return seen;
    }
};

TEST_P(OneMomentFrame, BackgroundAndSceneShowTheLastStep) {
    const Case c = GetParam();
    for (FramePattern pattern : PATTERNS) {
        SCOPED_TRACE(testing::Message() << "frames " << name_of(pattern));
        const Seen seen = Play(c, pattern);
        EXPECT_GT(seen.moved, 4 * BlockHeight()) << "the background moved";
        EXPECT_GT(seen.frames, 0);
        EXPECT_EQ(seen.sceneFrames, c.movement == Movement::EXIT_SCROLL ? 0 : seen.frames)
            << "the scene is drawn in every climb frame, and not in the exit scroll";
        EXPECT_LE(seen.worstDrift, 1) << "the block moved off its place on the background by "
                                      << seen.worstDrift << " px in frame " << seen.worstFrame;
    }
}

std::vector<Case> all_cases() {
    std::vector<Case> cases;
    for (int size = 0; size < 2; ++size) {
        for (int levelIndex : {0, 1}) {
            for (Movement m : {Movement::PLAYER_CLIMB, Movement::LARGE_WALKER_CLIMB, Movement::BONUS_CLIMB,
                               Movement::EXIT_SCROLL})
                cases.push_back(Case{size, levelIndex, m});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, OneMomentFrame, ::testing::ValuesIn(all_cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return case_name(info.param); });

}  // namespace

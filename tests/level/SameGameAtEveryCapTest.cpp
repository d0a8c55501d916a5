// The same game at every frame-rate cap: one scripted run of the first
// mountain (walking, jumping up through the blocks, meeting the walkers)
// played at caps 60, 30, 15, 10 and 120 and under frames that come at random ends
// with every player and walker in the same place and the same counts. The
// keys change at the same steps of the level's clock in every run: at steps
// that end a frame in all of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "FramePatterns.h"
#include "PlayTestSupport.h"
#include "actors/Morsk.h"
#include "engine/SeedSource.h"
#include "input/Controllers.h"
#include "platform/frame_clock.h"
#include "platform/testing.h"

namespace {

struct KeyChange {
    long step;
    int key;
    bool down;
};

// About eleven seconds of play, in steps of the level's clock: each change
// acts from the step after the one named.
const std::vector<KeyChange> SCRIPT = {
    {30, KEY_D, true},       {90, KEY_SPACE, true},   {120, KEY_SPACE, false}, {150, KEY_D, false},
    {170, KEY_SPACE, true},  {200, KEY_SPACE, false}, {240, KEY_A, true},      {280, KEY_SPACE, true},
    {310, KEY_SPACE, false}, {360, KEY_A, false},     {380, KEY_E, true},      {400, KEY_E, false},
    {420, KEY_SPACE, true},  {450, KEY_SPACE, false}, {480, KEY_D, true},      {540, KEY_SPACE, true},
    {570, KEY_SPACE, false}, {600, KEY_D, false},     {630, KEY_SPACE, true},  {660, KEY_SPACE, false},
};
// The run ends this many steps after the last key change.
constexpr long END_STEP = 30;

struct RunEnd {
    std::vector<Vector2> positions;  // the player's, then every walker's
    int lives = 0;
    int floor = 0;
    int blocks = 0;
    int score = 0;
    float stopwatch = 0;
    long steps = 0;
    // The steps at which each frame ended.
    std::vector<long> frameEnds;
    // Every key change came at its very step.
    bool onTime = true;
};

class SameGameAtEveryCap : public playtest::UndrawnPlayTest {
protected:
    void TakeEnd(PlayLoop& play, RunEnd& end) {
        end.positions.push_back(P(0).transform->position);
        for (GameObject* walker : level->walkers)
            end.positions.push_back(walker->getComponent<Transform2D>().position);
        end.lives = P(0).lives;
        end.floor = P(0).floorNumber;
        end.blocks = P(0).blockCount;
        end.score = player_score(play.Outcome(), 0, false);
        end.stopwatch = play.stopwatch;
        end.steps = play.stepsRun;
    }

    RunEnd Play(FramePattern pattern, const std::vector<KeyChange>& changes, long endStep) {
        SetMaxFrameTime(MAX_FRAME_SECONDS);
        SetTargetFPS(cap_of(pattern));
        std::uint32_t seed = 1;
        set_seed_source([&seed] { return seed++; });
        std::srand(1);
        Controller_0.type = Controller::KEYBOARD;
        Controller_0.keyboardBinds[Controller::MOVE_LEFT] = KEY_A;
        Controller_0.keyboardBinds[Controller::MOVE_RIGHT] = KEY_D;
        Controller_0.keyboardBinds[Controller::JUMP] = KEY_SPACE;
        Controller_0.keyboardBinds[Controller::ATTACK] = KEY_E;
        FrameTimes times(pattern);
        SetFrameTime(times.Next());
        PlayLoop& play = StartLoop(1, 0, 0);
        for (GameObject* walker : level->walkers)
            walker->getComponent<Script, MorskBehavior>().startTimer = 2;
        RunEnd end;
        std::size_t next = 0;
        FrameScript script(10000);
        script.Watch([&](long) {
            end.frameEnds.push_back(play.stepsRun);
            if (end.steps == 0 && play.stepsRun >= endStep) {
                end.onTime = end.onTime && play.stepsRun == endStep;
                TakeEnd(play, end);
                script.Close();
            }
            // The poll that follows covers the time of the next frame's
            // steps: a change is stamped half a step before the step it
            // acts in.
            const long stepsAhead = std::max(1L, std::lround(GetFrameTime() * STEPS_PER_SECOND));
            for (; next < changes.size() && changes[next].step < play.stepsRun + stepsAhead; ++next) {
                const KeyChange& change = changes[next];
                end.onTime = end.onTime && change.step >= play.stepsRun;
                const float moment =
                    (static_cast<float>(change.step - play.stepsRun) + 0.5f) * SIMULATION_STEP;
                testing_control::SetKey(change.key, change.down, moment);
            }
            testing_control::SetFixedFrameTime(times.Next());
        });
        play.Run();
        for (int key : {KEY_A, KEY_D, KEY_SPACE, KEY_E}) testing_control::SetKey(key, false);
        set_seed_source(nullptr);
        return end;
    }
};

// The first step from `step` on that is a multiple of `steps` and ends a
// frame of the random run.
long random_frame_end(long step, long steps, const std::set<long>& randomEnds) {
    auto found = randomEnds.lower_bound(step);
    while (found != randomEnds.end() && *found % steps != 0) ++found;
    return found == randomEnds.end() ? -1 : *found;
}

struct SharedScript {
    std::vector<KeyChange> changes;
    long endStep = -1;
};

// The script as every run can follow it. Random frames, which lose time to
// stalls, take a change where a frame ends: each is moved onto a multiple of
// four that ends one. Frames no bound cuts take it at its moment, whatever
// step of a frame it falls on (a multiple of four falls inside a frame at
// cap 10). The run ends where a frame ends in every run: caps 10, 15, 30,
// 60 and 120 end one every twelve steps.
SharedScript share_steps(const std::set<long>& randomEnds) {
    SharedScript shared{SCRIPT, -1};
    long last = 0;
    for (KeyChange& change : shared.changes) {
        change.step = random_frame_end(std::max(change.step, last), 4, randomEnds);
        if (change.step < 0) return {};
        last = change.step;
    }
    shared.endStep = random_frame_end(last + END_STEP, 12, randomEnds);
    return shared;
}

TEST_F(SameGameAtEveryCap, EveryCapAndRandomFramesPlayTheSameGame) {
    // The frames of a run do not depend on the keys: a first random run
    // shows where its frames end.
    const RunEnd probe = Play(FramePattern::RANDOM, {}, SCRIPT.back().step + 4 * END_STEP);
    const std::set<long> randomEnds(probe.frameEnds.begin(), probe.frameEnds.end());
    const SharedScript shared = share_steps(randomEnds);
    ASSERT_GE(shared.endStep, 0);

    const RunEnd reference = Play(FramePattern::STEADY_60, shared.changes, shared.endStep);
    ASSERT_TRUE(reference.onTime);
    // The script does what it is for.
    EXPECT_GE(shared.endStep, 10 * 60) << "at least ten seconds";
    EXPECT_GT(reference.blocks, 0) << "blocks were broken";
    EXPECT_GE(reference.floor, 2) << "a floor was climbed";
    EXPECT_LT(reference.lives, 3) << "a walker was met";
    for (FramePattern pattern : {FramePattern::STEADY_30, FramePattern::STEADY_15, FramePattern::STEADY_10,
                                 FramePattern::STEADY_120, FramePattern::RANDOM}) {
        SCOPED_TRACE(name_of(pattern));
        const RunEnd run = Play(pattern, shared.changes, shared.endStep);
        EXPECT_TRUE(run.onTime);
        EXPECT_EQ(run.steps, reference.steps);
        ASSERT_EQ(run.positions.size(), reference.positions.size());
        for (std::size_t i = 0; i < run.positions.size(); ++i) {
            EXPECT_NEAR(run.positions[i].x, reference.positions[i].x, 1) << "object " << i;
            EXPECT_NEAR(run.positions[i].y, reference.positions[i].y, 1) << "object " << i;
        }
        EXPECT_EQ(run.lives, reference.lives);
        EXPECT_EQ(run.floor, reference.floor);
        EXPECT_EQ(run.blocks, reference.blocks);
        EXPECT_EQ(run.score, reference.score);
        EXPECT_EQ(run.stopwatch, reference.stopwatch);
    }
}

// Whatever cap the settings file holds, a second of play is a second on the
// level's clock: ten seconds of frames at it show ten seconds on the
// stopwatch.
TEST_F(SameGameAtEveryCap, EveryCapPlaysAtFullSpeed) {
    constexpr long SECONDS = 10;
    for (int cap : {120, 60, 45, 15, 10, 7, 1}) {
        SCOPED_TRACE("cap " + std::to_string(cap));
        SetMaxFrameTime(MAX_FRAME_SECONDS);
        SetTargetFPS(cap);
        SetFrameTime(1.0f / static_cast<float>(cap));
        PlayLoop& play = StartLoop(1, 0, 0);
        long frames = 0;
        FrameScript script(SECONDS * cap, FrameScript::AtLimit::CLOSE);
        script.Watch([&frames](long) { ++frames; });
        play.Run();
        const float played = static_cast<float>(frames) / static_cast<float>(cap);
        EXPECT_GE(played, SECONDS);
        EXPECT_NEAR(play.stepsRun, played * STEPS_PER_SECOND, 1);
        EXPECT_NEAR(play.stopwatch, played, SIMULATION_STEP);
    }
}

}  // namespace

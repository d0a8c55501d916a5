// No pattern of frame times changes a level: from chosen moments of real
// levels played through their real loop, frames that are steady at any cap,
// alternate, jitter, stall or come at random leave every player and enemy
// where steady frames of a 60th of a second leave them. Nothing is drawn:
// only the game's state is judged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "FramePatterns.h"
#include "PlayTestSupport.h"
#include "actors/Fliss.h"
#include "actors/Morsk.h"
#include "actors/Osgar.h"
#include "input/Controllers.h"
#include "platform/frame_clock.h"
#include "platform/testing.h"
#include "storage/DisplayMode.h"
#include "storage/settings.h"

using playtest::PlayTest;

namespace {

// The steps from the moment on that a run plays: three seconds.
constexpr long RUN_STEPS = 180;
// A climb begun within this many steps of the moment is counted.
constexpr long CLIMB_WINDOW = 60;
// Steps the walking player keeps walking after the moment.
constexpr long WALK_STEPS = 48;

struct Size {
    const char* name;
    int width;
    int height;
    bool fullscreen;
};

const Size SIZES[] = {
    {"900x600", 900, 600, false},
    {"1920x1080", 1920, 1080, false},
    {"fullscreen3840x2160", 3840, 2160, true},
};

enum class Moment { STANDING, WALKING, JUMPING, WALKERS_WALKING, LARGE_WALKER_FALLING, CLIMB, EXIT_SCROLL };

const char* name_of(Moment m) {
    switch (m) {
        case Moment::STANDING:
            return "Standing";
        case Moment::WALKING:
            return "Walking";
        case Moment::JUMPING:
            return "Jumping";
        case Moment::WALKERS_WALKING:
            return "WalkersWalking";
        case Moment::LARGE_WALKER_FALLING:
            return "LargeWalkerFalling";
        case Moment::CLIMB:
            return "Climb";
        case Moment::EXIT_SCROLL:
            return "ExitScroll";
    }
    return "";
}

const Moment MOMENTS[] = {Moment::STANDING,
                          Moment::WALKING,
                          Moment::JUMPING,
                          Moment::WALKERS_WALKING,
                          Moment::LARGE_WALKER_FALLING,
                          Moment::CLIMB,
                          Moment::EXIT_SCROLL};

const FramePattern PATTERNS[] = {
    FramePattern::STEADY_30,          FramePattern::STEADY_15, FramePattern::ALTERNATING_60_30,
    FramePattern::ALTERNATING_240_15, FramePattern::RANDOM,    FramePattern::JITTER,
    FramePattern::ONE_LONG_FRAME};
// Fullscreen, where frames are largest and speeds in pixels too, plays the
// patterns that vary most.
const FramePattern FULLSCREEN_PATTERNS[] = {FramePattern::ALTERNATING_240_15, FramePattern::RANDOM};

struct Scene {
    int size;  // index into SIZES
    int level;
    int players;
    Moment moment;
};

std::string scene_name(const Scene& s) {
    return std::string(SIZES[s.size].name) + "_Mountain" + std::to_string(s.level + 1) + "_" +
           std::to_string(s.players) + "P_" + name_of(s.moment);
}

// How the test runner shows a scene: by its name rather than its bytes.
void PrintTo(const Scene& s, std::ostream* out) { *out << scene_name(s); }

// What a run leaves three seconds after the moment.
struct Outcome {
    std::vector<int> lives;
    std::vector<int> floors;
    std::vector<float> playerY;
    std::vector<bool> grounded;
    // The deepest overlap of a player or enemy collider with a floor's.
    float endOverlap = 0;
    std::string endPair;
    // Climbs begun within a second of the moment.
    int climbs = 0;
    // The moment the scene is named for came.
    bool momentHeld = false;
    // The exit scroll's overshoot past its target, in pixels.
    float overshoot = 0;
    float blockHeight = 0;
};

Rectangle box_of(GameObject& object) {
    const Collider2D& c = object.getComponent<Collider2D>();
    const Vector2 at = c.Pos();
    return Rectangle{at.x, at.y, c.size.x, c.size.y};
}

// How deep two boxes overlap: the smaller of the overlaps along x and y,
// 0 when apart.
float depth(Rectangle a, Rectangle b) {
    const float x = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float y = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return std::max(0.0f, std::min(x, y));
}

std::vector<GameObject*> tagged(const std::string& tag) {
    std::vector<GameObject*> objects;
    auto found = GameSystem::GameObjects.find(tag);
    if (found == GameSystem::GameObjects.end()) return objects;
    for (auto& entry : found->second) {
        if (entry.second->hasComponent<Collider2D>()) objects.push_back(entry.second);
    }
    return objects;
}

// Only what stands on the screen counts: walkers parked off the screen
// between their walks, and players fallen below it, take no part.
bool on_screen(Rectangle box) {
    return box.x + box.width > 0 && box.x < GetScreenWidth() && box.y + box.height > 0 &&
           box.y < GetScreenHeight();
}

float deepest_overlap(std::string& pair) {
    float deepest = 0;
    std::vector<GameObject*> floors = tagged("Floor");
    for (GameObject* sliding : tagged("SlidingFloor")) floors.push_back(sliding);
    for (const char* tag : {"Player", "Enemy"}) {
        for (GameObject* mover : tagged(tag)) {
            const Rectangle moverBox = box_of(*mover);
            if (!on_screen(moverBox)) continue;
            for (GameObject* floor : floors) {
                const float d = depth(moverBox, box_of(*floor));
                if (d > deepest) {
                    deepest = d;
                    pair = mover->name + " in " + floor->name;
                }
            }
        }
    }
    return deepest;
}

class PatternRun : public PlayTest {
protected:
    // The box of the left side floor with the highest top that still has
    // the whole player below the top of the screen.
    static Rectangle climbing_floor(Player& player) {
        const float height = player.collider->offset.y + player.collider->size.y;
        Rectangle best{0, 0, 0, 0};
        for (GameObject* floor : tagged("Floor")) {
            if (floor->name.rfind("Level Floor 0", 0) != 0) continue;
            const Rectangle box = box_of(*floor);
            if (box.x > 1 || box.y < height + 1) continue;
            if (best.width == 0 || box.y < best.y) best = box;
        }
        return best;
    }

    void UseSize(const Size& size) {
        SetWindowSize(size.width, size.height);
        if (size.fullscreen) {
            testing_control::SetMonitorSize(size.width, size.height);
            DISPLAY_MODE_OPTION = FULLSCREEN;
            *WINDOW_WIDTH = 1920;
            *WINDOW_HEIGHT = 1080;
        } else {
            DISPLAY_MODE_OPTION = WINDOWED;
            *WINDOW_WIDTH = size.width;
            *WINDOW_HEIGHT = size.height;
        }
    }

    void SetUp() override {
        PlayTest::SetUp();
        testing_control::DrawFrames(false);
    }

    void TearDown() override {
        SetMaxFrameTime(0);
        testing_control::SetMonitorSize(0, 0);
        testing_control::DrawFrames(true);
        PlayTest::TearDown();
    }

    // Plays `scene` with steady frames of a 60th of a second up to its
    // moment, then frames of `pattern` under the program's bound for three
    // seconds of the level's own time.
    Outcome Play(const Scene& scene, FramePattern pattern) {
        UseSize(SIZES[scene.size]);
        SetMaxFrameTime(MAX_FRAME_SECONDS);
        SetFrameTime(SIMULATION_STEP);
        std::srand(1);
        Controller_0.type = Controller::KEYBOARD;
        Controller_0.keyboardBinds[Controller::MOVE_RIGHT] = KEY_D;
        Controller_0.keyboardBinds[Controller::JUMP] = KEY_SPACE;
        PlayLoop& play = StartLoop(scene.players, scene.level);
        Outcome out;
        out.blockHeight = BlockHeight();
        const float bh = BlockHeight();
        long earliest = 20;
        FrameScript script(2000);
        switch (scene.moment) {
            case Moment::STANDING:
                break;
            case Moment::WALKING:
                script.At(10, [] { testing_control::SetKey(KEY_D, true); });
                break;
            case Moment::JUMPING:
                // Well into the jump, on its way up.
                script.Tap(20, KEY_SPACE);
                earliest = 28;
                break;
            case Moment::WALKERS_WALKING:
                // Their start delay over, the walkers come onto the screen.
                script.At(0, [this] {
                    for (GameObject* w : level->walkers)
                        w->getComponent<Script, MorskBehavior>().startTimer = 2;
                });
                break;
            case Moment::LARGE_WALKER_FALLING:
                // Moved onto the middle of its floor, then lifted clear of
                // it and dropped, as the level drops it in at the start: it
                // lands without taking the camera along.
                script.At(0, [this] {
                    faller().startTimer = 2;
                    faller().transform->position.x = level->units.levelWidth / 2;
                });
                script.At(20, [this, bh] {
                    faller().transform->position.y -= 2.5f * bh;
                    faller().rigidBody->velocity.y = 0;
                    faller().awaitingGround = true;
                    faller().fallCheckTimer = 0;
                });
                earliest = 24;
                break;
            case Moment::CLIMB:
                // The players step onto the left side floor of the highest
                // floor they fit below the top of the screen on, near
                // enough to the top to start a climb, as on a real climb.
                script.At(20, [this, &scene] {
                    const Rectangle side = climbing_floor(P(0));
                    for (int i = 0; i < scene.players; ++i) {
                        Player& p = P(i);
                        const float left = i == 0 ? side.x + 4 : side.x + side.width - p.collider->size.x - 4;
                        p.transform->position = {left - p.collider->offset.x,
                                                 side.y - (p.collider->offset.y + p.collider->size.y) - 1};
                        p.rigidBody->velocity = {0, 0};
                    }
                });
                earliest = 30;
                break;
            case Moment::EXIT_SCROLL:
                script.At(10, [&play] { play.gameState = ENDING; });
                break;
        }
        // From the hook of the frame that shows the moment on, every
        // frame's time comes from the pattern.
        FrameTimes times(pattern);
        long momentStep = -1;
        bool wasClimbing = false;
        float fallerY = 0;
        script.Watch([&](long frame) {
            if (momentStep < 0 && frame >= earliest && MomentHeld(scene.moment, play, fallerY)) {
                momentStep = play.stepsRun;
                out.momentHeld = true;
            }
            fallerY = faller().transform->position.y;
            if (momentStep < 0) {
                if (frame == 600) script.Close();
                return;
            }
            testing_control::SetFixedFrameTime(times.Next());
            const long played = play.stepsRun - momentStep;
            if (scene.moment == Moment::WALKING && played >= WALK_STEPS)
                testing_control::SetKey(KEY_D, false);
            if (played <= CLIMB_WINDOW && play.climbScroll && !wasClimbing) ++out.climbs;
            wasClimbing = play.climbScroll;
            if (play.gameState == ENDING && play.scrolled > play.scrollTarget) {
                out.overshoot = std::max(out.overshoot, play.scrolled - play.scrollTarget);
            }
            if (played >= RUN_STEPS) script.Close();
        });
        play.Run();
        testing_control::SetKey(KEY_D, false);
        for (int i = 0; i < scene.players; ++i) {
            out.lives.push_back(P(i).lives);
            out.floors.push_back(P(i).floorNumber);
            out.playerY.push_back(P(i).transform->position.y - level->backgrounds[level->level].dest.y);
            out.grounded.push_back(P(i).grounded);
        }
        out.endOverlap = deepest_overlap(out.endPair);
        return out;
    }

    OsgarBehavior& faller() { return level->largeWalkers[0]->getComponent<Script, OsgarBehavior>(); }

    // Whether the frame just played shows the moment.
    bool MomentHeld(Moment moment, const PlayLoop& play, float fallerYBefore) {
        switch (moment) {
            case Moment::STANDING: {
                bool all = true;
                for (int i = 0; i < level->playerCount; ++i) all = all && P(i).grounded;
                return all;
            }
            case Moment::WALKING:
                return P(0).grounded && P(0).rigidBody->velocity.x != 0;
            case Moment::JUMPING:
                return P(0).airborne && !P(0).grounded;
            case Moment::WALKERS_WALKING:
                for (GameObject* w : level->walkers) {
                    const MorskBehavior& morsk = w->getComponent<Script, MorskBehavior>();
                    if (morsk.walking && morsk.onScreen) return true;
                }
                return false;
            case Moment::LARGE_WALKER_FALLING:
                return faller().transform->position.y > fallerYBefore + 1;
            case Moment::CLIMB:
                return play.climbScroll;
            case Moment::EXIT_SCROLL:
                return play.gameState == ENDING && play.scrolled > 0 && play.scrolled < play.scrollTarget / 2;
        }
        return false;
    }

    // Empty when the run kept to the rules; else what went wrong.
    static std::string Faults(const Outcome& run, const Outcome& reference) {
        std::ostringstream faults;
        for (std::size_t i = 0; i < run.lives.size(); ++i) {
            // A walker's ordinary walk may cost a life in the steady run
            // too; the pattern must cost none besides.
            if (run.lives[i] != reference.lives[i]) {
                faults << "player " << i + 1 << " has " << run.lives[i] << " lives, not "
                       << reference.lives[i] << "; ";
            }
            if (run.floors[i] != reference.floors[i]) {
                faults << "player " << i + 1 << " on floor " << run.floors[i] << ", not "
                       << reference.floors[i] << "; ";
            }
            if (std::abs(run.playerY[i] - reference.playerY[i]) > 1) {
                faults << "player " << i + 1 << " at y " << run.playerY[i] << ", not " << reference.playerY[i]
                       << "; ";
            }
            if (run.grounded[i] != reference.grounded[i])
                faults << "player " << i + 1 << " grounded differs; ";
        }
        if (run.endOverlap > 1) faults << run.endPair << " by " << run.endOverlap << " px; ";
        if (run.climbs != reference.climbs) {
            faults << run.climbs << " climbs within a second of the moment, not " << reference.climbs << "; ";
        }
        // The exit scroll goes past its target by at most one step.
        if (run.overshoot > 6 * run.blockHeight * SIMULATION_STEP + 0.01f) {
            faults << "exit scroll overshot by " << run.overshoot << " px; ";
        }
        return faults.str();
    }
};

// The table: every size, mountain, player count and moment, each its own
// test, with its patterns played one after another against one steady run;
// fullscreen only with two players (the first of them doing all a lone
// player does) and the patterns that vary most.
class FramePatternTest : public PatternRun, public ::testing::WithParamInterface<Scene> {};

TEST_P(FramePatternTest, NoPatternOfFrameTimesChangesTheLevel) {
    const Scene scene = GetParam();
    const Outcome reference = Play(scene, FramePattern::STEADY_60);
    EXPECT_EQ(Faults(reference, reference), "") << "the steady run";
    ASSERT_TRUE(reference.momentHeld) << "the moment named came";
    std::vector<FramePattern> patterns(std::begin(PATTERNS), std::end(PATTERNS));
    if (SIZES[scene.size].fullscreen)
        patterns.assign(std::begin(FULLSCREEN_PATTERNS), std::end(FULLSCREEN_PATTERNS));
    for (FramePattern pattern : patterns) {
        SCOPED_TRACE(testing::Message() << "frames " << name_of(pattern));
        const Outcome run = Play(scene, pattern);
        EXPECT_TRUE(run.momentHeld) << "the moment named came";
        EXPECT_EQ(Faults(run, reference), "");
    }
}

std::vector<Scene> all_scenes() {
    std::vector<Scene> scenes;
    for (int size = 0; size < 3; ++size) {
        for (int levelIndex : {0, 1}) {
            for (int players : {1, 2}) {
                if (SIZES[size].fullscreen && players == 1) continue;
                for (Moment m : MOMENTS) scenes.push_back(Scene{size, levelIndex, players, m});
            }
        }
    }
    return scenes;
}

INSTANTIATE_TEST_SUITE_P(Table, FramePatternTest, ::testing::ValuesIn(all_scenes()),
                         [](const ::testing::TestParamInfo<Scene>& info) { return scene_name(info.param); });

}  // namespace

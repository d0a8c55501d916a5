// One long frame never changes the game: a single stalled frame of 0.3 s,
// 0.6 s, 2 s or 10 s, given through the fixed frame time at chosen moments
// of real levels played through their real loop, leaves every player and
// enemy where an unstalled run leaves them; and every frame time up to the
// bound is used exactly as it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "PlayTestSupport.h"
#include "actors/Fliss.h"
#include "actors/Morsk.h"
#include "actors/Osgar.h"
#include "input/Controllers.h"
#include "level/FrameBound.h"
#include "platform/frame_clock.h"
#include "platform/testing.h"
#include "storage/DisplayMode.h"
#include "storage/settings.h"

using playtest::PlayTest;

namespace {

// Frames before the stall: a 64th of a second, close to a real frame, so
// that the collision pass has looked ahead only that far when the long
// frame comes.
constexpr float FRAME_TIME = leveltest::LEVEL_FRAME;
// Three seconds of frames of the lowest frame-rate cap the settings offer
// follow the stalled one (in the unstalled runs too), which the bound lets
// through unchanged.
constexpr float AFTER_FRAME = 1.0f / 15;
constexpr long AFTER_FRAMES = 3 * 15;

struct Size {
    const char* name;
    int width;
    int height;
    bool fullscreen;
};

const Size STALL_SIZES[] = {
    {"900x600", 900, 600, false},
    {"1920x1080", 1920, 1080, false},
    {"fullscreen3840x2160", 3840, 2160, true},
};

enum class Moment { STANDING, WALKING, JUMPING, WALKERS_WALKING, LARGE_WALKER_FALLING, CLIMB, EXIT_SCROLL };

const char* name_of(Moment m) {
    switch (m) {
        case Moment::STANDING: return "Standing";
        case Moment::WALKING: return "Walking";
        case Moment::JUMPING: return "Jumping";
        case Moment::WALKERS_WALKING: return "WalkersWalking";
        case Moment::LARGE_WALKER_FALLING: return "LargeWalkerFalling";
        case Moment::CLIMB: return "Climb";
        case Moment::EXIT_SCROLL: return "ExitScroll";
    }
    return "";
}

const Moment MOMENTS[] = {Moment::STANDING,        Moment::WALKING,
                           Moment::JUMPING,         Moment::WALKERS_WALKING,
                           Moment::LARGE_WALKER_FALLING, Moment::CLIMB,
                           Moment::EXIT_SCROLL};

// The stalls of the table.
const float STALLS[] = {0.3f, 0.6f, 2.0f, 10.0f};

struct Scene {
    int size;  // index into STALL_SIZES
    int level;
    int players;
    Moment moment;
};

std::string scene_name(const Scene& s) {
    return std::string(STALL_SIZES[s.size].name) + "_Mountain" + std::to_string(s.level + 1) + "_" +
           std::to_string(s.players) + "P_" + name_of(s.moment);
}

// What a run leaves three seconds after the stall.
struct Outcome {
    std::vector<int> lives;
    std::vector<int> floors;
    std::vector<float> playerY;
    std::vector<bool> grounded;
    // The deepest overlap of a player or enemy collider with a floor's.
    float endOverlap = 0;
    std::string endPair;
    // Climbs begun within a second of the stall.
    int climbs = 0;
    // The frame before the stall was the moment the scene is named for.
    bool momentHeld = false;
    // What the stalled frame read.
    float stallRead = 0;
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
    return box.x + box.width > 0 && box.x < GetScreenWidth() && box.y + box.height > 0 && box.y < GetScreenHeight();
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

class StallRun : public PlayTest {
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

    void TearDown() override {
        SetMaxFrameTime(0);
        testing_control::SetMonitorSize(0, 0);
        PlayTest::TearDown();
    }

    // Plays `scene` with one frame of `stall` seconds (none for 0) under the
    // frame time bound `bound` (none for 0). The stall comes in the first
    // frame from `earliest` on that shows the scene's moment, so an
    // unstalled run of the same scene switches to the frames after the
    // stall at the very same frame.
    Outcome Play(const Scene& scene, float stall, float bound) {
        UseSize(STALL_SIZES[scene.size]);
        SetMaxFrameTime(bound);
        SetFrameTime(FRAME_TIME);
        // The same draws and the same flights of the birds in every run:
        // their simple flights are timed by a clock that here follows the
        // frames played rather than the wall.
        std::srand(1);
        double playedSeconds = 0;
        set_millis_clock([&playedSeconds] { return static_cast<std::uint32_t>(playedSeconds * 1000); });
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
                    for (GameObject* w : level->walkers) w->getComponent<Script, MorskBehavior>().startTimer = 2;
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
        // The hook of frame `stallHook` sets the stall, which frame
        // stallHook + 2 alone reads.
        long stallHook = -1;
        bool wasClimbing = false;
        float fallerY = 0;
        script.Watch([&](long frame) {
            playedSeconds += GetFrameTime();
            if (stallHook < 0 && frame >= earliest && MomentHeld(scene.moment, play, fallerY)) {
                stallHook = frame;
                out.momentHeld = true;
                if (stall > 0) testing_control::SetFixedFrameTime(stall);
            }
            fallerY = faller().transform->position.y;
            if (stallHook < 0) {
                if (frame == 600) script.Close();
                return;
            }
            if (frame == stallHook + 1) {
                out.stallRead = GetFrameTime();
                testing_control::SetFixedFrameTime(AFTER_FRAME);
            }
            if (scene.moment == Moment::WALKING && frame == stallHook + 12) testing_control::SetKey(KEY_D, false);
            const long stalled = stallHook + 2;
            if (frame >= stalled && frame <= stalled + 15) {
                if (play.climbScroll && !wasClimbing) ++out.climbs;
            }
            wasClimbing = play.climbScroll;
            if (play.gameState == ENDING && play.scrolled > play.scrollTarget) {
                out.overshoot = std::max(out.overshoot, play.scrolled - play.scrollTarget);
            }
            if (frame == stalled + AFTER_FRAMES) script.Close();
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
        set_millis_clock(nullptr);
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

    // Empty when the stalled run kept to the rules; else what went wrong.
    static std::string Faults(const Outcome& run, const Outcome& reference, float stallStep) {
        std::ostringstream faults;
        for (std::size_t i = 0; i < run.lives.size(); ++i) {
            // A walker's ordinary walk may cost a life in the unstalled
            // run too; the stall must cost none besides.
            if (run.lives[i] != reference.lives[i]) {
                faults << "player " << i + 1 << " has " << run.lives[i] << " lives, not " << reference.lives[i] << "; ";
            }
            if (run.floors[i] != reference.floors[i]) {
                faults << "player " << i + 1 << " on floor " << run.floors[i] << ", not " << reference.floors[i]
                       << "; ";
            }
            if (std::abs(run.playerY[i] - reference.playerY[i]) > 1) {
                faults << "player " << i + 1 << " at y " << run.playerY[i] << ", not " << reference.playerY[i]
                       << "; ";
            }
            if (run.grounded[i] != reference.grounded[i]) faults << "player " << i + 1 << " grounded differs; ";
        }
        if (run.endOverlap > 1) faults << run.endPair << " by " << run.endOverlap << " px; ";
        if (run.climbs != reference.climbs) {
            faults << run.climbs << " climbs within a second of the stall, not " << reference.climbs << "; ";
        }
        // The exit scroll goes past its target by at most one step.
        if (run.overshoot > 6 * run.blockHeight * std::max(stallStep, AFTER_FRAME) + 0.01f) {
            faults << "exit scroll overshot by " << run.overshoot << " px; ";
        }
        return faults.str();
    }
};

// The table: every size, mountain, player count and moment, each its own
// test, with its stalls played one after another against one unstalled
// run. Every stall reads as the bound (checked for each), after which the
// runs are alike, so the larger sizes, whose frames take longest to draw,
// play only the longest stall, and fullscreen only with two players (the
// first of them doing all a lone player does).
class StallTest : public StallRun, public ::testing::WithParamInterface<Scene> {};

TEST_P(StallTest, OneLongFrameChangesNothing) {
    const Scene scene = GetParam();
    const Outcome reference = Play(scene, 0, MAX_FRAME_SECONDS);
    EXPECT_EQ(Faults(reference, reference, FRAME_TIME), "") << "the unstalled run";
    ASSERT_TRUE(reference.momentHeld) << "the moment named came";
    std::vector<float> stalls(std::begin(STALLS), std::end(STALLS));
    if (scene.size > 0) stalls = {STALLS[3]};
    for (float stall : stalls) {
        SCOPED_TRACE(testing::Message() << "a frame of " << stall << " s");
        const Outcome run = Play(scene, stall, MAX_FRAME_SECONDS);
        EXPECT_TRUE(run.momentHeld) << "the stall comes at the moment named";
        EXPECT_EQ(run.stallRead, MAX_FRAME_SECONDS) << "the stalled frame reads the bound";
        EXPECT_EQ(Faults(run, reference, MAX_FRAME_SECONDS), "");
    }
}

std::vector<Scene> all_scenes() {
    std::vector<Scene> scenes;
    for (int size = 0; size < 3; ++size) {
        for (int levelIndex : {0, 1}) {
            for (int players : {1, 2}) {
                if (STALL_SIZES[size].fullscreen && players == 1) continue;
                for (Moment m : MOMENTS) scenes.push_back(Scene{size, levelIndex, players, m});
            }
        }
    }
    return scenes;
}

INSTANTIATE_TEST_SUITE_P(Table, StallTest, ::testing::ValuesIn(all_scenes()),
                         [](const ::testing::TestParamInfo<Scene>& info) { return scene_name(info.param); });

// Every frame rate a player can choose (the caps 15, 30 and 60) and a fast
// uncapped machine run exactly as they would without the bound: the level
// reads each frame time as it is, and its clocks add exactly that.
class ExactFrameTimes : public StallRun {};

TEST_F(ExactFrameTimes, FramesUpToTheBoundAreUsedAsTheyAre) {
    for (float seconds : {1.0f / 15, 1.0f / 30, 1.0f / 60, 1.0f / 240}) {
        SCOPED_TRACE(testing::Message() << "frames of " << seconds << " s");
        SetMaxFrameTime(MAX_FRAME_SECONDS);
        SetFrameTime(seconds);
        PlayLoop& play = StartLoop(1, 0, 0);  // a speed run: the stopwatch runs
        MorskBehavior& walker = level->walkers[0]->getComponent<Script, MorskBehavior>();
        std::vector<float> read;
        FrameScript script;
        script.Watch([&](long frame) {
            read.push_back(GetFrameTime());
            if (frame == 20) script.Close();
        });
        play.Run();
        float added = 0;
        for (float r : read) {
            EXPECT_EQ(r, seconds);
            added += seconds;
        }
        EXPECT_EQ(play.stopwatch, added);
        EXPECT_EQ(walker.startTimer, added);
    }
}

// The measurement the bound was chosen by: for each size, mountain and
// player count, with no bound, the longest of a few single frames (up to
// 0.3 s) after which every moment of the table still keeps to the rules.
// Slow at fullscreen size, so run by hand:
//   play_tests --gtest_also_run_disabled_tests --gtest_filter='*LargestSafeFrame*'
class LargestSafeFrame : public StallRun, public ::testing::WithParamInterface<int> {};

TEST_P(LargestSafeFrame, DISABLED_Measure) {
    const int size = GetParam() / 4;
    const int levelIndex = GetParam() / 2 % 2;
    const int players = GetParam() % 2 + 1;
    const float candidates[] = {1.0f / 15, 0.075f, 1.0f / 12, 0.09f, 0.1f, 0.125f, 0.15f, 0.2f, 0.3f};
    std::vector<Outcome> references;
    for (Moment m : MOMENTS) references.push_back(Play(Scene{size, levelIndex, players, m}, 0, 0));
    float safe = 0;
    for (float candidate : candidates) {
        bool allSafe = true;
        for (std::size_t i = 0; i < references.size(); ++i) {
            const Scene scene{size, levelIndex, players, MOMENTS[i]};
            const Outcome run = Play(scene, candidate, 0);
            std::string faults = Faults(run, references[i], candidate);
            if (!references[i].momentHeld || !run.momentHeld) faults += "the moment was missed; ";
            if (!faults.empty()) {
                allSafe = false;
                std::printf("%s, %.4f s: %s\n", scene_name(scene).c_str(), candidate, faults.c_str());
            }
        }
        std::printf("%s mountain %d %dP: a frame of %.4f s is %s\n", STALL_SIZES[size].name, levelIndex + 1, players,
                    candidate, allSafe ? "safe" : "UNSAFE");
        std::fflush(stdout);
        if (!allSafe) break;
        safe = candidate;
    }
    std::printf("RESULT %s mountain %d %dP: largest safe frame %.4f s\n", STALL_SIZES[size].name, levelIndex + 1, players,
                safe);
}

INSTANTIATE_TEST_SUITE_P(Scenes, LargestSafeFrame, ::testing::Range(0, 12));

}  // namespace

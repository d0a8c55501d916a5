// A tap does the same at every frame-rate cap. Presses as short as a key
// allows, taps of a few hundredths of a second and a hold across frames, on
// the keyboard and on a gamepad, walk, jump and swing player 1 as far and as
// often at caps 10 to 120 and under frames that come at random as at 60
// frames a second; and a jump tapped just before a landing is never taken
// for a jump on it. The presses come at the same moments of the wall clock
// in every run, inside a frame rather than at its end, as a player's do:
// each step of the level reads the keys as at its own moment of the frame.
// Nothing is drawn: only the player's state is judged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "FramePatterns.h"
#include "PlayTestSupport.h"
#include "actors/Morsk.h"
#include "engine/SeedSource.h"
#include "input/Controllers.h"
#include "platform/frame_clock.h"
#include "platform/testing.h"

namespace {

// Looks at the player it is added to once in every step of the level.
class StepWatch : public Script {
public:
    StepWatch(GameObject& owner, std::function<void()> look) : Script(owner), look(std::move(look)) {}
    Component* Clone(GameObject& newOwner) override { return new StepWatch(newOwner, look); }
    void Update() override { look(); }

private:
    std::function<void()> look;
};

enum class Device { KEYBOARD, GAMEPAD };

const char* name_of(Device device) {
    return device == Device::KEYBOARD ? "Keyboard" : "Gamepad";
}

// A change of an action's key or button at a moment of the wall clock:
// seconds since the start of the time the level's first frame steps through.
struct Change {
    double time;
    Controller::Control action;
    bool down;
};

// `action` pressed at `time` and released `length` seconds later (at the
// very moment, for 0).
std::vector<Change> press(Controller::Control action, double time, double length) {
    return {{time, action, true}, {time + length, action, false}};
}

// The presses start here: the player has long stood on the ground, and the
// moment lies inside a frame at every steady cap and between two steps.
constexpr double PRESS_AT = 0.5 + 0.007;

struct Measured {
    // How far the player went from where it stood when the first press came.
    float distance = 0;
    int jumps = 0;
    int swings = 0;
    // Where a step is the level's 60th of a second, its walk.
    float stepWalk = 0;
    // The moment the first step that stands on the ground again after the
    // first jump reads the keys at: a jump pressed then jumps once more.
    double landing = -1;
    bool groundedAtPress = false;
};

// Player 1's keys and pad buttons.
const struct {
    Controller::Control action;
    int key;
    int button;
} BINDINGS[] = {
    {Controller::MOVE_LEFT, KEY_A, GAMEPAD_BUTTON_LEFT_FACE_LEFT},
    {Controller::MOVE_RIGHT, KEY_D, GAMEPAD_BUTTON_LEFT_FACE_RIGHT},
    {Controller::CROUCH, KEY_S, GAMEPAD_BUTTON_LEFT_FACE_DOWN},
    {Controller::MOVE_UP, KEY_W, GAMEPAD_BUTTON_LEFT_FACE_UP},
    {Controller::JUMP, KEY_SPACE, GAMEPAD_BUTTON_RIGHT_FACE_DOWN},
    {Controller::ATTACK, KEY_E, GAMEPAD_BUTTON_RIGHT_FACE_LEFT},
};

class TapAtEveryCap : public playtest::UndrawnPlayTest {
protected:
    void TearDown() override {
        testing_control::DisconnectGamepad(0);
        Controller_0.type = Controller::KEYBOARD;
        UndrawnPlayTest::TearDown();
    }

    static void Bind(Device device) {
        if (device == Device::GAMEPAD) testing_control::ConnectGamepad(0);
        Controller_0.type = device == Device::KEYBOARD ? Controller::KEYBOARD : Controller::CONTROLLER_1;
        for (const auto& binding : BINDINGS) {
            Controller_0.keyboardBinds[binding.action] = binding.key;
            Controller_0.gamepadBinds[binding.action] = binding.button;
        }
    }

    // The change, `moment` seconds after the last poll.
    static void Deliver(Device device, const Change& change, double moment) {
        const float at = static_cast<float>(moment);
        if (device == Device::KEYBOARD) {
            testing_control::SetKey(Controller_0.keyboardBinds[change.action], change.down, at);
        } else {
            testing_control::SetGamepadButton(0, Controller_0.gamepadBinds[change.action], change.down, at);
        }
    }

    // Plays the first mountain under `pattern` with the changes delivered at
    // their moments, until the frame whose time holds `endTime`.
    Measured Play(FramePattern pattern, Device device, std::vector<Change> changes, double endTime) {
        SetMaxFrameTime(MAX_FRAME_SECONDS);
        SetTargetFPS(cap_of(pattern));
        std::uint32_t seed = 1;
        set_seed_source([&seed] { return seed++; });
        std::srand(1);
        Bind(device);
        std::stable_sort(changes.begin(), changes.end(),
                         [](const Change& a, const Change& b) { return a.time < b.time; });
        FrameTimes times(pattern);
        float frame = times.Next();
        SetFrameTime(frame);
        PlayLoop& play = StartLoop(1, 0, 0);
        // The walkers stay off the screen for the whole run.
        for (GameObject* walker : level->walkers)
            walker->getComponent<Script, MorskBehavior>().startTimer = -3600;
        Player& player = P(0);
        const Animation& swing = player.animator->animations["Attack"];
        Measured out;
        out.stepWalk = player.rigidBody->moveSpeed.x * SIMULATION_STEP;
        const float takeOff = player.rigidBody->moveSpeed.y;
        float startX = 0;
        // The poll that follows a frame's hook covers (spanStart, spanEnd].
        // The loop's first frame steps through the frame before it: the
        // clock starts there, so that its steps end at the same moments at
        // every cap.
        double spanStart = frame;
        double spanEnd = 2 * frame;
        std::size_t next = 0;
        // Each step: a jump starts where the player rises faster than it
        // did, near its take-off speed; a swing where the hammer's swing
        // begins, or its clock goes back.
        float lastRise = 0;
        bool lastSwinging = false;
        float lastSwingTime = 0;
        level->playerObjects[0]->addComponent<Script, StepWatch>([&] {
            const float rise = player.rigidBody->velocity.y;
            if (next > 0) {
                if (rise < -takeOff / 2 && rise < lastRise) ++out.jumps;
                if (player.attacking && (!lastSwinging || swing.elapsed < lastSwingTime)) ++out.swings;
                // At 60 frames a second each frame runs one step, which
                // reads the keys at the end of the last poll's span.
                if (out.jumps > 0 && out.landing < 0 && player.grounded) out.landing = spanStart;
            }
            lastRise = rise;
            lastSwinging = player.attacking;
            lastSwingTime = swing.elapsed;
        });
        FrameScript script(100000);
        script.Watch([&](long) {
            if (next == 0 && !changes.empty() && changes[0].time <= spanEnd) {
                startX = player.transform->position.x;
                out.groundedAtPress = player.grounded;
            }
            for (; next < changes.size() && changes[next].time <= spanEnd; ++next)
                Deliver(device, changes[next], changes[next].time - spanStart);
            if (spanEnd >= endTime) {
                out.distance = player.transform->position.x - startX;
                script.Close();
            }
            frame = times.Next();
            testing_control::SetFixedFrameTime(frame);
            spanStart = spanEnd;
            spanEnd += frame;
        });
        play.Run();
        set_seed_source(nullptr);
        return out;
    }
};

struct Input {
    const char* name;
    double length;
};

const Input INPUTS[] = {
    {"tap 0 ms", 0}, {"tap 10 ms", 0.010}, {"tap 30 ms", 0.030}, {"tap 50 ms", 0.050}, {"hold 400 ms", 0.400},
};

const FramePattern PATTERNS[] = {FramePattern::STEADY_10,  FramePattern::STEADY_15,
                                 FramePattern::STEADY_30,  FramePattern::STEADY_45,
                                 FramePattern::STEADY_120, FramePattern::RANDOM_UNCUT};

struct Case {
    Device device;
    Controller::Control action;
};

std::string case_name(const testing::TestParamInfo<Case>& info) {
    const char* action = info.param.action == Controller::MOVE_RIGHT ? "Walk"
                         : info.param.action == Controller::JUMP     ? "Jump"
                                                                     : "Hammer";
    return std::string(name_of(info.param.device)) + action;
}

class TapTable : public TapAtEveryCap, public testing::WithParamInterface<Case> {};

// The jump meets the floor above and lands again in a third of a second;
// held, the key jumps again on landing. The runs end well after that.
constexpr double TABLE_END = PRESS_AT + 1.2;

TEST_P(TapTable, EveryInputDoesAtEveryCapWhatItDoesAt60) {
    const Case c = GetParam();
    for (const Input& input : INPUTS) {
        SCOPED_TRACE(input.name);
        const std::vector<Change> changes = press(c.action, PRESS_AT, input.length);
        const Measured reference = Play(FramePattern::STEADY_60, c.device, changes, TABLE_END);
        ASSERT_TRUE(reference.groundedAtPress);
        // The input does what it is for.
        if (c.action == Controller::MOVE_RIGHT) {
            EXPECT_GE(reference.distance, reference.stepWalk * 0.99f);
        } else {
            const int& done = c.action == Controller::JUMP ? reference.jumps : reference.swings;
            EXPECT_GE(done, 1);
        }
        for (FramePattern pattern : PATTERNS) {
            SCOPED_TRACE(name_of(pattern));
            const Measured run = Play(pattern, c.device, changes, TABLE_END);
            EXPECT_TRUE(run.groundedAtPress);
            EXPECT_NEAR(run.distance, reference.distance, reference.stepWalk + 0.5f);
            EXPECT_EQ(run.jumps, reference.jumps);
            EXPECT_EQ(run.swings, reference.swings);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, TapTable,
    testing::Values(Case{Device::KEYBOARD, Controller::MOVE_RIGHT}, Case{Device::KEYBOARD, Controller::JUMP},
                    Case{Device::KEYBOARD, Controller::ATTACK}, Case{Device::GAMEPAD, Controller::MOVE_RIGHT},
                    Case{Device::GAMEPAD, Controller::JUMP}, Case{Device::GAMEPAD, Controller::ATTACK}),
    case_name);

class LandingTap : public TapAtEveryCap, public testing::WithParamInterface<Device> {};

// A tap as short as a quick finger gives.
constexpr double SHORT_TAP = 0.005;

// The jump hits the floor above and falls back to the ground. A jump
// tapped while it falls comes before the landing and is no jump; tapped
// within the last step's time before it, it is read on the ground and jumps
// again, at every cap.
TEST_P(LandingTap, AJumpTappedJustBeforeLandingJumpsOnlyWhereItDoesAt60) {
    const Device device = GetParam();
    const std::vector<Change> jump = press(Controller::JUMP, PRESS_AT, SHORT_TAP);
    const Measured probe = Play(FramePattern::STEADY_60, device, jump, PRESS_AT + 1);
    ASSERT_EQ(probe.jumps, 1);
    ASSERT_GT(probe.landing, PRESS_AT + 10 * SIMULATION_STEP) << "a fall of several steps";
    // Steps' time before the landing; the tap ends well inside that step.
    for (int before : {0, 1, 2, 3}) {
        SCOPED_TRACE(std::to_string(before) + " steps before the landing");
        std::vector<Change> changes = jump;
        for (const Change& change :
             press(Controller::JUMP, probe.landing - before * SIMULATION_STEP - 0.010, SHORT_TAP))
            changes.push_back(change);
        const double end = probe.landing + 0.5;
        const Measured reference = Play(FramePattern::STEADY_60, device, changes, end);
        EXPECT_EQ(reference.jumps, before == 0 ? 2 : 1);
        for (FramePattern pattern : PATTERNS) {
            SCOPED_TRACE(name_of(pattern));
            EXPECT_EQ(Play(pattern, device, changes, end).jumps, reference.jumps);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, LandingTap, testing::Values(Device::KEYBOARD, Device::GAMEPAD),
                         [](const testing::TestParamInfo<Device>& info) { return name_of(info.param); });

}  // namespace

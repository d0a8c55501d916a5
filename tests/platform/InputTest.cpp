// Edges, the key queue and gamepads, across real frames.
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include <SDL.h>

#include "PlatformTestSupport.h"
#include "platform/input_moment.h"

namespace {

using platform_test::RunFrame;
namespace control = testing_control;

class InputTest : public platform_test::WindowTest {};

// DOWN sent while the key is already down stands for an auto-repeat event, which must not make a
// new edge.
enum class Action { NONE, DOWN, UP };

// One frame of a scripted key: what is sent before its poll, and what the
// next frame must read.
struct KeyStep {
    Action action;
    // What IsKeyDown and IsKeyPressed must answer after this step's frame has polled.
    bool down;
    bool pressed;
    int queued;  // what GetKeyPressed returns first
};

// Each step sends its change before RunFrame and checks after it, so the change is read by the
// poll of that same frame; the fourth step's repeated DOWN must leave pressed false and the queue
// empty.
TEST_F(InputTest, KeyEdgesAcrossFrames) {
    const KeyStep steps[] = {
        {Action::NONE, false, false, 0},
        {Action::DOWN, true, true, KEY_D},    // pressed for one frame
        {Action::NONE, true, false, 0},       // held
        {Action::DOWN, true, false, 0},       // auto-repeat: no new edge, not queued
        {Action::UP, false, false, 0},        // released
        {Action::DOWN, true, true, KEY_D},
    };
    for (size_t i = 0; i < sizeof(steps) / sizeof(steps[0]); ++i) {
        const KeyStep &step = steps[i];
        // NONE sends nothing, so the key keeps the state the previous step left.
        if (step.action != Action::NONE) control::SetKey(KEY_D, step.action == Action::DOWN);
        RunFrame();
        EXPECT_EQ(IsKeyDown(KEY_D), step.down) << "step " << i;
        EXPECT_EQ(IsKeyPressed(KEY_D), step.pressed) << "step " << i;
        // Asking twice checks that reading the edge does not use it up within the frame.
        EXPECT_EQ(IsKeyPressed(KEY_D), step.pressed) << "same answer twice in a frame, step " << i;
        EXPECT_EQ(GetKeyPressed(), step.queued) << "step " << i;
    }
}

TEST_F(InputTest, NothingReadsDownBeforeTheFirstPoll) {
    // A key set before any frame has run must stay unread until the first poll takes it in.
    control::SetKey(KEY_A, true);
    EXPECT_FALSE(IsKeyDown(KEY_A));
    EXPECT_EQ(GetKeyPressed(), 0);
    RunFrame();
    EXPECT_TRUE(IsKeyDown(KEY_A));
}

// Twenty keys go down in one frame: the queue gives the first sixteen in the order they were set,
// then 0, while all twenty still read as down.
TEST_F(InputTest, KeyQueueKeepsOrderHoldsSixteenAndEmptiesEachPoll) {
    std::vector<int> keys;
    for (int key = KEY_A; key < KEY_A + 20; ++key) keys.push_back(key);
    for (int key : keys) control::SetKey(key, true);
    RunFrame();
    for (int i = 0; i < 16; ++i) EXPECT_EQ(GetKeyPressed(), keys[i]);
    EXPECT_EQ(GetKeyPressed(), 0);
    for (int key : keys) EXPECT_TRUE(IsKeyDown(key)) << "dropped from the queue, still down: " << key;
    // After the next poll only the new press of Z is queued; the keys still held are not queued
    // again, and the frame after that finds the queue empty though Z stays down.
    control::SetKey(KEY_Z, true);
    RunFrame();
    EXPECT_EQ(GetKeyPressed(), KEY_Z);
    RunFrame();
    EXPECT_EQ(GetKeyPressed(), 0);
}

// The press is left unread for a whole frame, so the second poll empties the queue before anything
// takes it.
TEST_F(InputTest, UnreadPressesAreLostAtTheNextPoll) {
    control::SetKey(KEY_ENTER, true);
    RunFrame();
    RunFrame();
    EXPECT_EQ(GetKeyPressed(), 0);
}

TEST_F(InputTest, LosingTheFocusReleasesHeldKeys) {
    control::SetKey(KEY_LEFT, true);
    control::SetKey(KEY_SPACE, true);
    RunFrame();
    ASSERT_TRUE(IsKeyDown(KEY_LEFT));
    // A raw SDL focus-lost event is pushed so the next poll handles it like one from the system;
    // every held key must read up afterwards.
    SDL_Event event;
    SDL_zero(event);
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&event);
    RunFrame();
    EXPECT_FALSE(IsKeyDown(KEY_LEFT));
    EXPECT_FALSE(IsKeyDown(KEY_SPACE));
}

TEST_F(InputTest, KeysOutsideTheTableReadFalse) {
    // Indices below zero or at 512 and above must read false for both down and pressed.
    for (int key : {-1, 512, 100000}) {
        EXPECT_FALSE(IsKeyDown(key));
        EXPECT_FALSE(IsKeyPressed(key));
    }
}

// KEY_NULL means no exit key at all, and once the exit key is Q, Escape no longer closes.
TEST_F(InputTest, ExitKeyClosesUntilChanged) {
    const struct {
        int exitKey;
        int pressed;
        bool closes;
    } cases[] = {
        {KEY_ESCAPE, KEY_ESCAPE, true},
        {KEY_NULL, KEY_ESCAPE, false},
        {KEY_Q, KEY_ESCAPE, false},
        {KEY_Q, KEY_Q, true},
    };
    for (const auto &c : cases) {
        SetExitKey(c.exitKey);
        control::SetKey(c.pressed, true);
        RunFrame();
        EXPECT_EQ(WindowShouldClose(), c.closes) << c.exitKey << " " << c.pressed;
        // A close from the exit key is reported by one call only; the next call reads false.
        EXPECT_FALSE(WindowShouldClose()) << "reported once";
        // Releasing the key and running a frame lets the next case start with the key up and no
        // edge pending.
        control::SetKey(c.pressed, false);
        RunFrame();
    }
}

TEST_F(InputTest, EscapeIsTheExitKeyAfterInitWindow) {
    control::SetKey(KEY_ESCAPE, true);
    RunFrame();
    EXPECT_TRUE(WindowShouldClose());
    // Setting the key down again while it is held stands for a repeat, which must not report a
    // close a second time.
    control::SetKey(KEY_ESCAPE, true);  // held: repeats do not close again
    RunFrame();
    EXPECT_FALSE(WindowShouldClose());
}

// Ctrl-C and SIGTERM ask to close as the window's close button does; each is
// reported once.
TEST_F(InputTest, InterruptAndTerminateSignalsAskToClose) {
    // Each signal is raised in this process and handled at once; the window is then shut down and
    // opened again so the next signal finds a fresh window.
    for (int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        EXPECT_FALSE(WindowShouldClose());
        std::raise(signal);
        EXPECT_TRUE(WindowShouldClose());
        EXPECT_FALSE(WindowShouldClose()) << "reported once";
        testing_control::ShutdownWindow();
        InitWindow(SCREEN_WIDTH, SCREEN_HEIGHT, "platform test");  // the next signal is caught again
    }
}

class GamepadTest : public platform_test::WindowTest {
protected:
    // Pad 0 is connected and one frame polled, so every gamepad test starts with pad 0 available.
    void SetUp() override {
        WindowTest::SetUp();
        control::ConnectGamepad(0);
        RunFrame();
    }
};

// A connect or disconnect is seen only by the next poll, never by a read made before it.
TEST_F(GamepadTest, AvailableFromThePollAfterConnecting) {
    EXPECT_TRUE(IsGamepadAvailable(0));
    EXPECT_FALSE(IsGamepadAvailable(1));
    control::ConnectGamepad(1);
    EXPECT_FALSE(IsGamepadAvailable(1));
    RunFrame();
    EXPECT_TRUE(IsGamepadAvailable(1));
    control::DisconnectGamepad(0);
    RunFrame();
    EXPECT_FALSE(IsGamepadAvailable(0));
    EXPECT_TRUE(IsGamepadAvailable(1));
    // With slot 1 still taken, the pad plugged back in must land in slot 0 again, not after slot
    // 1.
    control::ConnectGamepad(0);  // plugged back in: takes the free slot 0 again
    RunFrame();
    EXPECT_TRUE(IsGamepadAvailable(0));
}

TEST_F(GamepadTest, ButtonEdgesAcrossFrames) {
    const struct {
        Action action;
        bool down;
        bool pressed;
    } steps[] = {
        {Action::DOWN, true, true},
        {Action::NONE, true, false},
        {Action::UP, false, false},
        {Action::DOWN, true, true},
    };
    for (const auto &step : steps) {
        if (step.action != Action::NONE) {
            control::SetGamepadButton(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN, step.action == Action::DOWN);
        }
        RunFrame();
        EXPECT_EQ(IsGamepadButtonDown(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN), step.down);
        EXPECT_EQ(IsGamepadButtonPressed(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN), step.pressed);
    }
}

TEST_F(GamepadTest, EveryButtonKeepsItsNumber) {
    // Buttons 1 to 17 are each held alone, except the two lower triggers, which follow their axes;
    // every index from 0 to 31 is checked so a button that reads under another number shows up.
    for (int button = 1; button <= 17; ++button) {
        if (button == GAMEPAD_BUTTON_LEFT_TRIGGER_2 || button == GAMEPAD_BUTTON_RIGHT_TRIGGER_2) continue;
        control::SetGamepadButton(0, button, true);
        RunFrame();
        for (int other = 0; other < 32; ++other) {
            EXPECT_EQ(IsGamepadButtonDown(0, other), other == button) << button << " read as " << other;
        }
        EXPECT_EQ(GetGamepadButtonPressed(), button);
        control::SetGamepadButton(0, button, false);
        RunFrame();
    }
}

// The last button pressed comes from a walk over pads in slot order and over buttons in a fixed
// order, each held button overwriting the one before; the cases pin that order, with pad 1's
// button beating pad 0's.
TEST_F(GamepadTest, LastButtonPressedFollowsRaylibsWalkOverPadsAndButtons) {
    control::ConnectGamepad(1);
    RunFrame();
    const struct {
        std::vector<std::pair<int, int>> held;  // (pad, button)
        int expected;
    } cases[] = {
        {{}, 0},
        {{{0, 7}}, 7},
        {{{0, 7}, {0, 5}}, 5},   // Y comes after A
        {{{0, 1}, {0, 9}}, 1},   // the d-pad comes after the bumpers
        {{{0, 4}, {0, 13}}, 4},
        {{{0, 16}, {0, 14}}, 16},  // guide comes before the thumbs
        {{{0, 4}, {1, 7}}, 7},   // the higher slot overwrites
        {{{0, 10}}, 0},          // a pulled trigger is never reported
    };
    for (const auto &c : cases) {
        for (const auto &held : c.held) control::SetGamepadButton(held.first, held.second, true);
        RunFrame();
        EXPECT_EQ(GetGamepadButtonPressed(), c.expected);
        // A second frame with no changes must report the same button, unlike the key queue, which
        // gives each press once.
        RunFrame();
        EXPECT_EQ(GetGamepadButtonPressed(), c.expected) << "held buttons are reported every frame";
        // Buttons are released and a frame polled so no case sees the buttons of the case before.
        for (const auto &held : c.held) control::SetGamepadButton(held.first, held.second, false);
        RunFrame();
    }
}

// A key or button that goes down and up again between two frames, as a slow
// frame lets a quick tap do, reads as one press.
TEST_F(GamepadTest, ATapBetweenTwoFramesReadsAsOnePress) {
    // The characters of changes are sent in order, all before one poll, so "du" is a press and a
    // release within a single frame.
    struct Frame {
        const char* changes;  // set before the frame's poll: 'd' down, 'u' up
        bool down;
        bool pressed;
        int queued;  // how often the key queue gives the key
    };
    const struct {
        const char* name;
        std::vector<Frame> frames;
    } cases[] = {
        {"tap", {{"du", true, true, 1}, {"", false, false, 0}, {"", false, false, 0}}},
        {"tap in two frames running", {{"du", true, true, 1}, {"du", true, true, 1}, {"", false, false, 0}}},
        {"tap, then held", {{"du", true, true, 1}, {"d", true, true, 1}, {"", true, false, 0}}},
        {"down, up, down: held", {{"dud", true, true, 2}, {"", true, false, 0}, {"u", false, false, 0}}},
        {"held", {{"d", true, true, 1}, {"", true, false, 0}, {"u", false, false, 0}}},
    };
    // What the device reports besides its state: every key the queue gives,
    // or the last button held.
    using Reports = std::vector<int>;
    // Keys and pad buttons share one table of functions, so every case runs on both devices with
    // the same checks.
    const struct {
        const char* name;
        std::function<void(bool)> set;
        std::function<bool()> down;
        std::function<bool()> pressed;
        std::function<Reports()> reports;
        std::function<Reports(const Frame&)> expected;
    } devices[] = {
        {"key", [](bool down) { control::SetKey(KEY_D, down); }, [] { return IsKeyDown(KEY_D); },
         [] { return IsKeyPressed(KEY_D); },
         [] {
             Reports keys;
             // The queue is drained until it gives 0, so a case with two presses queued expects
             // the key twice.
             for (int key = GetKeyPressed(); key != 0; key = GetKeyPressed()) keys.push_back(key);
             return keys;
         },
         [](const Frame& frame) { return Reports(frame.queued, KEY_D); }},
        {"pad button", [](bool down) { control::SetGamepadButton(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN, down); },
         [] { return IsGamepadButtonDown(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN); },
         [] { return IsGamepadButtonPressed(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN); },
         [] { return GetGamepadButtonPressed() == 0 ? Reports{} : Reports{GetGamepadButtonPressed()}; },
         [](const Frame& frame) { return frame.down ? Reports{GAMEPAD_BUTTON_RIGHT_FACE_DOWN} : Reports{}; }},
    };
    for (const auto& device : devices) {
        for (const auto& c : cases) {
            for (size_t i = 0; i < c.frames.size(); ++i) {
                SCOPED_TRACE(std::string(device.name) + ", " + c.name + ", frame " + std::to_string(i));
                const Frame& frame = c.frames[i];
                // Any character other than 'd' sends a release.
                for (const char* change = frame.changes; *change != '\0'; ++change) {
                    device.set(*change == 'd');
                }
                RunFrame();
                EXPECT_EQ(device.down(), frame.down);
                EXPECT_EQ(device.pressed(), frame.pressed);
                EXPECT_EQ(device.reports(), device.expected(frame));
            }
            // The device is released and two frames run, so the release is polled and the next
            // case starts with nothing down, pressed or queued.
            device.set(false);
            RunFrame();
            RunFrame();
        }
    }
}

// A loop that steps through a frame's time reads each change at its moment:
// a tap shorter than a step acts in one step, a hold for the steps it
// lasted, and a press no step read acts in the next one.
TEST_F(GamepadTest, EachMomentReadsTheChangesUpToIt) {
    // Moments are seconds within a frame of 0.1 s, so a share is the moment divided by 0.1: a
    // press at 0.010 s and release at 0.015 s sit at shares 0.1 and 0.15, both before the read at
    // 0.25, which sees the tap, while the read at 0.5 sees it released.
    constexpr float FRAME = 0.1f;  // stamps in milliseconds are shares of 1/100
    struct Change {
        bool down;
        float moment;  // seconds after the poll before
    };
    struct Read {
        float share;
        bool down;
        bool pressed;
    };
    struct Frame {
        std::vector<Change> changes;  // set before the frame's poll
        bool forget = false;          // the presses no moment read are forgotten first
        std::vector<Read> reads;      // in the frame after the poll
    };
    const struct {
        const char* name;
        std::vector<Frame> frames;
    } cases[] = {
        {"a tap shorter than a step acts in one step",
         {{{{true, 0.010f}, {false, 0.015f}},
           false,
           {{0.25f, true, true}, {0.5f, false, false}, {1, false, false}}}}},
        {"a tap of no time acts in the step after it",
         {{{{true, 0.030f}, {false, 0.030f}},
           false,
           {{0.25f, false, false}, {0.5f, true, true}, {0.75f, false, false}}}}},
        {"a hold acts in the steps it lasted",
         {{{{true, 0.010f}, {false, 0.060f}},
           false,
           {{0.25f, true, true}, {0.5f, true, false}, {0.75f, false, false}}}}},
        {"a hold across frames",
         {{{{true, 0.090f}}, false, {{0.5f, false, false}, {1, true, true}}},
          {{}, false, {{0.5f, true, false}, {1, true, false}}},
          {{{false, 0.040f}}, false, {{0.25f, true, false}, {0.5f, false, false}}}}},
        {"a tap in a frame that reads no moment acts at the next one",
         {{{{true, 0.020f}, {false, 0.025f}}, false, {}},
          {{}, false, {{0.5f, true, true}, {1, false, false}}}}},
        {"forgotten, a tap no moment read is gone",
         {{{{true, 0.020f}, {false, 0.025f}}, false, {}}, {{}, true, {{1, false, false}}}}},
        {"forgotten, a key held stays held",
         {{{{true, 0.020f}}, false, {}},
          {{}, true, {{0.5f, true, false}}},
          {{{false, 0.0f}}, false, {{1, false, false}}}}},
        {"forgotten, a tap of the last poll is gone",
         {{{{true, 0.020f}, {false, 0.025f}}, true, {{0.5f, false, false}, {1, false, false}}}}},
        {"forgotten, a press of the last poll held on reads as held from its moment",
         {{{{true, 0.050f}}, true, {{0.25f, false, false}, {0.75f, true, false}}}}},
        {"forgotten, a release of the last poll comes at its moment",
         {{{{true, 0.020f}}, false, {{1, true, true}}},
          {{{false, 0.050f}}, true, {{0.25f, true, false}, {0.75f, false, false}}}}},
    };
    const struct {
        const char* name;
        std::function<void(bool, float)> set;
        std::function<bool()> down;
        std::function<bool()> pressed;
    } devices[] = {
        {"key", [](bool down, float moment) { control::SetKey(KEY_D, down, moment); },
         [] { return IsKeyDown(KEY_D); }, [] { return IsKeyPressed(KEY_D); }},
        {"pad button",
         [](bool down, float moment) {
             control::SetGamepadButton(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN, down, moment);
         },
         [] { return IsGamepadButtonDown(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN); },
         [] { return IsGamepadButtonPressed(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN); }},
    };
    // A fixed frame time makes each moment a known share of the frame; the frame run first gives
    // the cases a poll to count their moments from.
    control::SetFixedFrameTime(FRAME);
    RunFrame();
    for (const auto& device : devices) {
        for (const auto& c : cases) {
            for (size_t i = 0; i < c.frames.size(); ++i) {
                const Frame& frame = c.frames[i];
                for (const Change& change : frame.changes) device.set(change.down, change.moment);
                RunFrame();
                // Presses no moment read are forgotten before any read of this frame, as the
                // forget cases need.
                if (frame.forget) ForgetUnreadPresses();
                for (const Read& read : frame.reads) {
                    SCOPED_TRACE(std::string(device.name) + ", " + c.name + ", frame " + std::to_string(i) +
                                 ", share " + std::to_string(read.share));
                    // Input reads now answer for the state at this share of the frame.
                    ReadInputAt(read.share);
                    EXPECT_EQ(device.down(), read.down);
                    EXPECT_EQ(device.pressed(), read.pressed);
                }
                // Returns to the frame's own answers before the next frame, so a case never leaves
                // moment reading on.
                ReadInputPerFrame();
            }
            // The device is released at moment 0 and read to the end of a frame, then set back to
            // per-frame answers, so the next case starts idle.
            device.set(false, 0);
            RunFrame();
            ReadInputAt(1);
            ReadInputPerFrame();
        }
    }
}

// Reading moments leaves the frame's own answers as they were.
TEST_F(GamepadTest, AFrameReadsTheSameWithMomentsReadOrNot) {
    // A tap from 1 ms to 2 ms after the poll before, wholly inside the frame.
    control::SetKey(KEY_D, true, 0.001f);
    control::SetKey(KEY_D, false, 0.002f);
    RunFrame();
    // Both moments read come after the tap, so at share 1 the key already reads up.
    ReadInputAt(0.5f);
    ReadInputAt(1);
    EXPECT_FALSE(IsKeyDown(KEY_D)) << "the tap was read at the moment before";
    // Back on per-frame answers, the frame still reads the tap as a press, as it would with no
    // moment read at all.
    ReadInputPerFrame();
    EXPECT_TRUE(IsKeyDown(KEY_D)) << "the frame after a tap";
    EXPECT_TRUE(IsKeyPressed(KEY_D));
}

// Values from -0.1 to 0.1 read exactly 0, while 0.11 passes through as 0.11, not rescaled from the
// edge of the dead zone.
TEST_F(GamepadTest, SticksHaveADeadZone) {
    const struct {
        float value;
        float expected;
    } cases[] = {
        {0.0f, 0.0f}, {0.05f, 0.0f}, {0.1f, 0.0f}, {-0.1f, 0.0f}, {0.11f, 0.11f},
        {-0.5f, -0.5f}, {1.0f, 1.0f}, {-1.0f, -1.0f},
    };
    for (const auto &c : cases) {
        for (int axis = GAMEPAD_AXIS_LEFT_X; axis <= GAMEPAD_AXIS_RIGHT_Y; ++axis) {
            control::SetGamepadAxis(0, axis, c.value);
        }
        RunFrame();
        for (int axis = GAMEPAD_AXIS_LEFT_X; axis <= GAMEPAD_AXIS_RIGHT_Y; ++axis) {
            EXPECT_NEAR(GetGamepadAxisMovement(0, axis), c.expected, 1e-4) << "axis " << axis << " at " << c.value;
            // EXPECT_NEAR would let a value near zero pass, so values inside the dead zone are
            // also checked for an exact 0.
            if (c.expected == 0.0f) {
                EXPECT_EQ(GetGamepadAxisMovement(0, axis), 0.0f);
            }
        }
    }
}

// Triggers rest at -1 and keep values below 0 as they are; 0.05 and 0.1 fall in the dead zone and
// read 0, and the matching button reads down at 0.2 but not at 0.1.
TEST_F(GamepadTest, TriggersRestAtMinusOneAndDriveButtonsTenAndTwelve) {
    EXPECT_EQ(GetGamepadAxisMovement(0, GAMEPAD_AXIS_LEFT_TRIGGER), -1.0f);
    EXPECT_EQ(GetGamepadAxisMovement(0, GAMEPAD_AXIS_RIGHT_TRIGGER), -1.0f);
    const struct {
        float value;
        float axis;
        bool button;
    } cases[] = {
        {-1.0f, -1.0f, false}, {-0.5f, -0.5f, false}, {0.05f, 0.0f, false},
        {0.1f, 0.0f, false},   {0.2f, 0.2f, true},    {1.0f, 1.0f, true},
    };
    const struct {
        int axis;
        int button;
    } triggers[] = {{GAMEPAD_AXIS_LEFT_TRIGGER, GAMEPAD_BUTTON_LEFT_TRIGGER_2},
                    {GAMEPAD_AXIS_RIGHT_TRIGGER, GAMEPAD_BUTTON_RIGHT_TRIGGER_2}};
    for (const auto &trigger : triggers) {
        for (const auto &c : cases) {
            control::SetGamepadAxis(0, trigger.axis, c.value);
            RunFrame();
            EXPECT_NEAR(GetGamepadAxisMovement(0, trigger.axis), c.axis, 1e-4) << c.value;
            EXPECT_EQ(IsGamepadButtonDown(0, trigger.button), c.button) << c.value;
        }
        // The trigger goes back to rest with a frame polled, so the other trigger's cases start
        // clean.
        control::SetGamepadAxis(0, trigger.axis, -1.0f);
        RunFrame();
    }
    // Pulling a trigger from rest to 1 makes its button pressed for one frame only, then held
    // without a new edge.
    control::SetGamepadAxis(0, GAMEPAD_AXIS_LEFT_TRIGGER, 1.0f);
    RunFrame();
    EXPECT_TRUE(IsGamepadButtonPressed(0, GAMEPAD_BUTTON_LEFT_TRIGGER_2));
    RunFrame();
    EXPECT_FALSE(IsGamepadButtonPressed(0, GAMEPAD_BUTTON_LEFT_TRIGGER_2));
}

// Pad 0 holds a button and an axis, so any pad index other than 0, whether unconnected or outside
// the slots, must read nothing rather than pad 0's state.
TEST_F(GamepadTest, MissingPadsAndIndicesReadNothing) {
    control::SetGamepadButton(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN, true);
    control::SetGamepadAxis(0, GAMEPAD_AXIS_LEFT_X, 1.0f);
    RunFrame();
    for (int pad : {-1, 1, 4, 100}) {
        EXPECT_FALSE(IsGamepadAvailable(pad));
        EXPECT_FALSE(IsGamepadButtonDown(pad, GAMEPAD_BUTTON_RIGHT_FACE_DOWN));
        EXPECT_FALSE(IsGamepadButtonPressed(pad, GAMEPAD_BUTTON_RIGHT_FACE_DOWN));
        EXPECT_EQ(GetGamepadAxisMovement(pad, GAMEPAD_AXIS_LEFT_X), 0.0f);
    }
    // Button indices -1, 0, 32 and 1000 read false on pad 0 even with a button held there.
    for (int button : {-1, 0, 32, 1000}) EXPECT_FALSE(IsGamepadButtonDown(0, button));
    for (int axis : {-1, 6, 7, 8}) EXPECT_EQ(GetGamepadAxisMovement(0, axis), 0.0f);
}

// A pad pulled out while a button is down must read the button released, and no last button may be
// reported from it.
TEST_F(GamepadTest, APadUnpluggedWhileHeldReadsReleased) {
    control::SetGamepadButton(0, GAMEPAD_BUTTON_MIDDLE_RIGHT, true);
    RunFrame();
    ASSERT_TRUE(IsGamepadButtonDown(0, GAMEPAD_BUTTON_MIDDLE_RIGHT));
    control::DisconnectGamepad(0);
    RunFrame();
    EXPECT_FALSE(IsGamepadButtonDown(0, GAMEPAD_BUTTON_MIDDLE_RIGHT));
    EXPECT_EQ(GetGamepadButtonPressed(), 0);
}

}  // namespace

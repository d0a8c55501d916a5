#include "tests/platform/FrameScript.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <vector>

#include "PlatformTestSupport.h"

namespace {

using platform_test::RunFrame;

class FrameScriptTest : public platform_test::WindowTest {
protected:
    // Runs frames until the window is asked to close, at most `cap` of them;
    // returns how many ran.
    static long RunUntilClosed(long cap = 100) {
        long ran = 0;
        while (!WindowShouldClose() && ran < cap) {
            RunFrame();
            ++ran;
        }
        return ran;
    }
};

// Input set in a frame's actions reads in the next frame; a watcher inside
// the hook sees the frame just presented, so it reads it one frame later.
TEST_F(FrameScriptTest, InputActsInTheFrameAfterItsAction) {
    RunFrame();
    RunFrame();  // frames the window presented before the script count for nothing
    FrameScript script(14, FrameScript::AtLimit::CLOSE);
    script.Tap(2, KEY_A);
    script.Hold(4, KEY_B, 3);
    EXPECT_EQ(script.TapKeys(8, {KEY_C, KEY_D}), 12);
    script.TapButton(1, GAMEPAD_BUTTON_RIGHT_FACE_DOWN);
    std::vector<long> seen;
    std::vector<long> a, b, c, d, pad;
    script.Watch([&](long frame) {
        seen.push_back(frame);
        if (IsKeyDown(KEY_A)) a.push_back(frame);
        if (IsKeyDown(KEY_B)) b.push_back(frame);
        if (IsKeyDown(KEY_C)) c.push_back(frame);
        if (IsKeyDown(KEY_D)) d.push_back(frame);
        if (IsGamepadButtonDown(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN)) pad.push_back(frame);
    });
    EXPECT_EQ(RunUntilClosed(), 15);
    EXPECT_EQ(script.frames(), 15);
    EXPECT_EQ(script.lastFrame(), 14);
    EXPECT_EQ(seen.front(), 0);
    EXPECT_EQ(seen.back(), 14);
    EXPECT_EQ(a, std::vector<long>({3}));
    EXPECT_EQ(b, std::vector<long>({5, 6, 7}));
    EXPECT_EQ(c, std::vector<long>({9}));
    EXPECT_EQ(d, std::vector<long>({11}));
    EXPECT_EQ(pad, std::vector<long>({2})) << "gamepad 0 is connected by the tap";
}

// At the limit the window is asked to close, after that frame's actions
// and watchers; only a loop that should have ended by itself fails.
TEST_F(FrameScriptTest, TheLimitClosesAndFailsOnlyWhenAskedTo) {
    long ran = 0;
    {
        FrameScript script(5);
        EXPECT_NONFATAL_FAILURE(ran = RunUntilClosed(), "the loop ran 5 frames without ending");
        EXPECT_EQ(ran, 6);
    }
    FrameScript script(5, FrameScript::AtLimit::CLOSE);
    bool lastWatched = false;
    script.Watch([&](long frame) { lastWatched = frame == 5; });
    EXPECT_EQ(RunUntilClosed(), 6);
    EXPECT_TRUE(lastWatched);
}

// A close asked for again and again is asked once, so the next loop runs.
TEST_F(FrameScriptTest, CloseAsksOnce) {
    FrameScript script;
    script.Watch([&](long frame) {
        if (frame >= 2) script.Close();
    });
    EXPECT_EQ(RunUntilClosed(), 3);
    EXPECT_EQ(RunUntilClosed(10), 10);
}

// A program shuts its window down and takes the hook with it: a restarted
// script counts from 0 again in the next window, and a cleared one has
// nothing left to do.
TEST_F(FrameScriptTest, RestartCountsAfreshAndClearForgets) {
    FrameScript script(2, FrameScript::AtLimit::CLOSE);
    int runs = 0;
    script.At(1, [&] { ++runs; });
    EXPECT_EQ(RunUntilClosed(), 3);
    testing_control::ShutdownWindow();
    InitWindow(SCREEN_WIDTH, SCREEN_HEIGHT, "platform test");
    testing_control::SetFixedFrameTime(platform_test::FRAME_SECONDS);
    script.Restart();
    EXPECT_EQ(RunUntilClosed(), 3);
    EXPECT_EQ(runs, 2);
    script.Clear();
    script.Restart();
    EXPECT_EQ(RunUntilClosed(), 3);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(script.frames(), 3);
}

}  // namespace

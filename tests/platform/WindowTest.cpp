// The window, the frame clock, random numbers and the log.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include "PlatformTestSupport.h"
#include "platform/frame_clock.h"

namespace {

using platform_test::CapturedStdout;
using platform_test::RunFrame;
namespace control = testing_control;

// Gives each test a window of its own to open; TearDown shuts it down even when a check fails
// midway, so the next test starts with none.
class WindowTest : public ::testing::Test {
protected:
    void TearDown() override { control::ShutdownWindow(); }
};

TEST_F(WindowTest, InitWindowCentresOnTheMonitor) {
    // Each expected position is half the monitor minus half the window: (1366 - 900) / 2 = 233 and
    // (768 - 600) / 2 = 84; a window larger than the monitor goes negative, (800 - 1000) / 2 =
    // -100.
    const struct {
        int monitorWidth, monitorHeight, width, height;
        float x, y;
    } cases[] = {
        {1366, 768, 900, 600, 233, 84},
        {1920, 1080, 900, 600, 510, 240},
        {1365, 767, 901, 601, 232, 83},  // each half is an integer division
        {800, 600, 1000, 700, -100, -50},
    };
    for (const auto &c : cases) {
        control::SetMonitorSize(c.monitorWidth, c.monitorHeight);
        InitWindow(c.width, c.height, "centred");
        const Vector2 position = control::GetWindowPosition();
        EXPECT_EQ(position.x, c.x);
        EXPECT_EQ(position.y, c.y);
        EXPECT_EQ(GetScreenWidth(), c.width);
        EXPECT_EQ(GetScreenHeight(), c.height);
        // Shut down inside the loop so the next case's InitWindow opens a new window on the new
        // monitor size.
        control::ShutdownWindow();
    }
}

// A zero width and height take the whole monitor, and a null title is accepted.
TEST_F(WindowTest, ZeroSizeTakesTheMonitorSize) {
    control::SetMonitorSize(640, 480);
    InitWindow(0, 0, nullptr);
    EXPECT_EQ(GetScreenWidth(), 640);
    EXPECT_EQ(GetScreenHeight(), 480);
}

// Only monitor 0 answers; an index below it or past it gives 0 for both sizes and logs the
// warning, captured here for the width call.
TEST_F(WindowTest, MonitorSizeAndBadIndices) {
    control::SetMonitorSize(1366, 768);
    InitWindow(100, 100, "monitors");
    EXPECT_EQ(GetMonitorWidth(0), 1366);
    EXPECT_EQ(GetMonitorHeight(0), 768);
    for (int monitor : {-1, 1, 7}) {
        int width = -1;
        const std::string log = CapturedStdout([&] { width = GetMonitorWidth(monitor); });
        EXPECT_EQ(width, 0);
        EXPECT_EQ(GetMonitorHeight(monitor), 0);
        EXPECT_EQ(log, "WARNING: GLFW: Failed to find selected monitor\n");
    }
}

// With no window open the loop condition is already true, so a game loop would end at once.
TEST_F(WindowTest, WithoutAWindowItShouldClose) { EXPECT_TRUE(WindowShouldClose()); }

// Flags set before InitWindow take effect at opening; fullscreen still reports the requested 100
// width, and one toggle returns to a window.
TEST_F(WindowTest, FullscreenFlagBeforeInitWindowOpensFullscreen) {
    SetConfigFlags(FLAG_VSYNC_HINT | FLAG_FULLSCREEN_MODE);
    InitWindow(100, 80, "fullscreen");
    EXPECT_TRUE(IsWindowFullscreen());
    EXPECT_EQ(GetScreenWidth(), 100);
    ToggleFullscreen();
    EXPECT_FALSE(IsWindowFullscreen());
}

class OpenWindowTest : public platform_test::WindowTest {};

TEST_F(OpenWindowTest, CloseRequestIsReportedOnce) {
    // False here shows this fixture starts with a window already open, unlike the one without a
    // window above.
    EXPECT_FALSE(WindowShouldClose());
    control::RequestClose();
    // The request is only taken in by the next frame's poll; after that it reads true once and is
    // consumed, and a later frame does not bring it back.
    EXPECT_FALSE(WindowShouldClose()) << "requests arrive with the poll";
    RunFrame();
    EXPECT_TRUE(WindowShouldClose());
    EXPECT_FALSE(WindowShouldClose());
    RunFrame();
    EXPECT_FALSE(WindowShouldClose());
}

TEST_F(OpenWindowTest, FullscreenTogglesKeepTheRecordedSizeAndRestoreThePosition) {
    // The position set before fullscreen is what leaving fullscreen restores; the move to 5,5 made
    // in between does not replace it.
    SetWindowPosition(50, 60);
    ToggleFullscreen();
    EXPECT_TRUE(IsWindowFullscreen());
    EXPECT_EQ(GetScreenWidth(), SCREEN_WIDTH);
    EXPECT_EQ(GetScreenHeight(), SCREEN_HEIGHT);
    SetWindowPosition(5, 5);  // ignored while fullscreen
    RunFrame();
    ToggleFullscreen();
    EXPECT_FALSE(IsWindowFullscreen());
    EXPECT_EQ(GetScreenWidth(), SCREEN_WIDTH);
    EXPECT_EQ(GetScreenHeight(), SCREEN_HEIGHT);
    const Vector2 position = control::GetWindowPosition();
    EXPECT_EQ(position.x, 50);
    EXPECT_EQ(position.y, 60);
}

TEST_F(OpenWindowTest, SetWindowSizeWhileFullscreenChangesOnlyTheFramebuffer) {
    // While fullscreen, SetWindowSize resizes the drawn frame to 120x90 but not the reported
    // screen size; leaving fullscreen brings the frame back to SCREEN_WIDTH by SCREEN_HEIGHT.
    ToggleFullscreen();
    SetWindowSize(120, 90);
    EXPECT_EQ(GetScreenWidth(), SCREEN_WIDTH);
    EXPECT_EQ(GetScreenHeight(), SCREEN_HEIGHT);
    Image frame = platform_test::DrawnFrame([] {});
    EXPECT_EQ(frame.width, 120);
    EXPECT_EQ(frame.height, 90);
    UnloadImage(frame);
    ToggleFullscreen();
    frame = platform_test::DrawnFrame([] {});
    EXPECT_EQ(frame.width, SCREEN_WIDTH);
    EXPECT_EQ(frame.height, SCREEN_HEIGHT);
    UnloadImage(frame);
}

TEST_F(OpenWindowTest, SetWindowSizeAppliesAtOnceAndKeepsTextures) {
    platform_test::TempDir dir;
    platform_test::WritePng(dir.File("red.png"), 1, 1, 4, {255, 0, 0, 255});
    const Texture2D texture = LoadTexture(dir.File("red.png").c_str());
    // The new size is reported at once, with no frame in between.
    SetWindowSize(120, 90);
    EXPECT_EQ(GetScreenWidth(), 120);
    EXPECT_EQ(GetScreenHeight(), 90);
    // A zero or negative side refuses the whole call, so the screen stays 120 wide.
    SetWindowSize(0, 50);  // refused
    SetWindowSize(50, -1);
    EXPECT_EQ(GetScreenWidth(), 120);
    Image frame = platform_test::DrawnFrame(
        [&] { DrawTexturePro(texture, {0, 0, 1, 1}, {100, 80, 10, 10}, {0, 0}, 0, WHITE); });
    EXPECT_EQ(frame.width, 120);
    EXPECT_EQ(frame.height, 90);
    // The texture's one texel is stretched over 100..110 by 80..90, so pixel 105,85 sits inside
    // the 120x90 frame's last corner and shows red only if the texture outlived the resize.
    EXPECT_EQ(platform_test::PixelAt(frame, 105, 85).r, 255);
    UnloadImage(frame);
    UnloadTexture(texture);
}

// The software frame is drawn into the window's own surface when that fits
// it, into a surface of its own otherwise (fullscreen at another size): the
// frame and its textures come through every switch unchanged.
TEST_F(OpenWindowTest, FramesStayTheSameThroughFullscreenAndBack) {
    platform_test::TempDir dir;
    // One opaque red texel and one half-transparent blue texel, so the comparison also covers
    // blending.
    platform_test::WritePng(dir.File("pair.png"), 2, 1, 4, {255, 0, 0, 255, 0, 0, 255, 128});
    const Texture2D texture = LoadTexture(dir.File("pair.png").c_str());
    const auto scene = [&] {
        DrawRectangleV({3, 4}, {20, 10}, GREEN);
        DrawTexturePro(texture, {0, 0, 2, 1}, {10, 8, 40, 12}, {0, 0}, 0, WHITE);
    };
    Image windowed = platform_test::DrawnFrame(scene);
    // Four bytes per pixel, the frame's whole RGBA data.
    const size_t bytes = static_cast<size_t>(SCREEN_WIDTH) * SCREEN_HEIGHT * 4;
    // Two toggles: into fullscreen, then back to a window; each frame must match the first
    // windowed one byte for byte.
    for (int toggle = 0; toggle < 2; ++toggle) {
        ToggleFullscreen();
        Image frame = platform_test::DrawnFrame(scene);
        ASSERT_EQ(frame.width, SCREEN_WIDTH);
        ASSERT_EQ(frame.height, SCREEN_HEIGHT);
        EXPECT_EQ(std::memcmp(frame.data, windowed.data, bytes), 0) << "after toggle " << toggle + 1;
        UnloadImage(frame);
    }
    UnloadImage(windowed);
    UnloadTexture(texture);
}

TEST_F(OpenWindowTest, FrameTimeIsThePreviousFramesWholeDuration) {
    control::SetFixedFrameTime(0.0f);
    // A new window so no frame has ended since it opened.
    control::ShutdownWindow();
    InitWindow(SCREEN_WIDTH, SCREEN_HEIGHT, "clock");
    EXPECT_EQ(GetFrameTime(), 0.0f) << "no frame has ended yet";
    control::SetFixedFrameTime(0.25f);
    BeginDrawing();
    EXPECT_EQ(GetFrameTime(), 0.0f);
    // The 0.25 set after the first BeginDrawing still counts, since the value is taken when the
    // frame ends.
    EndDrawing();
    EXPECT_EQ(GetFrameTime(), 0.25f);
    BeginDrawing();
    EXPECT_EQ(GetFrameTime(), 0.25f) << "constant within a frame";
    control::SetFixedFrameTime(0.5f);
    EXPECT_EQ(GetFrameTime(), 0.25f) << "changes only in EndDrawing";
    EndDrawing();
    EXPECT_EQ(GetFrameTime(), 0.5f);
}

// The longest frame time: fixed and measured frames beyond it read as it,
// shorter ones exactly as they are; without one, or after the window is
// shut down, GetFrameTime is unbounded.
TEST_F(OpenWindowTest, MaxFrameTimeBoundsLongFramesOnly) {
    EXPECT_EQ(GetMaxFrameTime(), 0.0f) << "none by default";
    control::SetFixedFrameTime(10.0f);
    RunFrame();
    EXPECT_EQ(GetFrameTime(), 10.0f) << "unbounded, as raylib";
    SetMaxFrameTime(0.1f);
    EXPECT_EQ(GetMaxFrameTime(), 0.1f);
    // Setting the bound also caps the value of the frame that already ended, 10 reading as 0.1.
    EXPECT_EQ(GetFrameTime(), 0.1f) << "the frame already ended reads the bound too";
    // 0.6 reads as 0.1; 0.1 itself and every shorter time read back exactly, compared with no
    // tolerance.
    for (float seconds : {0.6f, 0.1f, 1.0f / 15, 1.0f / 30, 1.0f / 60, 1.0f / 240}) {
        control::SetFixedFrameTime(seconds);
        RunFrame();
        EXPECT_EQ(GetFrameTime(), seconds > 0.1f ? 0.1f : seconds) << seconds;
    }
    // Measured frames: a stall of 0.3 s reads as the bound.
    control::SetFixedFrameTime(0.0f);
    BeginDrawing();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EndDrawing();
    EXPECT_EQ(GetFrameTime(), 0.1f);
    SetMaxFrameTime(-1.0f);
    // A negative bound is stored as 0, meaning none.
    EXPECT_EQ(GetMaxFrameTime(), 0.0f) << "a bound <= 0 is none";
    SetMaxFrameTime(0.1f);
    control::ShutdownWindow();
    EXPECT_EQ(GetMaxFrameTime(), 0.0f) << "the shut-down layer has none";
    // Reopens a window so the test ends with one open, as it began.
    InitWindow(SCREEN_WIDTH, SCREEN_HEIGHT, "clock");
}

// The real clock: loading before the first frame shows up as one long first
// frame, and a loop started inside a frame measures its first frame from
// the outer BeginDrawing. Only lower bounds, so a slow machine still passes.
TEST_F(OpenWindowTest, RealFrameTimeCountsFromInitWindowAndTheOuterBeginDrawing) {
    control::SetFixedFrameTime(0.0f);
    control::ShutdownWindow();
    InitWindow(SCREEN_WIDTH, SCREEN_HEIGHT, "clock");
    // The 30 ms slept before the first frame count into that frame's time.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    RunFrame();
    EXPECT_GE(GetFrameTime(), 0.03f) << "the time since InitWindow";
    BeginDrawing();  // a menu frame
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // A nested BeginDrawing does not restart the frame: 20 ms before it plus 10 ms after give at
    // least 0.03, where timing from the inner call would give only 0.01.
    BeginDrawing();  // the level's loop, started inside it
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EndDrawing();
    EXPECT_GE(GetFrameTime(), 0.03f) << "the outer frame's share counts too";
}

// The hook drives a loop nested inside another frame, as a test drives a
// level started from a menu frame: what it sets at frame N reads in N+1.
TEST_F(OpenWindowTest, FrameHookScriptsANestedLoopFrameByFrame) {
    std::vector<long> seen;
    // The hook gets a frame counter starting at 0; loop pass i reads what was set at hook frame i
    // - 1.
    control::SetFrameHook([&seen](long frame) {
        seen.push_back(frame);
        if (frame == 2) control::SetKey(KEY_A, true);
        if (frame == 3) control::SetKey(KEY_A, false);
        if (frame == 5) control::RequestClose();
    });
    std::vector<bool> pressed;
    std::vector<bool> down;
    BeginDrawing();  // the outer frame
    while (!WindowShouldClose()) {
        pressed.push_back(IsKeyPressed(KEY_A));
        down.push_back(IsKeyDown(KEY_A));
        BeginDrawing();
        EndDrawing();
    }
    EndDrawing();
    // Seven hook calls for six loop passes: the key pressed at frame 2 and released at frame 3
    // shows only at pass 3, and the close asked at frame 5 stops the loop before a seventh pass.
    EXPECT_EQ(seen, (std::vector<long>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(pressed, (std::vector<bool>{false, false, false, true, false, false}));
    EXPECT_EQ(down, (std::vector<bool>{false, false, false, true, false, false}));
    control::SetFrameHook(nullptr);
    RunFrame();
    // Still seven after another frame, since the null hook replaced the counting one.
    EXPECT_EQ(seen.size(), 7u) << "a removed hook is not called";
}

TEST_F(OpenWindowTest, TargetFpsPacesRealFrames) {
    control::SetFixedFrameTime(0.0f);
    // 100 frames a second give 1000 / 100 = 10.000 ms a frame; 60 give 16.667.
    std::string log = CapturedStdout([] { SetTargetFPS(100); });
    EXPECT_EQ(log, "INFO: TIMER: Target time per frame: 10.000 milliseconds\n");
    RunFrame();
    RunFrame();
    // The second frame runs between two paced frames; 0.0099 leaves room for rounding below 0.01.
    EXPECT_GE(GetFrameTime(), 0.0099f);
    log = CapturedStdout([] { SetTargetFPS(0); });
    EXPECT_EQ(log, "INFO: TIMER: Target time per frame: 0.000 milliseconds\n");
    EXPECT_EQ(CapturedStdout([] { SetTargetFPS(60); }), "INFO: TIMER: Target time per frame: 16.667 milliseconds\n");
}

TEST_F(OpenWindowTest, VsyncHintPacesFramesAfterAFullscreenToggle) {
    control::SetFixedFrameTime(0.0f);
    // Set after InitWindow, the hint still paces frames once the window goes fullscreen and back.
    SetConfigFlags(FLAG_VSYNC_HINT);  // after InitWindow, as the game does
    ToggleFullscreen();
    ToggleFullscreen();
    RunFrame();
    RunFrame();
    // One 60 Hz refresh is 1/60, about 0.0167 s; 0.0160 leaves slack.
    EXPECT_GE(GetFrameTime(), 0.0160f) << "one 60 Hz refresh at least";
}

TEST_F(OpenWindowTest, WindowIconMustBeRgba) {
    std::vector<unsigned char> rgba(16 * 16 * 4, 200);
    std::vector<unsigned char> rgb(16 * 16 * 3, 200);
    // RGBA icons are taken silently, RGB ones are refused with a warning, and an all-zero Image
    // logs nothing.
    EXPECT_EQ(CapturedStdout([&] { SetWindowIcon(Image{rgba.data(), 16, 16, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8}); }),
              "");
    EXPECT_EQ(CapturedStdout([&] { SetWindowIcon(Image{rgb.data(), 16, 16, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8}); }),
              "WARNING: GLFW: Window icon image must be in R8G8B8A8 pixel format\n");
    EXPECT_EQ(CapturedStdout([] { SetWindowIcon(Image{}); }), "");
}

TEST(RandomTest, ValuesStayInsideInclusiveBounds) {
    // A fixed seed makes the 2000 draws repeat from run to run.
    std::srand(7);
    const struct {
        int min, max;
    } cases[] = {{0, 0}, {-3, 3}, {5, 1}, {10, 11}};
    for (const auto &c : cases) {
        const int low = std::min(c.min, c.max);
        const int high = std::max(c.min, c.max);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int value = GetRandomValue(c.min, c.max);
            ASSERT_GE(value, low);
            ASSERT_LE(value, high);
            seen.insert(value);
        }
        // Every value in range must come up; {-3, 3} needs 7 distinct values.
        EXPECT_EQ(seen.size(), static_cast<size_t>(high - low + 1)) << "both ends are reached";
    }
}

TEST(RandomTest, SharesTheStateOfCRand) {
    std::srand(42);
    // With seed 42, the value equals one rand() taken modulo the range size 1001, so srand steers
    // GetRandomValue.
    const int first = GetRandomValue(0, 1000);
    std::srand(42);
    EXPECT_EQ(std::rand() % 1001, first);
}

TEST(LogTest, LevelWordsOnStdoutFromInfoUp) {
    const struct {
        int level;
        const char *expected;
    } cases[] = {
        {LOG_TRACE, ""},
        {LOG_DEBUG, ""},
        {LOG_INFO, "INFO: value 3\n"},
        {LOG_WARNING, "WARNING: value 3\n"},
        {LOG_ERROR, "ERROR: value 3\n"},
        {LOG_NONE, ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(CapturedStdout([&] { TraceLog(c.level, "value %i", 3); }), c.expected) << c.level;
    }
}

TEST(LogTest, TheLevelSetHidesEveryLevelBelowIt) {
    // Raised to warning, so info lines vanish and warnings and errors still print.
    SetTraceLogLevel(LOG_WARNING);
    const std::string log = CapturedStdout([] {
        TraceLog(LOG_INFO, "hidden");
        TraceLog(LOG_WARNING, "shown %i", 1);
        TraceLog(LOG_ERROR, "shown %i", 2);
    });
    // Restored before the checks so a failed expectation does not leave later tests at warning
    // level.
    SetTraceLogLevel(LOG_INFO);
    EXPECT_EQ(log, "WARNING: shown 1\nERROR: shown 2\n");
    EXPECT_EQ(CapturedStdout([] { TraceLog(LOG_INFO, "shown again"); }), "INFO: shown again\n");
}

TEST(LogTest, LongFormatTextIsCut) {
    const std::string text(300, 'x');
    const std::string log = CapturedStdout([&] { TraceLog(LOG_INFO, text.c_str()); });
    // Of 300 characters, 244 are kept; with the 6 characters of "INFO: " the line before its
    // newline is 250 characters.
    EXPECT_EQ(log, "INFO: " + std::string(244, 'x') + "\n");
}

TEST(LogTest, FatalExitsWithStatusOne) {
    // EXPECT_EXIT runs the call in a child process, which must exit with status 1; its error
    // output is not checked.
    EXPECT_EXIT(TraceLog(LOG_FATAL, "stop"), ::testing::ExitedWithCode(1), "");
}

}  // namespace

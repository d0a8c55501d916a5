// F12 screenshots and Ctrl+F12 recordings, in a temporary working folder.
#include <gtest/gtest.h>

#include <stb_image.h>

#include <fstream>

#include "PlatformTestSupport.h"

namespace {

using platform_test::RunFrame;
namespace control = testing_control;

// Each test runs with the working folder set to a temporary one, because the captured files are
// checked there by relative name; TearDown closes the window and switches back.
class CaptureTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The old folder is saved before the switch so that TearDown can return to it.
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.path());
        InitWindow(40, 30, "capture");
        control::SetFixedFrameTime(platform_test::FRAME_SECONDS);
    }
    void TearDown() override {
        control::ShutdownWindow();
        std::filesystem::current_path(previous_);
    }
    // Holds the key down for exactly one frame, which draws a 10 x 10 red square on blue, then
    // releases it, so every capture shows known content.
    void Tap(int key) {
        control::SetKey(key, true);
        RunFrame([] { DrawRectangleV({0, 0}, {10, 10}, RED); }, BLUE);
        control::SetKey(key, false);
    }
    // canonical resolves symlinks in the temporary path, so the string matches the absolute path
    // printed in the log.
    std::string Path(const char *name) const { return (std::filesystem::canonical(dir_.path()) / name).string(); }

    platform_test::TempDir dir_;
    std::filesystem::path previous_;
};

TEST_F(CaptureTest, F12SavesNumberedScreenshotsOfTheLastFrame) {
    std::string log = platform_test::CapturedStdout([&] { Tap(KEY_F12); });
    EXPECT_NE(log.find("INFO: SYSTEM: [" + Path("screenshot000.png") + "] Screenshot taken successfully"),
              std::string::npos)
        << log;
    // The capture doesn't consume the key: the game still sees F12 pressed.
    EXPECT_EQ(GetKeyPressed(), KEY_F12) << "F12 is still an ordinary key";
    Tap(KEY_F12);
    // A second tap doesn't overwrite the first file; it takes the next number.
    EXPECT_TRUE(std::filesystem::exists("screenshot001.png"));
    Image shot = LoadImage("screenshot000.png");
    ASSERT_EQ(shot.width, 40);
    ASSERT_EQ(shot.height, 30);
    ASSERT_EQ(shot.format, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    const Color inside = platform_test::PixelAt(shot, 5, 5);
    const Color outside = platform_test::PixelAt(shot, 20, 20);
    EXPECT_EQ(inside.r, (RED).r);
    EXPECT_EQ(inside.a, 255);
    EXPECT_EQ(outside.b, (BLUE).b);
    UnloadImage(shot);
}

TEST_F(CaptureTest, ControlF12RecordsAGif) {
    Tap(KEY_F12);  // screenshot000 takes 0; the recording counts on from there
    control::SetKey(KEY_LEFT_CONTROL, true);
    std::string log = platform_test::CapturedStdout([&] { Tap(KEY_F12); });
    EXPECT_NE(log.find("INFO: SYSTEM: Start animated GIF recording: screenrec002.gif"), std::string::npos) << log;
    // Control held while F12 is tapped starts a recording and takes no screenshot.
    EXPECT_FALSE(std::filesystem::exists("screenshot001.png"));
    // These frames are what gets recorded between the start and finish taps.
    for (int frame = 0; frame < 25; ++frame) RunFrame([] { DrawRectangleV({0, 0}, {10, 10}, RED); }, BLUE);
    log = platform_test::CapturedStdout([&] { Tap(KEY_F12); });
    EXPECT_NE(log.find("INFO: SYSTEM: Finish animated GIF recording"), std::string::npos) << log;
    control::SetKey(KEY_LEFT_CONTROL, false);
    int width = 0;
    int height = 0;
    int channels = 0;
    // stbi_load reads the GIF's first frame, forced to 4 channels, so a pixel's red is at (y * 40
    // + x) * 4.
    unsigned char *first = stbi_load("screenrec002.gif", &width, &height, &channels, 4);
    ASSERT_NE(first, nullptr) << stbi_failure_reason();
    EXPECT_EQ(width, 40);
    EXPECT_EQ(height, 30);
    EXPECT_EQ(first[(5 * 40 + 5) * 4 + 0], 255);  // red, on the palette's nearest level
    EXPECT_EQ(first[(20 * 40 + 20) * 4 + 2], 255);  // blue
    stbi_image_free(first);
    Tap(KEY_F12);  // Control released: a screenshot again, numbered after the recording
    // The recording used number 002 after the screenshot's 000, and the screenshot numbering
    // carries on from it.
    EXPECT_TRUE(std::filesystem::exists("screenshot002.png"));
}

TEST_F(CaptureTest, OtherModifiersMakeF12AScreenshot) {
    control::SetKey(KEY_LEFT_CONTROL, true);
    control::SetKey(KEY_LEFT_SHIFT, true);
    Tap(KEY_F12);
    EXPECT_TRUE(std::filesystem::exists("screenshot000.png"));
    // Control plus Shift doesn't count as the recording combination.
    EXPECT_FALSE(std::filesystem::exists("screenrec001.gif"));
    // The folder holds just the one screenshot, so no recording under any number was made.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 1);
}

}  // namespace

// Shared fixtures for the platform layer's tests: a headless window driven
// frame by frame, pixel access to the read-back frame, temporary folders,
// PNG files and a tiny TrueType font built in memory.
#ifndef KALVORA_TESTS_PLATFORM_TEST_SUPPORT_H
#define KALVORA_TESTS_PLATFORM_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "raylib.h"
#include "platform/testing.h"

namespace platform_test {

constexpr float FRAME_SECONDS = 1.0f / 60.0f;

// A folder under the system's temporary directory, removed afterwards.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;
    std::string File(const std::string &name) const { return (path_ / name).string(); }
    const std::filesystem::path &path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Writes raw bytes, or an RGBA image as a PNG with `channels` channels.
void WriteFile(const std::string &path, const std::vector<unsigned char> &bytes);
void WritePng(const std::string &path, int width, int height, int channels, const std::vector<unsigned char> &pixels);

// Pixel (x, y) of an RGBA image.
Color PixelAt(const Image &image, int x, int y);

// Runs one frame: clear to `background`, draw, end the frame.
void RunFrame(const std::function<void()> &draw = [] {}, Color background = BLACK);
// Runs one frame and returns the read-back frame (the caller unloads it).
Image DrawnFrame(const std::function<void()> &draw, Color background = BLACK);

// What `action` printed on standard output.
std::string CapturedStdout(const std::function<void()> &action);

// A window of the given size with a fixed frame time; closed afterwards.
class WindowTest : public ::testing::Test {
protected:
    static constexpr int SCREEN_WIDTH = 80;
    static constexpr int SCREEN_HEIGHT = 60;
    void SetUp() override;
    void TearDown() override;
};

// A glyph for the tiny font: filled boxes in font units, y up from the
// baseline, and an advance width.
struct FontBox {
    int x0;
    int y0;
    int x1;
    int y1;
};
struct FontGlyph {
    int codepoint;  // 0 for the .notdef glyph, which must come first
    int advance;
    std::vector<FontBox> boxes;
};
// A TrueType file with the given vertical metrics and glyphs, mapped for
// codepoints 32 to 126 (the rest map to .notdef).
std::vector<unsigned char> BuildTrueTypeFont(int ascent, int descent, const std::vector<FontGlyph> &glyphs);

}  // namespace platform_test

#endif  // KALVORA_TESTS_PLATFORM_TEST_SUPPORT_H

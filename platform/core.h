// Internal links between the parts of the platform layer.
#ifndef KALVORA_PLATFORM_CORE_H
#define KALVORA_PLATFORM_CORE_H

#include <SDL.h>

#include <string>
#include <vector>

#include "raylib.h"
#include "testing.h"

namespace plat {

// window.cpp
SDL_Window *Window();
void RequestWindowClose();
int ExitKey();
const std::string &BasePath();
void OverrideMonitorSize(int width, int height);
void OverrideFrameTime(float seconds);
void CloseWindowAndReset();

// testing.cpp: the test's frame hook, run by EndDrawing before the poll.
void RunFrameHook();
void ResetFrameHook();

// draw_log.cpp: the drawing calls of a frame, kept only when a test asks.
bool DrawLogOn();
void LogDraw(testing_control::DrawRecord record);
void ClearDrawLog();

// input.cpp: the poll that ends every EndDrawing, covering the frame's
// time; SDL's clock at the last one, as events are stamped.
void ResetInput();
void PollInput(double frameSeconds);
Uint32 LastPollTicks();
void CloseGamepads();
// The slot a joystick instance should take when it appears (test devices).
void ReserveGamepadSlot(SDL_JoystickID instance, int slot);

// capture.cpp: F12 and Ctrl+F12.
void TakeScreenshot();
void ToggleGifRecording();
void UpdateGifRecording();  // in EndDrawing, before the frame is presented
void ResetCapture();

// textures.cpp: shared by images, textures and font atlases.
// The largest texture side the renderer is asked to hold, as a modest
// graphics card would; larger pictures are refused when they load.
constexpr int MAX_TEXTURE_SIDE = 8192;
// The most pixels a picture may declare, whatever its format: 4096 x 4096,
// 64 MB as RGBA, far beyond any picture of the game. A few bytes of some
// formats (a run-length TGA) decode to every pixel they declare, which past
// this costs seconds and hundreds of megabytes.
constexpr long long MAX_IMAGE_PIXELS = 1LL << 24;
// The whole file, or false after logging raylib's FILEIO warning.
bool ReadWholeFile(const char *fileName, std::vector<unsigned char> &bytes);
// A texture from RGBA pixels, logged; `format` is what the handle reports.
Texture2D UploadTexture(const unsigned char *rgba, int width, int height, int format);

// text.cpp: raylib's own font, made by InitWindow.
void LoadDefaultFont();
void UnloadDefaultFont();
Font DefaultFont();

// font_outlines.cpp: `count` glyphs from `firstCodepoint` of a TrueType or
// OpenType file at a pixel height, each image a malloc'd coverage bitmap;
// false for data that is not a usable font (the caller frees the images).
bool RasteriseFontGlyphs(const std::vector<unsigned char> &bytes, int pixelHeight, int firstCodepoint,
                         GlyphInfo *glyphs, int count);

// default_font.cpp: the glyphs of the default font, base size 10, as
// coverage rows (0 or 255) of DEFAULT_GLYPH_HEIGHT pixels.
constexpr int DEFAULT_GLYPH_HEIGHT = 10;
std::vector<unsigned char> DefaultGlyphCoverage(int codepoint, int *width);

}  // namespace plat

#endif  // KALVORA_PLATFORM_CORE_H

// The value types, colours, Fade and the numbers the game keeps tables of.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>

#include "raylib.h"

namespace {

// Pins the raylib value types, colour constants, Fade and the numeric key, gamepad, flag, log and
// pixel-format codes to fixed values, so data kept as numbers keeps its meaning. The
// static_asserts stop the build if a struct's size or field offsets move, and the tests compare
// each constant with a literal number. Vector2 must be exactly two 4-byte floats with y at offset
// 4.
static_assert(sizeof(Vector2) == 8 && offsetof(Vector2, y) == 4, "Vector2 is two floats");
// Four floats in x, y, width, height order with no padding make 16 bytes.
static_assert(sizeof(Rectangle) == 16 && offsetof(Rectangle, y) == 4 && offsetof(Rectangle, width) == 8 &&
                  offsetof(Rectangle, height) == 12,
              "Rectangle is x, y, width, height");
// One byte per channel in r, g, b, a order, the same byte order PixelAt reads from a frame.
static_assert(sizeof(Color) == 4 && offsetof(Color, g) == 1 && offsetof(Color, b) == 2 && offsetof(Color, a) == 3,
              "Color is r, g, b, a bytes");
// Five 4-byte fields with no padding: id at 0, then width, height, mipmaps and format every 4
// bytes, 20 bytes in all.
static_assert(sizeof(Texture) == 20 && offsetof(Texture, width) == 4 && offsetof(Texture, height) == 8 &&
                  offsetof(Texture, mipmaps) == 12 && offsetof(Texture, format) == 16,
              "Texture is id, width, height, mipmaps, format");
// The data pointer comes first, so width sits at the pointer's size (8 on a 64-bit build) and
// format 12 bytes after that.
static_assert(offsetof(Image, width) == sizeof(void *) && offsetof(Image, format) == sizeof(void *) + 12,
              "Image is data, width, height, mipmaps, format");
// frameCount must start right after the embedded AudioStream, with looping one unsigned int later
// and nothing in between.
static_assert(offsetof(Music, frameCount) == sizeof(AudioStream) &&
                  offsetof(Music, looping) == sizeof(AudioStream) + sizeof(unsigned int),
              "Music keeps looping right after frameCount");
// Font's texture follows 12 bytes of leading fields, and GlyphInfo's image follows 16.
static_assert(offsetof(Font, texture) == 12 && offsetof(GlyphInfo, image) == 16, "Font and GlyphInfo field order");

// Color has no ==, so the four channels are compared one by one.
bool Same(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Each colour constant must equal the literal bytes listed beside it, alpha included.
TEST(ColoursTest, ConstantsHaveRaylibValues) {
    const struct {
        Color constant;
        Color expected;
    } cases[] = {
        {WHITE, {255, 255, 255, 255}}, {BLACK, {0, 0, 0, 255}},     {GRAY, {130, 130, 130, 255}},
        {BLUE, {0, 121, 241, 255}},    {RED, {230, 41, 55, 255}},    {PINK, {255, 109, 194, 255}},
        {YELLOW, {253, 249, 0, 255}},  {ORANGE, {255, 161, 0, 255}}, {GREEN, {0, 228, 48, 255}},
        {BLANK, {0, 0, 0, 0}},         {MAROON, {190, 33, 55, 255}}, {RAYWHITE, {245, 245, 245, 255}},
    };
    for (const auto &c : cases) EXPECT_TRUE(Same(c.constant, c.expected));
}

// Fade changes only alpha, scaling 255 by the clamped factor and dropping the fraction: 0.65 gives
// 165.75, kept as 165, and 0.5 gives 127.5, kept as 127. Factors below 0 or above 1 clamp to 0 and
// 255, NaN gives 0, and the colour bytes 10, 20 and 30 must come through unchanged.
TEST(ColoursTest, FadeTruncatesAndClampsAlpha) {
    const struct {
        float alpha;
        unsigned char expected;
    } cases[] = {
        {0.65f, 165}, {0.9f, 229}, {0.5f, 127}, {0.3f, 76}, {0.15f, 38}, {1.0f, 255}, {0.0f, 0},
        {-0.5f, 0},   {1.5f, 255}, {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const auto &c : cases) {
        const Color faded = Fade(Color{10, 20, 30, 40}, c.alpha);
        EXPECT_EQ(faded.a, c.expected) << "alpha " << c.alpha;
        EXPECT_EQ(faded.r, 10);
        EXPECT_EQ(faded.g, 20);
        EXPECT_EQ(faded.b, 30);
    }
}

// Printable keys equal their character codes (space 32, A 65), control keys start at 256 and the
// mobile codes sit below space. KEY_MENU is an alias that shares 82 with KEY_R.
TEST(CodesTest, KeyboardKeysHaveGlfwNumbers) {
    const struct {
        int key;
        int code;
    } cases[] = {
        {KEY_NULL, 0},        {KEY_SPACE, 32},       {KEY_APOSTROPHE, 39},  {KEY_COMMA, 44},
        {KEY_MINUS, 45},      {KEY_PERIOD, 46},      {KEY_SLASH, 47},       {KEY_ZERO, 48},
        {KEY_NINE, 57},       {KEY_SEMICOLON, 59},   {KEY_EQUAL, 61},       {KEY_A, 65},
        {KEY_D, 68},          {KEY_M, 77},           {KEY_R, 82},           {KEY_MENU, 82},
        {KEY_S, 83},          {KEY_W, 87},           {KEY_Z, 90},           {KEY_LEFT_BRACKET, 91},
        {KEY_BACKSLASH, 92},  {KEY_RIGHT_BRACKET, 93}, {KEY_GRAVE, 96},     {KEY_ESCAPE, 256},
        {KEY_ENTER, 257},     {KEY_TAB, 258},        {KEY_BACKSPACE, 259},  {KEY_INSERT, 260},
        {KEY_DELETE, 261},    {KEY_RIGHT, 262},      {KEY_LEFT, 263},       {KEY_DOWN, 264},
        {KEY_UP, 265},        {KEY_PAGE_UP, 266},    {KEY_PAGE_DOWN, 267},  {KEY_HOME, 268},
        {KEY_END, 269},       {KEY_CAPS_LOCK, 280},  {KEY_SCROLL_LOCK, 281}, {KEY_NUM_LOCK, 282},
        {KEY_PRINT_SCREEN, 283}, {KEY_PAUSE, 284},   {KEY_F1, 290},         {KEY_F12, 301},
        {KEY_KP_0, 320},      {KEY_KP_9, 329},       {KEY_KP_DECIMAL, 330}, {KEY_KP_DIVIDE, 331},
        {KEY_KP_MULTIPLY, 332}, {KEY_KP_SUBTRACT, 333}, {KEY_KP_ADD, 334},  {KEY_KP_ENTER, 335},
        {KEY_KP_EQUAL, 336},  {KEY_LEFT_SHIFT, 340}, {KEY_LEFT_CONTROL, 341}, {KEY_LEFT_ALT, 342},
        {KEY_LEFT_SUPER, 343}, {KEY_RIGHT_SHIFT, 344}, {KEY_RIGHT_CONTROL, 345}, {KEY_RIGHT_ALT, 346},
        {KEY_RIGHT_SUPER, 347}, {KEY_KB_MENU, 348},  {KEY_BACK, 4},         {KEY_VOLUME_UP, 24},
        {KEY_VOLUME_DOWN, 25},
    };
    for (const auto &c : cases) EXPECT_EQ(c.key, c.code);
    // The runs in between are consecutive.
    EXPECT_EQ(KEY_Z - KEY_A, 25);
    EXPECT_EQ(KEY_NINE - KEY_ZERO, 9);
    // Twelve function keys, so with F1 at 290, F12 lands on 301.
    EXPECT_EQ(KEY_F12 - KEY_F1, 11);
    EXPECT_EQ(KEY_KP_9 - KEY_KP_0, 9);
}

// Buttons count from 1 with 0 as unknown, axes count from 0 with the triggers after the four stick
// axes, FLAG_VSYNC_HINT is the bit value 64, and the log levels and pixel formats sit at fixed
// enum positions.
TEST(CodesTest, GamepadButtonsAxesAndFlags) {
    EXPECT_EQ(GAMEPAD_BUTTON_UNKNOWN, 0);
    EXPECT_EQ(GAMEPAD_BUTTON_LEFT_FACE_UP, 1);
    EXPECT_EQ(GAMEPAD_BUTTON_LEFT_FACE_LEFT, 4);
    EXPECT_EQ(GAMEPAD_BUTTON_RIGHT_FACE_UP, 5);
    EXPECT_EQ(GAMEPAD_BUTTON_RIGHT_FACE_DOWN, 7);
    EXPECT_EQ(GAMEPAD_BUTTON_LEFT_TRIGGER_1, 9);
    EXPECT_EQ(GAMEPAD_BUTTON_LEFT_TRIGGER_2, 10);
    EXPECT_EQ(GAMEPAD_BUTTON_RIGHT_TRIGGER_2, 12);
    EXPECT_EQ(GAMEPAD_BUTTON_MIDDLE, 14);
    EXPECT_EQ(GAMEPAD_BUTTON_RIGHT_THUMB, 17);
    EXPECT_EQ(GAMEPAD_AXIS_LEFT_X, 0);
    EXPECT_EQ(GAMEPAD_AXIS_RIGHT_Y, 3);
    EXPECT_EQ(GAMEPAD_AXIS_LEFT_TRIGGER, 4);
    EXPECT_EQ(GAMEPAD_AXIS_RIGHT_TRIGGER, 5);
    EXPECT_EQ(FLAG_VSYNC_HINT, 64);
    EXPECT_EQ(FLAG_FULLSCREEN_MODE, 2);
    EXPECT_EQ(LOG_INFO, 3);
    EXPECT_EQ(LOG_NONE, 7);
    EXPECT_EQ(PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA, 2);
    EXPECT_EQ(PIXELFORMAT_UNCOMPRESSED_R8G8B8, 4);
    EXPECT_EQ(PIXELFORMAT_UNCOMPRESSED_R8G8B8A8, 7);
}

}  // namespace

// The subset of the raylib 4.5 API that KALVORA calls, implemented by this
// folder over SDL2, stb, FreeType and mpg123. Names, signatures, field orders, enum
// values and colours follow raylib 4.5 so the game code reads as a raylib
// game; nothing beyond what the game uses is declared here.
#ifndef KALVORA_RAYLIB_H
#define KALVORA_RAYLIB_H

//----------------------------------------------------------------------------
// Value types (plain structs, filled with braces in field order)
//----------------------------------------------------------------------------
typedef struct Vector2 {
    float x;
    float y;
} Vector2;

typedef struct Rectangle {
    float x;
    float y;
    float width;
    float height;
} Rectangle;

// Channels run from 0 to 255. FillRectangle, FillQuad and CopyTexture return without drawing when
// a is 0. The canvas is opaque, so alpha only weights blending, and ReadCanvasRGBA reports every
// pixel's alpha as 255.
typedef struct Color {
    unsigned char r;
    unsigned char g;
    unsigned char b;
    unsigned char a;
} Color;

// Copying an Image by value copies the data pointer, not the pixels it points to.
typedef struct Image {
    void *data;
    int width;
    int height;
    int mipmaps;
    int format;
} Image;

typedef struct Texture {
    unsigned int id;
    int width;
    int height;
    int mipmaps;
    int format;
} Texture;
// This is an alias of the same struct, so a Texture and a Texture2D pass interchangeably.
typedef Texture Texture2D;

typedef struct GlyphInfo {
    int value;
    int offsetX;
    int offsetY;
    int advanceX;
    Image image;
} GlyphInfo;

typedef struct Font {
    int baseSize;
    int glyphCount;
    int glyphPadding;
    Texture2D texture;
    // DrawTextEx and MeasureTextEx take Font by value, which copies these two pointers but not the
    // tables behind them.
    Rectangle *recs;
    GlyphInfo *glyphs;
} Font;

// These are declared but never defined here, so the audio structs can only hold pointers to them
// and cannot reach inside.
typedef struct rAudioBuffer rAudioBuffer;
typedef struct rAudioProcessor rAudioProcessor;

typedef struct AudioStream {
    // Copying an AudioStream, or a Sound or Music that embeds one, copies this pointer, so every
    // copy names the same buffer.
    rAudioBuffer *buffer;
    rAudioProcessor *processor;
    unsigned int sampleRate;
    unsigned int sampleSize;
    unsigned int channels;
} AudioStream;

typedef struct Sound {
    AudioStream stream;
    unsigned int frameCount;
} Sound;

typedef struct Music {
    AudioStream stream;
    unsigned int frameCount;
    bool looping;
    int ctxType;
    void *ctxData;
} Music;

//----------------------------------------------------------------------------
// Colours
//----------------------------------------------------------------------------
#define LIGHTGRAY  Color{ 200, 200, 200, 255 }
#define GRAY       Color{ 130, 130, 130, 255 }
#define DARKGRAY   Color{ 80, 80, 80, 255 }
#define YELLOW     Color{ 253, 249, 0, 255 }
#define GOLD       Color{ 255, 203, 0, 255 }
#define ORANGE     Color{ 255, 161, 0, 255 }
#define PINK       Color{ 255, 109, 194, 255 }
#define RED        Color{ 230, 41, 55, 255 }
#define MAROON     Color{ 190, 33, 55, 255 }
#define GREEN      Color{ 0, 228, 48, 255 }
#define BLUE       Color{ 0, 121, 241, 255 }
// As a tint, all four channels at 255 is the case CopyPrescaled treats as untinted: clear texels
// are skipped and opaque ones copied straight over.
#define WHITE      Color{ 255, 255, 255, 255 }
#define BLACK      Color{ 0, 0, 0, 255 }
// Its alpha is 0, so a fill or texture draw through FillRectangle, FillQuad or CopyTexture with
// this colour does nothing.
#define BLANK      Color{ 0, 0, 0, 0 }
#define RAYWHITE   Color{ 245, 245, 245, 255 }

//----------------------------------------------------------------------------
// Enumerations (the functions take plain ints; these only name the numbers)
//----------------------------------------------------------------------------
typedef enum {
    // Each flag is a distinct single bit, listed out of numeric order, and none uses 0x1. Flags
    // combine with |; for example, FLAG_VSYNC_HINT | FLAG_WINDOW_RESIZABLE is 0x44.
    FLAG_VSYNC_HINT = 0x00000040,
    FLAG_FULLSCREEN_MODE = 0x00000002,
    FLAG_WINDOW_RESIZABLE = 0x00000004,
    FLAG_WINDOW_UNDECORATED = 0x00000008,
    FLAG_WINDOW_HIDDEN = 0x00000080,
    FLAG_WINDOW_MINIMIZED = 0x00000200,
    FLAG_WINDOW_MAXIMIZED = 0x00000400,
    FLAG_WINDOW_UNFOCUSED = 0x00000800,
    FLAG_WINDOW_TOPMOST = 0x00001000,
    FLAG_WINDOW_ALWAYS_RUN = 0x00000100,
    FLAG_WINDOW_TRANSPARENT = 0x00000010,
    FLAG_WINDOW_HIGHDPI = 0x00002000,
    FLAG_WINDOW_MOUSE_PASSTHROUGH = 0x00004000,
    FLAG_MSAA_4X_HINT = 0x00000020,
    FLAG_INTERLACED_HINT = 0x00010000
} ConfigFlags;

typedef enum {
    // The levels are consecutive from 0 (LOG_INFO is 3, LOG_WARNING is 4), so they can be compared
    // as numbers. CreateCanvas logs at these two levels.
    LOG_ALL = 0,
    LOG_TRACE,
    LOG_DEBUG,
    LOG_INFO,
    LOG_WARNING,
    LOG_ERROR,
    LOG_FATAL,
    LOG_NONE
} TraceLogLevel;

typedef enum {
    KEY_NULL = 0,
    // Printable keys carry their uppercase ASCII codes. Digits 48 to 57 and letters 65 to 90 are
    // contiguous, so KEY_A + 2 equals KEY_C.
    KEY_APOSTROPHE = 39,
    KEY_COMMA = 44,
    KEY_MINUS = 45,
    KEY_PERIOD = 46,
    KEY_SLASH = 47,
    KEY_ZERO = 48,
    KEY_ONE = 49,
    KEY_TWO = 50,
    KEY_THREE = 51,
    KEY_FOUR = 52,
    KEY_FIVE = 53,
    KEY_SIX = 54,
    KEY_SEVEN = 55,
    KEY_EIGHT = 56,
    KEY_NINE = 57,
    KEY_SEMICOLON = 59,
    KEY_EQUAL = 61,
    KEY_A = 65,
    KEY_B = 66,
    KEY_C = 67,
    KEY_D = 68,
    KEY_E = 69,
    KEY_F = 70,
    KEY_G = 71,
    KEY_H = 72,
    KEY_I = 73,
    KEY_J = 74,
    KEY_K = 75,
    KEY_L = 76,
    KEY_M = 77,
    KEY_N = 78,
    KEY_O = 79,
    KEY_P = 80,
    KEY_Q = 81,
    KEY_R = 82,
    KEY_S = 83,
    KEY_T = 84,
    KEY_U = 85,
    KEY_V = 86,
    KEY_W = 87,
    KEY_X = 88,
    KEY_Y = 89,
    KEY_Z = 90,
    KEY_LEFT_BRACKET = 91,
    KEY_BACKSLASH = 92,
    KEY_RIGHT_BRACKET = 93,
    KEY_GRAVE = 96,
    // The space key is out of order here but keeps its ASCII value, 32.
    KEY_SPACE = 32,
    // Non-printing keys start at 256, above any single byte, so they never collide with a
    // printable key.
    KEY_ESCAPE = 256,
    KEY_ENTER = 257,
    KEY_TAB = 258,
    KEY_BACKSPACE = 259,
    KEY_INSERT = 260,
    KEY_DELETE = 261,
    KEY_RIGHT = 262,
    KEY_LEFT = 263,
    KEY_DOWN = 264,
    KEY_UP = 265,
    KEY_PAGE_UP = 266,
    KEY_PAGE_DOWN = 267,
    KEY_HOME = 268,
    KEY_END = 269,
    KEY_CAPS_LOCK = 280,
    KEY_SCROLL_LOCK = 281,
    KEY_NUM_LOCK = 282,
    KEY_PRINT_SCREEN = 283,
    KEY_PAUSE = 284,
    // F1 to F12 run contiguously, so key n is KEY_F1 + n - 1; for example, F5 is 294.
    KEY_F1 = 290,
    KEY_F2 = 291,
    KEY_F3 = 292,
    KEY_F4 = 293,
    KEY_F5 = 294,
    KEY_F6 = 295,
    KEY_F7 = 296,
    KEY_F8 = 297,
    KEY_F9 = 298,
    KEY_F10 = 299,
    KEY_F11 = 300,
    KEY_F12 = 301,
    KEY_LEFT_SHIFT = 340,
    KEY_LEFT_CONTROL = 341,
    KEY_LEFT_ALT = 342,
    KEY_LEFT_SUPER = 343,
    KEY_RIGHT_SHIFT = 344,
    KEY_RIGHT_CONTROL = 345,
    KEY_RIGHT_ALT = 346,
    KEY_RIGHT_SUPER = 347,
    KEY_KB_MENU = 348,
    // Keypad digits run contiguously from 320, so digit d is KEY_KP_0 + d.
    KEY_KP_0 = 320,
    KEY_KP_1 = 321,
    KEY_KP_2 = 322,
    KEY_KP_3 = 323,
    KEY_KP_4 = 324,
    KEY_KP_5 = 325,
    KEY_KP_6 = 326,
    KEY_KP_7 = 327,
    KEY_KP_8 = 328,
    KEY_KP_9 = 329,
    KEY_KP_DECIMAL = 330,
    KEY_KP_DIVIDE = 331,
    KEY_KP_MULTIPLY = 332,
    KEY_KP_SUBTRACT = 333,
    KEY_KP_ADD = 334,
    KEY_KP_ENTER = 335,
    KEY_KP_EQUAL = 336,
    KEY_BACK = 4,
    // This shares the value 82 with KEY_R, so a switch cannot list both as cases, and testing for
    // one also matches the other.
    KEY_MENU = 82,
    KEY_VOLUME_UP = 24,
    KEY_VOLUME_DOWN = 25
} KeyboardKey;

typedef enum {
    // Buttons number consecutively from 0, so GAMEPAD_BUTTON_RIGHT_THUMB is 17.
    GAMEPAD_BUTTON_UNKNOWN = 0,
    GAMEPAD_BUTTON_LEFT_FACE_UP,
    GAMEPAD_BUTTON_LEFT_FACE_RIGHT,
    GAMEPAD_BUTTON_LEFT_FACE_DOWN,
    GAMEPAD_BUTTON_LEFT_FACE_LEFT,
    GAMEPAD_BUTTON_RIGHT_FACE_UP,
    GAMEPAD_BUTTON_RIGHT_FACE_RIGHT,
    GAMEPAD_BUTTON_RIGHT_FACE_DOWN,
    GAMEPAD_BUTTON_RIGHT_FACE_LEFT,
    GAMEPAD_BUTTON_LEFT_TRIGGER_1,
    GAMEPAD_BUTTON_LEFT_TRIGGER_2,
    GAMEPAD_BUTTON_RIGHT_TRIGGER_1,
    GAMEPAD_BUTTON_RIGHT_TRIGGER_2,
    GAMEPAD_BUTTON_MIDDLE_LEFT,
    GAMEPAD_BUTTON_MIDDLE,
    GAMEPAD_BUTTON_MIDDLE_RIGHT,
    GAMEPAD_BUTTON_LEFT_THUMB,
    GAMEPAD_BUTTON_RIGHT_THUMB
} GamepadButton;

typedef enum {
    GAMEPAD_AXIS_LEFT_X = 0,
    GAMEPAD_AXIS_LEFT_Y = 1,
    GAMEPAD_AXIS_RIGHT_X = 2,
    GAMEPAD_AXIS_RIGHT_Y = 3,
    // The triggers are axes 4 and 5, after the four stick axes 0 to 3.
    GAMEPAD_AXIS_LEFT_TRIGGER = 4,
    GAMEPAD_AXIS_RIGHT_TRIGGER = 5
} GamepadAxis;

typedef enum {
    // No enumerator is 0, and GAMEPAD formats aside, R8G8B8A8 comes out as 7 by counting on from
    // 1.
    PIXELFORMAT_UNCOMPRESSED_GRAYSCALE = 1,
    PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA,
    PIXELFORMAT_UNCOMPRESSED_R5G6B5,
    PIXELFORMAT_UNCOMPRESSED_R8G8B8,
    PIXELFORMAT_UNCOMPRESSED_R5G5B5A1,
    PIXELFORMAT_UNCOMPRESSED_R4G4B4A4,
    PIXELFORMAT_UNCOMPRESSED_R8G8B8A8
} PixelFormat;

//----------------------------------------------------------------------------
// Functions
//----------------------------------------------------------------------------
extern "C" {

// Window and frame
void InitWindow(int width, int height, const char *title);
bool WindowShouldClose(void);
// This takes an unsigned int, so an OR of ConfigFlags, which yields an int, converts implicitly
// with no cast.
void SetConfigFlags(unsigned int flags);
void SetTargetFPS(int fps);
float GetFrameTime(void);
void SetExitKey(int key);
void SetWindowIcon(Image image);
void SetWindowSize(int width, int height);
void SetWindowPosition(int x, int y);
void ToggleFullscreen(void);
bool IsWindowFullscreen(void);
int GetMonitorWidth(int monitor);
int GetMonitorHeight(int monitor);
int GetScreenWidth(void);
int GetScreenHeight(void);
void BeginDrawing(void);
void EndDrawing(void);
void ClearBackground(Color color);
int GetRandomValue(int min, int max);
void TraceLog(int logLevel, const char *text, ...);
void SetTraceLogLevel(int logLevel);

// Keyboard and gamepads
bool IsKeyPressed(int key);
bool IsKeyDown(int key);
int GetKeyPressed(void);
bool IsGamepadAvailable(int gamepad);
bool IsGamepadButtonPressed(int gamepad, int button);
bool IsGamepadButtonDown(int gamepad, int button);
int GetGamepadButtonPressed(void);
float GetGamepadAxisMovement(int gamepad, int axis);

// Shapes and colours
void DrawRectangleV(Vector2 position, Vector2 size, Color color);
void DrawRectanglePro(Rectangle rec, Vector2 origin, float rotation, Color color);
void DrawRectangleLinesEx(Rectangle rec, float lineThick, Color color);
void DrawLineEx(Vector2 startPos, Vector2 endPos, float thick, Color color);
Color Fade(Color color, float alpha);

// Images and textures
Image LoadImage(const char *fileName);
void UnloadImage(Image image);
Texture2D LoadTexture(const char *fileName);
void UnloadTexture(Texture2D texture);
// Rectangle and Vector2 arguments are passed by value, so the call cannot change the caller's
// copies.
void DrawTexturePro(Texture2D texture, Rectangle source, Rectangle dest, Vector2 origin, float rotation, Color tint);

// Fonts and text
Font LoadFont(const char *fileName);
void UnloadFont(Font font);
void DrawTextEx(Font font, const char *text, Vector2 position, float fontSize, float spacing, Color tint);
Vector2 MeasureTextEx(Font font, const char *text, float fontSize, float spacing);

// Audio
void InitAudioDevice(void);
void SetMasterVolume(float volume);
Sound LoadSound(const char *fileName);
// Sound is passed by value, but its stream's buffer pointer is copied along with it, so playing
// any copy plays the same loaded sound.
void PlaySound(Sound sound);
void UnloadSound(Sound sound);
Music LoadMusicStream(const char *fileName);
void PlayMusicStream(Music music);
// Music is passed by value, so nothing this call does to its fields, such as looping, reaches the
// caller's Music.
void UpdateMusicStream(Music music);
void UnloadMusicStream(Music music);

}  // extern "C"

#endif  // KALVORA_RAYLIB_H

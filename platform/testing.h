// Test control for the platform layer. Tests use it to drive the real frame
// loop deterministically; the game itself never includes this header.
//
// Scripted input is applied at the next input poll (the end of EndDrawing),
// exactly as real device events would be, so a key set down before frame N's
// EndDrawing reads as pressed throughout frame N+1. A key or button change
// is stamped with a moment, as a device's events are: `moment` seconds after
// the last poll (the end of the frame before), 0 by default.
#ifndef KALVORA_PLATFORM_TESTING_H
#define KALVORA_PLATFORM_TESTING_H

#include <functional>
#include <string>
#include <vector>

#include "raylib.h"

namespace testing_control {

// Every later frame lasts exactly `seconds`: GetFrameTime returns it and
// EndDrawing never sleeps. A value <= 0 returns to real timing.
void SetFixedFrameTime(float seconds);

// Keyboard, by raylib key code. The change is delivered through the same
// event path as a physical key (press, release, key queue, exit key, F12).
// Setting a key down that is already down sends an auto-repeat event.
void SetKey(int key, bool down, float moment = 0);

// Gamepads, through a virtual device in slot `gamepad` (0 to 3).
void ConnectGamepad(int gamepad);
void DisconnectGamepad(int gamepad);
// A button's change is queued at once, as a real device's event would be,
// so a press and release set between two frames arrives as a tap.
void SetGamepadButton(int gamepad, int button, bool down, float moment = 0);
// Axis value as raylib reports it: sticks -1..1, triggers -1 (rest)..1.
void SetGamepadAxis(int gamepad, int axis, float value);

// Asks the window to close, as the window manager's close button would.
void RequestClose();

// The monitor size GetMonitorWidth/GetMonitorHeight report for monitor 0.
void SetMonitorSize(int width, int height);

// A copy of the last presented frame, RGBA (format 7) with alpha 255; free
// with UnloadImage. The canvas is read as it stands, so call it between
// EndDrawing and the next frame's first draw.
Image GetLastFrame();

// Whether the software renderer copies scaled sprites from pictures scaled
// ahead of time and clears the frame itself (the default) or leaves both to
// SDL's renderer, scaling sprites as it draws them; the frames are the same
// either way. ShutdownWindow restores the default.
void UsePrescaledSprites(bool on);

// Whether frames are drawn and shown (the default). Off, every drawing call
// and the present do nothing, while the loops, their clocks and input run
// as ever: for tests that judge the game's state and read no frame.
// ShutdownWindow restores drawing.
void DrawFrames(bool on);

// Where the window's client area is on the desktop.
Vector2 GetWindowPosition();

// Called once per frame inside EndDrawing, after the frame is presented
// and before input is polled, with the frame's number: 0 for the first
// EndDrawing after InitWindow, counting every EndDrawing of nested loops
// too. Input set from the hook therefore reads in the next frame, and
// GetLastFrame inside the hook returns the frame just presented. Pass an
// empty function to remove the hook; ShutdownWindow removes it as well.
using FrameHook = std::function<void(long frame)>;
void SetFrameHook(FrameHook hook);

// One drawing call of a frame, for tests that check where things landed:
// a text (with the box MeasureTextEx gives it at its place), a texture's
// destination or a filled rectangle, unrotated.
struct DrawRecord {
    enum Kind { TEXT, TEXTURE, RECTANGLE };
    Kind kind;
    Rectangle bounds;
    Color tint;
    std::string text;  // TEXT only, with its font, size and spacing
    float fontSize;
    Font font;
    float spacing;
};

// Starts or stops keeping the drawing calls of each frame. While on,
// FrameDraws inside the frame hook lists the calls of the frame just
// presented, in drawing order; the list restarts after the hook.
void RecordDraws(bool on);
const std::vector<DrawRecord>& FrameDraws();

// Closes the window and returns the whole layer (input, fonts, textures,
// overrides, screenshot counter) to its state before InitWindow, so one
// process can run many tests that each open their own window.
void ShutdownWindow();

// Audio: the test runs the mixer itself. From this call on the device plays
// silence, and the mixer mixes at `sampleRate` (sounds and music loaded
// afterwards are converted to it) only when MixAudio asks. Call it before
// loading any sound or music.
void UseManualAudio(int sampleRate);

// Mixes the next `frames` stereo frames on the calling thread, exactly as
// the device would receive them: interleaved left, right.
std::vector<float> MixAudio(int frames);

}  // namespace testing_control

#endif  // KALVORA_PLATFORM_TESTING_H

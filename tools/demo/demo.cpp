// A look at the platform layer: shapes, moving sprites, text, and what the
// keyboard and gamepads report. ESC closes it; F12 takes a screenshot.
#include <stb_image_write.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "raylib.h"

namespace {

// Window size in pixels; shapes and readouts below are placed at fixed coordinates inside it.
constexpr int SCREEN_WIDTH = 900;
constexpr int SCREEN_HEIGHT = 600;
constexpr int SPRITE_SIZE = 16;
constexpr int SPRITE_COUNT = 12;

// A 16x16 checker with a bright corner, so flips show; written as a PNG and
// loaded back the way the game loads its sprites.
Texture2D MakeSpriteTexture() {
    // Four bytes per pixel, row by row: pixel (x, y) starts at (y * 16 + x) * 4, so (3, 2) starts
    // at byte 140.
    std::vector<unsigned char> rgba(SPRITE_SIZE * SPRITE_SIZE * 4);
    for (int y = 0; y < SPRITE_SIZE; ++y) {
        for (int x = 0; x < SPRITE_SIZE; ++x) {
            unsigned char *p = &rgba[(y * SPRITE_SIZE + x) * 4];
            // Checks are 4 by 4 pixels: (5, 1) gives 1 + 0 = 1, odd, so dark; (8, 0) gives 2,
            // even, so light.
            const bool light = ((x / 4) + (y / 4)) % 2 == 0;
            const bool corner = x < 4 && y < 4;
            p[0] = corner ? 255 : light ? 240 : 40;
            p[1] = corner ? 200 : light ? 240 : 90;
            p[2] = corner ? 0 : light ? 255 : 160;
            p[3] = 255;
        }
    }
    // The PNG is written to the temporary folder and loaded back from that path, with a row stride
    // of width times four bytes.
    const std::string path = (std::filesystem::temp_directory_path() / "kalvora-demo-sprite.png").string();
    stbi_write_png(path.c_str(), SPRITE_SIZE, SPRITE_SIZE, 4, rgba.data(), SPRITE_SIZE * 4);
    return LoadTexture(path.c_str());
}

Font LoadDemoFont() {
    // The first path that exists wins; when neither exists the built-in font is loaded instead.
    const char *candidates[] = {"Assets/Fonts/Pixel_QTX.otf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
    for (const char *path : candidates) {
        if (std::filesystem::exists(path)) return LoadFont(path);
    }
    return LoadFont("");  // the built-in font
}

std::string HeldKeys() {
    std::string held;
    // Key codes 1 to 511 are polled every frame, and each held one is listed with a trailing
    // space.
    for (int key = 1; key < 512; ++key) {
        if (IsKeyDown(key)) held += std::to_string(key) + " ";
    }
    return held.empty() ? "none" : held;
}

std::string GamepadLine(int pad) {
    if (!IsGamepadAvailable(pad)) return "gamepad " + std::to_string(pad) + ": not connected";
    // snprintf cuts the text at the buffer's size rather than writing past it.
    char line[160];
    std::snprintf(line, sizeof(line), "gamepad %d: axes %.2f %.2f %.2f %.2f %.2f %.2f  buttons", pad,
                  GetGamepadAxisMovement(pad, 0), GetGamepadAxisMovement(pad, 1), GetGamepadAxisMovement(pad, 2),
                  GetGamepadAxisMovement(pad, 3), GetGamepadAxisMovement(pad, 4), GetGamepadAxisMovement(pad, 5));
    std::string text = line;
    // Buttons 1 to 17 are checked; pressed ones are appended after "buttons".
    for (int button = 1; button < 18; ++button) {
        if (IsGamepadButtonDown(pad, button)) text += " " + std::to_string(button);
    }
    return text;
}

void DrawSprites(Texture2D sprite, float time) {
    for (int i = 0; i < SPRITE_COUNT; ++i) {
        // Sprites start at x = 80 and are 60 apart, each swaying 20 pixels with its own phase, so
        // sprite 11 centres near x = 740.
        const float x = 80.0f + i * 60.0f + 20.0f * std::sin(time * 2.0f + i);
        const float y = 300.0f + 40.0f * std::cos(time * 1.5f + i * 0.7f);
        // A negative source width makes DrawTexturePro sample the texture mirrored.
        const float flip = (i % 2 == 0) ? 1.0f : -1.0f;  // odd sprites are mirrored
        const Rectangle source{0, 0, flip * SPRITE_SIZE, SPRITE_SIZE};
        // The origin (24, 24) is the centre of the 48 x 48 destination, so sprite 0 spins about
        // its centre at 90 degrees a second; every third sprite is opaque, the rest at 60 percent.
        DrawTexturePro(sprite, source, Rectangle{x, y, 48, 48}, Vector2{24, 24}, i == 0 ? time * 90.0f : 0.0f,
                       i % 3 == 0 ? WHITE : Fade(WHITE, 0.6f));
    }
    // A strip whose source runs past the texture: it repeats and scrolls.
    DrawTexturePro(sprite, Rectangle{time * 20.0f, 0, SPRITE_SIZE * 20.0f, SPRITE_SIZE}, Rectangle{0, 380, 640, 32},
                   Vector2{0, 0}, 0.0f, WHITE);
}

void DrawShapes(float time) {
    DrawRectangleV(Vector2{20, 20}, Vector2{120, 60}, BLUE);
    // The origin (40, 20) is the centre of the 80 x 40 rectangle, so it turns 45 degrees a second
    // about (240, 50).
    DrawRectanglePro(Rectangle{240, 50, 80, 40}, Vector2{40, 20}, time * 45.0f, ORANGE);
    DrawRectangleLinesEx(Rectangle{320, 20, 120, 60}, 5, GREEN);
    DrawLineEx(Vector2{470, 20}, Vector2{580, 80}, 4, YELLOW);
    // The red and pink rectangles overlap from (650, 40) to (720, 80), where their blending shows.
    DrawRectangleV(Vector2{600, 20}, Vector2{120, 60}, Fade(RED, 0.5f));
    DrawRectangleV(Vector2{650, 40}, Vector2{120, 60}, Fade(PINK, 0.65f));
}

void DrawReadouts(Font font, int lastKey) {
    const float size = 20.0f;
    DrawTextEx(font, "KALVORA platform demo - ESC quits, F12 screenshot", Vector2{20, 110}, size, 1, WHITE);
    DrawTextEx(font, ("keys held: " + HeldKeys()).c_str(), Vector2{20, 440}, size, 1, LIGHTGRAY);
    DrawTextEx(font, ("last key pressed: " + std::to_string(lastKey)).c_str(), Vector2{20, 465}, size, 1, LIGHTGRAY);
    DrawTextEx(font, ("last gamepad button: " + std::to_string(GetGamepadButtonPressed())).c_str(), Vector2{20, 490},
               size, 1, LIGHTGRAY);
    for (int pad = 0; pad < 2; ++pad) {
        DrawTextEx(font, GamepadLine(pad).c_str(), Vector2{20, 515.0f + pad * 25}, 16, 1, GRAY);
    }
    // A box of the measured size is drawn round the same text so the measurement can be checked
    // against the drawn glyphs.
    const Vector2 measured = MeasureTextEx(font, "measured", size, 1);
    DrawRectangleLinesEx(Rectangle{20, 140, measured.x, measured.y}, 1, GOLD);
    DrawTextEx(font, "measured", Vector2{20, 140}, size, 1, GOLD);
}

}  // namespace

int main() {
    InitWindow(SCREEN_WIDTH, SCREEN_HEIGHT, "KALVORA platform demo");
    SetTargetFPS(60);
    // The texture and font need the window's graphics context, so they are made after InitWindow.
    const Texture2D sprite = MakeSpriteTexture();
    const Font font = LoadDemoFont();
    float time = 0.0f;
    int lastKey = 0;
    // Ends on the exit key, ESC by default, or when the window is closed.
    while (!WindowShouldClose()) {
        // Time adds up real frame durations, so the animation runs at the same speed whatever the
        // frame rate.
        time += GetFrameTime();
        // GetKeyPressed drains a queue and returns 0 once it is empty; looping keeps the last key
        // pressed this frame.
        for (int key = GetKeyPressed(); key != 0; key = GetKeyPressed()) lastKey = key;
        BeginDrawing();
        ClearBackground(Color{24, 28, 40, 255});
        DrawShapes(time);
        DrawSprites(sprite, time);
        DrawReadouts(font, lastKey);
        EndDrawing();
    }
    UnloadFont(font);
    UnloadTexture(sprite);
    return 0;
}

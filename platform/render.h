// The canvas every frame is drawn into and the registry of textures that live
// on its renderer. In software the canvas is a surface in the canvas's own
// layout (the window's own surface when that matches it), so a real window
// and a headless run draw the same pixels; accelerated, it is a target
// texture on the window's renderer.
#ifndef KALVORA_PLATFORM_RENDER_H
#define KALVORA_PLATFORM_RENDER_H

#include <SDL.h>

#include "raylib.h"

namespace plat {

// Integer pixel span [begin, end) covered by the float interval
// [start, start + length): the pixels whose centres lie inside it.
struct PixelSpan {
    int begin;
    int end;
};
PixelSpan CoveredPixels(float start, float length);

// The canvas: created by InitWindow on the renderer this machine draws
// best with (and logs which and why), resized with the framebuffer. An
// accelerated renderer that cannot be had falls back to software.
bool CreateCanvas(SDL_Window* window, int width, int height);
// The renderer's SDL name ("software", "opengl", ...).
const char *RendererName();
void ResizeCanvas(int width, int height);
void DestroyCanvas();
int CanvasWidth();
int CanvasHeight();
void ClearCanvas(Color color);
// Shows the canvas in the window, stretched when the two differ.
void PresentCanvas(SDL_Window *window);
// The canvas as tightly packed RGBA bytes with alpha forced to 255 (the
// caller frees them with free()).
unsigned char *ReadCanvasRGBA();

// Textures: ids start at 1 and are never reused.
unsigned int CreateTexture(const unsigned char *rgba, int width, int height);
SDL_Texture *FindTexture(unsigned int id);
bool DestroyTexture(unsigned int id);

// Filled shapes, alpha blended. A rectangle with exactly one negative
// dimension is culled, as a wrongly wound quad would be.
void FillRectangle(Rectangle rec, Color color);
void FillQuad(const Vector2 corners[4], Color color);

// A texture region drawn into `dest` (a non-negative rectangle), mirrored
// as asked, rotated by `rotation` degrees about `pivot`, tinted.
struct TextureDraw {
    SDL_Texture *texture;
    SDL_Rect source;
    Rectangle dest;
    bool flipX;
    bool flipY;
    float rotation;
    Vector2 pivot;
    Color tint;
};
// Scaled copies come from pictures scaled ahead of time. With a `clip`,
// only the part of the draw inside it is drawn.
void CopyTexture(const TextureDraw &draw, const SDL_Rect *clip = nullptr);
// Off, the software canvas is cleared and scaled copies are made by SDL's
// renderer itself, as the reference the tests compare the quicker ways to.
void UsePrescaledPictures(bool on);
// Off, nothing is drawn into the canvas and nothing shown: a test that
// judges only the game's state runs its frames at the cost of the rest.
void DrawFrames(bool on);

}  // namespace plat

#endif  // KALVORA_PLATFORM_RENDER_H

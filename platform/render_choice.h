// Which renderer draws the frames: the GPU's wherever there is one; our
// software canvas headless (tests, CI), on a machine with no accelerated
// renderer, or where the "accelerated" one is a GL that rasterizes on the
// CPU, which costs an order of magnitude more than the canvas for the same
// pictures. SDL_RENDER_DRIVER, when set, decides instead.
#ifndef KALVORA_PLATFORM_RENDER_CHOICE_H
#define KALVORA_PLATFORM_RENDER_CHOICE_H

#include <string>

struct SDL_Renderer;

namespace plat {

enum class RendererKind { SOFTWARE, ACCELERATED };

// What the choice rests on.
struct RenderFacts {
    const char* videoDriver = nullptr;       // SDL's current video driver
    const char* renderDriverHint = nullptr;  // SDL_RENDER_DRIVER, null when unset
    bool acceleratedDrivers = false;         // SDL offers an accelerated render driver
    // Once an accelerated renderer is made: SDL's name for it and, when it
    // draws through GL, what its context says renders it (null otherwise).
    const char* madeRenderer = nullptr;
    const char* glRenderer = nullptr;
    const char* glVendor = nullptr;
};

struct RenderChoice {
    RendererKind kind;
    std::string why;  // for the log
};

// Before an accelerated renderer is made (`madeRenderer` null), whether to
// make one; after, whether to keep it. A renderer the player named is kept
// whatever it turns out to be.
RenderChoice ChooseRenderer(const RenderFacts& facts);

// The facts of the running SDL: its video driver, the hint and its drivers.
RenderFacts FactsOfThisMachine();
// Adds what an accelerated renderer just made turned out to be. The GL
// strings live as long as the renderer.
void NoteMadeRenderer(SDL_Renderer* renderer, RenderFacts& facts);

// Whether GL renderer and vendor strings name a rasterizer that runs on the
// CPU (llvmpipe, softpipe, SwiftShader, Windows' GDI Generic, ...).
bool IsSoftwareRasterizer(const char* glRenderer, const char* glVendor);

// Whether the video driver shows nothing (offscreen, dummy).
bool IsHeadlessVideoDriver(const char* videoDriver);

// Whether the video driver can show a window's surface by itself, without
// going through GL (X11 puts the image straight into the window).
bool HasOwnWindowFramebuffer(const char* videoDriver);

}  // namespace plat

#endif  // KALVORA_PLATFORM_RENDER_CHOICE_H

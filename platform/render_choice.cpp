/*
 * Decides whether frames go to the software canvas or to an accelerated renderer.
 * FactsOfThisMachine gathers the video driver, the SDL_RENDER_DRIVER hint and whether any
 * accelerated driver exists, and ChooseRenderer judges them while `madeRenderer` is still null.
 * Once a renderer is made, NoteMadeRenderer adds its SDL name and, for a GL renderer with a
 * current context, GL's renderer and vendor strings, and ChooseRenderer is asked again whether to
 * keep it. The rules are tried in a fixed order: hint, headless driver, no accelerated driver, not
 * yet made, CPU rasterizer.
 */
#include "render_choice.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <array>

namespace plat {
namespace {

// Null and empty count alike, so an empty hint or GL string is treated as absent.
bool Named(const char* value) {
    return value != nullptr && value[0] != '\0';
}

// Case-insensitive substring match; null text never matches.
bool Contains(const char* text, const char* part) {
    return text != nullptr && SDL_strcasestr(text, part) != nullptr;
}

// A driver whose info cannot be read is skipped rather than counted.
bool AnyAcceleratedDriver() {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) != 0)
            return true;
    }
    return false;
}

// SDL's GL renderers are "opengl", "opengles" and "opengles2".
bool DrawsThroughGl(const char* rendererName) {
    // A six-character prefix match, which covers all three names, "opengles2" included.
    return SDL_strncasecmp(rendererName, "opengl", 6) == 0;
}

const char* GlString(GLenum name) {
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    // Null when SDL cannot find glGetString; the string GL returns is passed through unchecked.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    return getString != nullptr ? reinterpret_cast<const char*>(getString(name)) : nullptr;
}

// "opengl on llvmpipe (LLVM 15.0.6, 256 bits) by Mesa", or only SDL's name
// for a renderer that is not GL.
std::string MadeRenderer(const RenderFacts& facts) {
    // Precondition: `madeRenderer` must be non-null, since building a std::string from null is
    // undefined; every call in ChooseRenderer comes after such a check.
    std::string made = facts.madeRenderer;
    if (Named(facts.glRenderer)) made += std::string(" on ") + facts.glRenderer;
    if (Named(facts.glVendor)) made += std::string(" by ") + facts.glVendor;
    return made;
}

}  // namespace

// Either string may carry the name. For example, a renderer string "llvmpipe (LLVM 15.0.6, 256
// bits)" matches "llvmpipe" whatever the vendor says.
bool IsSoftwareRasterizer(const char* glRenderer, const char* glVendor) {
    // What the CPU rasterizers call themselves in one string or the other.
    // clang-format off
    static constexpr std::array<const char*, 9> NAMES = {
        "llvmpipe", "softpipe", "swrast", "software rasterizer", "mesa x11",  // Mesa
        "swiftshader",                                                        // Google
        "gdi generic", "basic render driver",                                 // Microsoft
        "software renderer",                                                  // Apple
    };
    // clang-format on
    for (const char* name : NAMES) {
        if (Contains(glRenderer, name) || Contains(glVendor, name)) return true;
    }
    return false;
}

// Exact names, compared case-insensitively; a null driver is not headless.
bool IsHeadlessVideoDriver(const char* videoDriver) {
    return videoDriver != nullptr &&
           (SDL_strcasecmp(videoDriver, "offscreen") == 0 || SDL_strcasecmp(videoDriver, "dummy") == 0);
}

bool HasOwnWindowFramebuffer(const char* videoDriver) {
    return IsHeadlessVideoDriver(videoDriver) ||
           (videoDriver != nullptr &&
            (SDL_strcasecmp(videoDriver, "x11") == 0 || SDL_strcasecmp(videoDriver, "windows") == 0));
}

RenderFacts FactsOfThisMachine() {
    RenderFacts facts;
    facts.videoDriver = SDL_GetCurrentVideoDriver();
    facts.renderDriverHint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    facts.acceleratedDrivers = AnyAcceleratedDriver();
    return facts;
}

void NoteMadeRenderer(SDL_Renderer* renderer, RenderFacts& facts) {
    SDL_RendererInfo info;
    // If the info cannot be read, the facts stay unchanged, so ChooseRenderer still sees no made
    // renderer and answers ACCELERATED.
    if (SDL_GetRendererInfo(renderer, &info) != 0) return;
    facts.madeRenderer = info.name;
    // The renderer's context is the current one once it is made.
    if (!DrawsThroughGl(info.name) || SDL_GL_GetCurrentContext() == nullptr) return;
    facts.glRenderer = GlString(GL_RENDERER);
    facts.glVendor = GlString(GL_VENDOR);
}

RenderChoice ChooseRenderer(const RenderFacts& facts) {
    // The hint overrides every other rule. Any value other than "software", such as "opengl",
    // means accelerated.
    if (Named(facts.renderDriverHint)) {
        const bool software = SDL_strcasecmp(facts.renderDriverHint, "software") == 0;
        std::string why = std::string("SDL_RENDER_DRIVER is ") + facts.renderDriverHint;
        if (facts.madeRenderer != nullptr) why += ", " + MadeRenderer(facts);
        return {software ? RendererKind::SOFTWARE : RendererKind::ACCELERATED, why};
    }
    // Checked before the driver list, because a headless run draws on the canvas even where
    // accelerated drivers exist.
    if (IsHeadlessVideoDriver(facts.videoDriver)) {
        return {RendererKind::SOFTWARE,
                std::string("the ") + facts.videoDriver + " video driver shows nothing"};
    }
    if (!facts.acceleratedDrivers) return {RendererKind::SOFTWARE, "SDL offers no accelerated renderer"};
    if (facts.madeRenderer == nullptr) {
        return {RendererKind::ACCELERATED, "an accelerated renderer is offered"};
    }
    // Only reached once a renderer is made, so rejecting it here sends the frames back to the
    // software canvas.
    if (IsSoftwareRasterizer(facts.glRenderer, facts.glVendor)) {
        return {RendererKind::SOFTWARE, MadeRenderer(facts) + ", which rasterizes on the CPU"};
    }
    return {RendererKind::ACCELERATED, MadeRenderer(facts)};
}

}  // namespace plat

#include "render.h"

#include "picture_runs.h"
#include "prescale.h"
#include "render_choice.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

namespace plat {
namespace {

// Textures keep alpha; the canvas is opaque like a window's framebuffer.
// Both share one byte layout, and the canvas matches the usual window
// surface, so SDL's blitters take their fast paths.
constexpr Uint32 TEXTURE_FORMAT = SDL_PIXELFORMAT_ARGB8888;
constexpr Uint32 CANVAS_FORMAT = SDL_PIXELFORMAT_RGB888;
constexpr double PIXEL_LIMIT = 1 << 24;

// In software the frame is drawn into `surface`: the window's own surface
// when it has the canvas's size and layout, so presenting copies nothing;
// otherwise a surface of ours, copied (stretched) to the window. Accelerated,
// it is drawn into the `target` texture on the window's own renderer and
// stretched onto the window when presented.
struct Canvas {
    SDL_Surface *surface = nullptr;
    bool ownSurface = false;
    SDL_Renderer *renderer = nullptr;
    SDL_Texture *target = nullptr;
    SDL_Window *window = nullptr;
    int width = 0;
    int height = 0;
};

Canvas canvas;
std::unordered_map<unsigned int, SDL_Texture *> textures;
unsigned int nextTextureId = 1;
bool prescaling = true;
// Off, frames are neither drawn nor shown (test control).
bool drawing = true;

bool Drawing() {
    return drawing && canvas.renderer != nullptr;
}

void FreeCanvas(Canvas &old) {
    if (old.renderer != nullptr) SDL_DestroyRenderer(old.renderer);  // also frees its textures
    if (old.ownSurface) SDL_FreeSurface(old.surface);
    old = Canvas{};
}

Canvas NewCanvas(SDL_Window *window, int width, int height) {
    Canvas made;
    made.window = window;
    SDL_Surface *shown = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
    if (shown != nullptr && shown->format->format == CANVAS_FORMAT && shown->w == width && shown->h == height) {
        made.surface = shown;
    } else {
        made.surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, CANVAS_FORMAT);
        made.ownSurface = true;
    }
    if (made.surface == nullptr) return Canvas{};
    SDL_SetSurfaceBlendMode(made.surface, SDL_BLENDMODE_NONE);
    made.renderer = SDL_CreateSoftwareRenderer(made.surface);
    if (made.renderer == nullptr) {
        FreeCanvas(made);
        return made;
    }
    SDL_SetRenderDrawBlendMode(made.renderer, SDL_BLENDMODE_BLEND);
    made.width = width;
    made.height = height;
    return made;
}

// Draws from here on go to a new target texture of the given size.
bool Retarget(Canvas &accelerated, int width, int height) {
    SDL_Texture *target =
        SDL_CreateTexture(accelerated.renderer, TEXTURE_FORMAT, SDL_TEXTUREACCESS_TARGET, width, height);
    if (target == nullptr || SDL_SetRenderTarget(accelerated.renderer, target) != 0) {
        if (target != nullptr) SDL_DestroyTexture(target);
        return false;
    }
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);  // presented as it stands, opaque
    if (accelerated.target != nullptr) SDL_DestroyTexture(accelerated.target);
    accelerated.target = target;
    accelerated.width = width;
    accelerated.height = height;
    return true;
}

bool IsAccelerated(SDL_Renderer *renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) != 0 &&
           (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

Canvas NewAcceleratedCanvas(SDL_Window *window, int width, int height) {
    Canvas made;
    made.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (made.renderer == nullptr) return made;
    if (!IsAccelerated(made.renderer) || !Retarget(made, width, height)) {
        SDL_DestroyRenderer(made.renderer);
        return Canvas{};
    }
    SDL_SetRenderDrawBlendMode(made.renderer, SDL_BLENDMODE_BLEND);
    return made;
}

SDL_Texture *NewTexture(SDL_Renderer *renderer, int width, int height) {
    SDL_Texture *texture = SDL_CreateTexture(renderer, TEXTURE_FORMAT, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (texture == nullptr) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    return texture;
}

// Moves a texture's pixels onto a texture of another renderer.
SDL_Texture *MoveTexture(SDL_Texture *old, SDL_Renderer *renderer) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(old, nullptr, nullptr, &width, &height);
    SDL_Texture *moved = NewTexture(renderer, width, height);
    void *pixels = nullptr;
    int pitch = 0;
    if (moved != nullptr && SDL_LockTexture(old, nullptr, &pixels, &pitch) == 0) {
        SDL_UpdateTexture(moved, nullptr, pixels, pitch);
        SDL_UnlockTexture(old);
    }
    return moved;
}

SDL_RendererFlip FlipOf(bool flipX, bool flipY) {
    int flip = SDL_FLIP_NONE;
    if (flipX) flip |= SDL_FLIP_HORIZONTAL;
    if (flipY) flip |= SDL_FLIP_VERTICAL;
    return static_cast<SDL_RendererFlip>(flip);
}

void FlushCanvas() {
    if (canvas.renderer != nullptr) SDL_RenderFlush(canvas.renderer);
}

bool Inside(const SDL_Rect &dest) {
    return dest.x >= 0 && dest.y >= 0 && dest.x + dest.w <= CanvasWidth() && dest.y + dest.h <= CanvasHeight();
}

// See-through texels blended as SDL's scaling blitter blends them.
void BlendAsScaled(SDL_Surface *picture, const SDL_Rect &span, SDL_Surface *target, int x, int y) {
    BlendPicture(picture, span, target, x, y);
}

// See-through texels blended by SDL's 1:1 blitter. (Its upper blit, which
// undoes the scaling blitter a tinted draw of the picture may have left
// chosen.)
void BlendAsCopied(SDL_Surface *picture, const SDL_Rect &span, SDL_Surface *target, int x, int y) {
    SDL_Rect at{x, y, span.w, span.h};
    SDL_BlitSurface(picture, &span, target, &at);
}

// Untinted, a picture's clear texels are skipped and its opaque ones copied,
// which is what either blitter's sums come to; only see-through texels are
// blended. Only the part of `shown` inside the canvas is drawn.
void CopyUntinted(const PrescaledView &picture, const SDL_Rect &dest, const SDL_Rect &shown, bool asScaled) {
    const SDL_Rect whole{0, 0, CanvasWidth(), CanvasHeight()};
    SDL_Rect seen;
    if (SDL_IntersectRect(&shown, &whole, &seen) == SDL_FALSE) return;
    const SDL_Rect part{seen.x - dest.x, seen.y - dest.y, seen.w, seen.h};
    picture.runs->Draw(picture.surface, part, canvas.surface, seen.x, seen.y, asScaled ? BlendAsScaled : BlendAsCopied);
}

// A scaled copy made 1:1 from a picture scaled ahead of time. SDL blends a
// scaled sprite that lies wholly inside the canvas with its scaling blitter
// and everything else (mirrored, or cut by an edge) 1:1 from a scaled
// temporary: each case is copied with the same arithmetic, so the pixels
// match. `shown` is the part of `dest` that is drawn: all of it, or what a
// clip leaves of it.
bool CopyPrescaled(const TextureDraw &draw, const SDL_Rect &dest, const SDL_Rect &shown, bool mirrored) {
    const PrescaledView picture =
        PrescaledPicture(draw.texture, draw.source, dest.w, dest.h, draw.flipX, draw.flipY);
    if (picture.surface == nullptr) return false;
    FlushCanvas();
    const bool untinted = draw.tint.r == 255 && draw.tint.g == 255 && draw.tint.b == 255 && draw.tint.a == 255;
    const bool asScaled = !mirrored && Inside(dest);
    SDL_SetSurfaceBlendMode(picture.surface, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceColorMod(picture.surface, draw.tint.r, draw.tint.g, draw.tint.b);
    SDL_SetSurfaceAlphaMod(picture.surface, draw.tint.a);
    if (untinted) {
        CopyUntinted(picture, dest, shown, asScaled);
        return true;
    }
    SDL_Rect part{shown.x - dest.x, shown.y - dest.y, shown.w, shown.h};
    SDL_Rect target = shown;
    if (asScaled) {
        SDL_LowerBlitScaled(picture.surface, &part, canvas.surface, &target);  // the scaling blitter, at 1:1
    } else {
        SDL_BlitSurface(picture.surface, &part, canvas.surface, &target);
    }
    return true;
}

// Row by row through memset, or memcpy of the first row, which outrun a
// loop of stores many times over.
void FillSurface(SDL_Surface *surface, Uint32 pixel) {
    auto *firstRow = static_cast<Uint8 *>(surface->pixels);
    const size_t rowBytes = static_cast<size_t>(surface->w) * sizeof(Uint32);
    const bool oneByte = pixel == (pixel & 0xFF) * 0x01010101u;
    if (!oneByte) std::fill_n(reinterpret_cast<Uint32 *>(firstRow), surface->w, pixel);
    for (int row = oneByte ? 0 : 1; row < surface->h; ++row) {
        Uint8 *line = firstRow + static_cast<size_t>(row) * surface->pitch;
        if (oneByte) {
            std::memset(line, static_cast<int>(pixel & 0xFF), rowBytes);
        } else {
            std::memcpy(line, firstRow, rowBytes);
        }
    }
}

int EdgePixel(double edge) {
    return static_cast<int>(std::clamp(std::ceil(edge - 0.5), -PIXEL_LIMIT, PIXEL_LIMIT));
}

}  // namespace

PixelSpan CoveredPixels(float start, float length) {
    if (std::isnan(start) || std::isnan(length)) return {0, 0};
    const double first = start;
    return {EdgePixel(first), EdgePixel(first + length)};
}

bool CreateCanvas(SDL_Window* window, int width, int height) {
    RenderFacts facts = FactsOfThisMachine();
    RenderChoice choice = ChooseRenderer(facts);
    if (choice.kind == RendererKind::ACCELERATED) {
        canvas = NewAcceleratedCanvas(window, width, height);
        if (canvas.renderer == nullptr) {
            TraceLog(LOG_WARNING, "RENDER: No accelerated renderer (%s), drawing in software",
                     SDL_GetError());
            choice.why = "no accelerated renderer could be made";
        } else {
            NoteMadeRenderer(canvas.renderer, facts);
            choice = ChooseRenderer(facts);
            if (choice.kind == RendererKind::ACCELERATED) {
                TraceLog(LOG_INFO, "RENDER: Drawing on the GPU: %s", choice.why.c_str());
                return true;
            }
            FreeCanvas(canvas);
        }
    }
    TraceLog(LOG_INFO, "RENDER: Drawing in software: %s", choice.why.c_str());
    canvas = NewCanvas(window, width, height);
    return canvas.renderer != nullptr;
}

const char *RendererName() {
    SDL_RendererInfo info;
    if (canvas.renderer == nullptr || SDL_GetRendererInfo(canvas.renderer, &info) != 0) return "none";
    return info.name;
}

// A new software canvas, for a new size or a new window surface; the
// textures move over, the frame starts blank.
void RebuildCanvas(int width, int height) {
    FlushCanvas();  // into the old surface while it is still there
    Canvas rebuilt = NewCanvas(canvas.window, width, height);
    if (rebuilt.renderer == nullptr) return;
    for (auto &entry : textures) entry.second = MoveTexture(entry.second, rebuilt.renderer);
    ForgetAllPrescaled();
    FreeCanvas(canvas);
    canvas = rebuilt;
}

void ResizeCanvas(int width, int height) {
    if (canvas.renderer == nullptr) return;
    if (canvas.target != nullptr) {
        // Textures stay on the same renderer.
        if (canvas.width != width || canvas.height != height) Retarget(canvas, width, height);
        return;
    }
    // The window's surface is replaced whenever the window changes size, and
    // may now match the frame (back from fullscreen) or no longer.
    RebuildCanvas(width, height);
}

void DestroyCanvas() {
    ForgetAllPrescaled();
    prescaling = true;
    drawing = true;
    textures.clear();
    FreeCanvas(canvas);
}

int CanvasWidth() { return canvas.width; }
int CanvasHeight() { return canvas.height; }

void ClearCanvas(Color color) {
    if (!Drawing()) return;
    if (canvas.target != nullptr || !prescaling) {
        SDL_SetRenderDrawColor(canvas.renderer, color.r, color.g, color.b, color.a);
        SDL_RenderClear(canvas.renderer);
        return;
    }
    // SDL's own clear streams past the cache, and the frame drawn next
    // would read every line of it back from memory.
    FlushCanvas();
    FillSurface(canvas.surface, SDL_MapRGBA(canvas.surface->format, color.r, color.g, color.b, color.a));
}

void PresentCanvas(SDL_Window *window) {
    if (window == nullptr || !Drawing()) return;
    if (canvas.target != nullptr) {
        SDL_SetRenderTarget(canvas.renderer, nullptr);
        SDL_RenderCopy(canvas.renderer, canvas.target, nullptr, nullptr);
        SDL_RenderPresent(canvas.renderer);
        SDL_SetRenderTarget(canvas.renderer, canvas.target);
        return;
    }
    FlushCanvas();
    if (!canvas.ownSurface) {
        // Drawn in place; a window surface made stale by a change of size
        // behind our back is replaced for the next frame.
        if (SDL_UpdateWindowSurface(window) != 0) RebuildCanvas(canvas.width, canvas.height);
        return;
    }
    SDL_Surface *target = SDL_GetWindowSurface(window);
    if (target == nullptr) return;
    if (target->w == canvas.surface->w && target->h == canvas.surface->h) {
        SDL_BlitSurface(canvas.surface, nullptr, target, nullptr);
    } else {
        SDL_BlitScaled(canvas.surface, nullptr, target, nullptr);
    }
    SDL_UpdateWindowSurface(window);
}

unsigned char *ReadCanvasRGBA() {
    if (canvas.renderer == nullptr) return nullptr;
    FlushCanvas();
    const int width = canvas.width;
    const int height = canvas.height;
    auto *rgba = static_cast<unsigned char *>(std::malloc(static_cast<size_t>(width) * height * 4));
    if (rgba == nullptr) return nullptr;
    if (canvas.target != nullptr) {
        if (SDL_RenderReadPixels(canvas.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba, width * 4) != 0) {
            std::free(rgba);
            return nullptr;
        }
    } else {
        SDL_ConvertPixels(width, height, CANVAS_FORMAT, canvas.surface->pixels, canvas.surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, rgba, width * 4);
    }
    for (size_t i = 3; i < static_cast<size_t>(width) * height * 4; i += 4) rgba[i] = 255;
    return rgba;
}

unsigned int CreateTexture(const unsigned char *rgba, int width, int height) {
    if (canvas.renderer == nullptr) return 0;
    SDL_Texture *texture = NewTexture(canvas.renderer, width, height);
    if (texture == nullptr) return 0;
    void *pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
        SDL_DestroyTexture(texture);
        return 0;
    }
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rgba, width * 4, TEXTURE_FORMAT, pixels, pitch);
    SDL_UnlockTexture(texture);
    const unsigned int id = nextTextureId++;
    textures[id] = texture;
    return id;
}

SDL_Texture *FindTexture(unsigned int id) {
    auto found = textures.find(id);
    return found != textures.end() ? found->second : nullptr;
}

bool DestroyTexture(unsigned int id) {
    auto found = textures.find(id);
    if (found == textures.end()) return false;
    ForgetPrescaled(found->second);
    SDL_DestroyTexture(found->second);
    textures.erase(found);
    return true;
}

void UsePrescaledPictures(bool on) { prescaling = on; }

void DrawFrames(bool on) {
    drawing = on;
}

void FillRectangle(Rectangle rec, Color color) {
    if (!Drawing() || color.a == 0) return;
    if ((rec.width < 0) != (rec.height < 0)) return;
    if (rec.width < 0) rec = {rec.x + rec.width, rec.y + rec.height, -rec.width, -rec.height};
    const PixelSpan xs = CoveredPixels(rec.x, rec.width);
    const PixelSpan ys = CoveredPixels(rec.y, rec.height);
    if (xs.end <= xs.begin || ys.end <= ys.begin) return;
    const SDL_Rect pixels{xs.begin, ys.begin, xs.end - xs.begin, ys.end - ys.begin};
    SDL_SetRenderDrawColor(canvas.renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(canvas.renderer, &pixels);
}

void FillQuad(const Vector2 corners[4], Color color) {
    if (!Drawing() || color.a == 0) return;
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        vertices[i] = SDL_Vertex{{corners[i].x, corners[i].y}, {color.r, color.g, color.b, color.a}, {0, 0}};
    }
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(canvas.renderer, nullptr, vertices, 4, indices, 6);
}

void CopyTexture(const TextureDraw &draw, const SDL_Rect *clip) {
    if (!Drawing() || draw.tint.a == 0) return;
    SDL_SetTextureColorMod(draw.texture, draw.tint.r, draw.tint.g, draw.tint.b);
    SDL_SetTextureAlphaMod(draw.texture, draw.tint.a);
    const SDL_RendererFlip flip = FlipOf(draw.flipX, draw.flipY);
    if (draw.rotation != 0.0f) {
        const SDL_FRect dest{draw.dest.x, draw.dest.y, draw.dest.width, draw.dest.height};
        const SDL_FPoint centre{draw.pivot.x - draw.dest.x, draw.pivot.y - draw.dest.y};
        SDL_RenderCopyExF(canvas.renderer, draw.texture, &draw.source, &dest, draw.rotation, &centre, flip);
        return;
    }
    const PixelSpan xs = CoveredPixels(draw.dest.x, draw.dest.width);
    const PixelSpan ys = CoveredPixels(draw.dest.y, draw.dest.height);
    if (xs.end <= xs.begin || ys.end <= ys.begin) return;
    if (xs.end <= 0 || ys.end <= 0 || xs.begin >= CanvasWidth() || ys.begin >= CanvasHeight()) return;
    const SDL_Rect dest{xs.begin, ys.begin, xs.end - xs.begin, ys.end - ys.begin};
    SDL_Rect shown = dest;
    if (clip != nullptr && SDL_IntersectRect(&dest, clip, &shown) == SDL_FALSE) return;
    const bool scaled = dest.w != draw.source.w || dest.h != draw.source.h;
    // SDL's software blitter fits a clipped scaled copy's source to the clip,
    // which moves its texels; seen through a picture, the clip only cuts.
    const bool fromPicture = prescaling || clip != nullptr;
    if (scaled && fromPicture && canvas.surface != nullptr &&
        CopyPrescaled(draw, dest, shown, flip != SDL_FLIP_NONE)) {
        return;
    }
    if (clip != nullptr) SDL_RenderSetClipRect(canvas.renderer, clip);
    if (flip == SDL_FLIP_NONE) {
        SDL_RenderCopy(canvas.renderer, draw.texture, &draw.source, &dest);
    } else {
        SDL_RenderCopyEx(canvas.renderer, draw.texture, &draw.source, &dest, 0.0, nullptr, flip);
    }
    if (clip != nullptr) SDL_RenderSetClipRect(canvas.renderer, nullptr);
}

}  // namespace plat

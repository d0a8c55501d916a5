#include "prescale.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace plat {
namespace {

constexpr Uint32 kPictureFormat = SDL_PIXELFORMAT_ARGB8888;  // the textures' own layout
// Enough for a region shown at a couple of sizes, each a pixel wider or
// taller at some fractional positions (text); a zooming sprite cannot grow
// the cache without bound.
constexpr size_t kSizesPerRegion = 8;
// Larger pictures are not worth their memory; they are scaled as drawn.
constexpr int64_t kMaxPicturePixels = 1 << 24;

struct SurfaceFree {
    void operator()(SDL_Surface *surface) const { SDL_FreeSurface(surface); }
};
using Picture = std::unique_ptr<SDL_Surface, SurfaceFree>;

struct Region {
    SDL_Rect source;
    bool flipX;
    bool flipY;
    bool operator==(const Region &o) const {
        return source.x == o.source.x && source.y == o.source.y && source.w == o.source.w &&
               source.h == o.source.h && flipX == o.flipX && flipY == o.flipY;
    }
};

struct RegionHash {
    size_t operator()(const Region &r) const {
        size_t h = static_cast<size_t>(r.source.x) * 73856093u ^ static_cast<size_t>(r.source.y) * 19349663u;
        h ^= static_cast<size_t>(r.source.w) * 83492791u ^ static_cast<size_t>(r.source.h) * 2654435761u;
        return h ^ (r.flipX ? 1u : 0u) ^ (r.flipY ? 2u : 0u);
    }
};

// The pictures of one region, the most recently made first.
using Sizes = std::vector<Picture>;
using TexturePictures = std::unordered_map<Region, Sizes, RegionHash>;

std::unordered_map<SDL_Texture *, TexturePictures> pictures;

void Mirror(SDL_Surface *picture, bool flipX, bool flipY) {
    auto *pixels = static_cast<Uint8 *>(picture->pixels);
    const int w = picture->w;
    const int h = picture->h;
    for (int y = 0; flipX && y < h; ++y) {
        auto *row = reinterpret_cast<Uint32 *>(pixels + y * picture->pitch);
        std::reverse(row, row + w);
    }
    for (int y = 0; flipY && y < h / 2; ++y) {
        std::swap_ranges(pixels + y * picture->pitch, pixels + y * picture->pitch + w * 4,
                         pixels + (h - 1 - y) * picture->pitch);
    }
}

// Scales the region with SDL's own nearest-texel copy, blending off, as
// its software renderer does before mirroring or clipping a scaled sprite.
Picture MakePicture(SDL_Texture *texture, const Region &region, int width, int height) {
    int textureWidth = 0;
    int textureHeight = 0;
    void *pixels = nullptr;
    int pitch = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight) != 0) return nullptr;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return nullptr;
    SDL_Surface *whole =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, textureWidth, textureHeight, 32, pitch, kPictureFormat);
    Picture picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kPictureFormat));
    bool made = whole != nullptr && picture != nullptr;
    if (made) {
        SDL_SetSurfaceBlendMode(whole, SDL_BLENDMODE_NONE);
        SDL_Rect source = region.source;
        SDL_Rect target{0, 0, width, height};
        made = SDL_BlitScaled(whole, &source, picture.get(), &target) == 0;
    }
    SDL_FreeSurface(whole);
    SDL_UnlockTexture(texture);
    if (!made) return nullptr;
    Mirror(picture.get(), region.flipX, region.flipY);
    return picture;
}

}  // namespace

SDL_Surface *PrescaledPicture(SDL_Texture *texture, const SDL_Rect &source, int width, int height, bool flipX,
                              bool flipY) {
    if (static_cast<int64_t>(width) * height > kMaxPicturePixels) return nullptr;
    Sizes &sizes = pictures[texture][Region{source, flipX, flipY}];
    for (const Picture &picture : sizes) {
        if (picture->w == width && picture->h == height) return picture.get();
    }
    Picture made = MakePicture(texture, Region{source, flipX, flipY}, width, height);
    if (made == nullptr) return nullptr;
    if (sizes.size() == kSizesPerRegion) sizes.pop_back();
    sizes.insert(sizes.begin(), std::move(made));
    return sizes.front().get();
}

void ForgetPrescaled(SDL_Texture *texture) { pictures.erase(texture); }

void ForgetAllPrescaled() { pictures.clear(); }

}  // namespace plat

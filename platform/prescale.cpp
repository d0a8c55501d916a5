#include "prescale.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plat {
namespace {

constexpr Uint32 PICTURE_FORMAT = SDL_PIXELFORMAT_ARGB8888;  // the textures' own layout
// Enough for a region shown at a couple of sizes, each a pixel wider or
// taller at some fractional positions (text); a zooming sprite cannot grow
// the cache without bound.
constexpr size_t SIZES_PER_REGION = 8;
// Larger pictures are not worth their memory; they are scaled as drawn.
constexpr int64_t MAX_PICTURE_PIXELS = 1 << 24;
// All pictures together stay within this many bytes; past it the least
// recently drawn go. A region that slides across its texture is a new
// region in almost every frame, and without a bound its pictures would pile
// up for as long as it slides. (A repeated texture scrolled by its source
// is drawn as whole tiles, one picture whatever it has scrolled to.)
constexpr size_t KEPT_BYTES = size_t{64} << 20;

// A picture's pixels are ours (see NewPicture), so they go with it.
struct SurfaceFree {
    void operator()(SDL_Surface *surface) const {
        void *pixels = surface->pixels;
        SDL_FreeSurface(surface);
        std::free(pixels);
    }
};
using Picture = std::unique_ptr<SDL_Surface, SurfaceFree>;

// A picture over pixels left as they come: the scaled copy writes every one
// of them, and SDL's own surfaces would be zero-filled first.
Picture NewPicture(int width, int height) {
    void *pixels = std::malloc(static_cast<size_t>(width) * static_cast<size_t>(height) * sizeof(Uint32));
    SDL_Surface *surface = pixels != nullptr ? SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32,
                                                                                  width * 4, PICTURE_FORMAT)
                                             : nullptr;
    if (surface == nullptr) std::free(pixels);
    return Picture(surface);
}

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

struct Kept {
    Picture picture;
    std::unique_ptr<PictureRuns> runs;
    // When it was last drawn, counted in draws.
    uint64_t lastDrawn;
};

// The pictures of one region, the most recently made first.
using Sizes = std::vector<Kept>;
using TexturePictures = std::unordered_map<Region, Sizes, RegionHash>;

std::unordered_map<SDL_Texture *, TexturePictures> pictures;
size_t keptBytes = 0;
uint64_t draws = 0;

size_t BytesOf(const Kept &kept) {
    return static_cast<size_t>(kept.picture->pitch) * static_cast<size_t>(kept.picture->h) + kept.runs->Bytes();
}

size_t BytesOf(const TexturePictures &regions) {
    size_t bytes = 0;
    for (const auto &region : regions) {
        for (const Kept &kept : region.second) bytes += BytesOf(kept);
    }
    return bytes;
}

// The draw count up to which pictures must go for the rest to fill at most
// three quarters of the budget; the picture of the latest draw always stays.
uint64_t OldestToDrop() {
    std::vector<std::pair<uint64_t, size_t>> byAge;
    for (const auto &texture : pictures) {
        for (const auto &region : texture.second) {
            for (const Kept &kept : region.second) byAge.emplace_back(kept.lastDrawn, BytesOf(kept));
        }
    }
    std::sort(byAge.begin(), byAge.end());
    size_t left = keptBytes;
    uint64_t oldest = 0;
    for (const auto &[lastDrawn, bytes] : byAge) {
        if (left <= KEPT_BYTES / 4 * 3 || lastDrawn == draws) break;
        left -= bytes;
        oldest = lastDrawn;
    }
    return oldest;
}

// Past the budget, the least recently drawn pictures go.
void KeepWithinBudget() {
    if (keptBytes <= KEPT_BYTES) return;
    const uint64_t oldest = OldestToDrop();
    for (auto texture = pictures.begin(); texture != pictures.end();) {
        TexturePictures &regions = texture->second;
        for (auto region = regions.begin(); region != regions.end();) {
            Sizes &sizes = region->second;
            for (auto kept = sizes.begin(); kept != sizes.end();) {
                if (kept->lastDrawn <= oldest) {
                    keptBytes -= BytesOf(*kept);
                    kept = sizes.erase(kept);
                } else {
                    ++kept;
                }
            }
            region = sizes.empty() ? regions.erase(region) : std::next(region);
        }
        texture = regions.empty() ? pictures.erase(texture) : std::next(texture);
    }
}

// Bytes 0 and 2 of `pixel` (blue and red; shifted, green) times `factor`,
// each divided by 255 and rounded down, side by side in one word:
// x / 255 == (x + 1 + (x >> 8)) >> 8 for every product of two bytes, and
// no lane carries into the next.
Uint32 ScaleRedBlue(Uint32 pixel, Uint32 factor) {
    const Uint32 products = (pixel & 0x00FF00FF) * factor;
    return ((products + 0x00010001 + ((products >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
}

// The texel premultiplied by its alpha over what is there times the rest,
// each product divided by 255 and rounded down: SDL's own arithmetic,
// exact for clear and opaque texels too.
Uint32 BlendTexel(Uint32 texel, Uint32 under) {
    const Uint32 alpha = texel >> 24;
    return ScaleRedBlue(texel, alpha) + ScaleRedBlue(under, 255 - alpha) +
           (ScaleRedBlue((texel >> 8) & 0xFF, alpha) << 8) + (ScaleRedBlue((under >> 8) & 0xFF, 255 - alpha) << 8);
}

#if defined(__SSE2__)
// The same for four texels at once, a channel to a 16-bit lane.
__m128i DivideBy255(__m128i products) {
    const __m128i one = _mm_set1_epi16(1);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(products, one), _mm_srli_epi16(products, 8)), 8);
}

__m128i BlendHalf(__m128i texels, __m128i under) {
    __m128i alpha = _mm_shufflelo_epi16(texels, _MM_SHUFFLE(3, 3, 3, 3));
    alpha = _mm_shufflehi_epi16(alpha, _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    return _mm_add_epi16(DivideBy255(_mm_mullo_epi16(texels, alpha)), DivideBy255(_mm_mullo_epi16(under, rest)));
}

__m128i BlendFour(__m128i texels, __m128i under) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i low = BlendHalf(_mm_unpacklo_epi8(texels, zero), _mm_unpacklo_epi8(under, zero));
    const __m128i high = BlendHalf(_mm_unpackhi_epi8(texels, zero), _mm_unpackhi_epi8(under, zero));
    return _mm_and_si128(_mm_packus_epi16(low, high), _mm_set1_epi32(0x00FFFFFF));
}
#endif

void BlendRow(const Uint32 *from, Uint32 *to, int width) {
    int column = 0;
#if defined(__SSE2__)
    const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i zero = _mm_setzero_si128();
    for (; column + 4 <= width; column += 4) {
        const __m128i texels = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from + column));
        const __m128i alphas = _mm_and_si128(texels, alphaBits);
        // Sprites are mostly clear or opaque: four such texels need no sums.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, zero)) == 0xFFFF) continue;
        auto *target = reinterpret_cast<__m128i *>(to + column);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, alphaBits)) == 0xFFFF) {
            _mm_storeu_si128(target, _mm_andnot_si128(alphaBits, texels));
        } else {
            _mm_storeu_si128(target, BlendFour(texels, _mm_loadu_si128(target)));
        }
    }
#endif
    for (; column < width; ++column) to[column] = BlendTexel(from[column], to[column]);
}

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
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, textureWidth, textureHeight, 32, pitch, PICTURE_FORMAT);
    Picture picture = NewPicture(width, height);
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

void BlendPicture(const SDL_Surface *picture, const SDL_Rect &part, SDL_Surface *canvas, int x, int y) {
    for (int row = 0; row < part.h; ++row) {
        const auto *from = reinterpret_cast<const Uint32 *>(static_cast<const Uint8 *>(picture->pixels) +
                                                            (part.y + row) * picture->pitch) + part.x;
        auto *to = reinterpret_cast<Uint32 *>(static_cast<Uint8 *>(canvas->pixels) + (y + row) * canvas->pitch) + x;
        BlendRow(from, to, part.w);
    }
}

PrescaledView PrescaledPicture(SDL_Texture *texture, const SDL_Rect &source, int width, int height, bool flipX,
                               bool flipY) {
    if (static_cast<int64_t>(width) * height > MAX_PICTURE_PIXELS) return {nullptr, nullptr};
    Sizes &sizes = pictures[texture][Region{source, flipX, flipY}];
    ++draws;
    for (Kept &kept : sizes) {
        if (kept.picture->w == width && kept.picture->h == height) {
            kept.lastDrawn = draws;
            return {kept.picture.get(), kept.runs.get()};
        }
    }
    Picture made = MakePicture(texture, Region{source, flipX, flipY}, width, height);
    if (made == nullptr) return {nullptr, nullptr};
    if (sizes.size() == SIZES_PER_REGION) {
        keptBytes -= BytesOf(sizes.back());
        sizes.pop_back();
    }
    auto runs = std::make_unique<PictureRuns>(made.get());
    sizes.insert(sizes.begin(), Kept{std::move(made), std::move(runs), draws});
    keptBytes += BytesOf(sizes.front());
    KeepWithinBudget();
    return {sizes.front().picture.get(), sizes.front().runs.get()};
}

void ForgetPrescaled(SDL_Texture *texture) {
    const auto found = pictures.find(texture);
    if (found == pictures.end()) return;
    keptBytes -= BytesOf(found->second);
    pictures.erase(found);
}

void ForgetAllPrescaled() {
    pictures.clear();
    keptBytes = 0;
}

size_t PrescaledBytes() { return keptBytes; }

}  // namespace plat

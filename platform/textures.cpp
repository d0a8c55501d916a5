// Images (CPU pixels) and textures (pixels on the canvas's renderer).
#include <stb_image.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core.h"
#include "png_chunks.h"
#include "render.h"

namespace plat {
namespace {

int FormatForChannels(int channels) {
    switch (channels) {
        case 1: return PIXELFORMAT_UNCOMPRESSED_GRAYSCALE;
        case 2: return PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA;
        case 3: return PIXELFORMAT_UNCOMPRESSED_R8G8B8;
        default: return PIXELFORMAT_UNCOMPRESSED_R8G8B8A8;
    }
}

int ChannelsOfFormat(int format) {
    switch (format) {
        case PIXELFORMAT_UNCOMPRESSED_GRAYSCALE: return 1;
        case PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA: return 2;
        case PIXELFORMAT_UNCOMPRESSED_R8G8B8: return 3;
        case PIXELFORMAT_UNCOMPRESSED_R8G8B8A8: return 4;
        default: return 0;
    }
}

const char *FormatName(int format) {
    switch (format) {
        case PIXELFORMAT_UNCOMPRESSED_GRAYSCALE: return "GRAYSCALE";
        case PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA: return "GRAY_ALPHA";
        case PIXELFORMAT_UNCOMPRESSED_R8G8B8: return "R8G8B8";
        default: return "R8G8B8A8";
    }
}

bool HasExtension(const char *fileName, const char *extension) {
    const char *dot = std::strrchr(fileName, '.');
    return dot != nullptr && std::strcmp(dot, extension) == 0;
}

// The image's pixels widened to RGBA: gray becomes r = g = b.
std::vector<unsigned char> ToRGBA(const Image &image) {
    const int channels = ChannelsOfFormat(image.format);
    const size_t count = static_cast<size_t>(image.width) * image.height;
    const auto *source = static_cast<const unsigned char *>(image.data);
    std::vector<unsigned char> rgba(count * 4);
    for (size_t i = 0; i < count; ++i) {
        const unsigned char *pixel = source + i * channels;
        const bool gray = channels < 3;
        rgba[i * 4 + 0] = pixel[0];
        rgba[i * 4 + 1] = gray ? pixel[0] : pixel[1];
        rgba[i * 4 + 2] = gray ? pixel[0] : pixel[2];
        rgba[i * 4 + 3] = channels == 2 ? pixel[1] : channels == 4 ? pixel[3] : 255;
    }
    return rgba;
}

// RGBA pixels go up as they were decoded; others are widened first.
Texture2D UploadImage(const Image &image) {
    if (image.format == PIXELFORMAT_UNCOMPRESSED_R8G8B8A8) {
        return UploadTexture(static_cast<const unsigned char *>(image.data), image.width, image.height, image.format);
    }
    const std::vector<unsigned char> rgba = ToRGBA(image);
    return UploadTexture(rgba.data(), image.width, image.height, image.format);
}

// One stretch of a source interval cut at texture edges: [from, to) in
// source units, found inside one repetition of the texture.
struct Piece {
    double from;
    double to;
    int texel;  // where `from` lands inside the texture
};

// Walks [start, start + length) across repetitions of a texture `size`
// texels long, as REPEAT wrapping samples it.
template <typename Visit>
void ForEachPiece(double start, double length, int size, Visit visit) {
    const double end = start + length;
    double from = start;
    while (from < end) {
        const double period = std::floor(from / size);
        const double to = std::fmin((period + 1) * size, end);
        visit(Piece{from - start, to - start, static_cast<int>(std::lround(from - period * size))});
        from = to;
    }
}

// The part of the destination one source piece maps to, mirrored or not.
void PlacePiece(const Piece &piece, double length, double destLength, bool mirrored, float &at, float &size) {
    const double scale = destLength / length;
    const double begin = mirrored ? length - piece.to : piece.from;
    at = static_cast<float>(begin * scale);
    size = static_cast<float>((piece.to - piece.from) * scale);
}

// The texels of one piece, kept inside the texture.
SDL_Rect SourceRect(const Piece &column, const Piece &row, int width, int height) {
    const int x = std::clamp(column.texel, 0, width - 1);
    const int y = std::clamp(row.texel, 0, height - 1);
    // A sliver under one texel still shows that texel, or scrolling
    // sources would leave a gap at the seam.
    const int w = std::min(std::max(1, static_cast<int>(std::lround(column.to - column.from))), width - x);
    const int h = std::min(std::max(1, static_cast<int>(std::lround(row.to - row.from))), height - y);
    return SDL_Rect{x, y, w, h};
}

constexpr int MAX_PIECES = 4096;  // a source far larger than its texture is cut short

// Whether [start, start + length) runs over an edge of the texture's
// repetitions.
bool Wraps(double start, double length, int size) {
    return std::floor(start / size) != std::ceil((start + length) / size) - 1;
}

// Each whole repetition of a texture `size` texels long that
// [start, start + length) runs over, as the stretch it takes counted from
// `start` (reaching outside the interval at both ends).
template <typename Visit>
void ForEachRepetition(double start, double length, int size, Visit visit) {
    double period = std::floor(start / size);
    for (int count = 0; count < MAX_PIECES && period * size < start + length; ++count, ++period) {
        visit(Piece{period * size - start, (period + 1) * size - start, 0});
    }
}

// Whether a picture of the size its header declares may be decoded: a side
// larger than a texture, or more pixels than the cap, is refused with a
// warning before any pixel is decoded.
bool DeclaredSizeFits(int width, int height, const char* fileName) {
    if (width > MAX_TEXTURE_SIDE || height > MAX_TEXTURE_SIDE) {
        TraceLog(LOG_WARNING, "IMAGE: [%s] Image too large (%ix%i, at most %i pixels a side)", fileName,
                 width, height, MAX_TEXTURE_SIDE);
        return false;
    }
    if (static_cast<long long>(width) * height > MAX_IMAGE_PIXELS) {
        TraceLog(LOG_WARNING, "IMAGE: [%s] Image too large (%ix%i, at most %lld pixels)", fileName, width,
                 height, MAX_IMAGE_PIXELS);
        return false;
    }
    return true;
}

// Picture bytes as an image with the file's channel count. The decoder reads
// any format it knows whatever the file's name, so each is held to the size
// its header declares: bytes whose size cannot be read are not decoded.
Image DecodePng(const std::vector<unsigned char> &bytes, const char *fileName) {
    int width = 0;
    int height = 0;
    int channels = 0;
    if (!PngChunksFit(bytes.data(), bytes.size())) {
        TraceLog(LOG_WARNING, "IMAGE: [%s] Damaged or cut short, not decoded", fileName);
        return Image{};
    }
    const bool readable = !bytes.empty() && bytes.size() <= static_cast<size_t>(INT_MAX);
    const int size = static_cast<int>(bytes.size());
    const bool declared =
        readable && stbi_info_from_memory(bytes.data(), size, &width, &height, &channels) != 0;
    if (declared && !DeclaredSizeFits(width, height, fileName)) return Image{};
    unsigned char* pixels =
        declared ? stbi_load_from_memory(bytes.data(), size, &width, &height, &channels, 0) : nullptr;
    if (pixels == nullptr) {
        TraceLog(LOG_WARNING, "IMAGE: [%s] Failed to load image data", fileName);
        return Image{};
    }
    return Image{pixels, width, height, 1, FormatForChannels(channels)};
}

// A source that runs over the texture's edges, as REPEAT wrapping shows it:
// the texture tiled at the draw's scale and seen through the quad. Each
// tile is the whole texture at one size wherever the source has slid to,
// so a scrolling band keeps drawing the same picture scaled ahead of time.
void DrawRepetitions(SDL_Texture *texture, const Texture2D &size, Rectangle source, const Rectangle &quad,
                     bool flipX, bool flipY, Color tint) {
    const double sourceWidth = std::fabs(source.width);
    const double sourceHeight = std::fabs(source.height);
    const PixelSpan xs = CoveredPixels(quad.x, quad.width);
    const PixelSpan ys = CoveredPixels(quad.y, quad.height);
    const SDL_Rect window{xs.begin, ys.begin, xs.end - xs.begin, ys.end - ys.begin};
    int tiles = 0;
    ForEachRepetition(source.y, sourceHeight, size.height, [&](const Piece &row) {
        ForEachRepetition(source.x, sourceWidth, size.width, [&](const Piece &column) {
            if (++tiles > MAX_PIECES) return;
            TextureDraw draw{texture, {0, 0, size.width, size.height}, {}, flipX, flipY, 0.0f, {0, 0}, tint};
            PlacePiece(column, sourceWidth, quad.width, flipX, draw.dest.x, draw.dest.width);
            PlacePiece(row, sourceHeight, quad.height, flipY, draw.dest.y, draw.dest.height);
            draw.dest.x += quad.x;
            draw.dest.y += quad.y;
            CopyTexture(draw, &window);
        });
    });
}

}  // namespace

bool ReadWholeFile(const char *fileName, std::vector<unsigned char> &bytes) {
    std::FILE *file = fileName != nullptr ? std::fopen(fileName, "rb") : nullptr;
    if (file == nullptr) {
        TraceLog(LOG_WARNING, "FILEIO: [%s] Failed to open file", fileName != nullptr ? fileName : "");
        return false;
    }
    bytes.clear();
    unsigned char chunk[65536];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof(chunk), file)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
    std::fclose(file);
    return true;
}

Texture2D UploadTexture(const unsigned char *rgba, int width, int height, int format) {
    const unsigned int id = CreateTexture(rgba, width, height);
    if (id == 0) {
        TraceLog(LOG_WARNING, "TEXTURE: Failed to load texture (is the window open?)");
        return Texture2D{};
    }
    TraceLog(LOG_INFO, "TEXTURE: [ID %u] Texture loaded successfully (%ix%i | %s | 1 mipmaps)", id, width, height,
             FormatName(format));
    return Texture2D{id, width, height, 1, format};
}

}  // namespace plat

extern "C" {

Image LoadImage(const char *fileName) {
    std::vector<unsigned char> bytes;
    if (!plat::ReadWholeFile(fileName, bytes)) return Image{};
    if (!plat::HasExtension(fileName, ".png")) {
        TraceLog(LOG_WARNING, "IMAGE: [%s] Data format not supported", fileName);
        return Image{};
    }
    return plat::DecodePng(bytes, fileName);
}

void UnloadImage(Image image) { stbi_image_free(image.data); }

Texture2D LoadTexture(const char *fileName) {
    Image image = LoadImage(fileName);
    if (image.data == nullptr) return Texture2D{};
    Texture2D texture = plat::UploadImage(image);
    UnloadImage(image);
    return texture;
}

void UnloadTexture(Texture2D texture) {
    if (texture.id == 0) return;
    if (plat::DestroyTexture(texture.id)) {
        TraceLog(LOG_INFO, "TEXTURE: [ID %u] Unloaded texture data from VRAM (GPU)", texture.id);
    }
}

void DrawTexturePro(Texture2D texture, Rectangle source, Rectangle dest, Vector2 origin, float rotation, Color tint) {
    SDL_Texture *sdlTexture = plat::FindTexture(texture.id);
    if (sdlTexture == nullptr || texture.width < 1 || texture.height < 1) return;
    if ((dest.width < 0) != (dest.height < 0)) return;  // wound backwards: culled
    if (plat::DrawLogOn()) {
        plat::LogDraw({testing_control::DrawRecord::TEXTURE,
                       Rectangle{dest.x - origin.x, dest.y - origin.y, dest.width, dest.height}, tint, {}, 0.0f, Font{}, 0.0f});
    }
    bool flipX = source.width < 0;
    bool flipY = source.height < 0;
    // The quad's top-left corner before rotation; both sizes negative spans
    // the quad the other way, which turns the texture half round.
    Rectangle quad{dest.x - origin.x, dest.y - origin.y, dest.width, dest.height};
    if (quad.width < 0) {
        quad = {quad.x + quad.width, quad.y + quad.height, -quad.width, -quad.height};
        flipX = !flipX;
        flipY = !flipY;
    }
    const double sourceWidth = std::fabs(source.width);
    const double sourceHeight = std::fabs(source.height);
    if (sourceWidth == 0 || sourceHeight == 0 || quad.width == 0 || quad.height == 0) return;
    if (rotation == 0.0f && (plat::Wraps(source.x, sourceWidth, texture.width) ||
                             plat::Wraps(source.y, sourceHeight, texture.height))) {
        plat::DrawRepetitions(sdlTexture, texture, source, quad, flipX, flipY, tint);
        return;
    }
    int pieces = 0;
    plat::ForEachPiece(source.y, sourceHeight, texture.height, [&](const plat::Piece &row) {
        plat::ForEachPiece(source.x, sourceWidth, texture.width, [&](const plat::Piece &column) {
            if (++pieces > plat::MAX_PIECES) return;
            plat::TextureDraw draw{sdlTexture, {}, {}, flipX, flipY, rotation, {dest.x, dest.y}, tint};
            draw.source = plat::SourceRect(column, row, texture.width, texture.height);
            if (draw.source.w < 1 || draw.source.h < 1) return;
            plat::PlacePiece(column, sourceWidth, quad.width, flipX, draw.dest.x, draw.dest.width);
            plat::PlacePiece(row, sourceHeight, quad.height, flipY, draw.dest.y, draw.dest.height);
            draw.dest.x += quad.x;
            draw.dest.y += quad.y;
            plat::CopyTexture(draw);
        });
    });
}

}  // extern "C"

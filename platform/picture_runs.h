// A picture's rows as runs of opaque and of see-through texels, the clear
// texels between them left out: a copy skips what is clear, copies what is
// opaque and blends only the rest. Sprites and backgrounds are mostly clear
// or opaque, and the blend of either is exact as a skip or a copy.
#ifndef KALVORA_PLATFORM_PICTURE_RUNS_H
#define KALVORA_PLATFORM_PICTURE_RUNS_H

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace plat {

class PictureRuns {
public:
    // The runs of an ARGB8888 picture.
    explicit PictureRuns(const SDL_Surface *picture);
    // The bytes the runs take.
    size_t Bytes() const;

    // Blends texels with partial alpha, `span` of `picture` (one row) onto
    // `canvas` at (x, y), with the arithmetic of the copy it stands in for.
    using BlendSpan = void (*)(SDL_Surface *picture, const SDL_Rect &span, SDL_Surface *canvas, int x, int y);
    // Draws `part` of `picture` onto the RGB888 `canvas` at (x, y), which
    // must lie wholly inside it.
    void Draw(SDL_Surface *picture, const SDL_Rect &part, SDL_Surface *canvas, int x, int y, BlendSpan blend) const;

private:
    struct Run {
        int32_t start;
        int32_t length;
        bool seeThrough;
    };
    void AddRow(const Uint32 *texels, int width);
    // Row `texelRow` of the picture, the columns of `part`, drawn at (x, y).
    void DrawRow(SDL_Surface *picture, int texelRow, const SDL_Rect &part, SDL_Surface *canvas, int x, int y,
                 BlendSpan blend) const;

    std::vector<Run> runs_;
    // Row r's runs are runs_[rowStarts_[r]] up to runs_[rowStarts_[r + 1]].
    std::vector<uint32_t> rowStarts_;
};

}  // namespace plat

#endif  // KALVORA_PLATFORM_PICTURE_RUNS_H

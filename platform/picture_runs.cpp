/*
 * Splits each row of an ARGB8888 picture into runs of one alpha class and keeps only the opaque
 * and see-through runs, with an offset per row. Draw walks a row's runs and clips them to the
 * requested part. It then copies the opaque runs and hands only the see-through ones to the
 * caller's blend.
 */
#include "picture_runs.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plat {
namespace {

enum class Coverage { CLEAR, OPAQUE, SEE_THROUGH };

// Only the top byte counts: alpha 0 is clear, 255 is opaque, and anything between is see-through.
Coverage CoverageOf(Uint32 texel) {
    const Uint32 alpha = texel >> 24;
    if (alpha == 0) return Coverage::CLEAR;
    return alpha == 255 ? Coverage::OPAQUE : Coverage::SEE_THROUGH;
}

#if defined(__SSE2__)
// Whether the four texels at `texels` all have `coverage`.
bool FourHave(const Uint32 *texels, Coverage coverage) {
    const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i alphas = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(texels)), alphaBits);
    // cmpeq_epi32 sets all four bytes of a matching lane, so movemask gives 0xFFFF exactly when
    // all four texels match. A see-through group needs neither mask to have any bit set.
    const int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(alphas, _mm_setzero_si128()));
    const int opaque = _mm_movemask_epi8(_mm_cmpeq_epi32(alphas, alphaBits));
    switch (coverage) {
        case Coverage::CLEAR: return clear == 0xFFFF;
        case Coverage::OPAQUE: return opaque == 0xFFFF;
        default: return (clear | opaque) == 0;
    }
}
#endif

// The first column from `column` on whose texel has not `coverage` (or
// `width`); a picture's runs are long, so this looks four at a time.
int RunEnd(const Uint32 *texels, int column, int width, Coverage coverage) {
#if defined(__SSE2__)
    while (column + 4 <= width && FourHave(texels + column, coverage)) column += 4;
#endif
    while (column < width && CoverageOf(texels[column]) == coverage) ++column;
    return column;
}

const Uint32 *RowOf(const SDL_Surface *surface, int row) {
    return reinterpret_cast<const Uint32 *>(static_cast<const Uint8 *>(surface->pixels) + row * surface->pitch);
}

Uint32 *RowOf(SDL_Surface *surface, int row) {
    return reinterpret_cast<Uint32 *>(static_cast<Uint8 *>(surface->pixels) + row * surface->pitch);
}

}  // namespace

PictureRuns::PictureRuns(const SDL_Surface *picture) {
    rowStarts_.reserve(static_cast<size_t>(picture->h) + 1);
    for (int row = 0; row < picture->h; ++row) AddRow(RowOf(picture, row), picture->w);
    // A closing entry after the last row lets DrawRow read rowStarts_[row + 1] for every row.
    rowStarts_.push_back(static_cast<uint32_t>(runs_.size()));
    runs_.shrink_to_fit();
}

void PictureRuns::AddRow(const Uint32 *texels, int width) {
    rowStarts_.push_back(static_cast<uint32_t>(runs_.size()));
    int column = 0;
    while (column < width) {
        const Coverage coverage = CoverageOf(texels[column]);
        // The run's first texel fixes its class, and the search goes on from the next texel, so
        // every run is at least one texel long. For example, alphas 0, 0, 255, 255, 128 give the
        // runs {2, 2, opaque} and {4, 1, see-through}.
        const int end = RunEnd(texels, column + 1, width, coverage);
        if (coverage != Coverage::CLEAR) runs_.push_back(Run{column, end - column, coverage == Coverage::SEE_THROUGH});
        column = end;
    }
}

size_t PictureRuns::Bytes() const {
    return runs_.capacity() * sizeof(Run) + rowStarts_.capacity() * sizeof(uint32_t);
}

void PictureRuns::Draw(SDL_Surface *picture, const SDL_Rect &part, SDL_Surface *canvas, int x, int y,
                       BlendSpan blend) const {
    for (int row = 0; row < part.h; ++row) DrawRow(picture, part.y + row, part, canvas, x, y + row, blend);
}

void PictureRuns::DrawRow(SDL_Surface *picture, int texelRow, const SDL_Rect &part, SDL_Surface *canvas, int x,
                          int y, BlendSpan blend) const {
    const int partEnd = part.x + part.w;
    const Uint32 *from = RowOf(picture, texelRow);
    Uint32 *to = RowOf(canvas, y) + x;
    for (uint32_t i = rowStarts_[texelRow]; i < rowStarts_[texelRow + 1]; ++i) {
        const Run &run = runs_[i];
        // Runs are pushed left to right, so once one starts at or past the part's end, no later
        // run can overlap it.
        if (run.start >= partEnd) break;
        const int begin = std::max(run.start, part.x);
        // Clipping example: a run at column 2 of length 6, with part.x 4 and part.w 10, draws
        // columns 4 to 7 at canvas offset 0.
        const int end = std::min(run.start + run.length, partEnd);
        if (begin >= end) continue;
        if (run.seeThrough) {
            blend(picture, SDL_Rect{begin, texelRow, end - begin, 1}, canvas, x + begin - part.x, y);
        } else {
            std::memcpy(to + (begin - part.x), from + begin, static_cast<size_t>(end - begin) * sizeof(Uint32));
        }
    }
}

}  // namespace plat

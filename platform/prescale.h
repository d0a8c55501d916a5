// Texture regions scaled (and mirrored) ahead of time for the software
// renderer, so a sprite drawn at a scale is a 1:1 copy instead of a scaled
// blit every frame. A picture holds the very pixels SDL's own scaled copy
// samples, so frames stay the same pixel for pixel.
#ifndef KALVORA_PLATFORM_PRESCALE_H
#define KALVORA_PLATFORM_PRESCALE_H

#include <SDL.h>

#include <cstddef>

#include "picture_runs.h"

namespace plat {

// A picture and the runs of its rows.
struct PrescaledView {
    SDL_Surface *surface;
    const PictureRuns *runs;
};

// `source` of `texture` scaled to width x height (nearest texel, alpha
// kept) and mirrored as asked; a null surface when it cannot be made. The
// picture is kept for later draws until the texture is forgotten or the
// pictures together outgrow their budget; a region drawn at many sizes
// keeps only its most recent few.
PrescaledView PrescaledPicture(SDL_Texture *texture, const SDL_Rect &source, int width, int height, bool flipX,
                               bool flipY);
void ForgetPrescaled(SDL_Texture *texture);
// Blends the `part` of a picture onto `canvas` (ARGB onto RGB888) at
// (x, y), which must lie wholly inside, untinted, with exactly the
// arithmetic of SDL's scaling blitter, only faster: clear texels are
// skipped, opaque ones copied.
void BlendPicture(const SDL_Surface *picture, const SDL_Rect &part, SDL_Surface *canvas, int x, int y);
void ForgetAllPrescaled();
// The bytes the kept pictures and their runs take.
size_t PrescaledBytes();

}  // namespace plat

#endif  // KALVORA_PLATFORM_PRESCALE_H

// Which SDL renderer draws the frames: the GPU's wherever there is one, SDL's
// software renderer headless (tests, CI), when the machine has no
// accelerated renderer, or when SDL_RENDER_DRIVER asks for "software".
#ifndef KALVORA_PLATFORM_RENDER_CHOICE_H
#define KALVORA_PLATFORM_RENDER_CHOICE_H

namespace plat {

enum class RendererKind { SOFTWARE, ACCELERATED };

// `videoDriver` is SDL's current video driver, `renderDriverHint` the value
// of SDL_RENDER_DRIVER (null when unset), `acceleratedDrivers` whether SDL
// offers any accelerated render driver. Headless runs draw in software
// unless the hint names a driver.
RendererKind ChooseRenderer(const char *videoDriver, const char *renderDriverHint, bool acceleratedDrivers);

// Whether the video driver shows nothing (offscreen, dummy).
bool IsHeadlessVideoDriver(const char *videoDriver);

// The choice for the running SDL: its video driver, hint and drivers.
RendererKind ChooseRendererForThisMachine();

}  // namespace plat

#endif  // KALVORA_PLATFORM_RENDER_CHOICE_H

#include "render_choice.h"

#include <SDL.h>

namespace plat {
namespace {

bool Named(const char *value) { return value != nullptr && value[0] != '\0'; }

bool AnyAcceleratedDriver() {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) != 0) return true;
    }
    return false;
}

}  // namespace

bool IsHeadlessVideoDriver(const char *videoDriver) {
    return videoDriver != nullptr &&
           (SDL_strcasecmp(videoDriver, "offscreen") == 0 || SDL_strcasecmp(videoDriver, "dummy") == 0);
}

RendererKind ChooseRenderer(const char *videoDriver, const char *renderDriverHint, bool acceleratedDrivers) {
    if (Named(renderDriverHint)) {
        return SDL_strcasecmp(renderDriverHint, "software") == 0 ? RendererKind::SOFTWARE : RendererKind::ACCELERATED;
    }
    if (IsHeadlessVideoDriver(videoDriver) || !acceleratedDrivers) return RendererKind::SOFTWARE;
    return RendererKind::ACCELERATED;
}

RendererKind ChooseRendererForThisMachine() {
    return ChooseRenderer(SDL_GetCurrentVideoDriver(), SDL_GetHint(SDL_HINT_RENDER_DRIVER), AnyAcceleratedDriver());
}

}  // namespace plat

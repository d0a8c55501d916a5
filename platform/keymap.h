// Physical keys: SDL scancodes to raylib key codes (US layout positions)
// and back.
#ifndef KALVORA_PLATFORM_KEYMAP_H
#define KALVORA_PLATFORM_KEYMAP_H

#include <SDL.h>

namespace plat {

// The raylib code of a scancode, 0 for a key raylib has no code for.
int KeyCodeFromScancode(SDL_Scancode scancode);
// The scancode of a raylib code, SDL_SCANCODE_UNKNOWN when no key gives it.
SDL_Scancode ScancodeFromKeyCode(int key);

}  // namespace plat

#endif  // KALVORA_PLATFORM_KEYMAP_H

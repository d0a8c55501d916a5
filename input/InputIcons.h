// The pictures of the keys and gamepad buttons that the key-bindings screen
// shows, loaded once at start.
#ifndef KALVORA_INPUT_INPUTICONS_H
#define KALVORA_INPUT_INPUTICONS_H

#include <string>
#include <unordered_map>

#include "raylib.h"

// 62 key icons, by key code.
extern std::unordered_map<KeyboardKey, Texture> key_textures;
// 16 button icons, buttons 1 to 16.
extern std::unordered_map<GamepadButton, Texture> button_textures;

// Loads every icon; needs the open window.
void init_input_textures();
// The icon loaded from `path` (as "Assets/Sprites/Keys/enter.png"), so a
// screen showing the same picture does not load it again; a picture no key
// or button has is loaded now, and is the caller's.
Texture input_icon(const std::string& path);

#endif  // KALVORA_INPUT_INPUTICONS_H

// The pictures of the keys and gamepad buttons that the key-bindings screen
// shows, loaded once at start.
#ifndef KALVORA_INPUT_INPUTICONS_H
#define KALVORA_INPUT_INPUTICONS_H

#include <unordered_map>

#include "raylib.h"

// 62 key icons, by key code.
extern std::unordered_map<KeyboardKey, Texture> key_textures;
// 16 button icons, buttons 1 to 16.
extern std::unordered_map<GamepadButton, Texture> button_textures;

// Loads every icon; needs the open window.
void init_input_textures();

#endif  // KALVORA_INPUT_INPUTICONS_H

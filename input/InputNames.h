// Readable names of the key codes and the gamepad input codes.
#ifndef KALVORA_INPUT_INPUTNAMES_H
#define KALVORA_INPUT_INPUTNAMES_H

#include <string>
#include <unordered_map>
#include <vector>

// Key code to raylib key name without its KEY_ prefix; EQUAL, INSERT and
// DELETE have no name here.
extern std::unordered_map<int, std::string> code2key;
// Gamepad input code (0 to 23) to its name.
extern std::unordered_map<int, std::string> code2joy;

// Every desktop keyboard key code raylib knows, KEY_NULL (0) included.
const std::vector<int>& all_key_codes();

#endif  // KALVORA_INPUT_INPUTNAMES_H

/*
 * Loads the key and gamepad button pictures once into two maps keyed by code, plus a cache keyed
 * by file path. getActionTexture then looks up a controller's bound code in the map for its type.
 * input_icon answers later requests for a path from the cache.
 */
#include "InputIcons.h"

#include <string>
#include <utility>
#include <vector>

#include "Controllers.h"

std::unordered_map<KeyboardKey, Texture> key_textures;
std::unordered_map<GamepadButton, Texture> button_textures;

namespace {

using IconFile = std::pair<int, std::string>;

// Key code and picture name under "Assets/Sprites/Keys/", in loading order.
std::vector<IconFile> key_icon_files() {
    std::vector<IconFile> files = {{KEY_COMMA, ","}, {KEY_MINUS, "-"}};
    for (int digit = 0; digit <= 9; ++digit) {
        // raylib numbers the digit keys one after another, so digit 3 gives KEY_ZERO + 3, which is
        // KEY_THREE, with the picture "3".
        files.emplace_back(KEY_ZERO + digit, std::to_string(digit));
    }
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        // Likewise 'c' gives KEY_A + 2, which is KEY_C, with the lowercase picture name "c".
        files.emplace_back(KEY_A + (letter - 'a'), std::string(1, letter));
    }
    const std::vector<IconFile> named = {
        {KEY_SPACE, "space"}, {KEY_TAB, "tab"}, {KEY_BACKSPACE, "backspace"}, {KEY_RIGHT, "pader"},
        {KEY_LEFT, "paizq"}, {KEY_DOWN, "pabajo"}, {KEY_UP, "parriba"}, {KEY_CAPS_LOCK, "bloqmayus"},
        {KEY_LEFT_SHIFT, "leftshift"}, {KEY_LEFT_CONTROL, "leftctrl"}, {KEY_LEFT_ALT, "alt"},
        {KEY_RIGHT_SHIFT, "rightshift"}, {KEY_RIGHT_ALT, "altgr"},
    };
    files.insert(files.end(), named.begin(), named.end());
    for (int digit = 0; digit <= 9; ++digit) {
        files.emplace_back(KEY_KP_0 + digit, "kp" + std::to_string(digit));
    }
    // The one "enter" picture belongs to the keypad's ENTER.
    files.emplace_back(KEY_KP_ENTER, "enter");
    return files;
}

std::unordered_map<std::string, Texture> icons_by_path;

Texture load_icon(const std::string& path) {
    const Texture icon = LoadTexture(path.c_str());
    // Each loaded path is kept so that input_icon can hand back the same texture instead of
    // loading it again.
    icons_by_path[path] = icon;
    return icon;
}

// Picture names of buttons 1 to 16 under "Assets/Sprites/Buttons/".
const std::vector<std::string> BUTTON_ICON_NAMES = {
    "LFUp", "LFRight", "LFDown", "LFLeft", "RFUp", "RFRight", "RFDown", "RFLeft",
    "LT1", "LT2", "RT1", "RT2", "ML", "M", "MR", "LTh",
};

}  // namespace

void init_input_textures() {
    for (const auto& [code, name] : key_icon_files()) {
        const std::string path = "Assets/Sprites/Keys/" + name + ".png";
        key_textures[static_cast<KeyboardKey>(code)] = load_icon(path);
    }
    for (std::size_t i = 0; i < BUTTON_ICON_NAMES.size(); ++i) {
        const std::string path = "Assets/Sprites/Buttons/" + BUTTON_ICON_NAMES[i] + "(PS4).png";
        // Button codes start at 1, so name i, counted from 0, becomes button i + 1; "LFUp" is
        // button 1.
        button_textures[static_cast<GamepadButton>(i + 1)] = load_icon(path);
    }
}

Texture input_icon(const std::string& path) {
    const auto found = icons_by_path.find(path);
    // Only a miss loads, and the result is not added to the cache, so every miss loads afresh.
    return found != icons_by_path.end() ? found->second : LoadTexture(path.c_str());
}

// Codes without an icon get an empty texture, which draws nothing.
Texture Controller::getActionTexture(Control control) {
    if (type == KEYBOARD) {
        // operator[] also stores a zeroed entry for a code with no icon, so the map grows by one
        // for each such lookup.
        return key_textures[static_cast<KeyboardKey>(keyboardBinds[control])];
    }
    return button_textures[static_cast<GamepadButton>(gamepadBinds[control])];
}

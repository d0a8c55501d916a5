// libFuzzer target: any bytes as the settings file. Reading must not crash,
// and must leave every key the game reads with the type it reads it with and
// a value it can hold.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "input/Controllers.h"
#include "storage/settings.h"

namespace {

// Back to a store that has never read a file, keeping the two entries the
// window-size references point into.
void reset_store() {
    for (auto section = ini.begin(); section != ini.end();) {
        section = section->first == "Graphics" ? std::next(section) : ini.erase(section);
    }
    SettingsSection& graphics = ini["Graphics"];
    for (auto key = graphics.begin(); key != graphics.end();) {
        const bool bound = key->first == "ScreenWidth" || key->first == "ScreenHeight";
        if (bound) {
            key->second = 0;
        }
        key = bound ? std::next(key) : graphics.erase(key);
    }
}

void require(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    reset_store();
    std::istringstream file(std::string(reinterpret_cast<const char*>(data), size));
    load_config(file);

    require(std::holds_alternative<bool>(ini["Game"]["AdvancedAI"]));
    require(std::holds_alternative<bool>(ini["Graphics"]["OldFashioned"]));
    require(std::holds_alternative<float>(ini["Audio"]["Volume"]));
    require(*WINDOW_WIDTH > 0 && *WINDOW_HEIGHT > 0 && *WINDOW_WIDTH <= 8192 && *WINDOW_HEIGHT <= 8192);
    const float volume = std::get<float>(ini["Audio"]["Volume"]);
    require(volume >= 0.0f && volume <= 1.0f);
    const int mode = std::get<int>(ini["Graphics"]["DisplayMode"]);
    require(mode >= WINDOWED && mode <= FULLSCREEN);
    require(std::get<int>(ini["Graphics"]["FPSLimit"]) >= 0);

    // What start-up and the settings screen do next with the store.
    std::ifstream unusedInput;
    std::ofstream discarded("/dev/null");
    for (int player = 0; player < 4; ++player) {
        Controller controller;
        controller_init_config(controller, player, unusedInput);
        for (const auto& [control, key] : controller.keyboardBinds) {
            require(key >= KEY_NULL && key <= KEY_KB_MENU);
        }
        for (const auto& [control, code] : controller.gamepadBinds) {
            require(code >= GAMEPAD_BUTTON_UNKNOWN && code <= AXIS_RIGHT_TRIGGER);
        }
        for (int action = Controller::NO_CONTROL; action <= Controller::JUMP; ++action) {
            controller.getActionTexture(static_cast<Controller::Control>(action));
            controller.getActionBind(static_cast<Controller::Control>(action));
        }
        controller_save_config(player, discarded);
    }
    return 0;
}

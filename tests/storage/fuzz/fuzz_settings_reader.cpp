// libFuzzer target: any bytes as the settings file. Reading must not crash,
// must leave every setting of its key's type with a value it can hold, must
// give every setting the bytes never name its default (never what the store
// held before), and what it leaves must serve start-up and the settings
// screen.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "input/Controllers.h"
#include "storage/settings.h"

namespace {

void require(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

// Every setting, each in its section, at its default.
const std::unordered_map<std::string, SettingsSection>& defaults() {
    static const std::unordered_map<std::string, SettingsSection> store = [] {
        default_config();
        return ini;
    }();
    return store;
}

// A value of the same type that is no default, as a store that read another
// file before might hold.
SettingValue stale(const SettingValue& value) {
    if (std::holds_alternative<bool>(value)) {
        return !std::get<bool>(value);
    }
    if (std::holds_alternative<float>(value)) {
        return std::get<float>(value) + 0.5f;
    }
    return std::get<int>(value) + 1;
}

void fill_with_stale_values() {
    for (const auto& [section, keys] : defaults()) {
        for (const auto& [key, value] : keys) {
            ini[section][key] = stale(value);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fill_with_stale_values();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream file(text);
    load_config(file);

    for (const auto& [section, keys] : defaults()) {
        for (const auto& [key, fallback] : keys) {
            const SettingValue& value = ini[section][key];
            require(can_hold(section, key, value));
            require(text.find(key) != std::string::npos || value == fallback);
        }
    }

    // What start-up and the settings screen do next with the store.
    std::ifstream unusedInput;
    std::ofstream discarded("/dev/null");
    for (int player = 0; player < 4; ++player) {
        Controller controller;
        controller_init_config(controller, player, unusedInput);
        for (int action = Controller::NO_CONTROL; action <= Controller::JUMP; ++action) {
            controller.getActionTexture(static_cast<Controller::Control>(action));
            controller.getActionBind(static_cast<Controller::Control>(action));
        }
        controller_save_config(player, discarded);
    }
    return 0;
}

/*
 * Keeps every setting in ini, a map from section names to key–value sections, and moves it between
 * the defaults, the settings file and the controllers. One fixed defaults table fills ini and,
 * through a lazily built copy, replaces values the file gets wrong. load_config parses key lines
 * by the type listed in `types`, and save_config writes them back in a fixed order through
 * replace_file. controller_init_config hands a section's bindings to a Controller, and
 * save_controls takes them back.
 */
#include "SettingsStore.h"

#include <locale>
#include <optional>
#include <vector>

#include "Controllers.h"
#include "SafeFileWrite.h"
#include "TextLines.h"

using SettingsStore = std::unordered_map<std::string, SettingsSection>;

SettingsStore ini;

// Also the list of keys the reader accepts: a key absent here is skipped on load, and writing one
// makes types.at throw.
std::unordered_map<std::string, std::string> types = {
    {"AdvancedAI", "bool"},  {"OldFashioned", "bool"}, {"ScreenWidth", "int"}, {"ScreenHeight", "int"},
    {"DisplayMode", "int"},  {"FPSLimit", "int"},      {"Volume", "float"},    {"ControllerType", "int"},
    {"GP_Left", "int"},      {"GP_Right", "int"},      {"GP_Down", "int"},     {"GP_Up", "int"},
    {"GP_Jump", "int"},      {"GP_Attack", "int"},     {"KB_Left", "int"},     {"KB_Right", "int"},
    {"KB_Down", "int"},      {"KB_Up", "int"},         {"KB_Jump", "int"},     {"KB_Attack", "int"},
};

// Must stay below ini's definition, since the globals of one file are built top to bottom.
int* WINDOW_WIDTH = &std::get<int>(ini["Graphics"]["ScreenWidth"]);
int* WINDOW_HEIGHT = &std::get<int>(ini["Graphics"]["ScreenHeight"]);

namespace {

const char* const SETTINGS_FILE = "settings.ini";
constexpr int PLAYER_COUNT = 4;

struct BindingKey {
    const char* action;  // the key's name after "GP_" or "KB_"
    Controller::Control control;
};

// In the order the settings file lists them.
const std::vector<BindingKey> BINDING_KEYS = {
    {"Left", Controller::MOVE_LEFT}, {"Right", Controller::MOVE_RIGHT}, {"Down", Controller::CROUCH},
    {"Up", Controller::MOVE_UP},     {"Jump", Controller::JUMP},        {"Attack", Controller::ATTACK},
};

// Every player's gamepad defaults, then each player's keyboard defaults, in
// the order of BINDING_KEYS.
const int GAMEPAD_DEFAULTS[] = {GAMEPAD_BUTTON_LEFT_FACE_LEFT, GAMEPAD_BUTTON_LEFT_FACE_RIGHT,
                                GAMEPAD_BUTTON_LEFT_FACE_DOWN, GAMEPAD_BUTTON_UNKNOWN,
                                GAMEPAD_BUTTON_RIGHT_FACE_DOWN, GAMEPAD_BUTTON_RIGHT_FACE_RIGHT};
// Four rows, one per player, in BINDING_KEYS order; each row leaves Up unbound with KEY_NULL, as
// the gamepad list does with GAMEPAD_BUTTON_UNKNOWN.
const int KEYBOARD_DEFAULTS[PLAYER_COUNT][6] = {
    {KEY_A, KEY_D, KEY_S, KEY_NULL, KEY_SPACE, KEY_E},
    {KEY_LEFT, KEY_RIGHT, KEY_DOWN, KEY_NULL, KEY_RIGHT_ALT, KEY_RIGHT_CONTROL},
    {KEY_J, KEY_L, KEY_K, KEY_NULL, KEY_O, KEY_P},
    {KEY_KP_4, KEY_KP_6, KEY_KP_2, KEY_NULL, KEY_KP_7, KEY_KP_9},
};

// Codes from a hand-edited file outside these ranges bind nothing.
constexpr int LAST_KEY_CODE = KEY_KB_MENU;
constexpr int LAST_GAMEPAD_CODE = AXIS_RIGHT_TRIGGER;

std::string controller_section(int player) {
    return "Controller_" + std::to_string(player);
}

std::string gamepad_key(const BindingKey& binding) {
    return std::string("GP_") + binding.action;
}

std::string keyboard_key(const BindingKey& binding) {
    return std::string("KB_") + binding.action;
}

void store_controller_defaults(SettingsStore& store, int player) {
    SettingsSection& section = store[controller_section(player)];
    // Every player starts on the keyboard, with the same six gamepad codes.
    section["ControllerType"] = static_cast<int>(Controller::KEYBOARD);
    for (std::size_t i = 0; i < BINDING_KEYS.size(); ++i) {
        section[gamepad_key(BINDING_KEYS[i])] = GAMEPAD_DEFAULTS[i];
    }
    // A player number outside 0 to 3 gets the type and the gamepad keys but no keyboard keys,
    // since KEYBOARD_DEFAULTS has only four rows.
    if (player < 0 || player >= PLAYER_COUNT) {
        return;
    }
    for (std::size_t i = 0; i < BINDING_KEYS.size(); ++i) {
        section[keyboard_key(BINDING_KEYS[i])] = KEYBOARD_DEFAULTS[player][i];
    }
}

void store_defaults(SettingsStore& store) {
    store["Game"]["AdvancedAI"] = DEFAULT_ADVANCED_AI;
    SettingsSection& graphics = store["Graphics"];
    graphics["OldFashioned"] = DEFAULT_OLD_STYLE;
    graphics["ScreenWidth"] = DEFAULT_SCREEN_WIDTH;
    graphics["ScreenHeight"] = DEFAULT_SCREEN_HEIGHT;
    graphics["DisplayMode"] = DEFAULT_DISPLAY_MODE;
    graphics["FPSLimit"] = DEFAULT_FPS_LIMIT;
    store["Audio"]["Volume"] = DEFAULT_MUSIC_VOLUME;
    for (int player = 0; player < PLAYER_COUNT; ++player) {
        store_controller_defaults(store, player);
    }
}

const SettingsStore& default_store() {
    // Built on first use from the same table as store_defaults, so later edits to ini never reach
    // it.
    static const SettingsStore defaults = [] {
        SettingsStore store;
        store_defaults(store);
        return store;
    }();
    return defaults;
}

std::optional<SettingValue> default_value(const std::string& section, const std::string& key) {
    const auto foundSection = default_store().find(section);
    if (foundSection == default_store().end()) {
        return std::nullopt;
    }
    const auto found = foundSection->second.find(key);
    if (found == foundSection->second.end()) {
        return std::nullopt;
    }
    return found->second;
}

// The rest of the game reads bool and float keys with their type, so a file
// that lacks one still gives it its default.
void store_non_int_defaults() {
    for (const auto& [sectionName, section] : default_store()) {
        for (const auto& [key, value] : section) {
            if (!std::holds_alternative<int>(value)) {
                // Int keys are not seeded here; they keep whatever ini already holds.
                ini[sectionName][key] = value;
            }
        }
    }
}

// A window of no size would leave nothing to draw in.
void repair_window_size() {
    // Either side at zero or below resets both, so 1280 by 0 becomes the default width and height.
    if (*WINDOW_WIDTH <= 0 || *WINDOW_HEIGHT <= 0) {
        *WINDOW_WIDTH = DEFAULT_SCREEN_WIDTH;
        *WINDOW_HEIGHT = DEFAULT_SCREEN_HEIGHT;
    }
}

// Nothing when the text is not a number of the key's type.
std::optional<SettingValue> typed_value(const std::string& type, const std::string& text) {
    if (type == "bool") {
        // Anything but exactly "1", "true" included, reads as false, so a bool never falls back to
        // its default.
        return SettingValue(text == "1");
    }
    if (type == "int") {
        const std::optional<int> number = parse_int(text);
        return number ? std::optional<SettingValue>(*number) : std::nullopt;
    }
    // Any type name other than bool and int is read as a float.
    const std::optional<float> number = parse_float(text);
    return number ? std::optional<SettingValue>(*number) : std::nullopt;
}

void read_setting_line(const std::string& section, const KeyValue& line) {
    const auto type = types.find(line.key);
    if (type == types.end()) {
        return;
    }
    std::optional<SettingValue> value = typed_value(type->second, line.value);
    // A value of the wrong form falls back to the default for that section and key. Where there is
    // no default, the line is dropped and ini keeps its earlier value.
    if (!value) {
        value = default_value(section, line.key);
    }
    if (value) {
        ini[section][line.key] = *value;
    }
}

void write_setting(std::ofstream& file, const std::string& section, const std::string& key) {
    // std::get throws unless the stored value holds the type that `types` names for the key.
    const SettingValue& value = ini[section][key];
    const std::string& type = types.at(key);
    file << key << '=';
    if (type == "bool") {
        file << (std::get<bool>(value) ? "1" : "0");
    } else if (type == "int") {
        file << std::get<int>(value);
    } else {
        file << std::get<float>(value);
    }
    file << '\n';
}

void write_settings(std::ofstream& file) {
    // The classic locale writes floats such as Volume with a '.' decimal point, whatever the
    // global locale is.
    file.imbue(std::locale::classic());
    file << "; Probando probando...\n";
    file << "[Game]\n";
    write_setting(file, "Game", "AdvancedAI");
    file << "[Graphics]\n";
    for (const char* key : {"OldFashioned", "ScreenWidth", "ScreenHeight", "DisplayMode", "FPSLimit"}) {
        write_setting(file, "Graphics", key);
    }
    file << "[Audio]\n";
    write_setting(file, "Audio", "Volume");
    for (int player = 0; player < PLAYER_COUNT; ++player) {
        // The controller sections come after the fixed ones, from Controller_0 to Controller_3.
        controller_save_config(player, file);
    }
}

int key_or_unbound(int code) {
    // A code of -1, or one past KEY_KB_MENU, becomes KEY_NULL, which binds nothing.
    return code >= KEY_NULL && code <= LAST_KEY_CODE ? code : KEY_NULL;
}

int gamepad_code_or_unbound(int code) {
    return code >= GAMEPAD_BUTTON_UNKNOWN && code <= LAST_GAMEPAD_CODE ? code : GAMEPAD_BUTTON_UNKNOWN;
}

}  // namespace

void default_config() {
    // Overwrites every key that has a default; keys missing from the table keep their values.
    store_defaults(ini);
}

void controller_default_config(int player) {
    store_controller_defaults(ini, player);
}

void save_config() {
    // On failure replace_file leaves settings.ini as it was, and nothing here reports it.
    replace_file(SETTINGS_FILE, write_settings);
}

void controller_save_config(int player, std::ofstream& file) {
    const std::string section = controller_section(player);
    file << '[' << section << "]\n";
    // Gamepad keys are written before keyboard keys, each group in BINDING_KEYS order.
    write_setting(file, section, "ControllerType");
    for (const BindingKey& binding : BINDING_KEYS) {
        write_setting(file, section, gamepad_key(binding));
    }
    for (const BindingKey& binding : BINDING_KEYS) {
        write_setting(file, section, keyboard_key(binding));
    }
}

void load_config(std::istream& file) {
    store_non_int_defaults();
    std::string section;
    std::string rawLine;
    while (std::getline(file, rawLine)) {
        const std::string line = without_carriage_return(rawLine);
        if (is_section_header(line)) {
            // "[Audio]" gives "Audio": the characters at both ends are dropped.
            section = line.substr(1, line.size() - 2);
        } else if (const std::optional<KeyValue> keyValue = split_key_value(line)) {
            read_setting_line(section, *keyValue);
        }
    }
    repair_window_size();
}

// Both binding sets are copied whatever the type, each code clamped so that an out-of-range value
// from the file binds nothing.
void controller_init_config(Controller& controller, int player, std::ifstream& /*file*/) {
    SettingsSection& section = ini[controller_section(player)];
    controller.type = static_cast<Controller::Type>(std::get<int>(section["ControllerType"]));
    for (const BindingKey& binding : BINDING_KEYS) {
        controller.keyboardBinds[binding.control] = key_or_unbound(std::get<int>(section[keyboard_key(binding)]));
        controller.gamepadBinds[binding.control] =
            gamepad_code_or_unbound(std::get<int>(section[gamepad_key(binding)]));
    }
}

void save_controls(int player) {
    Controller& controller = *controllers[player];
    SettingsSection& section = ini[controller_section(player)];
    section["ControllerType"] = static_cast<int>(controller.type);
    // Only the active device's bindings are copied back; the other device's keys in ini keep their
    // stored codes. Nothing reaches the disk until save_config runs.
    const bool keyboard = controller.type == Controller::KEYBOARD;
    for (const BindingKey& binding : BINDING_KEYS) {
        if (keyboard) {
            section[keyboard_key(binding)] = controller.keyboardBinds[binding.control];
        } else {
            section[gamepad_key(binding)] = controller.gamepadBinds[binding.control];
        }
    }
}

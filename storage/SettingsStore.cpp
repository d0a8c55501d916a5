/*
 * Holds the settings store ini and drives it from one table, SETTING_KEYS, which gives each key
 * its section, default, type and allowed range. Defaults, the key-to-type map, reading, the
 * missing-setting report and writing all walk that table, so they share its order. load_config
 * stores every default first and then lets SettingsReader lay each accepted line over it, so a
 * rejected or absent setting keeps its default. save_config hands write_settings to replace_file;
 * write_settings writes the shared sections in table order and then each player's section.
 * controller_init_config and save_controls move bindings between the store and the Controller
 * objects.
 */
#include "SettingsStore.h"

#include <array>
#include <climits>
#include <cmath>
#include <limits>
#include <locale>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include "DisplayMode.h"
#include "FileNotices.h"
#include "SafeFileWrite.h"
#include "TextLines.h"
#include "input/Controllers.h"

using SettingsStore = std::unordered_map<std::string, SettingsSection>;

namespace {

constexpr int PLAYER_COUNT = 4;
// Stands in the table for each of the players' sections, "Controller_0" to "Controller_3".
const char* const PLAYER_SECTION = "Controller_";

// No monitor is wider or taller than this, and a larger window would ask for
// a frame buffer no machine can give.
constexpr int MAX_WINDOW_SIDE = 8192;
// Codes from a hand-edited file outside these ranges are no key or input.
constexpr int LAST_KEY_CODE = KEY_KB_MENU;
constexpr int LAST_GAMEPAD_CODE = AXIS_RIGHT_TRIGGER;

// The values a setting can hold, both ends included.
struct ValueRange {
    double lowest;
    double highest;
};

// Used for the switches, which within accepts whatever the range; the infinite bounds still let
// within refuse a NaN or infinite number.
constexpr ValueRange ANY_VALUE = {-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
constexpr ValueRange KEY_CODES = {KEY_NULL, LAST_KEY_CODE};
constexpr ValueRange GAMEPAD_CODES = {GAMEPAD_BUTTON_UNKNOWN, LAST_GAMEPAD_CODE};

using PlayerInts = std::array<int, PLAYER_COUNT>;

// A setting's default: one value for every player, or one int per player.
struct SettingDefault {
    // Not explicit, so a table entry can give a DEFAULT_ constant or a PlayerInts list directly.
    SettingDefault(bool value) : shared(value) {}
    SettingDefault(int value) : shared(value) {}
    SettingDefault(float value) : shared(value) {}
    // shared keeps the int 0, so type_name and can_hold treat the per-player keyboard keys as
    // ints.
    SettingDefault(PlayerInts values) : shared(0), byPlayer(values) {}

    // The alternative it holds fixes the key's type, e.g. float for Volume because
    // DEFAULT_MUSIC_VOLUME is a float.
    SettingValue shared;
    std::optional<PlayerInts> byPlayer;
};

struct SettingKey {
    const char* section;  // PLAYER_SECTION: every player's section
    std::string key;
    SettingDefault fallback;
    ValueRange range;
};

// Each binding gives two settings in every player's section, GP_<action> and KB_<action>.
struct BindingKey {
    const char* action;  // the key's name after "GP_" or "KB_"
    Controller::Control control;
    // One gamepad default serves all four players; the keyboard defaults are indexed by player,
    // e.g. player 1 moves left with KEY_LEFT.
    int gamepadDefault;
    PlayerInts keyboardDefaults;
};

// In the order the settings file lists them.
const std::vector<BindingKey> BINDING_KEYS = {
    {"Left", Controller::MOVE_LEFT, GAMEPAD_BUTTON_LEFT_FACE_LEFT, {KEY_A, KEY_LEFT, KEY_J, KEY_KP_4}},
    {"Right", Controller::MOVE_RIGHT, GAMEPAD_BUTTON_LEFT_FACE_RIGHT, {KEY_D, KEY_RIGHT, KEY_L, KEY_KP_6}},
    {"Down", Controller::CROUCH, GAMEPAD_BUTTON_LEFT_FACE_DOWN, {KEY_S, KEY_DOWN, KEY_K, KEY_KP_2}},
    {"Up", Controller::MOVE_UP, GAMEPAD_BUTTON_UNKNOWN, {KEY_NULL, KEY_NULL, KEY_NULL, KEY_NULL}},
    {"Jump", Controller::JUMP, GAMEPAD_BUTTON_RIGHT_FACE_DOWN, {KEY_SPACE, KEY_RIGHT_ALT, KEY_O, KEY_KP_7}},
    {"Attack", Controller::ATTACK, GAMEPAD_BUTTON_RIGHT_FACE_RIGHT, {KEY_E, KEY_RIGHT_CONTROL, KEY_P, KEY_KP_9}},
};

std::string gamepad_key(const BindingKey& binding) {
    return std::string("GP_") + binding.action;
}

std::string keyboard_key(const BindingKey& binding) {
    return std::string("KB_") + binding.action;
}

// Every setting in the order the settings file lists it: a new setting is one
// line here, or one binding above.
const std::vector<SettingKey> SETTING_KEYS = [] {
    // The shared sections come first, each one's keys together, because write_settings writes a
    // header whenever the section changes and stops at the first player key.
    std::vector<SettingKey> keys = {
        {"Game", "AdvancedAI", DEFAULT_ADVANCED_AI, ANY_VALUE},
        {"Graphics", "OldFashioned", DEFAULT_OLD_STYLE, ANY_VALUE},
        {"Graphics", "ScreenWidth", DEFAULT_SCREEN_WIDTH, {1, MAX_WINDOW_SIDE}},
        {"Graphics", "ScreenHeight", DEFAULT_SCREEN_HEIGHT, {1, MAX_WINDOW_SIDE}},
        {"Graphics", "DisplayMode", DEFAULT_DISPLAY_MODE, {WINDOWED, FULLSCREEN}},
        {"Graphics", "FPSLimit", DEFAULT_FPS_LIMIT, {1, INT_MAX}},
        {"Audio", "Volume", DEFAULT_MUSIC_VOLUME, {0, 1}},
        {PLAYER_SECTION, "ControllerType", static_cast<int>(Controller::KEYBOARD),
         {Controller::CONTROLLER_1, Controller::KEYBOARD}},
    };
    // All gamepad keys, then all keyboard keys, so a player section lists ControllerType, GP_Left
    // to GP_Attack, then KB_Left to KB_Attack.
    for (const BindingKey& binding : BINDING_KEYS) {
        keys.push_back({PLAYER_SECTION, gamepad_key(binding), binding.gamepadDefault, GAMEPAD_CODES});
    }
    for (const BindingKey& binding : BINDING_KEYS) {
        keys.push_back({PLAYER_SECTION, keyboard_key(binding), binding.keyboardDefaults, KEY_CODES});
    }
    return keys;
}();

// Compares the text, so it does not depend on PLAYER_SECTION's pointer.
bool is_player_key(const SettingKey& setting) {
    return std::string(setting.section) == PLAYER_SECTION;
}

std::string type_name(const SettingKey& setting) {
    const SettingValue& value = setting.fallback.shared;
    if (std::holds_alternative<bool>(value)) {
        return "bool";
    }
    return std::holds_alternative<int>(value) ? "int" : "float";
}

}  // namespace

SettingsStore ini;

// Keyed by key name alone, which works because no two table entries share a key.
std::unordered_map<std::string, std::string> types = [] {
    std::unordered_map<std::string, std::string> keyTypes;
    for (const SettingKey& setting : SETTING_KEYS) {
        keyTypes[setting.key] = type_name(setting);
    }
    return keyTypes;
}();

// Defined after ini in this file, so ini is built first; operator[] creates the entry as int 0,
// and since unordered_map element references survive inserts and rehashes and entries are never
// removed, the pointer keeps reading the stored width.
int* WINDOW_WIDTH = &std::get<int>(ini["Graphics"]["ScreenWidth"]);
int* WINDOW_HEIGHT = &std::get<int>(ini["Graphics"]["ScreenHeight"]);

namespace {

// Whether the settings file may be written: not when it stood there but could
// not be read, so that it is left as the player made it.
bool settingsFileWritable = true;

// For example 2 gives "Controller_2".
std::string controller_section(int player) {
    return PLAYER_SECTION + std::to_string(player);
}

// The player a section belongs to, or nothing for the other sections.
std::optional<int> player_of_section(const std::string& section) {
    // Only the exact names match: "Controller_01" or "Controller_4" give nothing.
    for (int player = 0; player < PLAYER_COUNT; ++player) {
        if (section == controller_section(player)) {
            return player;
        }
    }
    return std::nullopt;
}

// A player index outside 0 to 3 has no keyboard defaults.
std::optional<SettingValue> default_for(const SettingKey& setting, int player) {
    if (!setting.fallback.byPlayer) {
        return setting.fallback.shared;
    }
    if (player < 0 || player >= PLAYER_COUNT) {
        return std::nullopt;
    }
    return SettingValue((*setting.fallback.byPlayer)[player]);
}

// Overwrites every per-player setting, ControllerType and the gamepad keys included, not only the
// keyboard ones.
void store_controller_defaults(SettingsStore& store, int player) {
    SettingsSection& section = store[controller_section(player)];
    for (const SettingKey& setting : SETTING_KEYS) {
        const std::optional<SettingValue> value = default_for(setting, player);
        // For a player outside 0 to 3 the keyboard keys are skipped, but the shared-default keys
        // are still stored under that section's name.
        if (is_player_key(setting) && value) {
            section[setting.key] = *value;
        }
    }
}

void store_defaults(SettingsStore& store) {
    for (const SettingKey& setting : SETTING_KEYS) {
        if (!is_player_key(setting)) {
            store[setting.section][setting.key] = setting.fallback.shared;
        }
    }
    for (int player = 0; player < PLAYER_COUNT; ++player) {
        store_controller_defaults(store, player);
    }
}

// Linear search by key name whatever the section; the pointer points into the static table and
// stays valid.
const SettingKey* find_key(const std::string& key) {
    for (const SettingKey& setting : SETTING_KEYS) {
        if (setting.key == key) {
            return &setting;
        }
    }
    return nullptr;
}

// For example ScreenWidth belongs only under Graphics, while KB_Jump belongs under any of
// Controller_0 to Controller_3.
bool belongs_in(const SettingKey& setting, const std::string& section) {
    return is_player_key(setting) ? player_of_section(section).has_value() : section == setting.section;
}

// Nothing when the text is not a value of the key's type: a switch is
// exactly 0 or 1.
std::optional<SettingValue> typed_value(const std::string& type, const std::string& text) {
    if (type == "bool") {
        // Trailing blanks are not trimmed, so "1 " or "true" is no switch value.
        return text == "1" || text == "0" ? std::optional<SettingValue>(text == "1") : std::nullopt;
    }
    if (type == "int") {
        // parse_int ignores text after the digits, so "60fps" reads as 60 and "1.5" for an int key
        // as 1.
        const std::optional<int> number = parse_int(text);
        return number ? std::optional<SettingValue>(*number) : std::nullopt;
    }
    const std::optional<float> number = parse_float(text);
    return number ? std::optional<SettingValue>(*number) : std::nullopt;
}

bool within(const SettingValue& value, const ValueRange& range) {
    if (std::holds_alternative<bool>(value)) {
        return true;
    }
    // Both number kinds are compared as doubles; for example a Volume of 1.5 lies above 0 to 1 and
    // fails.
    const double number = std::holds_alternative<int>(value) ? std::get<int>(value) : std::get<float>(value);
    return std::isfinite(number) && number >= range.lowest && number <= range.highest;
}

// As the settings file writes it.
std::string value_text(const SettingValue& value) {
    std::ostringstream text;
    // The classic locale keeps a '.' decimal point and no digit grouping, whatever the global
    // locale.
    text.imbue(std::locale::classic());
    if (std::holds_alternative<bool>(value)) {
        text << (std::get<bool>(value) ? "1" : "0");
    } else if (std::holds_alternative<int>(value)) {
        text << std::get<int>(value);
    } else {
        // Default stream precision gives six significant digits, so 0.15f is written as 0.15.
        text << std::get<float>(value);
    }
    return text.str();
}

std::string shown_value(const std::string& value) {
    constexpr std::size_t SHOWN_LENGTH = 40;
    // For example a 50-character value shows its first 40 characters followed by "...".
    return value.size() > SHOWN_LENGTH ? value.substr(0, SHOWN_LENGTH) + "..." : value;
}

std::string file_says(const std::string& what) {
    return std::string(SETTINGS_FILE) + ": " + what;
}

void report_replaced(const std::string& section, const KeyValue& line, const SettingValue& used) {
    tell_player(file_says("[" + section + "] " + line.key + "=" + shown_value(line.value) +
                          " is not a value it can hold; using " + value_text(used)));
}

void report_misplaced(const std::string& section, const KeyValue& line, const SettingKey& setting) {
    // section is still empty before any header line, since the reader starts with an empty string.
    const std::string found = section.empty() ? "before the first section" : "under [" + section + "]";
    const std::string home = is_player_key(setting) ? "[Controller_0] to [Controller_3]"
                                                    : "[" + std::string(setting.section) + "]";
    tell_player(file_says(line.key + "=" + shown_value(line.value) + " " + found +
                          " is not read: it belongs under " + home));
}

void report_missing(const std::string& section, const std::string& key, const SettingValue& used) {
    tell_player(file_says("[" + section + "] " + key + " is missing; using " + value_text(used)));
}

// Reads one file's lines into a store that holds every default, and says
// what it could not read: a value a setting cannot hold, a setting under
// another section, a setting the file does not give.
class SettingsReader {
public:
    void Read(const std::string& line) {
        // A header sets the section for every following line until the next header; blank lines
        // and lines without '=' are skipped.
        if (is_section_header(line)) {
            // The name is taken as it stands between the brackets, so "[ Audio ]" names " Audio ",
            // which no setting belongs in.
            section = line.substr(1, line.size() - 2);
        } else if (const std::optional<KeyValue> keyValue = split_key_value(line)) {
            readSetting(*keyValue);
        }
    }

    // A line for each setting that no line gave, in the file's order.
    void ReportMissing() const {
        // Same order as write_settings: shared sections first, then each player's keys.
        for (const SettingKey& setting : SETTING_KEYS) {
            if (!is_player_key(setting)) {
                reportIfMissing(setting.section, setting, 0);
            }
        }
        for (int player = 0; player < PLAYER_COUNT; ++player) {
            for (const SettingKey& setting : SETTING_KEYS) {
                if (is_player_key(setting)) {
                    reportIfMissing(controller_section(player), setting, player);
                }
            }
        }
    }

private:
    void readSetting(const KeyValue& line) {
        const SettingKey* setting = find_key(line.key);
        if (setting == nullptr) {
            // A key the table does not know is passed over without a notice.
            return;
        }
        if (!belongs_in(*setting, section)) {
            report_misplaced(section, line, *setting);
            return;
        }
        // Recorded before the value is checked, so a rejected value is reported once, as replaced,
        // and not again as missing; a later line for the same key overwrites an earlier one.
        given.insert({section, line.key});
        const std::optional<SettingValue> value = typed_value(type_name(*setting), line.value);
        if (value && within(*value, setting->range)) {
            ini[section][line.key] = *value;
            return;
        }
        // For player keys belongs_in has already matched a controller section, so the player is 0
        // to 3 and default_for gives a value; shared keys take their shared default whatever the
        // index.
        const SettingValue fallback = *default_for(*setting, player_of_section(section).value_or(0));
        ini[section][line.key] = fallback;
        report_replaced(section, line, fallback);
    }

    void reportIfMissing(const std::string& home, const SettingKey& setting, int player) const {
        if (given.count({home, setting.key}) == 0) {
            report_missing(home, setting.key, *default_for(setting, player));
        }
    }

    std::string section;
    std::set<std::pair<std::string, std::string>> given;  // section and key
};

// operator[] creates a key not yet stored as the int 0, which is then written as "0".
void write_setting(std::ofstream& file, const std::string& section, const std::string& key) {
    file << key << '=' << value_text(ini[section][key]) << '\n';
}

void write_settings(std::ofstream& file) {
    file << "; Probando probando...\n";
    std::string section;
    for (const SettingKey& setting : SETTING_KEYS) {
        if (is_player_key(setting)) {
            // Stopping here works because the table lists every shared key before the first player
            // key.
            break;
        }
        // For the shared keys this writes three headers: Game, Graphics, Audio.
        if (section != setting.section) {
            section = setting.section;
            file << '[' << section << "]\n";
        }
        write_setting(file, section, setting.key);
    }
    for (int player = 0; player < PLAYER_COUNT; ++player) {
        controller_save_config(player, file);
    }
}

}  // namespace

void default_config() {
    store_defaults(ini);
}

void controller_default_config(int player) {
    store_controller_defaults(ini, player);
}

void set_settings_file_writable(bool writable) {
    settingsFileWritable = writable;
}

void save_config() {
    // A file marked unwritable is skipped without a notice; report_unsaved runs only when
    // replace_file itself returns false.
    if (settingsFileWritable && !replace_file(SETTINGS_FILE, write_settings)) {
        report_unsaved(SETTINGS_FILE);
    }
}

void controller_save_config(int player, std::ofstream& file) {
    const std::string section = controller_section(player);
    file << '[' << section << "]\n";
    for (const SettingKey& setting : SETTING_KEYS) {
        if (is_player_key(setting)) {
            write_setting(file, section, setting.key);
        }
    }
}

void load_config(std::istream& file) {
    // Defaults go in first, so anything the text leaves out or gives wrongly keeps its default.
    store_defaults(ini);
    std::ostringstream text;
    // The whole stream goes into one string so text_lines can drop a byte-order mark and handle
    // each kind of line end.
    text << file.rdbuf();
    SettingsReader reader;
    for (const std::string& line : text_lines(text.str())) {
        reader.Read(line);
    }
    reader.ReportMissing();
}

bool can_hold(const std::string& section, const std::string& key, const SettingValue& value) {
    const SettingKey* setting = find_key(key);
    return setting != nullptr && belongs_in(*setting, section) &&
           value.index() == setting->fallback.shared.index() && within(value, setting->range);
}

void controller_init_config(Controller& controller, int player, std::ifstream& /*file*/) {
    SettingsSection& section = ini[controller_section(player)];
    // std::get<int> expects these keys to hold ints, as the defaults do and as values read through
    // typed_value with the key's int type do.
    controller.type = static_cast<Controller::Type>(std::get<int>(section["ControllerType"]));
    for (const BindingKey& binding : BINDING_KEYS) {
        controller.keyboardBinds[binding.control] = std::get<int>(section[keyboard_key(binding)]);
        controller.gamepadBinds[binding.control] = std::get<int>(section[gamepad_key(binding)]);
    }
}

void save_controls(int player) {
    Controller& controller = *controllers[player];
    SettingsSection& section = ini[controller_section(player)];
    section["ControllerType"] = static_cast<int>(controller.type);
    // Only the bindings of the device in use are copied; the other device's stored bindings stay
    // as they were.
    const bool keyboard = controller.type == Controller::KEYBOARD;
    for (const BindingKey& binding : BINDING_KEYS) {
        if (keyboard) {
            section[keyboard_key(binding)] = controller.keyboardBinds[binding.control];
        } else {
            section[gamepad_key(binding)] = controller.gamepadBinds[binding.control];
        }
    }
}

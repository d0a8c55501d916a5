// The settings store `ini`, typed key by key through `types`, its defaults,
// and its text form, the settings file "settings.ini".
#ifndef KALVORA_STORAGE_SETTINGSSTORE_H
#define KALVORA_STORAGE_SETTINGSSTORE_H

#include <fstream>
#include <istream>
#include <string>
#include <unordered_map>
#include <variant>

class Controller;

// A key looked up before it is set holds the int 0.
using SettingValue = std::variant<int, float, bool>;
using SettingsSection = std::unordered_map<std::string, SettingValue>;

// Section ("Game", "Graphics", "Audio", "Controller_0" ... "Controller_3"),
// then key, to value. Entries are never removed.
extern std::unordered_map<std::string, SettingsSection> ini;
// Key to "bool", "int" or "float", whatever the section.
extern std::unordered_map<std::string, std::string> types;

// The settings file, in the working directory.
inline constexpr const char* SETTINGS_FILE = "settings.ini";

// The configured window size, bound to "Graphics" ScreenWidth and ScreenHeight.
extern int* WINDOW_WIDTH;
extern int* WINDOW_HEIGHT;

constexpr bool DEFAULT_ADVANCED_AI = false;
constexpr bool DEFAULT_OLD_STYLE = false;
constexpr int DEFAULT_SCREEN_WIDTH = 900;
constexpr int DEFAULT_SCREEN_HEIGHT = 600;
constexpr int DEFAULT_DISPLAY_MODE = 0;
constexpr int DEFAULT_FPS_LIMIT = 60;
constexpr float DEFAULT_MUSIC_VOLUME = 0.15f;

// Stores every default, the four players' bindings included.
void default_config();
// Stores one player's default device and bindings in "Controller_<player>".
void controller_default_config(int player);

// Writes the whole settings file from the store; a file that cannot be
// written is named in a line on standard output.
void save_config();
// False keeps save_config from writing: for a settings file that stood there
// but could not be read, which is left as it is.
void set_settings_file_writable(bool writable);
// Writes one player's section into the open settings file.
void controller_save_config(int player, std::ofstream& file);

// Reads the settings text into the store, over every default, as a plain
// text file whatever wrote it (see text_lines). A line on standard output
// names each setting the file does not give, each value a setting cannot
// hold, and each setting under a section it does not belong to; each of
// these settings keeps its default.
void load_config(std::istream& file);
// Whether `value` is of the type of `key` and one it can hold, in a section
// the key belongs to.
bool can_hold(const std::string& section, const std::string& key, const SettingValue& value);
// Fills a binding from the player's section of the store; `file` is not read.
void controller_init_config(Controller& controller, int player, std::ifstream& file);
// Copies the player's binding into the store (not to disk).
void save_controls(int player);

#endif  // KALVORA_STORAGE_SETTINGSSTORE_H

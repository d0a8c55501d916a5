#include "settings.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <variant>

#include "FileNotices.h"
#include "raylib.h"
#include "SafeFileWrite.h"
#include "SmallFileRead.h"
#include "input/Controllers.h"

namespace {

// The window always opens at this size; update_window applies the stored one.
constexpr int START_WIDTH = 900;
constexpr int START_HEIGHT = 600;

// Reads both files and writes nothing: a game that cannot open its window
// leaves the disk as it found it. A missing or unreadable settings file gives
// the defaults; an unreadable one is left as it is for the player to mend.
SmallFile::Status read_settings_and_records() {
    const SmallFile settings = read_small_file(SETTINGS_FILE);
    set_settings_file_writable(settings.status != SmallFile::UNREADABLE);
    if (settings.status == SmallFile::UNREADABLE) {
        report_unreadable(SETTINGS_FILE, settings.problem);
    }
    read_records_file();
    if (settings.status == SmallFile::READ) {
        std::istringstream text(settings.text);
        load_config(text);
    } else {
        default_config();
    }
    return settings.status;
}

// Once the window is open: leftovers of killed saves go, a damaged records
// file is copied aside and rewritten, and the first start writes the
// settings in use (the defaults, the window fitted to the monitor) and a
// records file that keeps any records already there.
void write_start_files(SmallFile::Status settings) {
    remove_stale_temporaries(SETTINGS_FILE);
    mend_records_file();
    if (settings == SmallFile::MISSING) {
        save_config();
        save_sav();
    }
}

void set_window_icon() {
    Image icon = LoadImage("Assets/Sprites/kalvora.png");
    SetWindowIcon(icon);
    UnloadImage(icon);
}

// Index of `value` in `options`, or `current` when it is not there.
template <typename Options, typename Value>
int option_index(const Options& options, const Value& value, int current) {
    const auto found = std::find(options.begin(), options.end(), value);
    return found == options.end() ? current : static_cast<int>(found - options.begin());
}

}  // namespace

void init_config() {
    const SmallFile::Status settings = read_settings_and_records();

    InitWindow(START_WIDTH, START_HEIGHT, "(THE) KALVORA(S)");
    set_window_icon();
    fit_window_to_monitor();
    write_start_files(settings);

    SettingsSection& graphics = ini["Graphics"];
    const std::pair<int, int> size = {std::get<int>(graphics["ScreenWidth"]), std::get<int>(graphics["ScreenHeight"])};
    RESOLUTION_OPTION = option_index(RESOLUTION_OPTIONS, size, RESOLUTION_OPTION);
    // Set after the window exists, it only turns vertical sync on with fullscreen.
    SetConfigFlags(FLAG_VSYNC_HINT);
    const int fpsLimit = std::get<int>(graphics["FPSLimit"]);
    SetTargetFPS(fpsLimit);
    FPS_LIMIT_OPTION = option_index(FPS_LIMIT_OPTIONS, fpsLimit, FPS_LIMIT_OPTION);

    init_input_textures();
    std::ifstream unread;  // the bindings come from the store, read above
    for (int player = 0; player < static_cast<int>(controllers.size()); ++player) {
        controller_init_config(*controllers[player], player, unread);
    }

    InitAudioDevice();
    SetMasterVolume(std::get<float>(ini["Audio"]["Volume"]));
    SetExitKey(0);  // the menus read the escape key themselves
}

bool advanced_ai() { return std::get<bool>(ini["Game"]["AdvancedAI"]); }

bool old_fashioned() { return std::get<bool>(ini["Graphics"]["OldFashioned"]); }

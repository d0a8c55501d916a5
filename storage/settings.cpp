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

// The first start: the defaults, written out, and a records file beside them
// that keeps any records already there.
void create_files() {
    default_config();
    save_config();
    init_sav();
    save_sav();
}

// A settings file that stood there but could not be read: the defaults, and
// the file left as it is for the player to mend.
void use_defaults_for_unreadable(const SmallFile& settings) {
    report_unreadable(SETTINGS_FILE, settings.problem);
    default_config();
    set_settings_file_writable(false);
    init_sav();
}

void read_settings_and_records() {
    remove_stale_temporaries(SETTINGS_FILE);
    const SmallFile settings = read_small_file(SETTINGS_FILE);
    set_settings_file_writable(true);
    if (settings.status == SmallFile::MISSING) {
        create_files();
    } else if (settings.status == SmallFile::UNREADABLE) {
        use_defaults_for_unreadable(settings);
    } else {
        init_sav();
        std::istringstream text(settings.text);
        load_config(text);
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
    read_settings_and_records();

    InitWindow(START_WIDTH, START_HEIGHT, "(THE) KALVORA(S)");
    set_window_icon();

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

/*
 * Pairs a step function, which computes the next value from the current global option, with an
 * apply function. The apply function stores the value in the global option or the settings store
 * and passes it to raylib's window, frame clock or audio. Callers compute first, then apply.
 */
#include "SettingsRows.h"

#include <algorithm>
#include <cmath>

#include "raylib.h"
#include "engine/raylibx.h"
#include "storage/settings.h"

namespace {

constexpr int DISPLAY_MODES = 3;
constexpr float VOLUME_STEP = 0.05f;
// The resolution row places the window this far below the monitor's centre,
// so the title bar stays in sight; choosing the windowed mode centres it
// exactly.
constexpr int RESOLUTION_TOP_MARGIN = 30;

void leave_fullscreen() {
    if (IsWindowFullscreen()) {
        ToggleFullscreen();
    }
}

// Centred on monitor 0 with the stored size: a 1280 px wide window on a 1920 px monitor goes to x
// 320.
void centre_window(int topMargin) {
    SetWindowPosition((GetMonitorWidth(0) - *WINDOW_WIDTH) / 2, (GetMonitorHeight(0) - *WINDOW_HEIGHT) / 2 + topMargin);
    SetWindowSize(*WINDOW_WIDTH, *WINDOW_HEIGHT);
}

void apply_windowed() {
    leave_fullscreen();
    RESOLUTION_OPTION = OLD_RESOLUTION_OPTION;
    centre_window(0);
}

}  // namespace

void toggle_setting(const std::string& section, const std::string& key) {
    SettingValue& value = ini[section][key];
    // std::get throws std::bad_variant_access when the stored value is not a bool.
    value = !std::get<bool>(value);
}

int cycled_display_mode(int step) {
    return mod(DISPLAY_MODE_OPTION + step, DISPLAY_MODES);
}

void apply_display_mode(int mode) {
    // Read before it is overwritten, because the full-window and fullscreen paths are given the
    // mode being left.
    const int previousMode = DISPLAY_MODE_OPTION;
    DISPLAY_MODE_OPTION = mode;
    ini["Graphics"]["DisplayMode"] = mode;
    switch (mode) {
    case WINDOWED: apply_windowed(); break;
    case FULLWINDOWED: enter_full_window(previousMode); break;
    case FULLSCREEN: enter_fullscreen(previousMode); break;
    default: break;
    }
}

int cycled_resolution_option(int step) {
    return mod(RESOLUTION_OPTION + step, static_cast<int>(RESOLUTION_OPTIONS.size()));
}

void apply_resolution_option(int option) {
    RESOLUTION_OPTION = option;
    *WINDOW_WIDTH = RESOLUTION_OPTIONS[option].first;
    *WINDOW_HEIGHT = RESOLUTION_OPTIONS[option].second;
    centre_window(RESOLUTION_TOP_MARGIN);
}

int cycled_fps_limit_option(int step) {
    return mod(FPS_LIMIT_OPTION + step, static_cast<int>(FPS_LIMIT_OPTIONS.size()));
}

void apply_fps_limit_option(int option) {
    FPS_LIMIT_OPTION = option;
    const int limit = FPS_LIMIT_OPTIONS[option];
    ini["Graphics"]["FPSLimit"] = limit;
    SetTargetFPS(limit);
}

float stepped_volume(float volume, int step) {
    // Steps of 0.05, clamped: 0.98 raised gives 1.0, and 0.02 lowered gives 0.0.
    return std::clamp(volume + static_cast<float>(step) * VOLUME_STEP, 0.0f, 1.0f);
}

void apply_volume(float volume) {
    ini["Audio"]["Volume"] = volume;
    SetMasterVolume(volume);
}

// A volume summed to about 0.35 may read 0.3499999, which a cast would cut to 34; rounding gives
// 35.
int volume_percent(float volume) {
    // Sums of 0.05 steps miss their hundredths by a hair either way.
    return static_cast<int>(std::lround(volume * 100.0f));
}

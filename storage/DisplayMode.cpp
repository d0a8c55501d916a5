#include "DisplayMode.h"

#include <algorithm>
#include <optional>

#include "FileNotices.h"
#include "raylib.h"
#include "SettingsStore.h"

int DISPLAY_MODE_OPTION = WINDOWED;
std::vector<std::pair<int, int>> RESOLUTION_OPTIONS = {
    {640, 480}, {800, 600}, {900, 600}, {1024, 768}, {1280, 720}, {1366, 768}, {1680, 1050}, {1920, 1080},
};
int RESOLUTION_OPTION = 2;
int OLD_RESOLUTION_OPTION = 2;
std::vector<int> FPS_LIMIT_OPTIONS = {15, 30, 60};
int FPS_LIMIT_OPTION = 0;

namespace {

// Below the top edge, so the title bar stays on the monitor.
constexpr int WINDOW_TOP_MARGIN = 30;

// A monitor-sized mode shows the last resolution option, keeping the
// windowed one for the return to the windowed mode.
void show_monitor_resolution(int previousMode) {
    if (previousMode == WINDOWED) {
        OLD_RESOLUTION_OPTION = RESOLUTION_OPTION;
    }
    RESOLUTION_OPTION = static_cast<int>(RESOLUTION_OPTIONS.size()) - 1;
}

void apply_windowed() {
    const int width = *WINDOW_WIDTH;
    const int height = *WINDOW_HEIGHT;
    SetWindowSize(width, height);
    SetWindowPosition((GetMonitorWidth(0) - width) / 2, (GetMonitorHeight(0) - height) / 2 + WINDOW_TOP_MARGIN);
}

using Size = std::pair<int, int>;

std::string size_text(const Size& size) {
    return std::to_string(size.first) + " x " + std::to_string(size.second);
}

bool holds(const Size& outer, const Size& inner) {
    return inner.first <= outer.first && inner.second <= outer.second;
}

// The settings screen steps through the offered sizes only, so a window
// replaced at start takes one of them: the largest (by area) the monitor
// holds, none when the monitor is smaller than every one.
std::optional<Size> largest_option_within(const Size& monitor) {
    std::optional<Size> largest;
    for (const Size& option : RESOLUTION_OPTIONS) {
        const bool larger = !largest || option.first * option.second > largest->first * largest->second;
        if (holds(monitor, option) && larger) {
            largest = option;
        }
    }
    return largest;
}

// For a monitor smaller than every offered size: each side of the window no
// longer than the monitor's, so the window is still seen whole.
Size cut_to(const Size& window, const Size& monitor) {
    return {std::min(window.first, monitor.first), std::min(window.second, monitor.second)};
}

}  // namespace

std::string to_string(DISPLAY_MODE_ENUM mode) {
    switch (mode) {
    case WINDOWED: return "WINDOWED";
    case FULLWINDOWED: return "FULLWINDOWED";
    case FULLSCREEN: return "FULLSCREEN";
    }
    return "WHAT THE FUCK JUST HAPPENED HERE.";
}

void fit_window_to_monitor() {
    const Size monitor = {GetMonitorWidth(0), GetMonitorHeight(0)};
    const Size stored = {*WINDOW_WIDTH, *WINDOW_HEIGHT};
    const bool known = monitor.first > 0 && monitor.second > 0;
    if (!known || holds(monitor, stored)) {
        return;
    }
    const std::optional<Size> offered = largest_option_within(monitor);
    const Size used = offered.value_or(cut_to(stored, monitor));
    *WINDOW_WIDTH = used.first;
    *WINDOW_HEIGHT = used.second;
    const std::string how = offered ? ", the largest window size the settings offer that it holds"
                                    : ", cut to it: no window size the settings offer fits it";
    tell_player(std::string(SETTINGS_FILE) + ": [Graphics] a window of " + size_text(stored) +
                " is larger than the monitor (" + size_text(monitor) + "); using " + size_text(used) + how);
}

void update_window() {
    DISPLAY_MODE_OPTION = std::get<int>(ini["Graphics"]["DisplayMode"]);
    switch (DISPLAY_MODE_OPTION) {
    case WINDOWED: apply_windowed(); break;
    case FULLWINDOWED: enter_full_window(WINDOWED); break;
    case FULLSCREEN: enter_fullscreen(WINDOWED); break;
    default: break;
    }
}

void enter_full_window(int previousMode) {
    if (IsWindowFullscreen()) {
        ToggleFullscreen();
    }
    SetWindowPosition(0, WINDOW_TOP_MARGIN);
    SetWindowSize(GetMonitorWidth(0), GetMonitorHeight(0));
    show_monitor_resolution(previousMode);
}

void enter_fullscreen(int previousMode) {
    if (IsWindowFullscreen()) {
        return;
    }
    SetWindowSize(GetMonitorWidth(0), GetMonitorHeight(0));
    show_monitor_resolution(previousMode);
    ToggleFullscreen();
}

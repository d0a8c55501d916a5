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

using Size = std::pair<int, int>;

struct Corner {
    int x;
    int y;
};

Size monitor_size() {
    return {GetMonitorWidth(0), GetMonitorHeight(0)};
}

// Where the windowed mode puts a window: centred on the monitor and the top
// margin lower, the halves rounded toward zero.
Corner windowed_corner(const Size& window, const Size& monitor) {
    return {(monitor.first - window.first) / 2, (monitor.second - window.second) / 2 + WINDOW_TOP_MARGIN};
}

void apply_windowed() {
    const Size window = {*WINDOW_WIDTH, *WINDOW_HEIGHT};
    const Corner corner = windowed_corner(window, monitor_size());
    SetWindowSize(window.first, window.second);
    SetWindowPosition(corner.x, corner.y);
}

std::string size_text(const Size& size) {
    return std::to_string(size.first) + " x " + std::to_string(size.second);
}

bool holds(const Size& outer, const Size& inner) {
    return inner.first <= outer.first && inner.second <= outer.second;
}

// Whether the windowed mode puts the whole window on the monitor: the top
// margin hides the bottom rows of one the monitor holds with little to spare.
bool seen_whole(const Size& window, const Size& monitor) {
    const Corner corner = windowed_corner(window, monitor);
    return corner.x >= 0 && corner.y >= 0 &&
           holds(monitor, {corner.x + window.first, corner.y + window.second});
}

// The largest offered size (by area) that `fits`, none when no one does.
template <typename Fits>
std::optional<Size> largest_option(Fits fits) {
    std::optional<Size> largest;
    for (const Size& option : RESOLUTION_OPTIONS) {
        const bool larger = !largest || option.first * option.second > largest->first * largest->second;
        if (fits(option) && larger) {
            largest = option;
        }
    }
    return largest;
}

// For a monitor smaller than every offered size: each side of the window no
// longer than the monitor's.
Size cut_to(const Size& window, const Size& monitor) {
    return {std::min(window.first, monitor.first), std::min(window.second, monitor.second)};
}

// The settings screen steps through the offered sizes only, so a window
// replaced at start takes one of them where the monitor holds any: the
// largest seen whole where the window is placed, else the largest it holds.
// The size used, with what the player is told of it.
std::pair<Size, std::string> replacement(const Size& stored, const Size& monitor) {
    if (const auto whole = largest_option([&](const Size& option) { return seen_whole(option, monitor); })) {
        return {*whole, ", the largest window size the settings offer that is seen whole on it"};
    }
    if (const auto held = largest_option([&](const Size& option) { return holds(monitor, option); })) {
        return {*held,
                ", the largest window size the settings offer that it holds: none is seen whole on it"};
    }
    return {cut_to(stored, monitor), ", cut to it: no window size the settings offer fits it"};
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
    const Size monitor = monitor_size();
    const Size stored = {*WINDOW_WIDTH, *WINDOW_HEIGHT};
    const bool known = monitor.first > 0 && monitor.second > 0;
    if (!known || holds(monitor, stored)) {
        return;
    }
    const auto [used, how] = replacement(stored, monitor);
    *WINDOW_WIDTH = used.first;
    *WINDOW_HEIGHT = used.second;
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

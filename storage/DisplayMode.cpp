#include "DisplayMode.h"

#include <algorithm>

#include "FileNotices.h"
#include "platform/monitor_area.h"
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

std::string size_text(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height);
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

void fit_window_to_display() {
    const int displayWidth = GetMonitorUsableWidth(0);
    const int displayHeight = GetMonitorUsableHeight(0);
    const bool known = displayWidth > 0 && displayHeight > 0;
    if (!known || (*WINDOW_WIDTH <= displayWidth && *WINDOW_HEIGHT <= displayHeight)) {
        return;
    }
    const std::string wanted = size_text(*WINDOW_WIDTH, *WINDOW_HEIGHT);
    *WINDOW_WIDTH = std::min(*WINDOW_WIDTH, displayWidth);
    *WINDOW_HEIGHT = std::min(*WINDOW_HEIGHT, displayHeight);
    tell_player(std::string(SETTINGS_FILE) + ": [Graphics] a window of " + wanted +
                " is larger than the display shows (" + size_text(displayWidth, displayHeight) + "); using " +
                size_text(*WINDOW_WIDTH, *WINDOW_HEIGHT));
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

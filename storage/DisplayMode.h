// The window's display mode and the option lists the settings screen cycles through.
#ifndef KALVORA_STORAGE_DISPLAYMODE_H
#define KALVORA_STORAGE_DISPLAYMODE_H

#include <string>
#include <utility>
#include <vector>

enum DISPLAY_MODE_ENUM : int {
    WINDOWED = 0,      // a window of the configured size, centred on monitor 0
    FULLWINDOWED = 1,  // a window of monitor 0's size
    FULLSCREEN = 2     // fullscreen at monitor 0's size
};

// The current DISPLAY_MODE_ENUM value.
extern int DISPLAY_MODE_OPTION;
// The window sizes offered: (width, height).
extern std::vector<std::pair<int, int>> RESOLUTION_OPTIONS;
extern int RESOLUTION_OPTION;
// RESOLUTION_OPTION from before a full-window or fullscreen mode forced the last index.
extern int OLD_RESOLUTION_OPTION;
extern std::vector<int> FPS_LIMIT_OPTIONS;
extern int FPS_LIMIT_OPTION;

std::string to_string(DISPLAY_MODE_ENUM mode);

// A stored window size monitor 0 can show is kept as it is. A larger one (in
// either side) is replaced by the largest offered size seen whole where the
// windowed mode places it (else the largest the monitor holds), or cut to the
// monitor where none fits, with a line on standard output; the store then
// holds the size used, which the next save writes.
void fit_window_to_monitor();

// Applies the stored display mode to the open window, which starts windowed.
void update_window();

// A window of monitor 0's size, out of fullscreen, and fullscreen at that
// size (nothing when already fullscreen). Both show the last size option;
// coming from the windowed mode they keep its option for the way back.
void enter_full_window(int previousMode);
void enter_fullscreen(int previousMode);

#endif  // KALVORA_STORAGE_DISPLAYMODE_H

// What the rows of the settings screen change: each choice goes into the
// settings store and reaches the window, the frame clock or the audio at once.
#ifndef KALVORA_FRONTEND_SETTINGSROWS_H
#define KALVORA_FRONTEND_SETTINGSROWS_H

#include <string>

// Flips a bool setting.
void toggle_setting(const std::string& section, const std::string& key);

// The display mode one step after the current one: +1 for the next input,
// -1 for the previous one.
int cycled_display_mode(int step);
// Makes `mode` the current display mode and applies it to the window.
void apply_display_mode(int mode);

// The window size option one step after the current one (+1 or -1).
int cycled_resolution_option(int step);
// Stores the window size of `option` and gives it to the window.
void apply_resolution_option(int option);

// The frame-rate cap option one step after the current one (+1 or -1).
int cycled_fps_limit_option(int step);
// Stores the frame-rate cap of `option` and sets it.
void apply_fps_limit_option(int option);

// The volume raised (+1) or lowered (-1) by one step, kept within 0..1.
float stepped_volume(float volume, int step);
// Stores the master volume and sets it.
void apply_volume(float volume);
// The volume as the player reads it: the nearest whole percent.
int volume_percent(float volume);

#endif  // KALVORA_FRONTEND_SETTINGSROWS_H

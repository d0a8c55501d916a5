// Settings, records and the window: what the game reads and sets up at start.
#ifndef KALVORA_STORAGE_SETTINGS_H
#define KALVORA_STORAGE_SETTINGS_H

#include "DisplayMode.h"
#include "Records.h"
#include "SettingsStore.h"

// Reads the settings and records files, opens the window with its title and
// icon, and only then writes: the first start's two files, a damaged records
// file's copy and rewrite. Brings a stored window size within the display,
// sets the frame-rate cap, loads the input icons, fills the four bindings and
// opens the audio device.
void init_config();

// Whether "Game" AdvancedAI asks for the cleverer enemies, read anew at each
// use.
bool advanced_ai();

// Whether "Graphics" OldFashioned asks for the retro look: the old title
// background, sign, music and cleared stamp.
bool old_fashioned();

#endif  // KALVORA_STORAGE_SETTINGS_H

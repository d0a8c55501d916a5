// The levels the menus name: four titles, of which only the first two are
// played and keep records.
#ifndef KALVORA_FRONTEND_MENULEVELS_H
#define KALVORA_FRONTEND_MENULEVELS_H

#include <array>

constexpr int MENU_LEVELS = 4;
constexpr int PLAYABLE_LEVELS = 2;

constexpr std::array<const char*, MENU_LEVELS> LEVEL_TITLES = {
    "LEVEL 1: BASICS", "LEVEL 2: ADVANCED MECHANICS", "LEVEL 3: TRYING TO SURVIVE", "LEVEL 4: A NEW CHALLENGER"};

#endif  // KALVORA_FRONTEND_MENULEVELS_H

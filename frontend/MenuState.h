// The screens of the front end and the state every screen shares.
#ifndef KALVORA_FRONTEND_MENUSTATE_H
#define KALVORA_FRONTEND_MENUSTATE_H

enum MENU_STATE_ENUM : int {
    INTRO = 0,
    MAIN_MENU = 1,
    GAME_MODE_MENU = 2,
    PLAYER_JOIN_MENU = 3,
    LEVEL_SELECT_MENU = 4,
    SETTINGS_MENU = 5,
    KEYBINDINGS_MENU = 6,
    RANKINGS_MENU = 7,
    DELETE_RANKINGS_MENU = 8
};

constexpr int MENU_SCREEN_COUNT = 9;

#endif  // KALVORA_FRONTEND_MENUSTATE_H

// The game mode: the normal game, or the versus mode, which is listed but
// not available.
#ifndef KALVORA_FRONTEND_GAMEMODESCREEN_H
#define KALVORA_FRONTEND_GAMEMODESCREEN_H

#include "MenuScreen.h"
#include "engine/UIText.h"

class GameModeScreen : public MenuScreen {
public:
    // The rows, top to bottom; ROWS counts them.
    enum Row : int { NORMAL_GAME, VERSUS, RETURN, ROWS };

    GameModeScreen();
    void Frame(MenuShell& shell) override;

    UIText normalGame;
    UIText versus;
    UIText back;
};

#endif  // KALVORA_FRONTEND_GAMEMODESCREEN_H

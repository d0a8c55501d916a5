// The main menu: a new game, the rankings, the settings, or leave.
#ifndef KALVORA_FRONTEND_MAINMENUSCREEN_H
#define KALVORA_FRONTEND_MAINMENUSCREEN_H

#include "MenuScreen.h"
#include "TitleSigns.h"
#include "engine/UIText.h"

class MainMenuScreen : public MenuScreen {
public:
    // The rows, top to bottom; ROWS counts them.
    enum Row : int { NEW_GAME, RANKINGS, SETTINGS, EXIT, ROWS };

    explicit MainMenuScreen(TitleSigns& signs);
    void Frame(MenuShell& shell) override;

    UIText newGame;
    UIText rankings;
    UIText settings;
    UIText exit;

private:
    TitleSigns& signs;
};

#endif  // KALVORA_FRONTEND_MAINMENUSCREEN_H

// The level select: four level previews, of which the first two can be
// played, and the modifier panel that starts the level shown.
#ifndef KALVORA_FRONTEND_LEVELSELECTSCREEN_H
#define KALVORA_FRONTEND_LEVELSELECTSCREEN_H

#include <vector>

#include "MenuScreen.h"
#include "ModifierPanel.h"
#include "PlayerJoinScreen.h"
#include "RankingPage.h"
#include "engine/UISprite.h"
#include "engine/UIText.h"

class LevelSelectScreen : public MenuScreen {
public:
    // Starts levels for the players `join` holds; after each level the
    // rankings show the records it left.
    LevelSelectScreen(PlayerJoinScreen& join, RankingPage& rankings);
    void Frame(MenuShell& shell) override;

    // The modifier panel's rows, top to bottom; ROWS counts them. The level
    // previews above have no cursor.
    enum Row : int { START_ROW, MODIFIER_ROW, TIME_ROW, SETTINGS_ROW, ROWS };

    // The level shown, 0 to 3; kept between visits.
    int level_option = 0;
    ModifierPanel panel;

    UISprite firstPreview;
    UISprite secondPreview;
    std::vector<UIText> titles;
    // Under the third and the fourth title.
    std::vector<UIText> unavailable;
    UIText start;
    UIText modifierLabel;
    UIText timeLabel;
    UIText settings;
    UIText warning;

private:
    void drawLevel();
    void chooseLevel(MenuShell& shell);
    void drawPanel(MenuShell& shell);
    void handlePanelInputs(MenuShell& shell);
    void confirmRow(MenuShell& shell, int row);
    void startLevel();

    PlayerJoinScreen& join;
    RankingPage& rankings;
};

#endif  // KALVORA_FRONTEND_LEVELSELECTSCREEN_H

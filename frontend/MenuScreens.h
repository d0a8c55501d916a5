// Every screen of the front end, built once at start-up, and the dispatch
// from the current MENU_STATE_ENUM value to the screen that acts.
#ifndef KALVORA_FRONTEND_MENUSCREENS_H
#define KALVORA_FRONTEND_MENUSCREENS_H

#include <array>
#include <memory>

#include "MenuScreen.h"
#include "MenuState.h"
#include "RankingPage.h"
#include "TitleSigns.h"

class MenuScreens {
public:
    explicit MenuScreens(TitleSigns& signs);

    MenuScreen& operator[](int menuState) { return *screens[menuState]; }
    const MenuScreen& operator[](int menuState) const { return *screens[menuState]; }

    // Shared by the two rankings screens; the level start refreshes it
    // after every level.
    RankingPage rankings;

private:
    std::array<std::unique_ptr<MenuScreen>, MENU_SCREEN_COUNT> screens;
};

#endif  // KALVORA_FRONTEND_MENUSCREENS_H

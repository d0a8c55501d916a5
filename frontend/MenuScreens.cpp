/*
 * Builds each screen once and stores it at its MENU_STATE_ENUM index. The intro and the main menu
 * share the title signs, and three screens share the rankings page.
 */
#include "MenuScreens.h"

#include <utility>

#include "DeleteRankingsScreen.h"
#include "GameModeScreen.h"
#include "IntroScreen.h"
#include "KeyBindingsScreen.h"
#include "LevelSelectScreen.h"
#include "MainMenuScreen.h"
#include "PlayerJoinScreen.h"
#include "RankingsScreen.h"
#include "SettingsScreen.h"

MenuScreens::MenuScreens(TitleSigns& signs) {
    screens[INTRO] = std::make_unique<IntroScreen>(signs);
    screens[MAIN_MENU] = std::make_unique<MainMenuScreen>(signs);
    screens[GAME_MODE_MENU] = std::make_unique<GameModeScreen>();
    // Built before the level select so that screen can hold a reference to it. Moving the
    // unique_ptr into the table afterwards keeps the screen's address, as with the settings below.
    auto join = std::make_unique<PlayerJoinScreen>();
    screens[LEVEL_SELECT_MENU] = std::make_unique<LevelSelectScreen>(*join, rankings);
    screens[PLAYER_JOIN_MENU] = std::move(join);
    auto settings = std::make_unique<SettingsScreen>();
    screens[KEYBINDINGS_MENU] = std::make_unique<KeyBindingsScreen>(settings->pictures);
    screens[SETTINGS_MENU] = std::move(settings);
    screens[RANKINGS_MENU] = std::make_unique<RankingsScreen>(rankings);
    screens[DELETE_RANKINGS_MENU] = std::make_unique<DeleteRankingsScreen>(rankings);
}

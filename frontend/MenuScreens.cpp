#include "MenuScreens.h"

#include "DeleteRankingsScreen.h"
#include "GameModeScreen.h"
#include "IntroScreen.h"
#include "MainMenuScreen.h"
#include "RankingsScreen.h"

namespace {

// A screen still to be built: it shows the shell's backdrop and nothing else.
class UnbuiltScreen : public MenuScreen {
public:
    void Frame(MenuShell&) override {}
};

}  // namespace

MenuScreens::MenuScreens(TitleSigns& signs) {
    screens[INTRO] = std::make_unique<IntroScreen>(signs);
    screens[MAIN_MENU] = std::make_unique<MainMenuScreen>(signs);
    screens[GAME_MODE_MENU] = std::make_unique<GameModeScreen>();
    screens[PLAYER_JOIN_MENU] = std::make_unique<UnbuiltScreen>();
    screens[LEVEL_SELECT_MENU] = std::make_unique<UnbuiltScreen>();
    screens[SETTINGS_MENU] = std::make_unique<UnbuiltScreen>();
    screens[KEYBINDINGS_MENU] = std::make_unique<UnbuiltScreen>();
    screens[RANKINGS_MENU] = std::make_unique<RankingsScreen>(rankings);
    screens[DELETE_RANKINGS_MENU] = std::make_unique<DeleteRankingsScreen>(rankings);
}

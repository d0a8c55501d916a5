/*
 * Draws the title signs and the four main-menu rows each frame. On confirm it opens the screen for
 * the cursor's row through the shell. EXIT, like a back input, sets the shell's leaving flag
 * instead.
 */
#include "MainMenuScreen.h"

#include "MenuInputs.h"
#include "MenuLayout.h"
#include "MenuShell.h"

namespace {

UIText row_text(const char* text, int row) {
    // Rows stand 60 reference pixels apart from y 325, bottom-centred on the window's middle:
    // EXIT, row 3, rests on 300 + 25 + 180 = 505.
    return menu_text(text, 33, Vector2{W / 2, H / 2 + 25 + 60.0f * row}, UIObject::BOTTOM_CENTER);
}

}  // namespace

MainMenuScreen::MainMenuScreen(TitleSigns& signs)
    : newGame(row_text("NEW GAME", NEW_GAME)),
      rankings(row_text("RANKINGS", RANKINGS)),
      settings(row_text("SETTINGS", SETTINGS)),
      exit(row_text("EXIT", EXIT)),
      signs(signs) {}

void MainMenuScreen::Frame(MenuShell& shell) {
    signs.Draw();
    newGame.Draw(WHITE);
    rankings.Draw(WHITE);
    settings.Draw(WHITE);
    exit.Draw(BLUE);
    shell.DrawLegend(LEGEND_SELECT_MOVE);

    if (confirm_input()) {
        switch (shell.menu_option) {
        case NEW_GAME: shell.ChangeScreen(GAME_MODE_MENU, 0); break;
        case RANKINGS: shell.ChangeScreen(RANKINGS_MENU, 0); break;
        case SETTINGS:
            // Recorded before the switch, so leaving the settings comes back to this menu.
            shell.settings_return_state = MAIN_MENU;
            shell.ChangeScreen(SETTINGS_MENU, 0);
            break;
        default: shell.leaving = true; break;
        }
    } else if (back_input()) {
        shell.leaving = true;
    }
}

/*
 * Draws the three game-mode rows and, on confirm, acts on the row under the shell's cursor. The
 * normal game opens the player join. Versus only prints a notice and puts the cursor back on the
 * normal game. Any other row returns to the main menu, as the back input does.
 */
#include "GameModeScreen.h"

#include <iostream>

#include "MenuInputs.h"
#include "MenuLayout.h"
#include "MenuShell.h"

namespace {

UIText row_text(const char* text, int row) {
    // The row index times 60 stacks the texts, so RETURN, row 2, ends at H/2 + 165.
    return menu_text(text, 33, Vector2{W / 2, H / 2 + 45 + 60.0f * row}, UIObject::BOTTOM_CENTER);
}

void back_to_main_menu(MenuShell& shell) { shell.ChangeScreen(MAIN_MENU, 0); }

}  // namespace

GameModeScreen::GameModeScreen()
    : normalGame(row_text("NORMAL GAME", NORMAL_GAME)),
      versus(row_text("SKIRMO!", VERSUS)),
      back(row_text("RETURN", RETURN)) {}

void GameModeScreen::Frame(MenuShell& shell) {
    shell.DrawLegend(LEGEND_SELECT_MOVE_RETURN);
    normalGame.Draw(WHITE);
    versus.Draw(GRAY);
    back.Draw(BLUE);

    if (confirm_input()) {
        switch (shell.menu_option) {
        case NORMAL_GAME: shell.ChangeScreen(PLAYER_JOIN_MENU, 0); break;
        case VERSUS:
            std::cout << "NO REIMPLEMENTADO: SKIRMO!\n";
            shell.menu_option = NORMAL_GAME;
            shell.place_menu_cursor(NORMAL_GAME);
            break;
        default: back_to_main_menu(shell); break;
        }
    } else if (back_input()) {
        back_to_main_menu(shell);
    }
}

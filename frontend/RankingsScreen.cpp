/*
 * Each frame draws the page and the legend, then acts on at most one input, tested in the order
 * confirm, left, right, back. Confirm and back both lead to the main menu, except confirm on the
 * delete row.
 */
#include "RankingsScreen.h"

#include "MainMenuScreen.h"
#include "MenuInputs.h"
#include "MenuShell.h"

namespace {

// Back on the main menu's "RANKINGS" row, from where the same page opens again.
void back_to_main_menu(MenuShell& shell) { shell.ChangeScreen(MAIN_MENU, MainMenuScreen::RANKINGS); }

}  // namespace

RankingsScreen::RankingsScreen(RankingPage& page) : page(page) {}

void RankingsScreen::Frame(MenuShell& shell) {
    page.Draw();
    shell.DrawLegend(LEGEND_SELECT_MOVE_CHANGE_RANKING_RETURN);

    if (confirm_input()) {
        if (shell.menu_option == DELETE_RANKINGS) {
            shell.ChangeScreen(DELETE_RANKINGS_MENU, 0);
        } else {
            back_to_main_menu(shell);
        }
    } else if (left_input()) {
        page.Turn(-1);
    } else if (right_input()) {
        page.Turn(+1);
    } else if (back_input()) {
        back_to_main_menu(shell);
    }
}

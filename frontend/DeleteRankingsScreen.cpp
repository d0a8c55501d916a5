/*
 * Asks for confirmation before wiping the rankings over the rankings page, and does the wipe.
 * deleteRankings backs up the save when any record is non-zero, zeroes all six record arrays and
 * writes the save. Each frame the screen draws the page, legend, box and question. On confirm with
 * YES chosen, it returns to the rankings menu, then wipes and refreshes the page's labels.
 */
#include "DeleteRankingsScreen.h"

#include <algorithm>
#include <array>

#include "MenuInputs.h"
#include "MenuLayout.h"
#include "MenuShell.h"
#include "engine/UISystem.h"
#include "storage/Records.h"

namespace {

// Both players' points, seconds and passed flags, four entries each; they are held as pointers so
// the fill in deleteRankings reaches the stored arrays.
const std::array<std::array<int, 4>*, 6> RECORD_LISTS = {&P1_TOTAL_PTS, &P1_TOTAL_SEC, &P1_HAS_PASSED,
                                                          &P2_TOTAL_PTS, &P2_TOTAL_SEC, &P2_HAS_PASSED};

bool any_record() {
    return std::any_of(RECORD_LISTS.begin(), RECORD_LISTS.end(), [](const std::array<int, 4>* list) {
        return std::any_of(list->begin(), list->end(), [](int value) { return value != 0; });
    });
}

void back_to_rankings(MenuShell& shell) { shell.ChangeScreen(RANKINGS_MENU, 0); }

}  // namespace

void deleteRankings() {
    // A backup is taken only when some record holds a value.
    if (any_record()) backup_sav();
    for (std::array<int, 4>* list : RECORD_LISTS) list->fill(0);
    save_sav();
}

DeleteRankingsScreen::DeleteRankingsScreen(RankingPage& page)
    : question(menu_text("ARE YOU SURE?!", 33, Vector2{W / 2, H / 2 - 20}, UIObject::BOTTOM_CENTER)),
      yes(menu_text("YES", 40, Vector2{W / 2 - 60, H / 2 + 10}, UIObject::TOP_CENTER)),
      no(menu_text("NO", 40, Vector2{W / 2 + 60, H / 2 + 10}, UIObject::TOP_CENTER)),
      page(page) {}

// Every side of the box grows with the window's width.
void DeleteRankingsScreen::drawBox() {
    // Example: a reference width of 800 at a 1200-wide window gives a unit of 1.5, so the box is
    // 570x270 around the window's centre.
    const float unit = screen_width() / UISystem::WINDOW_WIDTH_REF;
    const Rectangle box{screen_width() / 2 - 190 * unit, screen_height() / 2 - 90 * unit, 380 * unit, 180 * unit};
    DrawRectanglePro(box, Vector2{0, 0}, 0, translucent_black(0.9f));
}

void DeleteRankingsScreen::Frame(MenuShell& shell) {
    page.Draw();
    shell.DrawLegend(LEGEND_SELECT_MOVE_SIDEWAYS_RETURN);
    drawBox();
    question.Draw(WHITE);
    yes.Draw(RED);
    no.Draw(WHITE);

    if (confirm_input()) {
        // The choice is read before ChangeScreen, which is given option 0.
        const bool deleting = shell.menu_option == YES;
        back_to_rankings(shell);
        if (deleting) {
            deleteRankings();
            page.refresh_ranking_labels();
        }
    } else if (back_input()) {
        back_to_rankings(shell);
    }
}

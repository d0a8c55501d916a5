#include "MenuShell.h"

#include <array>

#include "MenuLayout.h"

namespace {

// A screen's number of rows and the cursor table its rows use.
struct ScreenRows {
    int options;
    int cursorKey;
};

// By MENU_STATE_ENUM; the intro leaves the main menu's in place.
constexpr std::array<ScreenRows, MENU_SCREEN_COUNT> SCREEN_ROWS = {{
    {4, 0},  // INTRO
    {4, 0},  // MAIN_MENU
    {3, 6},  // GAME_MODE_MENU
    {2, 2},  // PLAYER_JOIN_MENU
    {4, 3},  // LEVEL_SELECT_MENU
    {8, 4},  // SETTINGS_MENU
    {7, 1},  // KEYBINDINGS_MENU
    {2, 5},  // RANKINGS_MENU
    {2, 7},  // DELETE_RANKINGS_MENU
}};

}  // namespace

MenuShell::MenuShell(MenuCursor& cursor, Legend& legend, TitleMusic& music)
    : cursor(cursor), legend(legend), music(music) {}

void MenuShell::change_screen(int state, int option) {
    menu_state = state;
    menu_option = option;
    menu_options = SCREEN_ROWS[state].options;
    cursor_key = SCREEN_ROWS[state].cursorKey;
    place_menu_cursor(option);
}

void MenuShell::place_menu_cursor(int row) {
    cursor.sprite.Translate(cursor.RowPosition(cursor_key, row, screen_width(), screen_height()));
}

void MenuShell::draw_legend(LEGEND which) { legend.Draw(which, glyphs); }

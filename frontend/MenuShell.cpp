#include "MenuShell.h"

#include "MenuLayout.h"

MenuShell::MenuShell(MenuCursor& cursor, Legend& legend, TitleMusic& music)
    : cursor(cursor), legend(legend), music(music) {}

void MenuShell::change_screen(int state, int option, int options, int cursorKey) {
    menu_state = state;
    menu_option = option;
    menu_options = options;
    cursor_key = cursorKey;
    place_menu_cursor(option);
}

void MenuShell::place_menu_cursor(int row) {
    cursor.sprite.Translate(cursor.RowPosition(cursor_key, row, screen_width(), screen_height()));
}

void MenuShell::draw_legend(LEGEND which) { legend.Draw(which, glyphs); }

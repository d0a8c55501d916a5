// What every menu screen shares: the current screen and its cursor row, the
// hammer cursor, the legend bar, the title music and the hint glyphs.
#ifndef KALVORA_FRONTEND_MENUSHELL_H
#define KALVORA_FRONTEND_MENUSHELL_H

#include "Legend.h"
#include "MenuCursor.h"
#include "MenuState.h"
#include "TitleMusic.h"

class MenuShell {
public:
    MenuShell(MenuCursor& cursor, Legend& legend, TitleMusic& music);

    // A MENU_STATE_ENUM value: the screen that acts this frame.
    int menu_state = INTRO;
    // The cursor's row on the current screen, 0-based, and the screen's rows.
    int menu_option = 0;
    int menu_options;
    // Which row table of the cursor the current screen uses.
    int cursor_key;
    // A hidden cursor is neither drawn nor moved.
    bool menu_cursor_hidden = false;
    // The screen that leaving the settings returns to.
    int settings_return_state = 0;
    // The icons of the device used last.
    GLYPH_SET glyphs = KEYBOARD_GLYPHS;
    // Set when the player leaves the menus: the loop ends at once.
    bool leaving = false;

    // Opens a screen, with its number of rows and its cursor table, the
    // cursor on row `option`.
    void ChangeScreen(int state, int option);
    // Puts the cursor on a row of the current screen, for the window's size.
    void place_menu_cursor(int row);
    void DrawLegend(LEGEND legend);

    MenuCursor& cursor;
    Legend& legend;
    TitleMusic& music;
};

#endif  // KALVORA_FRONTEND_MENUSHELL_H

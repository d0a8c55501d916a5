#include "MenuShell.h"

#include <array>

#include "DeleteRankingsScreen.h"
#include "GameModeScreen.h"
#include "KeyBindingsScreen.h"
#include "LevelSelectScreen.h"
#include "MainMenuScreen.h"
#include "MenuLayout.h"
#include "PlayerJoinScreen.h"
#include "RankingsScreen.h"
#include "SettingsScreen.h"

namespace {

// A screen's number of rows and the cursor table its rows use.
struct ScreenRows {
    MENU_STATE_ENUM state;
    int options;
    int cursorKey;
};

// By MENU_STATE_ENUM; the intro leaves the main menu's in place.
constexpr std::array<ScreenRows, MENU_SCREEN_COUNT> SCREEN_ROWS = {{
    {INTRO, MainMenuScreen::ROWS, 0},
    {MAIN_MENU, MainMenuScreen::ROWS, 0},
    {GAME_MODE_MENU, GameModeScreen::ROWS, 6},
    {PLAYER_JOIN_MENU, PlayerJoinScreen::ROWS, 2},
    {LEVEL_SELECT_MENU, LevelSelectScreen::ROWS, 3},
    {SETTINGS_MENU, SettingsScreen::ROWS, 4},
    {KEYBINDINGS_MENU, KeyBindingsScreen::ROWS, 1},
    {RANKINGS_MENU, RankingsScreen::ROWS, 5},
    {DELETE_RANKINGS_MENU, DeleteRankingsScreen::ROWS, 7},
}};

constexpr bool in_screen_order() {
    for (int i = 0; i < MENU_SCREEN_COUNT; ++i) {
        if (SCREEN_ROWS[i].state != i) return false;
    }
    return true;
}
static_assert(in_screen_order(), "SCREEN_ROWS is looked up by MENU_STATE_ENUM");

// RETURN stays the bottom row of each screen that lists it, where it is
// drawn; most screens act on it in their last branch, so a row added below
// it would act as RETURN.
static_assert(GameModeScreen::RETURN == GameModeScreen::ROWS - 1, "RETURN is the last row");
static_assert(PlayerJoinScreen::RETURN == PlayerJoinScreen::ROWS - 1, "RETURN is the last row");
static_assert(SettingsScreen::RETURN_ROW == SettingsScreen::ROWS - 1, "RETURN is the last row");
static_assert(RankingsScreen::RETURN == RankingsScreen::ROWS - 1, "RETURN is the last row");

}  // namespace

MenuShell::MenuShell(MenuCursor& cursor, Legend& legend, TitleMusic& music)
    : menu_options(SCREEN_ROWS[INTRO].options),
      cursor_key(SCREEN_ROWS[INTRO].cursorKey),
      cursor(cursor),
      legend(legend),
      music(music) {}

void MenuShell::ChangeScreen(int state, int option) {
    menu_state = state;
    menu_option = option;
    menu_options = SCREEN_ROWS[state].options;
    cursor_key = SCREEN_ROWS[state].cursorKey;
    place_menu_cursor(option);
}

void MenuShell::place_menu_cursor(int row) {
    cursor.sprite.Translate(cursor.RowPosition(cursor_key, row, screen_width(), screen_height()));
}

void MenuShell::DrawLegend(LEGEND which) { legend.Draw(which, glyphs); }

#include "LevelSelectScreen.h"

#include <algorithm>

#include "ChangeInputs.h"
#include "MenuInputs.h"
#include "MenuLayout.h"
#include "MenuLevels.h"
#include "MenuShell.h"
#include "engine/raylibx.h"
#include "engine/UISystem.h"
#include "level/Game.h"

namespace {

constexpr float PREVIEW_SCALE = 2.3f;
constexpr float FRAME_THICKNESS = 7.0f;
constexpr Color PREVIEW_FRAME{186, 143, 80, 255};

std::vector<UIText> level_titles() {
    std::vector<UIText> titles;
    titles.reserve(MENU_LEVELS);
    for (const char* title : LEVEL_TITLES) {
        titles.push_back(menu_text(title, 33, {W / 2, 50}, UIObject::TOP_CENTER));
    }
    return titles;
}

std::vector<UIText> unavailable_notes() {
    std::vector<UIText> notes;
    notes.reserve(MENU_LEVELS - PLAYABLE_LEVELS);
    for (int level = PLAYABLE_LEVELS; level < MENU_LEVELS; ++level) {
        notes.push_back(menu_text("NO TIME FOR THIS LEVEL :(", 33, {W / 2, H / 2}, UIObject::CENTER));
    }
    return notes;
}

UIText panel_text(const char* text, int fontSize, float x, float y) {
    return menu_text(text, fontSize, {x, y}, UIObject::MIDDLE_LEFT);
}

// The panel's box scales with the window's width on both sides. On windows
// wide for their height (1280 x 720, 1680 x 1050, 1920 x 1080 and up) a box
// grown with the width alone would reach down into the legend's words, so it
// stops 40 reference pixels above the window's bottom: above the words, whose
// 15-pixel labels end 22 above it.
void draw_panel_box() {
    const float unit = screen_width() / UISystem::WINDOW_WIDTH_REF;
    const float top = screen_height() / 2;
    const float height = std::min(250 * unit, screen_height() - 40 * unit - top);
    DrawRectangleV({screen_width() - 20 * unit - 400 * unit, top}, {400 * unit, height}, translucent_black(0.65f));
}

}  // namespace

LevelSelectScreen::LevelSelectScreen(PlayerJoinScreen& join, RankingPage& rankings)
    : firstPreview("Assets/Sprites/Level1_preview.png", {W / 2, 100}, PREVIEW_SCALE, PREVIEW_SCALE,
                   UIObject::TOP_CENTER, false, 1.0f),
      secondPreview("Assets/Sprites/Level2_preview.png", {W / 2, 100}, firstPreview.size, UIObject::TOP_CENTER,
                    false, 1.0f),
      titles(level_titles()),
      unavailable(unavailable_notes()),
      start(panel_text("START!", 27, W / 2 + 100, H / 2 + 50)),
      modifierLabel(panel_text("NO MODS", 27, W / 2 + 100, H / 2 + 100)),
      timeLabel(panel_text("NO CONFIG NEEDED", 20, W / 2 + 150, H / 2 + 150)),
      settings(panel_text("SETTINGS", 27, W / 2 + 100, H / 2 + 200)),
      // At 30 the warning is wider than an 800-pixel window; at 27 it fits
      // every window the settings offer.
      warning(menu_text("SUDDENT DEATH NEEDS A TIME ABOVE ZERO...", 27, {W / 2, 20}, UIObject::TOP_CENTER)),
      join(join),
      rankings(rankings) {}

void LevelSelectScreen::Frame(MenuShell& shell) {
    drawLevel();
    if (panel.open) {
        drawPanel(shell);
        handlePanelInputs(shell);
    } else {
        shell.DrawLegend(LEGEND_SELECT_CHANGE_LEVEL);
        chooseLevel(shell);
    }
}

void LevelSelectScreen::drawLevel() {
    const Rectangle preview = firstPreview.dest;
    DrawRectangleLinesEx({preview.x - FRAME_THICKNESS, preview.y - FRAME_THICKNESS,
                          preview.width + 2 * FRAME_THICKNESS, preview.height + 2 * FRAME_THICKNESS},
                         FRAME_THICKNESS, PREVIEW_FRAME);
    if (level_option == 0) {
        firstPreview.Draw(WHITE);
    } else if (level_option == 1) {
        secondPreview.Draw(WHITE);
    } else {
        DrawRectangleV({preview.x, preview.y}, {preview.width, preview.height}, GRAY);
        unavailable[level_option - PLAYABLE_LEVELS].Draw(WHITE);
    }
    titles[level_option].Draw(WHITE);
}

void LevelSelectScreen::chooseLevel(MenuShell& shell) {
    if (back_input()) {
        shell.menu_cursor_hidden = false;
        shell.ChangeScreen(PLAYER_JOIN_MENU, 0);
    } else if (left_input()) {
        level_option = mod(level_option - 1, MENU_LEVELS);
    } else if (right_input()) {
        level_option = mod(level_option + 1, MENU_LEVELS);
    } else if (confirm_input() && level_option < PLAYABLE_LEVELS) {
        shell.menu_option = START_ROW;
        panel.open = true;
        shell.menu_cursor_hidden = false;
        shell.place_menu_cursor(START_ROW);
    }
}

void LevelSelectScreen::drawPanel(MenuShell& shell) {
    draw_panel_box();
    start.Draw(panel.CanStart() ? PINK : GRAY);
    modifierLabel.SetText(panel.ModifierName(), true);
    modifierLabel.Draw(WHITE);
    timeLabel.SetText(panel.TimeText(), true);
    timeLabel.Draw(panel.HasTime() ? WHITE : GRAY);
    settings.Draw(YELLOW);
    shell.DrawLegend(LEGEND_SELECT_MOVE_RETURN);
    if (panel.warningShown) {
        warning.Draw(RED);
    }
}

// The first input that applies acts, whatever the row: so in the frame in
// which right or left goes down, the time does not change yet, and from the
// next frame on it changes in every frame the input is held.
void LevelSelectScreen::handlePanelInputs(MenuShell& shell) {
    const int row = shell.menu_option;
    if (confirm_input()) {
        confirmRow(shell, row);
    } else if (right_input()) {
        if (row == MODIFIER_ROW) panel.CycleModifier(+1);
    } else if (left_input()) {
        if (row == MODIFIER_ROW) panel.CycleModifier(-1);
    } else if (right_held()) {
        if (row == TIME_ROW) panel.AddTime();
    } else if (left_held()) {
        if (row == TIME_ROW) panel.RemoveTime();
    } else if (back_input()) {
        panel.Close();
        shell.menu_cursor_hidden = true;
    }
}

void LevelSelectScreen::confirmRow(MenuShell& shell, int row) {
    switch (row) {
    case START_ROW:
        if (panel.Start()) {
            startLevel();
        }
        break;
    case MODIFIER_ROW: panel.CycleModifier(+1); break;
    case TIME_ROW: panel.AddTime(); break;
    default:  // SETTINGS_ROW
        // The panel stays open for the way back from the settings.
        panel.warningShown = false;
        shell.settings_return_state = LEVEL_SELECT_MENU;
        shell.ChangeScreen(SETTINGS_MENU, 0);
        break;
    }
}

void LevelSelectScreen::startLevel() {
    Game(join.playerCount, level_option, panel.LevelModifier());
    rankings.refresh_ranking_labels();
}

/*
 * Builds the settings rows and runs them one frame at a time: the legend, then either leaving on
 * the back input or acting on the row under the menu cursor, then drawing. Switch rows flip a bool
 * in the settings store on confirm. Choice rows step their option through the SettingsRows
 * functions and rewrite their value text. The volume row reads and rewrites the stored volume in
 * every frame it is selected. Display-mode and resolution changes rescale the UI and re-place the
 * cursor, and leaving writes the settings file.
 */
#include "SettingsScreen.h"

#include <string>
#include <utility>

#include "ChangeInputs.h"
#include "LevelSelectScreen.h"
#include "MainMenuScreen.h"
#include "MenuInputs.h"
#include "MenuLayout.h"
#include "MenuShell.h"
#include "SettingsRows.h"
#include "engine/UISystem.h"
#include "storage/settings.h"

namespace {

constexpr float CROSS_SCALE = 2;
constexpr Color VALUE_COLOR{91, 191, 222, 255};
constexpr Color DIMMED_VALUE_COLOR{66, 117, 133, 255};

// Rows start 196 px above the centre, 56 px apart: row 0 at H/2 - 196 and RETURN_ROW (7) at H/2 +
// 196.
float row_y(int row) {
    return H / 2 - 196 + 56.0f * row;
}

UIText row_label(const char* text, int row) {
    return menu_text(text, 33, {ROW_LABEL_X, row_y(row)}, UIObject::MIDDLE_LEFT);
}

float top_of(const UIText& text) {
    return box_of(text).y;
}

// The cross sits at W/2 + 157, 3 px above the label's box top, scaled by 2; drawSwitch shows it
// only while the setting is on.
SettingsScreen::SwitchRow switch_row(const char* section, const char* key, const char* label, int row,
                                     Texture cross) {
    UIText text = row_label(label, row);
    const float top = top_of(text);
    return SettingsScreen::SwitchRow{
        section, key, std::move(text),
        UISprite(cross, {W / 2 + 157, top - 3}, CROSS_SCALE, CROSS_SCALE, UIObject::TOP_LEFT, false, 1.0f)};
}

ChoiceRow settings_choice(const char* label, int row, const RowPictures& pictures, const std::string& value) {
    // The value and the right arrow stand 40 and 85 px right of W/2 + 170
    // and W/2 + 260: the widest value, "FULLWINDOWED", then clears both
    // arrows at every window size.
    return choice_row(label, row_y(row), pictures, W / 2 + 60, value, W / 2 + 210, W / 2 + 345);
}

std::string window_size_text() {
    return std::to_string(*WINDOW_WIDTH) + "x" + std::to_string(*WINDOW_HEIGHT);
}

std::string display_mode_text(int mode) {
    return to_string(static_cast<DISPLAY_MODE_ENUM>(mode));
}

// std::get throws std::bad_variant_access unless the store holds a float here; apply_volume writes
// a float.
float stored_volume() {
    return std::get<float>(ini["Audio"]["Volume"]);
}

std::string volume_text() {
    return std::to_string(volume_percent(stored_volume()));
}

bool setting_on(const char* section, const char* key) {
    return std::get<bool>(ini[section][key]);
}

}  // namespace

// pictures comes first in the member order, so its textures are loaded before the rows below take
// them.
SettingsScreen::SettingsScreen()
    : pictures{LoadTexture("Assets/Sprites/UI_Cross.png"), LoadTexture("Assets/Sprites/UI_Arrow_left.png"),
               LoadTexture("Assets/Sprites/UI_Arrow_right.png")},
      switches{switch_row("Game", "AdvancedAI", "ADVANCED AI", ADVANCED_AI_ROW, pictures.cross),
               switch_row("Graphics", "OldFashioned", "OLD STYLE?", OLD_STYLE_ROW, pictures.cross)},
      displayMode(settings_choice("DISPLAY MODE", DISPLAY_MODE_ROW, pictures,
                                  display_mode_text(std::get<int>(ini["Graphics"]["DisplayMode"])))),
      resolution(settings_choice("RESOLUTION", RESOLUTION_ROW, pictures, window_size_text())),
      fpsLimit(settings_choice("FPS LIMIT", FPS_LIMIT_ROW, pictures,
                               std::to_string(std::get<int>(ini["Graphics"]["FPSLimit"])))),
      volumeLabel(row_label("VOLUME", VOLUME_ROW)),
      volumeValue(menu_text(volume_text(), 27, {715, top_of(volumeLabel) + 15}, UIObject::CENTER)),
      keyBindings(row_label("CHANGE KEYBINDINGS", KEY_BINDINGS_ROW)),
      back(menu_text("RETURN", 33, {W / 2, row_y(RETURN_ROW)}, UIObject::CENTER)) {}

void SettingsScreen::Frame(MenuShell& shell) {
    shell.DrawLegend(LEGEND_SELECT_CHANGE_MOVE_RETURN);
    // Back is tested before any row, and Draw still runs in the frame that leaves.
    if (back_input()) {
        leave(shell);
    } else {
        actOnRow(shell);
    }
    Draw();
}

void SettingsScreen::actOnRow(MenuShell& shell) {
    const int step = next_input() ? +1 : previous_input() ? -1 : 0;
    switch (shell.menu_option) {
    case ADVANCED_AI_ROW:
    case OLD_STYLE_ROW:
        if (confirm_input()) {
            // Indexing switches by row works because the two switch rows are 0 and 1, and the
            // array holds DISPLAY_MODE_ROW, that is 2, entries.
            const SwitchRow& row = switches[shell.menu_option];
            toggle_setting(row.section, row.key);
        }
        break;
    case DISPLAY_MODE_ROW:
        if (step != 0) changeDisplayMode(shell, step);
        break;
    case RESOLUTION_ROW:
        // The size changes only in windowed mode, which Draw shows by greying the row.
        if (step != 0 && DISPLAY_MODE_OPTION == WINDOWED) changeResolution(shell, step);
        break;
    case FPS_LIMIT_ROW:
        if (step != 0) changeFpsLimit(step);
        break;
    // Runs in every frame the row is selected, with input or without.
    case VOLUME_ROW: changeVolume(); break;
    case KEY_BINDINGS_ROW:
        if (confirm_input()) shell.ChangeScreen(KEYBINDINGS_MENU, 0);
        break;
    default:
        if (confirm_input()) leave(shell);
        break;
    }
}

void SettingsScreen::changeDisplayMode(MenuShell& shell, int step) {
    const int mode = cycled_display_mode(step);
    apply_display_mode(mode);
    displayMode.value.SetText(display_mode_text(mode), true);
    UISystem::Reescale();
    // The cursor's place follows the window's new size.
    shell.place_menu_cursor(DISPLAY_MODE_ROW);
}

void SettingsScreen::changeResolution(MenuShell& shell, int step) {
    apply_resolution_option(cycled_resolution_option(step));
    UISystem::Reescale();
    // Reads the size that apply_resolution_option just wrote, so it must follow that call.
    resolution.value.SetText(window_size_text(), true);
    shell.place_menu_cursor(RESOLUTION_ROW);
}

void SettingsScreen::changeFpsLimit(int step) {
    apply_fps_limit_option(cycled_fps_limit_option(step));
    fpsLimit.value.SetText(std::to_string(FPS_LIMIT_OPTIONS[FPS_LIMIT_OPTION]), true);
}

// Held right and left change the volume in every frame, by one step each.
void SettingsScreen::changeVolume() {
    float volume = stored_volume();
    // Confirm also raises the volume; held right for 20 frames takes it from 0 to 1.
    if (right_held() || confirm_input()) {
        volume = stepped_volume(volume, +1);
    } else if (left_held()) {
        volume = stepped_volume(volume, -1);
    }
    apply_volume(volume);
    volumeValue.SetText(volume_text(), true);
}

void SettingsScreen::leave(MenuShell& shell) {
    // Any return state but LEVEL_SELECT_MENU leads to the main menu, each time onto its settings
    // row.
    if (shell.settings_return_state == LEVEL_SELECT_MENU) {
        shell.ChangeScreen(LEVEL_SELECT_MENU, LevelSelectScreen::SETTINGS_ROW);
    } else {
        shell.ChangeScreen(MAIN_MENU, MainMenuScreen::SETTINGS);
    }
    // Saved after the screen change, whichever way the screen is left.
    save_config();
}

void SettingsScreen::Draw() {
    for (SwitchRow& row : switches) {
        drawSwitch(row);
    }
    displayMode.Draw(WHITE, VALUE_COLOR);
    const bool windowed = DISPLAY_MODE_OPTION == WINDOWED;
    resolution.Draw(windowed ? WHITE : GRAY, windowed ? VALUE_COLOR : DIMMED_VALUE_COLOR);
    fpsLimit.Draw(WHITE, VALUE_COLOR);
    drawVolume();
    keyBindings.Draw(YELLOW);
    back.Draw(BLUE);
}

// The check box stands a fixed way right of the arrows below it; its sides
// follow the window's width.
void SettingsScreen::drawSwitch(SwitchRow& row) {
    const float unitX = screen_width() / W;
    const float unitY = screen_height() / H;
    // The boxes line up with the resolution row's left arrow, whose place follows the rescale.
    const float left = resolution.leftArrow.dest.x;
    const float top = top_of(row.label);
    row.label.Draw(WHITE);
    // The black square, 2 units in and 15 wide, leaves a white border of 2 units at the left and 3
    // at the right; both sides use unitX so the box stays square.
    DrawRectangleV({left + 100 * unitX, top + 2 * unitY}, {20 * unitX, 20 * unitX}, WHITE);
    DrawRectangleV({left + 102 * unitX, top + 4 * unitY}, {15 * unitX, 15 * unitX}, BLACK);
    if (setting_on(row.section, row.key)) {
        row.cross.Draw(WHITE);
    }
}

void SettingsScreen::drawVolume() {
    const float unitX = screen_width() / W;
    const float unitY = screen_height() / H;
    const Vector2 bar{resolution.leftArrow.dest.x, top_of(volumeLabel) + 15 * unitY};
    volumeLabel.Draw(WHITE);
    DrawRectangleV(bar, {150 * unitX, 5 * unitY}, GRAY);
    // The fill is the volume's share of the bar: 0.4 fills 60 of the 150 units.
    DrawRectangleV(bar, {stored_volume() * 150 * unitX, 5 * unitY}, VALUE_COLOR);
    volumeValue.Draw(VALUE_COLOR);
}

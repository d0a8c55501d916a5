/*
 * Lets a player's bindings be viewed and changed row by row, one Frame per frame. The player row
 * picks whose Controller is shown, and the device row cycles its type and saves it at once.
 * Confirming an action row starts a capture that capture_binding answers on later frames: a
 * conflict shows the red message and keeps waiting, and an accepted input ends the capture. While
 * capturing, the cursor is hidden and the back input cancels the capture instead of leaving for
 * the settings screen. After every change the action icons are reloaded from the shown binding.
 */
#include "KeyBindingsScreen.h"

#include <string>
#include <utility>

#include "BindingCapture.h"
#include "ChangeInputs.h"
#include "MenuInputs.h"
#include "MenuLayout.h"
#include "MenuShell.h"
#include "SettingsScreen.h"
#include "engine/raylibx.h"
#include "storage/SettingsStore.h"

namespace {

constexpr int PLAYERS = 4;
constexpr int DEVICES = 5;
constexpr float KEY_ICON_SCALE = 1.3f;
constexpr float BUTTON_ICON_SCALE = 2.0f;

float icon_scale(const Controller& binding) {
    return binding.type == Controller::KEYBOARD ? KEY_ICON_SCALE : BUTTON_ICON_SCALE;
}

ChoiceRow bindings_choice(const char* label, float labelY, const RowPictures& pictures, const std::string& value) {
    // 8, 35 and 60 px right of W/2 + 7, W/2 + 130 and W/2 + 240: "CONTROLLER"
    // then clears its left arrow, and "CONTROLLER 1" both, at every size.
    return choice_row(label, labelY, pictures, W / 2 + 15, value, W / 2 + 165, W / 2 + 300);
}

KeyBindingsScreen::ActionRow action_row(int index) {
    const Controller::Control control = KeyBindingsScreen::ACTIONS[index];
    // Rows stack 60 reference pixels apart from H/2 - 65, so the fifth action (index 4) sits at
    // H/2 + 175; its icon is centred on the label's middle height.
    UIText label = menu_text(to_string(control), 27, {250, H / 2 - 65 + 60.0f * index}, UIObject::MIDDLE_LEFT);
    const Rectangle box = box_of(label);
    // The icons start from the first player's binding, which the screen shows first; refreshIcons
    // replaces them on later changes.
    const float scale = icon_scale(Controller_0);
    return KeyBindingsScreen::ActionRow{control, std::move(label),
                                        UISprite(Controller_0.getActionTexture(control),
                                                 {W / 2 + 130, box.y + box.height / 2}, scale, scale,
                                                 UIObject::CENTER, false, 1.0f)};
}

std::string device_name(int type) {
    return to_string(static_cast<Controller::Type>(type));
}

}  // namespace

KeyBindingsScreen::KeyBindingsScreen(const RowPictures& pictures)
    : shown_type(Controller_0.type),
      player(bindings_choice("PLAYER", H / 2 - 185, pictures, "1")),
      device(bindings_choice("CONTROLLER", H / 2 - 125, pictures, device_name(shown_type))),
      actions{action_row(0), action_row(1), action_row(2), action_row(3), action_row(4)},
      // 15 px above H/2 + 250: the legend, which grows from the window's
      // bottom with the texts, reaches that line on the wider windows.
      conflict(menu_text("Binding conflict with (PLAYER: -1, CONTROL: NO_CONTROL)", 20, {W / 2, H / 2 + 235},
                         UIObject::BOTTOM_CENTER)) {}

Controller& KeyBindingsScreen::Binding() const {
    return *controllers[binding_player];
}

void KeyBindingsScreen::Frame(MenuShell& shell) {
    shell.DrawLegend(LEGEND_SELECT_CHANGE_MOVE_RETURN);
    const int row = shell.menu_option;
    // Row 3, for example, is the second action, ACTIONS[1], MOVE_RIGHT; the player and device rows
    // give NO_CONTROL.
    binding_control = row >= FIRST_ACTION_ROW ? ACTIONS[row - FIRST_ACTION_ROW] : Controller::NO_CONTROL;
    // Next wins when both are pressed in one frame.
    const int step = next_input() ? +1 : previous_input() ? -1 : 0;
    if (row == PLAYER_ROW && step != 0) {
        changePlayer(step);
    } else if (row == DEVICE_ROW && step != 0) {
        changeDevice(step);
    } else if (row >= FIRST_ACTION_ROW && capturing) {
        capture(shell);
    } else if (row >= FIRST_ACTION_ROW && confirm_input()) {
        // The capture reads inputs from the next frame on, so the confirm
        // input that started it is never taken as the binding.
        capturing = true;
        shell.menu_cursor_hidden = true;
    }
    Draw();
    if (back_input()) {
        if (capturing) {
            endCapture(shell);
        } else {
            shell.ChangeScreen(SETTINGS_MENU, SettingsScreen::KEY_BINDINGS_ROW);
        }
    }
}

void KeyBindingsScreen::changePlayer(int step) {
    // Wraps both ways: player 0 stepped back becomes 3 and shows as 4.
    binding_player = mod(binding_player + step, PLAYERS);
    player.value.SetText(std::to_string(binding_player + 1), true);
    shown_type = Binding().type;
    device.value.SetText(device_name(shown_type), true);
    refreshIcons();
}

// The device goes into the settings store at once, so it is kept whether or
// not a binding is captured for it.
void KeyBindingsScreen::changeDevice(int step) {
    // Wraps over the five device types: the last one stepped forward becomes type 0.
    shown_type = mod(shown_type + step, DEVICES);
    device.value.SetText(device_name(shown_type), true);
    Binding().type = static_cast<Controller::Type>(shown_type);
    save_controls(binding_player);
    refreshIcons();
}

void KeyBindingsScreen::capture(MenuShell& shell) {
    const CaptureOutcome outcome = capture_binding(binding_player, binding_control);
    // A conflict keeps the capture running so another input can be tried; outcomes other than
    // these two change nothing here.
    if (outcome.kind == CaptureOutcome::CONFLICT) {
        conflict.SetText(conflict_text(outcome.otherPlayer, outcome.otherControl), true);
        conflict_shown = true;
    } else if (outcome.kind == CaptureOutcome::ACCEPTED) {
        endCapture(shell);
    }
    refreshIcons();
}

void KeyBindingsScreen::endCapture(MenuShell& shell) {
    capturing = false;
    shell.menu_cursor_hidden = false;
    // Ending a capture also clears the conflict message, so it never outlasts the capture.
    conflict_shown = false;
}

void KeyBindingsScreen::refreshIcons() {
    Controller& binding = Binding();
    const float scale = icon_scale(binding);
    for (ActionRow& row : actions) {
        row.icon.SetTexture(binding.getActionTexture(row.control), {scale, scale}, true);
    }
}

void KeyBindingsScreen::Draw() {
    if (conflict_shown) {
        conflict.Draw(RED);
    }
    player.Draw(WHITE, WHITE);
    device.Draw(WHITE, WHITE);
    for (ActionRow& row : actions) {
        // The action being captured shows its label in red with no icon.
        if (capturing && row.control == binding_control) {
            row.label.Draw(RED);
        } else {
            row.label.Draw(GREEN);
            row.icon.Draw(WHITE);
        }
    }
}

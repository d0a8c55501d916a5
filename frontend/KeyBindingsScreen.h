// The key-bindings screen: for each of the four players, the device and the
// key, button, stick or trigger of five actions, captured from the next
// input; an input another binding holds is refused with a message.
#ifndef KALVORA_FRONTEND_KEYBINDINGSSCREEN_H
#define KALVORA_FRONTEND_KEYBINDINGSSCREEN_H

#include <array>

#include "ChoiceRow.h"
#include "MenuScreen.h"
#include "engine/UISprite.h"
#include "engine/UIText.h"
#include "input/Controllers.h"

class KeyBindingsScreen : public MenuScreen {
public:
    // Shows the first player's binding; the arrows are the settings screen's.
    explicit KeyBindingsScreen(const RowPictures& pictures);
    void Frame(MenuShell& shell) override;

    // The offered actions in row order; MOVE UP is not offered.
    static constexpr std::array<Controller::Control, 5> ACTIONS = {
        Controller::MOVE_LEFT, Controller::MOVE_RIGHT, Controller::CROUCH, Controller::JUMP, Controller::ATTACK};
    // The rows, top to bottom: the player, the device, then one per action;
    // ROWS counts them. Leaving is only by the back input.
    enum Row : int { PLAYER_ROW, DEVICE_ROW, FIRST_ACTION_ROW, ROWS = FIRST_ACTION_ROW + int{ACTIONS.size()} };

    // The player whose binding is shown and edited, 0 to 3.
    int binding_player = 0;
    // The device shown, a Controller::Type.
    int shown_type;
    // The action of the row under the cursor, or NO_CONTROL.
    Controller::Control binding_control = Controller::NO_CONTROL;
    // Waiting for the input to bind to the action under the cursor.
    bool capturing = false;
    bool conflict_shown = false;

    // An action's label and the picture of what it is bound to.
    struct ActionRow {
        Controller::Control control;
        UIText label;
        UISprite icon;
    };

    ChoiceRow player;
    ChoiceRow device;
    std::array<ActionRow, ACTIONS.size()> actions;
    UIText conflict;

private:
    Controller& Binding() const;
    void changePlayer(int step);
    void changeDevice(int step);
    void capture(MenuShell& shell);
    void endCapture(MenuShell& shell);
    void refreshIcons();
    void Draw();
};

#endif  // KALVORA_FRONTEND_KEYBINDINGSSCREEN_H

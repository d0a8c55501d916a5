// The key-bindings screen: for each of the four players, the device and the
// key, button, stick or trigger of five actions, captured from the next
// input; an input another binding holds is refused with a message.
#ifndef KALVORA_FRONTEND_KEYBINDINGSSCREEN_H
#define KALVORA_FRONTEND_KEYBINDINGSSCREEN_H

#include <array>

#include "Controllers.h"
#include "MenuScreen.h"
#include "SettingsScreen.h"
#include "UISprite.h"
#include "UIText.h"

class KeyBindingsScreen : public MenuScreen {
public:
    // Shows the first player's binding; the arrows are the settings screen's.
    explicit KeyBindingsScreen(const RowPictures& pictures);
    void Frame(MenuShell& shell) override;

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
    std::array<ActionRow, 5> actions;
    UIText conflict;

private:
    Controller& Binding() const;
    void ChangePlayer(int step);
    void ChangeDevice(int step);
    void Capture(MenuShell& shell);
    void EndCapture(MenuShell& shell);
    void RefreshIcons();
    void Draw();
};

#endif  // KALVORA_FRONTEND_KEYBINDINGSSCREEN_H

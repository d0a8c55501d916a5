// The settings screen: the two game switches, the display mode, the window
// size, the frame-rate cap and the volume, each applied as soon as it
// changes, and the way to the key bindings. Leaving it writes the settings
// file.
#ifndef KALVORA_FRONTEND_SETTINGSSCREEN_H
#define KALVORA_FRONTEND_SETTINGSSCREEN_H

#include <array>

#include "ChoiceRow.h"
#include "MenuScreen.h"
#include "engine/UISprite.h"
#include "engine/UIText.h"

class SettingsScreen : public MenuScreen {
public:
    // The rows, top to bottom; ROWS counts them. The switches come first, in
    // the order of `switches`.
    enum Row : int {
        ADVANCED_AI_ROW,
        OLD_STYLE_ROW,
        DISPLAY_MODE_ROW,
        RESOLUTION_ROW,
        FPS_LIMIT_ROW,
        VOLUME_ROW,
        KEY_BINDINGS_ROW,
        RETURN_ROW,
        ROWS
    };

    SettingsScreen();
    void Frame(MenuShell& shell) override;

    RowPictures pictures;

    // An on-off setting with its check box.
    struct SwitchRow {
        const char* section;
        const char* key;
        UIText label;
        UISprite cross;
    };
    std::array<SwitchRow, DISPLAY_MODE_ROW> switches;
    ChoiceRow displayMode;
    ChoiceRow resolution;
    ChoiceRow fpsLimit;
    UIText volumeLabel;
    UIText volumeValue;
    UIText keyBindings;
    UIText back;

private:
    void actOnRow(MenuShell& shell);
    void changeDisplayMode(MenuShell& shell, int step);
    void changeResolution(MenuShell& shell, int step);
    void changeFpsLimit(int step);
    void changeVolume();
    void leave(MenuShell& shell);

    void Draw();
    void drawSwitch(SwitchRow& row);
    void drawVolume();
};

#endif  // KALVORA_FRONTEND_SETTINGSSCREEN_H

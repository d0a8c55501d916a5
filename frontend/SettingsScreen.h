// The settings screen: the two game switches, the display mode, the window
// size, the frame-rate cap and the volume, each applied as soon as it
// changes, and the way to the key bindings. Leaving it writes the settings
// file.
#ifndef KALVORA_FRONTEND_SETTINGSSCREEN_H
#define KALVORA_FRONTEND_SETTINGSSCREEN_H

#include <array>

#include "MenuScreen.h"
#include "UISprite.h"
#include "UIText.h"
#include "raylib.h"

// The pictures the settings and key-bindings rows share, loaded once.
struct RowPictures {
    Texture cross;
    Texture leftArrow;
    Texture rightArrow;
};

// A value between two arrows, changed with the next and previous inputs.
struct ChoiceRow {
    UIText label;
    UISprite leftArrow;
    UIText value;
    UISprite rightArrow;

    void Draw(Color labelColor, Color valueColor);
};

// A label with its arrows and value, laid out as the settings and
// key-bindings screens lay them: the arrows and the value at the label's top.
ChoiceRow choice_row(const char* label, float labelY, const RowPictures& pictures, float leftArrowX,
                     const std::string& value, float valueX, float rightArrowX);

class SettingsScreen : public MenuScreen {
public:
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
    std::array<SwitchRow, 2> switches;
    ChoiceRow displayMode;
    ChoiceRow resolution;
    ChoiceRow fpsLimit;
    UIText volumeLabel;
    UIText volumeValue;
    UIText keyBindings;
    UIText back;

private:
    void ActOnRow(MenuShell& shell);
    void ChangeDisplayMode(MenuShell& shell, int step);
    void ChangeResolution(MenuShell& shell, int step);
    void ChangeFpsLimit(int step);
    void ChangeVolume();
    void Leave(MenuShell& shell);

    void Draw();
    void DrawSwitch(SwitchRow& row);
    void DrawVolume();
};

#endif  // KALVORA_FRONTEND_SETTINGSSCREEN_H

// The player join screen: one or two players join with their join key or
// button, then go on to the level select.
#ifndef KALVORA_FRONTEND_PLAYERJOINSCREEN_H
#define KALVORA_FRONTEND_PLAYERJOINSCREEN_H

#include "Blinker.h"
#include "Legend.h"
#include "MenuScreen.h"
#include "engine/UISprite.h"
#include "engine/UIText.h"

class PlayerJoinScreen : public MenuScreen {
public:
    // The rows, top to bottom; ROWS counts them.
    enum Row : int { CONTINUE, RETURN, ROWS };

    PlayerJoinScreen();
    void Frame(MenuShell& shell) override;

    // Players joined, 0 to 2; kept while the level select is visited.
    int playerCount = 0;

    // One player's place: "P1" or "P2", the blinking join prompt, and the
    // character once joined.
    struct Slot {
        UIText label;
        UIText press;
        UISprite keyIcon;
        UISprite buttonIcon;
        UISprite character;
        Blinker blinker{false};

        void DrawPrompt(GLYPH_SET glyphs);
    };

    // Both players' prompts show the same key and button pictures.
    Texture joinKey;
    Texture joinButton;
    Slot first;
    Slot second;
    UIText continueText;
    UIText returnText;

private:
    void Draw(GLYPH_SET glyphs);
    void handleInputs(MenuShell& shell);
    void resetBlinkers();
};

#endif  // KALVORA_FRONTEND_PLAYERJOINSCREEN_H

// The pause menu: "CONTINUE" and "EXIT" with the hammer cursor before the
// row it points at. Built once when the level starts; the row and the
// cursor keep their place from one pause to the next.
#ifndef KALVORA_LEVEL_PAUSEMENU_H
#define KALVORA_LEVEL_PAUSEMENU_H

#include "engine/VantelUI.h"

// The one gamepad a level's own keys answer (pause, its menu, the music).
constexpr int LEVEL_GAMEPAD = 0;

class PauseMenu {
public:
    enum class Choice { NONE, CONTINUE, EXIT };

    UIText continueText;
    UIText exitText;
    UISprite pauseCursor;
    // 0 "CONTINUE", 1 "EXIT".
    int pauseRow = 0;
    static constexpr int pauseRows = 2;

    PauseMenu();
    PauseMenu(const PauseMenu&) = delete;
    PauseMenu& operator=(const PauseMenu&) = delete;
    // Releases the cursor's image.
    ~PauseMenu();

    // One paused frame: draws the menu, moves the cursor with this frame's
    // down and up, and answers the row confirmed, if any.
    Choice Frame();

private:
    void moveCursor(int step);
};

#endif  // KALVORA_LEVEL_PAUSEMENU_H

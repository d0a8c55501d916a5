/*
 * Draws the two-row pause menu in each paused frame and turns down, up and confirm presses into a
 * choice. The constructor puts the two texts 30 pixels above and below the window's middle and the
 * cursor to the left of "CONTINUE". moveCursor changes the row and then moves the cursor level
 * with that row.
 */
#include "PauseMenu.h"

#include "QTX.h"

namespace {

float screen_width() { return static_cast<float>(GetScreenWidth()); }
float screen_height() { return static_cast<float>(GetScreenHeight()); }

// A press counts if it comes from either the keyboard key or the level's gamepad button.
bool pressed(int key, int button) { return IsKeyPressed(key) || IsGamepadButtonPressed(LEVEL_GAMEPAD, button); }

}  // namespace

PauseMenu::PauseMenu()
    : continueText(QTX, "CONTINUE", 40, 1, {screen_width() / 2, screen_height() / 2 - 30}, UIObject::CENTER, false, 1),
      exitText(QTX, "EXIT", 40, 1, {screen_width() / 2, screen_height() / 2 + 30}, UIObject::CENTER, false, 1),
      pauseCursor("Assets/Sprites/UI_Old_Hammer.png", {continueText.position.x - 50, continueText.position.y}, 4, 4,
                  UIObject::TOP_RIGHT, false, 1) {}

// Only the cursor's image is released here; the two texts draw with the shared font.
PauseMenu::~PauseMenu() { pauseCursor.Unload(); }

PauseMenu::Choice PauseMenu::Frame() {
    continueText.Draw(WHITE);
    exitText.Draw(WHITE);
    pauseCursor.Draw(WHITE);
    if (pressed(KEY_DOWN, GAMEPAD_BUTTON_LEFT_FACE_DOWN)) moveCursor(+1);
    if (pressed(KEY_UP, GAMEPAD_BUTTON_LEFT_FACE_UP)) moveCursor(-1);
    // A confirm press answers the row the cursor is on after this frame's up and down moves.
    if (!pressed(KEY_ENTER, GAMEPAD_BUTTON_RIGHT_FACE_DOWN)) return Choice::NONE;
    return pauseRow == 0 ? Choice::CONTINUE : Choice::EXIT;
}

void PauseMenu::moveCursor(int step) {
    pauseRow = mod(pauseRow + step, pauseRows);
    // The rows stand 60 reference pixels apart, scaled to the window height.
    const float rowOffset = static_cast<float>(GetScreenHeight() * pauseRow * 60) / UISystem::WINDOW_HEIGHT_REF;
    pauseCursor.Translate({continueText.position.x - 70, continueText.position.y + rowOffset});
}

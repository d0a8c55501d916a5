/*
 * Draws two player slots and the CONTINUE and RETURN rows, and counts joined players from 0 to 2.
 * A join input adds a player, and a back input removes one or leaves when none are joined. A slot
 * shows its blinking prompt until its player joins, then the character.
 */
#include "PlayerJoinScreen.h"

#include "MenuInputs.h"
#include "MenuLayout.h"
#include "MenuShell.h"
#include "MenuState.h"
#include "raylib.h"
#include "input/InputIcons.h"

namespace {

constexpr int MAX_PLAYERS = 2;
constexpr float KEY_ICON_SCALE = 1.5f;
constexpr float BUTTON_ICON_SCALE = 2.7f;
constexpr float CHARACTER_SCALE = 4.5f;

UIText row_text(const char* text, int row) {
    // These rows start 80 pixels below the main menu's: CONTINUE at y 405, RETURN at 465.
    return menu_text(text, 33, {W / 2, H / 2 + 105 + 60.0f * row}, UIObject::BOTTOM_CENTER);
}

// Either of the first two pads joins a player; the other menu inputs answer
// only gamepad 0.
bool join_input() {
    return IsKeyPressed(KEY_SPACE) || IsGamepadButtonPressed(0, GAMEPAD_BUTTON_MIDDLE_RIGHT) ||
           IsGamepadButtonPressed(1, GAMEPAD_BUTTON_MIDDLE_RIGHT);
}

// Where one player's elements stand: the label and prompt centres, the
// corners of the key icon, the button icon and the character.
struct SlotPlace {
    float labelX;
    float pressX;
    float keyX;
    float buttonX;
    const char* label;
    const char* character;
    float characterX;
};

const SlotPlace FIRST_PLACE{W / 2 - 90, W / 2 - 90, W / 2 - 130, W / 2 - 125, "P1", "Assets/Sprites/kito.png",
                            W / 2 - 130};
const SlotPlace SECOND_PLACE{W / 2 + 90, W / 2 + 92, W / 2 + 57, W / 2 + 60, "P2", "Assets/Sprites/reva.png",
                             W / 2 + 50};

// The sprites take the screen's two textures, which member order loads before first and second are
// built.
PlayerJoinScreen::Slot make_slot(const SlotPlace& place, Texture joinKey, Texture joinButton) {
    return PlayerJoinScreen::Slot{
        menu_text(place.label, 33, {place.labelX, H / 2 - 130}, UIObject::BOTTOM_CENTER),
        menu_text("PRESS", 27, {place.pressX, H / 2 - 75}, UIObject::CENTER),
        UISprite(joinKey, {place.keyX, H / 2 - 50}, KEY_ICON_SCALE, KEY_ICON_SCALE, UIObject::TOP_LEFT, false, 1.0f),
        UISprite(joinButton, {place.buttonX, H / 2 - 50}, BUTTON_ICON_SCALE, BUTTON_ICON_SCALE, UIObject::TOP_LEFT,
                 false, 1.0f),
        UISprite(place.character, {place.characterX, H / 2 - 90}, CHARACTER_SCALE, CHARACTER_SCALE,
                 UIObject::TOP_LEFT, false, 1.0f),
    };
}

}  // namespace

void PlayerJoinScreen::Slot::DrawPrompt(GLYPH_SET glyphs) {
    // The blinker advances only while the prompt is drawn, so a joined slot's blink stops.
    blinker.Update(GetFrameTime());
    if (blinker.shown) {
        press.Draw(WHITE);
        (glyphs == KEYBOARD_GLYPHS ? keyIcon : buttonIcon).Draw(WHITE);
    }
}

PlayerJoinScreen::PlayerJoinScreen()
    : joinKey(input_icon("Assets/Sprites/Keys/space.png")),
      joinButton(input_icon("Assets/Sprites/Buttons/MR(PS4).png")),
      first(make_slot(FIRST_PLACE, joinKey, joinButton)),
      second(make_slot(SECOND_PLACE, joinKey, joinButton)),
      continueText(row_text("CONTINUE", CONTINUE)),
      returnText(row_text("RETURN", RETURN)) {}

void PlayerJoinScreen::Frame(MenuShell& shell) {
    shell.DrawLegend(LEGEND_SELECT_MOVE_RETURN);
    Draw(shell.glyphs);
    handleInputs(shell);
}

void PlayerJoinScreen::Draw(GLYPH_SET glyphs) {
    // CONTINUE and P1 turn white once anyone has joined, matching CONTINUE's need for a player.
    const Color joinedColor = playerCount > 0 ? WHITE : GRAY;
    continueText.Draw(joinedColor);
    first.label.Draw(joinedColor);
    if (playerCount == 0) {
        first.DrawPrompt(glyphs);
    } else {
        first.character.Draw(WHITE);
    }
    if (playerCount < MAX_PLAYERS) {
        second.label.Draw(GRAY);
        second.DrawPrompt(glyphs);
    } else {
        second.label.Draw(WHITE);
        second.character.Draw(WHITE);
    }
    returnText.Draw(BLUE);
}

void PlayerJoinScreen::resetBlinkers() {
    first.blinker.Reset(false);
    second.blinker.Reset(false);
}

void PlayerJoinScreen::handleInputs(MenuShell& shell) {
    if (join_input()) {
        // Both blinkers are reset on every join, even a third press that counts nothing.
        resetBlinkers();
        if (playerCount < MAX_PLAYERS) {
            ++playerCount;
        }
    } else if (confirm_input() && shell.menu_option == CONTINUE) {
        if (playerCount > 0) {
            shell.menu_cursor_hidden = true;
            shell.ChangeScreen(LEVEL_SELECT_MENU, 0);
        }
    } else if (confirm_input() && shell.menu_option == RETURN) {
        // RETURN clears both prompts and the whole count at once, unlike back.
        first.blinker.shown = false;
        second.blinker.shown = false;
        playerCount = 0;
        shell.ChangeScreen(GAME_MODE_MENU, 0);
    } else if (back_input()) {
        resetBlinkers();
        // With two players, back drops to one, then none, and only a third press leaves.
        if (playerCount == 0) {
            shell.menu_cursor_hidden = false;
            shell.ChangeScreen(GAME_MODE_MENU, 0);
        } else {
            --playerCount;
        }
    }
}

#include "FrontEnd.h"

#include "MenuInputs.h"
#include "MenuLayout.h"
#include "engine/raylibx.h"
#include "engine/UISystem.h"
#include "input/Controllers.h"
#include "storage/DisplayMode.h"

FrontEnd::FrontEnd(TitleMusic& music, int titleBackground)
    : backdrop(titleBackground), screens(signs), shell(cursor, legend, music) {}

void FrontEnd::LayOut() {
    update_window();
    rescale();
}

void FrontEnd::rescale() {
    UISystem::Reescale();
    legend.Follow();
    screens.rankings.Follow();
    laidOutWidth = GetScreenWidth();
    laidOutHeight = GetScreenHeight();
}

// Whatever changed the window's size (a settings change, a full-window mode
// on a monitor of any size), the menus are laid out for the size it really
// has before anything is drawn, the cursor included.
void FrontEnd::followWindowSize() {
    if (GetScreenWidth() == laidOutWidth && GetScreenHeight() == laidOutHeight) return;
    rescale();
    if (shell.menu_state != INTRO) shell.place_menu_cursor(shell.menu_option);
}

// A key and a button in one frame leave the gamepad's glyphs.
void FrontEnd::updateGlyphs() {
    if (GamepadDetected(0)) {
        shell.glyphs = GAMEPAD_GLYPHS;
    } else if (KeyboardDetected()) {
        shell.glyphs = KEYBOARD_GLYPHS;
    }
}

// Down before up, both in one frame if both are pressed; the delete box's
// answers lie side by side.
void FrontEnd::moveCursor() {
    cursor.sprite.Draw(WHITE);
    const bool sideways = shell.menu_state == DELETE_RANKINGS_MENU;
    if (sideways ? right_input() : down_input()) {
        shell.menu_option = mod(shell.menu_option + 1, shell.menu_options);
        shell.place_menu_cursor(shell.menu_option);
    }
    if (sideways ? left_input() : up_input()) {
        shell.menu_option = mod(shell.menu_option - 1, shell.menu_options);
        shell.place_menu_cursor(shell.menu_option);
    }
}

bool FrontEnd::Frame() {
    followWindowSize();
    BeginDrawing();
    ClearBackground(BLACK);
    updateGlyphs();
    backdrop.Draw();
    if (shell.menu_state == INTRO) {
        screens[INTRO].Frame(shell);
        EndDrawing();
        return true;
    }
    shell.music.Feed();
    if (shell.menu_state != MAIN_MENU) {
        DrawRectangleV(Vector2{0, 0}, Vector2{screen_width(), screen_height()}, translucent_black(0.65f));
    }
    screens[shell.menu_state].Frame(shell);
    // Leaving ends the loop in the middle of the frame.
    if (shell.leaving) return false;
    if (!shell.menu_cursor_hidden) moveCursor();
    EndDrawing();
    return true;
}

// The inputs every menu screen answers, each true only in the frame the key
// or button went down. Only gamepad 0 drives the menus.
#ifndef KALVORA_FRONTEND_MENUINPUTS_H
#define KALVORA_FRONTEND_MENUINPUTS_H

// The one gamepad the menus answer.
constexpr int MENU_GAMEPAD = 0;

bool confirm_input();
bool back_input();
bool left_input();
bool right_input();
bool up_input();
bool down_input();

#endif  // KALVORA_FRONTEND_MENUINPUTS_H

// The head-up display of a level: the timer of a speed run or a sudden
// death, and the players' life icons. Built once when the level starts, in
// pixels of the window at that moment.
#ifndef KALVORA_LEVEL_HUD_H
#define KALVORA_LEVEL_HUD_H

#include <vector>

#include "engine/Vantel.h"
#include "engine/VantelUI.h"

class Hud {
public:
    UISprite timerIcon;
    UIText timerText;

    Hud();
    Hud(const Hud&) = delete;
    Hud& operator=(const Hud&) = delete;
    // Releases the timer's image.
    ~Hud();

    // The timer icon and the time in whole seconds, the time in `color`.
    void DrawTimer(float seconds, Color color);
};

// A player's first `lives` icons of its three, which start at icons[first].
void draw_lives(std::vector<Canvas>& icons, int first, int lives);

#endif  // KALVORA_LEVEL_HUD_H

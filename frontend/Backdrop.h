// The scene behind every menu screen: one of two title backgrounds, a
// mountain drifting left and two rows of pines scrolling at their own speeds;
// the old-fashioned look shows a single still picture instead.
#ifndef KALVORA_FRONTEND_BACKDROP_H
#define KALVORA_FRONTEND_BACKDROP_H

#include <array>

#include "engine/UISprite.h"

class Backdrop {
public:
    // titleBackground, 0 or 1, picks the background.
    explicit Backdrop(int titleBackground);

    // Draws the backdrop and moves it on by the frame's time.
    void Draw();

    int title_background;
    std::array<UISprite, 2> titleBackgrounds;
    UISprite retroBackground;
    UISprite mountain;
    UISprite frontPines;
    UISprite middlePines;

private:
    void scroll(float seconds);
};

#endif  // KALVORA_FRONTEND_BACKDROP_H

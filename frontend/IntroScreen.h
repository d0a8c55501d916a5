// The intro: two logos fading in and out one after the other, then the title
// screen with its blinking prompt. Any key or gamepad-0 button skips the
// current step; on the title screen it opens the main menu.
#ifndef KALVORA_FRONTEND_INTROSCREEN_H
#define KALVORA_FRONTEND_INTROSCREEN_H

#include "Blinker.h"
#include "MenuScreen.h"
#include "TitleSigns.h"
#include "engine/UISprite.h"

class IntroScreen : public MenuScreen {
public:
    explicit IntroScreen(TitleSigns& signs);
    void Frame(MenuShell& shell) override;

    // 0 first logo, 1 second logo, 2 title screen.
    int intro_step = 0;

    struct Logo {
        UISprite image;
        float alpha = 0.0f;
        bool fadingOut = false;
        // Draws the logo and fades it; true once it has faded out.
        bool Fade();
    };
    Logo firstLogo;
    Logo secondLogo;
    UISprite notice;
    UISprite prompt;
    Blinker promptBlink{true};

private:
    void titleScreen();

    TitleSigns& signs;
};

#endif  // KALVORA_FRONTEND_INTROSCREEN_H

/*
 * Steps the intro through two logo fades and then the title screen, one call of Frame per frame.
 * Each logo's Fade raises its alpha to 1 and then lowers it to 0, reporting done at zero, and
 * intro_step then moves on. A key or gamepad-0 input advances the step at once, skipping a logo.
 * On the title screen that input switches the shell to the main menu and starts the music.
 */
#include "IntroScreen.h"

#include "MenuLayout.h"
#include "MenuShell.h"
#include "input/Controllers.h"

namespace {

constexpr float FADE_IN_RATE = 0.3f;
constexpr float FADE_OUT_RATE = 0.9f;
constexpr int TITLE_SCREEN_STEP = 2;

UISprite centred_logo(const char* file, float scale) {
    return UISprite(file, Vector2{W / 2, H / 2}, scale, scale, UIObject::CENTER, false, 1.0f);
}

}  // namespace

IntroScreen::IntroScreen(TitleSigns& signs)
    : firstLogo{centred_logo("Assets/Sprites/Zorvik_logo.png", 0.3f)},
      secondLogo{centred_logo("Assets/Sprites/Team_logo.png", 2.8f)},
      notice("Assets/Sprites/Titlescreen/07_Copyright.png", Vector2{W / 2, H - 20}, 2.2f, 2.2f,
             UIObject::BOTTOM_CENTER, false, 1.0f),
      prompt("Assets/Sprites/press_key.png", Vector2{W / 2, H - 140}, 0.5f, 0.5f, UIObject::BOTTOM_CENTER, false,
             1.0f),
      signs(signs) {}

// The turn from fading in to fading out takes a frame of its own.
bool IntroScreen::Logo::Fade() {
    image.Draw(::Fade(WHITE, alpha));
    const float seconds = GetFrameTime();
    // At 0.3 per second a logo takes about 3.3 s to appear, and at 0.9 about 1.1 s to vanish.
    if (!fadingOut) {
        if (alpha < 1.0f) {
            alpha += FADE_IN_RATE * seconds;
        } else {
            fadingOut = true;
        }
        return false;
    }
    if (alpha > 0.0f) {
        alpha -= FADE_OUT_RATE * seconds;
        return false;
    }
    return true;
}

void IntroScreen::titleScreen() {
    signs.Draw();
    notice.Draw(WHITE);
    promptBlink.Update(GetFrameTime());
    if (promptBlink.shown) prompt.Draw(WHITE);
}

void IntroScreen::Frame(MenuShell& shell) {
    if (intro_step == 0) {
        if (firstLogo.Fade()) intro_step = 1;
    } else if (intro_step == 1) {
        if (secondLogo.Fade()) intro_step = TITLE_SCREEN_STEP;
    } else {
        titleScreen();
    }

    if (KeyboardDetected() || GamepadDetected(0)) {
        // The main menu opens with the rows and cursor of start-up.
        if (intro_step == TITLE_SCREEN_STEP) {
            shell.menu_state = MAIN_MENU;
            shell.music.Play();
        }
        ++intro_step;
    }
}

// One screen of the front end: each frame, after the shell's backdrop (and
// the darkening overlay on every screen but the main menu), the current
// screen draws its content and legend and answers its inputs.
#ifndef KALVORA_FRONTEND_MENUSCREEN_H
#define KALVORA_FRONTEND_MENUSCREEN_H

class MenuShell;

class MenuScreen {
public:
    virtual ~MenuScreen() = default;
    virtual void Frame(MenuShell& shell) = 0;
};

#endif  // KALVORA_FRONTEND_MENUSCREEN_H

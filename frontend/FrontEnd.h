// The front end as it runs: every menu element, built once at start-up, and
// the menu frame that draws the backdrop, lets the current screen act and
// moves the cursor.
#ifndef KALVORA_FRONTEND_FRONTEND_H
#define KALVORA_FRONTEND_FRONTEND_H

#include "Backdrop.h"
#include "Legend.h"
#include "MenuCursor.h"
#include "MenuScreens.h"
#include "MenuShell.h"
#include "TitleMusic.h"
#include "TitleSigns.h"

class FrontEnd {
public:
    // Built in this order: the positions of later elements read the laid-out
    // boxes of earlier ones.
    FrontEnd(TitleMusic& music, int titleBackground);
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    // Applies the stored display mode and lays every element out for it.
    void LayOut();
    // One frame of the menus; false once the player has left them.
    bool Frame();

    TitleSigns signs;
    Backdrop backdrop;
    MenuScreens screens;
    MenuCursor cursor;
    Legend legend;
    MenuShell shell;

private:
    // Lays every element out for the window's size and notes that size.
    void rescale();
    void followWindowSize();
    void updateGlyphs();
    void moveCursor();

    // The window size the elements were last laid out for.
    int laidOutWidth = 0;
    int laidOutHeight = 0;
};

#endif  // KALVORA_FRONTEND_FRONTEND_H

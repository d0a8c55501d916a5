// The game's sign at the top of the title screen and the main menu, in the
// modern or the old-fashioned look.
#ifndef KALVORA_FRONTEND_TITLESIGNS_H
#define KALVORA_FRONTEND_TITLESIGNS_H

#include "engine/UISprite.h"

class TitleSigns {
public:
    TitleSigns();
    void Draw();

    UISprite sign;
    UISprite retroSign;
};

#endif  // KALVORA_FRONTEND_TITLESIGNS_H

// The game's pixel font, shared by the menus and a level's HUD. The front
// end loads it at start-up and unloads it when the program ends; a level
// only draws with it.
#ifndef KALVORA_LEVEL_QTX_H
#define KALVORA_LEVEL_QTX_H

#include "raylib.h"

extern Font QTX;

#endif  // KALVORA_LEVEL_QTX_H

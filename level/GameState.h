// The state of a level's frame loop.
#ifndef KALVORA_LEVEL_GAMESTATE_H
#define KALVORA_LEVEL_GAMESTATE_H

enum GAME_STATE_ENUM { PLAYING = 0, PAUSED = 1, ENDING = 2 };

#endif  // KALVORA_LEVEL_GAMESTATE_H

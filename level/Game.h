// One level from its set-up to its end: the one call the front end makes.
#ifndef KALVORA_LEVEL_GAME_H
#define KALVORA_LEVEL_GAME_H

// playerCount: 1 or 2 from the menus (the layouts place up to four);
// level: 0 and 1 are the two mountains, 2 the arena; any other value is
// refused with a logged error; modifier: -1 none, 0 a speed run, a positive
// number of seconds for sudden death.
void Game(int playerCount, int level, int modifier);

#endif  // KALVORA_LEVEL_GAME_H

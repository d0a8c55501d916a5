#include "Game.h"

#include "Level.h"

void Game(int playerCount, int level, int modifier) {
    // Only three levels have a background, a layout and a record entry.
    if (level < 0 || level > 2) {
        TraceLog(LOG_ERROR, "GAME: Level %d does not exist", level);
        return;
    }
    Level game(playerCount, level, modifier);
    game.LayOut();
}

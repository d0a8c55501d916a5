#include "Game.h"

#include <cstdlib>

#include "Level.h"
#include "PlayLoop.h"

namespace {

// Plays the laid-out level to its end. The loop's head-up display, pause
// menu and results leave the UI list with it. True when the window was
// closed during the level.
bool play(Level& level) {
    PlayLoop loop(level);
    loop.Run();
    return loop.windowClosed;
}

}  // namespace

void Game(int playerCount, int level, int modifier) {
    // Only three levels have a background, a layout and a record entry.
    if (level < 0 || level > 2) {
        TraceLog(LOG_ERROR, "GAME: Level %d does not exist", level);
        return;
    }
    Level game(playerCount, level, modifier);
    game.LayOut();
    const bool windowClosed = play(game);
    game.TearDown();
    // A window closed during the level ends the program here; the menus
    // never see the level return.
    if (windowClosed) std::exit(0);
}

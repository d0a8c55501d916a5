// The points of one player at the end of a level and the records they go
// into: best points, best speed-run time and the cleared marks.
#ifndef KALVORA_LEVEL_SCORE_H
#define KALVORA_LEVEL_SCORE_H

#include <optional>

class Player;

// The counters of one player that the score and the records read.
struct PlayerTally {
    int fruitCount = 0;
    int blockCount = 0;
    int flissHitCount = 0;
    int icicleCount = 0;
    bool goalReached = false;
};

PlayerTally tally_of(const Player& player);

// How a level ended, as far as the points and the records care.
struct LevelOutcome {
    int level = 0;
    // -1 none, 0 speed run, above 0 the sudden death's seconds.
    int modifier = -1;
    float timeLeft = 0;
    float stopwatch = 0;
    PlayerTally p1;
    // Absent in a one-player game.
    std::optional<PlayerTally> p2;
};

// The points of each fruit and of each broken block on a level.
int fruit_points(int level);
int block_points(int level);

// Player 1 (index 0) wins by its own catch; player 2 (index 1) wins when
// either of the two caught the goal bird.
bool player_won(const LevelOutcome& outcome, int player);

// The player's points: fruit, broken blocks and bird contacts, and for a
// winner the win bonus, doubled or tripled by AdvancedAI and weighed by the
// time left of a sudden death.
int player_score(const LevelOutcome& outcome, int player, bool advancedAI);

// Puts a finished level's time, points and cleared marks into the record
// lists of its level, then writes the records file.
void update_records(const LevelOutcome& outcome, int scoreP1, int scoreP2);

#endif  // KALVORA_LEVEL_SCORE_H

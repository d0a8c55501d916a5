#include "Score.h"

#include "actors/Player.h"
#include "storage/Records.h"

namespace {

int win_bonus(int level) { return level == 0 ? 3000 : 7000; }

int advanced_factor(int level) { return level == 0 ? 2 : 3; }

const PlayerTally& tally(const LevelOutcome& outcome, int player) { return player == 0 ? outcome.p1 : *outcome.p2; }

// Only a speed run's winners set a time: one player alone, or both of two.
void update_time(const LevelOutcome& outcome) {
    const bool p2Present = outcome.p2.has_value();
    const bool cleared = outcome.p1.goalReached && (!p2Present || outcome.p2->goalReached);
    if (outcome.modifier != 0 || !cleared) return;
    int& best = (p2Present ? P2_TOTAL_SEC : P1_TOTAL_SEC)[outcome.level];
    if (best == 0 || static_cast<float>(best) > outcome.stopwatch) {
        best = static_cast<int>(outcome.stopwatch);
    }
}

void update_points(int& best, int score) {
    if (best == 0 || score > best) best = score;
}

}  // namespace

// Fruit is worth more on the second mountain.
int fruit_points(int level) { return level == 0 ? 300 : 500; }

int block_points(int level) { return 10 * (level + 1); }

PlayerTally tally_of(const Player& player) {
    return PlayerTally{player.fruitCount, player.blockCount, player.flissHitCount, player.icicleCount,
                       player.goalReached};
}

bool player_won(const LevelOutcome& outcome, int player) {
    const bool p2Caught = outcome.p2.has_value() && outcome.p2->goalReached;
    return outcome.p1.goalReached || (player == 1 && p2Caught);
}

int player_score(const LevelOutcome& outcome, int player, bool advancedAI) {
    const PlayerTally& counts = tally(outcome, player);
    const int level = outcome.level;
    int score =
        counts.fruitCount * fruit_points(level) + counts.blockCount * block_points(level) - 10 * counts.flissHitCount;
    if (!player_won(outcome, player)) return score;
    score += win_bonus(level);
    if (advancedAI) score *= advanced_factor(level);
    if (outcome.modifier > 0) {
        // In float on purpose: on the first mountain a sudden-death win keeps
        // the share of the time left, on the second it adds that share.
        const float weight = outcome.timeLeft / static_cast<float>(outcome.modifier) + static_cast<float>(level);
        score = static_cast<int>(weight * static_cast<float>(score));
    }
    return score;
}

void update_records(const LevelOutcome& outcome, int scoreP1, int scoreP2) {
    const int level = outcome.level;
    update_time(outcome);
    update_points(P1_TOTAL_PTS[level], scoreP1);
    if (outcome.p2) update_points(P2_TOTAL_PTS[level], scoreP2);
    if (outcome.p1.goalReached) P1_HAS_PASSED[level] = 1;
    // Player 2's cleared mark is written as 2.
    if (outcome.p2 && outcome.p2->goalReached) P2_HAS_PASSED[level] = 2;
    save_sav();
}

// The results screen: one column per player with its verdict, its counters
// with their factors and its total. Built once when the level starts, in
// pixels of the window at that moment.
#ifndef KALVORA_LEVEL_RESULTSSCREEN_H
#define KALVORA_LEVEL_RESULTSSCREEN_H

#include <array>
#include <string>

#include "Score.h"
#include "engine/VantelUI.h"

// A counter as the results show it: at least two digits.
std::string count_text(int count);
// A score as the results show it: six characters, zeros in front (also in
// front of a minus sign).
std::string score_text(int score);

// One player's column (player 0 on the left, 1 on the right).
class ResultsColumn {
public:
    // One counter's row: its icon, its points factor and the count.
    struct Line {
        UISprite icon;
        UIText factor;
        UIText count;
        Line(const char* file, Vector2 position, float scale, float factorX, const std::string& factorText,
             int fontSize);
    };

    UISprite frame;
    UIText title;
    UISprite loserImage;
    UISprite winnerImage;
    UIText you;
    UIText verdict;
    // Icicles, bird contacts, fruit, blocks.
    std::array<Line, 4> lines;
    UIText totalLabel;
    UISprite scoreFrame;
    UIText scoreText;

    ResultsColumn(int player, int level);
    ResultsColumn(const ResultsColumn&) = delete;
    ResultsColumn& operator=(const ResultsColumn&) = delete;
    // Releases the column's images.
    ~ResultsColumn();

    // Draws the column for the player's outcome and answers its score.
    int Draw(const LevelOutcome& outcome, int player, bool advancedAI);

private:
    // Where the column's parts stand on the screen.
    struct Place;
    ResultsColumn(int player, int level, const Place& at);
    void drawVerdict(bool won);
    // The four counters, each beside its icon and factor.
    void drawLines(const PlayerTally& counts);
};

class ResultsScreen {
public:
    ResultsColumn p1Column;
    ResultsColumn p2Column;

    explicit ResultsScreen(int level);

    // One results frame: both columns (player 2's only when present), with
    // the scores recomputed into scoreP1 and scoreP2. True when a key or a
    // button of gamepad 0 dismisses the screen.
    bool Frame(const LevelOutcome& outcome, int& scoreP1, int& scoreP2);
};

#endif  // KALVORA_LEVEL_RESULTSSCREEN_H

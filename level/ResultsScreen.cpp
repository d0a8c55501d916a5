#include "ResultsScreen.h"

#include <algorithm>
#include <cmath>

#include "QTX.h"
#include "input/Controllers.h"
#include "storage/settings.h"

namespace {

constexpr int FONT_SIZE = 40;
constexpr int VERDICT_FONT_SIZE = 37;

const char* pick(int player, const char* p1, const char* p2) { return player == 0 ? p1 : p2; }

std::string factor_text(int points) { return std::to_string(points) + "x"; }

}  // namespace

// The screen in float pixels, and where a column stands in it.
struct ResultsColumn::Place {
    float sw;
    float sh;
    float frameX;  // SW/4 or SW - SW/4
    float centre;  // SW/4 or 3SW/4
    float eighth;  // SW/8 or 5SW/8
    float third;   // SW/3 or 5SW/6
    float label;   // 5SW/24 or 17SW/24
    // The column is laid out for a window 600 pixels tall, and its heights
    // follow the window's (0.8 at 640 x 480, 1.8 at 1920 x 1080) as the
    // panel does: the title stays in the panel's header band and the column
    // fills the panel at every height.
    float unit;
    // Its widths, fonts and pictures follow the height too, but only as far
    // as a 4:3 window's width lets them: in a narrower one (a 1280 x 1024
    // monitor filled) the widest count would run over the panel's side.
    float size;

    static Place of(int player) {
        const float sw = static_cast<float>(GetScreenWidth());
        const float sh = static_cast<float>(GetScreenHeight());
        const float unit = sh / 600;
        const float size = std::min(unit, sw / 800);
        if (player == 0) return {sw, sh, sw / 4, sw / 4, sw / 8, sw / 3, 5 * sw / 24, unit, size};
        return {sw, sh, sw - sw / 4, 3 * sw / 4, 5 * sw / 8, 5 * sw / 6, 17 * sw / 24, unit, size};
    }

    // A height `offset` from the window's middle, and a width or a scale.
    float y(float offset) const { return sh / 2 + offset * unit; }
    float d(float distance) const { return distance * size; }
    int font(int fontSize) const { return static_cast<int>(std::lround(fontSize * size)); }
};

std::string count_text(int count) { return fill_string(std::to_string(count), 2); }

std::string score_text(int score) { return fill_string(std::to_string(score), 6); }

ResultsColumn::Line::Line(const char* file, Vector2 position, float scale, float factorX, const std::string& factorText,
                          int fontSize)
    : icon(file, position, scale, scale, UIObject::CENTER, false, 1),
      factor(QTX, factorText, fontSize, 1, {factorX, icon.dest.y + icon.dest.height / 2}, UIObject::MIDDLE_RIGHT,
             false, 1),
      // The count stands one pixel beyond the factor's right edge.
      count(QTX, "00", fontSize, 1, {factor.position.x + factor.measured.x + 1, factor.position.y}, UIObject::TOP_LEFT,
            false, 1) {}

ResultsColumn::ResultsColumn(int player, int level) : ResultsColumn(player, level, Place::of(player)) {}

ResultsColumn::ResultsColumn(int player, int level, const Place& at)
    : frame(pick(player, "Assets/Sprites/Record-frame1.png", "Assets/Sprites/Record-frame2.png"),
            {at.frameX, at.sh / 2}, Vector2{at.sw / 2 - 50, at.sh - 40}, UIObject::CENTER, false, 1),
      title(QTX, pick(player, "Player 1", "Player 2"), at.font(FONT_SIZE), 1, {at.centre, at.y(-200)},
            UIObject::BOTTOM_CENTER, false, 1),
      loserImage(pick(player, "Assets/Sprites/Kito/08_Cry_Single.png", "Assets/Sprites/Reva/08_Cry_Single.png"),
                 {at.eighth + at.d(20), at.y(-123)}, at.d(3.5f), at.d(3.5f), UIObject::BOTTOM_CENTER, false, 1),
      winnerImage(
          pick(player, "Assets/Sprites/Kito/09_Celebrate_Single.png", "Assets/Sprites/Reva/09_Celebrate_Single.png"),
          {at.eighth + at.d(30), at.y(-123)}, at.d(3.3f), at.d(3.3f), UIObject::BOTTOM_CENTER, false, 1),
      // 25 px above the verdict, "YOU" would reach into its capitals, which
      // are taller than that at this size: it stands 8 px higher, one font
      // pixel clear of them.
      you(QTX, "YOU", at.font(VERDICT_FONT_SIZE), 1, {at.third - at.d(30), at.y(-158)}, UIObject::BOTTOM_CENTER, false, 1),
      verdict(QTX, "LOOSE!", at.font(VERDICT_FONT_SIZE), 1, {at.third - at.d(20), at.y(-125)}, UIObject::BOTTOM_CENTER, false, 1),
      lines{Line("Assets/Sprites/Ranking-icicle.png", {at.eighth, at.y(-80)}, at.d(3.7f), at.centre + at.d(70), "00x",
                 at.font(FONT_SIZE)),
            Line("Assets/Sprites/Ranking-fliss.png", {at.eighth, at.y(-20)}, at.d(3), at.centre + at.d(70), "-10x",
                 at.font(FONT_SIZE)),
            Line("Assets/Sprites/Fruit_Lettuce.png", {at.eighth, at.y(40)}, at.d(3.4f), at.centre + at.d(70),
                 factor_text(fruit_points(level)), at.font(FONT_SIZE)),
            Line("Assets/Sprites/Ranking-block.png", {at.eighth, at.y(100)}, at.d(4.2f), at.centre + at.d(70),
                 factor_text(block_points(level)), at.font(FONT_SIZE))},
      totalLabel(QTX, "TOTAL", at.font(FONT_SIZE), 0, {at.label, at.y(135)}, UIObject::TOP_CENTER, false, 1),
      scoreFrame(pick(player, "Assets/Sprites/Record-frames1.png", "Assets/Sprites/Record-frames2.png"),
                 {at.centre, at.y(170)}, at.d(4), at.d(3.5f), UIObject::TOP_CENTER, false, 1),
      scoreText(QTX, "000000", at.font(FONT_SIZE), 1, {at.centre, at.y(170) + scoreFrame.dest.height / 2},
                UIObject::CENTER, false, 1) {}

ResultsColumn::~ResultsColumn() {
    for (UISprite* image : {&frame, &loserImage, &winnerImage, &scoreFrame}) image->Unload();
    for (Line& line : lines) line.icon.Unload();
}

int ResultsColumn::Draw(const LevelOutcome& outcome, int player, bool advancedAI) {
    frame.Draw(WHITE);
    title.Draw(WHITE);
    const int score = player_score(outcome, player, advancedAI);
    drawVerdict(player_won(outcome, player));
    drawLines(player == 0 ? outcome.p1 : *outcome.p2);
    totalLabel.Draw(WHITE);
    scoreFrame.Draw(WHITE);
    scoreText.SetText(score_text(score), false);
    scoreText.Draw(WHITE);
    return score;
}

// Once a winner, the verdict keeps its "WON!".
void ResultsColumn::drawVerdict(bool won) {
    if (won) {
        winnerImage.Draw(WHITE);
        verdict.SetText("WON!", false);
    } else {
        loserImage.Draw(WHITE);
    }
    you.Draw(WHITE);
    verdict.Draw(WHITE);
}

void ResultsColumn::drawLines(const PlayerTally& counts) {
    const int values[] = {counts.icicleCount, counts.flissHitCount, counts.fruitCount, counts.blockCount};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i].icon.Draw(WHITE);
        lines[i].factor.Draw(WHITE);
        lines[i].count.SetText(count_text(values[i]), false);
        lines[i].count.Draw(WHITE);
    }
}

ResultsScreen::ResultsScreen(int level) : p1Column(0, level), p2Column(1, level) {}

bool ResultsScreen::Frame(const LevelOutcome& outcome, int& scoreP1, int& scoreP2) {
    // Read in every frame: the setting decides a winner's factor.
    const bool advancedAI = advanced_ai();
    scoreP1 = p1Column.Draw(outcome, 0, advancedAI);
    if (outcome.p2) scoreP2 = p2Column.Draw(outcome, 1, advancedAI);
    return KeyboardDetected() || GamepadDetected(0);
}

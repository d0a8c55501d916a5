// One page of the rankings: a level's records for both players (best points,
// best speed-run time and the cleared mark), shown by the rankings screen and
// under its delete box.
#ifndef KALVORA_FRONTEND_RANKINGPAGE_H
#define KALVORA_FRONTEND_RANKINGPAGE_H

#include <vector>

#include "MenuLevels.h"
#include "raylib.h"
#include "engine/UISprite.h"
#include "engine/UIText.h"

class RankingPage {
public:
    RankingPage();
    RankingPage(const RankingPage&) = delete;
    RankingPage& operator=(const RankingPage&) = delete;

    // The page's content and the rankings screen's two rows.
    void Draw();
    // Shows the records of `ranking_page` in the value texts. Called on a
    // page change, after the records are deleted and after every level.
    void refresh_ranking_labels();
    // Goes `step` pages on, round the four pages.
    void Turn(int step);
    // Places the records that stand beside another element again, after a
    // rescale: texts grow with the larger window ratio while their anchors
    // follow the width, so on windows narrower than the reference's shape
    // they would run into each other.
    void Follow();

    // The level whose records are shown, 0 to 3.
    int ranking_page = 0;
    static constexpr int RANKING_PAGES = MENU_LEVELS;

    // One player's part of the page.
    struct PlayerRecords {
        PlayerRecords(const UIText& label, const char* character, Texture stamp, Texture retroStamp, int points,
                      int seconds);
        void Draw(bool cleared);
        void Show(int points, int seconds);
        void Follow();

        UIText label;
        UISprite character;
        UIText pointsTitle;
        UIText points;
        UIText pointsUnit;
        UIText timeTitle;
        UIText time;
        UISprite stamp;
        UISprite retroStamp;
        UIText cleared;
    };

    std::vector<UIText> titles;
    UIText unavailable;
    UIText deleteRankings;
    UIText back;
    Texture stampTexture;
    Texture retroStampTexture;
    PlayerRecords player1;
    PlayerRecords player2;
};

#endif  // KALVORA_FRONTEND_RANKINGPAGE_H

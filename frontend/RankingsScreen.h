// The rankings: page by page, each level's records for both players.
#ifndef KALVORA_FRONTEND_RANKINGSSCREEN_H
#define KALVORA_FRONTEND_RANKINGSSCREEN_H

#include "MenuScreen.h"
#include "RankingPage.h"

class RankingsScreen : public MenuScreen {
public:
    // The rows under the page, top to bottom; ROWS counts them. The page
    // draws them, also under the delete box.
    enum Row : int { DELETE_RANKINGS, RETURN, ROWS };

    explicit RankingsScreen(RankingPage& page);
    void Frame(MenuShell& shell) override;

private:
    RankingPage& page;
};

#endif  // KALVORA_FRONTEND_RANKINGSSCREEN_H

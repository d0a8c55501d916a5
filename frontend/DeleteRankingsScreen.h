// The box over the rankings that asks before every record is deleted; the
// records are backed up first.
#ifndef KALVORA_FRONTEND_DELETERANKINGSSCREEN_H
#define KALVORA_FRONTEND_DELETERANKINGSSCREEN_H

#include "MenuScreen.h"
#include "RankingPage.h"
#include "engine/UIText.h"

class DeleteRankingsScreen : public MenuScreen {
public:
    // The two answers, left to right; ROWS counts them.
    enum Row : int { YES, NO, ROWS };

    explicit DeleteRankingsScreen(RankingPage& page);
    void Frame(MenuShell& shell) override;

    UIText question;
    UIText yes;
    UIText no;

private:
    void drawBox();

    RankingPage& page;
};

// Backs the records up, unless there is nothing to keep, then zeroes and
// saves them. A delete of records already deleted leaves the last real
// backup as it was.
void deleteRankings();

#endif  // KALVORA_FRONTEND_DELETERANKINGSSCREEN_H

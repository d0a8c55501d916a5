/*
 * Lays out and draws one rankings page: a title per level and, for each of the two players, a
 * block of texts and sprites placed from that player's label. The value texts are filled from the
 * record arrays at index ranking_page. The constructor shows level 0's records, and Turn moves
 * ranking_page round the pages and rewrites the values through refresh_ranking_labels. Follow
 * re-places the side-by-side pieces after a rescale. Draw picks the title by ranking_page, then
 * shows either the unavailable message or both blocks, then the screen's two rows.
 */
#include "RankingPage.h"

#include <string>

#include "MenuLayout.h"
#include "RankingsScreen.h"
#include "engine/raylibx.h"
#include "engine/UISystem.h"
#include "storage/Records.h"
#include "storage/settings.h"

namespace {

// Draw indexes this vector with ranking_page, so LEVEL_TITLES needs at least RANKING_PAGES
// entries; each title is centred 30 px from the top.
std::vector<UIText> page_titles() {
    std::vector<UIText> titles;
    titles.reserve(RankingPage::RANKING_PAGES);
    for (const char* title : LEVEL_TITLES) {
        titles.push_back(menu_text(title, 33, Vector2{W / 2, 30}, UIObject::CENTER));
    }
    return titles;
}

std::string points_text(int points) { return fill_string(std::to_string(points), 6); }
std::string time_text(int seconds) { return seconds_to_time(seconds, false); }

// Rows start 145 px below the centre and stand 60 px apart, anchored at their bottom middle:
// DELETE_RANKINGS (0) at H/2 + 145, RETURN (1) at H/2 + 205.
UIText row_text(const char* text, int row) {
    return menu_text(text, 33, Vector2{W / 2, H / 2 + 145 + 60.0f * row}, UIObject::BOTTOM_CENTER);
}

// The vertical middle of the text's box: a box at y 100 with height 40 gives 120.
float middle_of(const UIText& text) {
    const Rectangle box = box_of(text);
    return box.y + box.height / 2;
}

float right_of(const UIText& text) {
    const Rectangle box = box_of(text);
    return box.x + box.width;
}

// Built at the left edge, beside the time title's top; Follow puts it after
// the title.
UISprite cleared_stamp(Texture texture, const UIText& timeTitle) {
    return UISprite(texture, Vector2{0, timeTitle.position.y - 5}, 1.5f, 1.5f, UIObject::MIDDLE_LEFT, false, 1.0f);
}

float centre_of(const UISprite& sprite) { return sprite.dest.x + sprite.dest.width / 2; }

// Moves an element sideways so that a point of it, `from`, comes to `to`.
void move_across(UIObject& element, float from, float to) { element.Move(Vector2{to - from, 0}); }

}  // namespace

// Every place below the player's label hangs on the middle of that label;
// the places beside another element's box are Follow's.
RankingPage::PlayerRecords::PlayerRecords(const UIText& playerLabel, const char* characterFile, Texture stampTexture,
                                          Texture retroStampTexture, int pointsValue, int seconds)
    : label(playerLabel),
      character(characterFile, Vector2{W / 4 + 10, middle_of(label) + 20}, 4, 4, UIObject::TOP_CENTER, false, 1.0f),
      pointsTitle(menu_text("TOTAL POINTS", 26, Vector2{W / 2 - 50, middle_of(label)}, UIObject::TOP_CENTER)),
      points(menu_text(points_text(pointsValue), 35, Vector2{W / 2 - 10, middle_of(label) + 25}, UIObject::TOP_CENTER,
                       4)),
      pointsUnit(menu_text("PTS", 34, Vector2{0, middle_of(label) + 25}, UIObject::TOP_LEFT)),
      timeTitle(menu_text("MIN SPEEDRUN TIME", 26, Vector2{0, middle_of(label) + 60}, UIObject::TOP_LEFT)),
      time(menu_text(time_text(seconds), 35, Vector2{W / 2 - 10, middle_of(label) + 85}, UIObject::TOP_CENTER)),
      stamp(cleared_stamp(stampTexture, timeTitle)),
      retroStamp(cleared_stamp(retroStampTexture, timeTitle)),
      cleared(menu_text("CLEARED!", 26, Vector2{0, stamp.dest.y + stamp.dest.height / 2}, UIObject::TOP_CENTER)) {
    // The side-placed pieces start at x 0 and Follow moves them. It needs every member built,
    // which the header's member order gives: stamp reads timeTitle and cleared reads stamp.
    Follow();
}

// "PTS" 5 px after the points, the time title 4 px in from the points
// title, the stamps 30 px after the time title and "CLEARED!" over the
// stamp's middle, in reference pixels across the window.
void RankingPage::PlayerRecords::Follow() {
    // Screen pixels per reference pixel: on a window twice the reference width, unit is 2 and the
    // 5 px gap becomes 10.
    const float unit = screen_width() / UISystem::WINDOW_WIDTH_REF;
    // The shift is measured from the element's current x, so calling Follow again aims at the same
    // targets instead of adding gaps.
    move_across(pointsUnit, pointsUnit.position.x, right_of(points) + 5 * unit);
    move_across(timeTitle, timeTitle.position.x, pointsTitle.position.x + 4 * unit);
    // Both stamps are placed although only one is drawn, so switching the look needs no new
    // layout.
    for (UISprite* image : {&stamp, &retroStamp}) move_across(*image, image->dest.x, right_of(timeTitle) + 30 * unit);
    // Runs after the stamp loop so that it centres on the stamp's new place; the point moved is
    // the text's middle, its x plus half its measured width.
    move_across(cleared, cleared.position.x + cleared.measured.x / 2, centre_of(stamp));
}

void RankingPage::PlayerRecords::Show(int pointsValue, int seconds) {
    points.SetText(points_text(pointsValue), true);
    time.SetText(time_text(seconds), true);
}

void RankingPage::PlayerRecords::Draw(bool clearedMark) {
    label.Draw(WHITE);
    character.Draw(WHITE);
    pointsTitle.Draw(WHITE);
    points.Draw(VALUE_ORANGE);
    pointsUnit.Draw(VALUE_ORANGE);
    timeTitle.Draw(WHITE);
    time.Draw(VALUE_ORANGE);
    // The look is read on every draw, so changing it swaps the stamp at once.
    if (clearedMark) {
        (old_fashioned() ? retroStamp : stamp).Draw(WHITE);
        cleared.Draw(WHITE);
    }
}

// Starts on level 0's records, matching ranking_page's initial 0. The stamp textures come before
// player1 and player2 in the member order, so they are loaded before the players receive copies of
// them.
RankingPage::RankingPage()
    : titles(page_titles()),
      unavailable(menu_text("NO TIME FOR THIS ONE :(", 33, Vector2{W / 2, H / 2}, UIObject::CENTER)),
      deleteRankings(row_text("DELETE RANKINGS", RankingsScreen::DELETE_RANKINGS)),
      back(row_text("RETURN", RankingsScreen::RETURN)),
      stampTexture(LoadTexture("Assets/Sprites/Cleared-stamp.png")),
      retroStampTexture(LoadTexture("Assets/Sprites/Old-Cleared-stamp.png")),
      player1(menu_text("P1", 33, Vector2{W / 4, H / 8 + 20}, UIObject::BOTTOM_CENTER),
              "Assets/Sprites/Kito/09_Celebrate_Single.png", stampTexture, retroStampTexture, P1_TOTAL_PTS[0],
              P1_TOTAL_SEC[0]),
      player2(menu_text("P2", 33, Vector2{W / 4, 0.375f * H}, UIObject::TOP_CENTER),
              "Assets/Sprites/Reva/09_Celebrate_Single.png", stampTexture, retroStampTexture, P2_TOTAL_PTS[0],
              P2_TOTAL_SEC[0]) {}

void RankingPage::Follow() {
    player1.Follow();
    player2.Follow();
}

void RankingPage::refresh_ranking_labels() {
    // The record arrays are read at every index up to RANKING_PAGES - 1, including pages that Draw
    // shows as unavailable.
    player1.Show(P1_TOTAL_PTS[ranking_page], P1_TOTAL_SEC[ranking_page]);
    player2.Show(P2_TOTAL_PTS[ranking_page], P2_TOTAL_SEC[ranking_page]);
}

void RankingPage::Turn(int step) {
    // With four pages, page 3 and step +1 give (3 + 1) mod 4 = 0; the value texts are refreshed at
    // once so the next Draw shows the new level.
    ranking_page = mod(ranking_page + step, RANKING_PAGES);
    refresh_ranking_labels();
}

void RankingPage::Draw() {
    titles[ranking_page].Draw(WHITE);
    if (ranking_page >= PLAYABLE_LEVELS) {
        unavailable.Draw(WHITE);
    } else {
        player1.Draw(P1_HAS_PASSED[ranking_page] != 0);
        player2.Draw(P2_HAS_PASSED[ranking_page] != 0);
    }
    deleteRankings.Draw(RED);
    back.Draw(BLUE);
}

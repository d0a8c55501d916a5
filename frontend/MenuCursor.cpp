#include "MenuCursor.h"

#include <algorithm>
#include <utility>

#include "ChoiceRow.h"
#include "MenuLayout.h"
#include "engine/UISystem.h"
#include "storage/DisplayMode.h"

namespace {

// Each screen's first row, as its screen builds it, and where the hammer
// stands from that row's laid-out box.
struct FirstRow {
    const char* text;
    int fontSize;
    Vector2 position;
    UIObject::PIVOT pivot;
    Vector2 offset;
};

// The main menu's first row, beside which the hammer is first laid out; its
// own top-left corner there is row 0 of cursor_key 0.
const FirstRow NEW_GAME{"NEW GAME", 33, {W / 2, H / 2 + 25}, UIObject::BOTTOM_CENTER, {-70, 0}};

// By cursor_key from 1 on.
const FirstRow FIRST_ROWS[] = {
    {"PLAYER", 33, {ROW_LABEL_X, H / 2 - 185}, UIObject::MIDDLE_LEFT, {-70, 0}},
    {"CONTINUE", 33, {W / 2, H / 2 + 105}, UIObject::BOTTOM_CENTER, {-70, 0}},
    {"START!", 27, {W / 2 + 100, H / 2 + 50}, UIObject::MIDDLE_LEFT, {-50, 0}},
    {"ADVANCED AI", 33, {ROW_LABEL_X, H / 2 - 196}, UIObject::MIDDLE_LEFT, {-70, 2}},
    {"DELETE RANKINGS", 33, {W / 2, H / 2 + 145}, UIObject::BOTTOM_CENTER, {-70, 2}},
    {"NORMAL GAME", 33, {W / 2, H / 2 + 45}, UIObject::BOTTOM_CENTER, {-70, 2}},
    {"YES", 40, {W / 2 - 60, H / 2 + 10}, UIObject::TOP_CENTER, {-60, 2}},
};

// Texts grow with the larger of the two window ratios while their anchors
// follow each axis, so on the wider windows the rows sit a little higher
// than their anchors alone say: the hammer is lifted by as much, in pixels,
// by resolution option.
const int MAIN_MENU_LIFT[] = {0, 0, 0, 0, 10, 10, 10, 20};
const int OTHER_LIFT[] = {0, 0, 0, 0, 5, 5, 5, 15};

int lift(int cursorKey, int resolution) {
    return cursorKey == 0 ? MAIN_MENU_LIFT[resolution] : OTHER_LIFT[resolution];
}

Rectangle first_row_box(const FirstRow& row) {
    return box_of(menu_text(row.text, row.fontSize, row.position, row.pivot));
}

UISprite hammer_beside_new_game() {
    const Rectangle newGame = first_row_box(NEW_GAME);
    const Vector2 beside{newGame.x + NEW_GAME.offset.x, newGame.y + newGame.height / 2};
    return UISprite("Assets/Sprites/UI_Old_Hammer.png", beside, 4, 4, UIObject::MIDDLE_RIGHT, false, 1.0f);
}

// Texts grow with the larger window ratio while their anchors follow each
// axis, so the hammer keeps its distance from its row's anchor at the texts'
// scale: on windows narrower than the reference's shape it would otherwise
// run into its row. On the others this is the width's own ratio.
Vector2 scaled_first_row(const CursorAnchor& anchor, float width, float height, int lifted) {
    const float textScale = std::max(width / W, height / H);
    return Vector2{width * anchor.rowX / W - textScale * (anchor.rowX - anchor.corner.x),
                   height * anchor.corner.y / H - static_cast<float>(lifted)};
}

// The resolution option of a window size, or -1.
int resolution_of(float width, float height) {
    for (int r = 0; r < static_cast<int>(RESOLUTION_OPTIONS.size()); ++r) {
        const auto [w, h] = RESOLUTION_OPTIONS[r];
        if (static_cast<float>(w) == width && static_cast<float>(h) == height) return r;
    }
    return -1;
}

// For a size no option has (a monitor-sized window): the tallest option
// that is not taller.
int nearest_resolution(float height) {
    int nearest = 0;
    for (int r = 0; r < static_cast<int>(RESOLUTION_OPTIONS.size()); ++r) {
        if (static_cast<float>(RESOLUTION_OPTIONS[r].second) <= height) nearest = r;
    }
    return nearest;
}

}  // namespace

MenuCursor::MenuCursor() : sprite(hammer_beside_new_game()) {
    anchors.push_back(CursorAnchor{Vector2{sprite.dest.x, sprite.dest.y}, NEW_GAME.position.x});
    for (const FirstRow& row : FIRST_ROWS) {
        const Rectangle box = first_row_box(row);
        anchors.push_back(CursorAnchor{Vector2{box.x + row.offset.x, box.y + row.offset.y}, row.position.x});
    }
    for (int key = 0; key < static_cast<int>(anchors.size()); ++key) {
        std::vector<Vector2>& positions = MENU_CURSOR_POSITIONS[key];
        for (int r = 0; r < static_cast<int>(RESOLUTION_OPTIONS.size()); ++r) {
            const auto [w, h] = RESOLUTION_OPTIONS[r];
            positions.push_back(
                scaled_first_row(anchors[key], static_cast<float>(w), static_cast<float>(h), lift(key, r)));
        }
    }
}

Vector2 MenuCursor::firstRowAt(int cursorKey, float width, float height) const {
    const int r = resolution_of(width, height);
    if (r >= 0) return MENU_CURSOR_POSITIONS.at(cursorKey)[r];
    return scaled_first_row(anchors[cursorKey], width, height, lift(cursorKey, nearest_resolution(height)));
}

Vector2 MenuCursor::RowPosition(int cursorKey, int row, float width, float height) const {
    Vector2 position = firstRowAt(cursorKey, width, height);
    const float step = static_cast<float>(MENU_ROW_SPACING[cursorKey] * row);
    if (cursorKey == SIDEWAYS_CURSOR_KEY) {
        position.x += step * width / UISystem::WINDOW_WIDTH_REF;
    } else {
        position.y += step * height / UISystem::WINDOW_HEIGHT_REF;
    }
    return position;
}

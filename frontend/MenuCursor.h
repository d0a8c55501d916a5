// The hammer that points at the current row, and where it stands on each
// screen at each window size.
#ifndef KALVORA_FRONTEND_MENUCURSOR_H
#define KALVORA_FRONTEND_MENUCURSOR_H

#include <unordered_map>
#include <vector>

#include "raylib.h"
#include "engine/UISprite.h"

// Row 0 of a screen in the reference window: the hammer's top-left corner
// there, and the x of the row text's anchor, the one point of the row that
// follows the window's width exactly.
struct CursorAnchor {
    Vector2 corner;
    float rowX;
};

class MenuCursor {
public:
    // Lays the hammer out next to the main menu's first row and builds the
    // position table from each screen's first row.
    MenuCursor();

    UISprite sprite;
    // By cursor_key, one top-left corner of the hammer on row 0 per entry of
    // RESOLUTION_OPTIONS.
    std::unordered_map<int, std::vector<Vector2>> MENU_CURSOR_POSITIONS;
    // By cursor_key, the distance between rows in reference pixels; the
    // delete box's two answers (key 7) lie side by side.
    const std::vector<int> MENU_ROW_SPACING{60, 60, 60, 50, 56, 60, 60, 273};

    // Top-left corner of the hammer on a row of a screen, for a window of
    // the given size.
    Vector2 RowPosition(int cursorKey, int row, float width, float height) const;

private:
    // Row 0 of a screen for a window size that no resolution option has.
    Vector2 firstRowAt(int cursorKey, float width, float height) const;

    // Row 0 of each screen in the reference window.
    std::vector<CursorAnchor> anchors;
};

// The cursor_key whose rows lie side by side.
constexpr int SIDEWAYS_CURSOR_KEY = 7;

#endif  // KALVORA_FRONTEND_MENUCURSOR_H

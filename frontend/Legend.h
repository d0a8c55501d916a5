// The legend bar along the bottom of every menu screen: a translucent strip
// and, right to left, the screen's hints, each a label with the keys or
// gamepad buttons that do it.
#ifndef KALVORA_FRONTEND_LEGEND_H
#define KALVORA_FRONTEND_LEGEND_H

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "raylib.h"
#include "engine/UISprite.h"
#include "engine/UIText.h"

// The hint rows the screens show, right to left.
enum LEGEND : int {
    LEGEND_SELECT_MOVE = 0,                     // main menu
    LEGEND_SELECT_MOVE_RETURN,                  // game mode, player join, modifier panel
    LEGEND_SELECT_CHANGE_LEVEL,                 // level select, panel closed
    LEGEND_SELECT_CHANGE_MOVE_RETURN,           // settings, key bindings
    LEGEND_SELECT_MOVE_CHANGE_RANKING_RETURN,   // rankings
    LEGEND_SELECT_MOVE_SIDEWAYS_RETURN,         // delete confirmation
    LEGEND_COUNT
};

// Which icons the hints show: those of the device used last.
enum GLYPH_SET : int { KEYBOARD_GLYPHS = 0, GAMEPAD_GLYPHS = 1 };

class Legend {
public:
    // Loads every icon once and lays out every legend for both glyph sets.
    Legend();
    Legend(const Legend&) = delete;
    Legend& operator=(const Legend&) = delete;

    void Draw(LEGEND legend, GLYPH_SET glyphs);
    // Chains every legend again for the current window, after a rescale:
    // hints grow with the larger window ratio while their anchors follow the
    // width, so on windows narrower than the reference's shape they would
    // run into each other.
    void Follow();

    // One legend's labels and icons for one glyph set, right to left.
    struct Hints {
        std::vector<std::unique_ptr<UIText>> labels;
        std::vector<std::unique_ptr<UISprite>> icons;
        // How many of the icons belong to each label.
        std::vector<int> iconsPerHint;
    };

private:
    // Reads the laid-out chains, for the tests of their layout.
    friend struct LegendTestPeer;

    Texture iconTexture(const std::string& file);
    void Build(Hints& hints, LEGEND legend, GLYPH_SET glyphs);

    std::map<std::string, Texture> iconTextures;
    // By legend, then by glyph set: the two sets' icons differ in width, so
    // each set has its own chain and neither ever overlaps a label.
    std::array<std::array<Hints, 2>, LEGEND_COUNT> legends;
};

#endif  // KALVORA_FRONTEND_LEGEND_H

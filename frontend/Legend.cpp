#include "Legend.h"

#include <utility>

#include "MenuLayout.h"
#include "engine/UISystem.h"
#include "input/InputIcons.h"
#include "level/QTX.h"

namespace {

struct Hint {
    const char* label;
    // Right then left; an empty name is no icon.
    std::array<const char*, 2> keys;
    std::array<const char*, 2> buttons;
};

const Hint SELECT{"SELECT", {"enter.png", ""}, {"RFDown(PS4).png", ""}};
const Hint MOVE{"MOVE", {"parriba.png", "pabajo.png"}, {"LFUp(PS4).png", "LFDown(PS4).png"}};
const Hint MOVE_SIDEWAYS{"MOVE", {"pader.png", "paizq.png"}, {"LFRight(PS4).png", "LFLeft(PS4).png"}};
const Hint CHANGE{"CHANGE", {"pader.png", "paizq.png"}, {"LFRight(PS4).png", "LFLeft(PS4).png"}};
const Hint CHANGE_LEVEL{"CHANGE LEVEL", {"pader.png", "paizq.png"}, {"LFRight(PS4).png", "LFLeft(PS4).png"}};
const Hint CHANGE_RANKING{"CHANGE RANKING", {"pader.png", "paizq.png"}, {"LFRight(PS4).png", "LFLeft(PS4).png"}};
const Hint RETURN{"RETURN", {"esc.png", "backspace.png"}, {"RFRight(PS4).png", ""}};

const std::array<std::vector<Hint>, LEGEND_COUNT> LEGEND_HINTS = {{
    {SELECT, MOVE},
    {SELECT, MOVE, RETURN},
    {SELECT, CHANGE_LEVEL},
    {SELECT, CHANGE, MOVE, RETURN},
    {SELECT, MOVE, CHANGE_RANKING, RETURN},
    {SELECT, MOVE_SIDEWAYS, RETURN},
}};

constexpr float KEY_ICON_SCALE = 1.0f;
constexpr float BUTTON_ICON_SCALE = 1.7f;
constexpr float LABEL_BOTTOM = H - 22;
constexpr float ICON_BOTTOM = H - 17;

std::string icon_path(GLYPH_SET glyphs, const char* file) {
    return std::string(glyphs == KEYBOARD_GLYPHS ? "Assets/Sprites/Keys/" : "Assets/Sprites/Buttons/") + file;
}

// The strip covers the bottom of the window and runs below its edge.
void draw_strip() {
    const float width = screen_width();
    const float height = screen_height();
    const float stripHeight = 80 * height / UISystem::WINDOW_HEIGHT_REF;
    const float top = height - stripHeight + 20 * width / UISystem::WINDOW_WIDTH_REF;
    DrawRectangleV(Vector2{0, top}, Vector2{width, stripHeight}, translucent_black(0.65f));
}

// Right to left: the first label ends 20 px from the right edge; a hint's
// first icon ends 10 px left of its label, its second 5 px left of the
// first; the next label ends 20 px left of the leftmost icon. `unit` is the
// size of a reference pixel across the window.
void chain(Legend::Hints& hints, float unit) {
    float right = unit * (W - 20);
    auto icon = hints.icons.begin();
    for (size_t hint = 0; hint < hints.labels.size(); ++hint) {
        UIText& label = *hints.labels[hint];
        label.Move(Vector2{right - (label.position.x + label.measured.x), 0});
        right = label.position.x - 10 * unit;
        for (int i = 0; i < hints.iconsPerHint[hint]; ++i, ++icon) {
            UISprite& sprite = **icon;
            sprite.Move(Vector2{right - (sprite.dest.x + sprite.dest.width), 0});
            right = sprite.dest.x - 5 * unit;
        }
        right += (5 - 20) * unit;
    }
}

}  // namespace

Legend::Legend() {
    for (int legend = 0; legend < LEGEND_COUNT; ++legend) {
        for (GLYPH_SET glyphs : {KEYBOARD_GLYPHS, GAMEPAD_GLYPHS}) {
            Build(legends[legend][glyphs], static_cast<LEGEND>(legend), glyphs);
            chain(legends[legend][glyphs], 1.0f);
        }
    }
}

void Legend::Follow() {
    for (auto& legend : legends) {
        for (Hints& hints : legend) chain(hints, screen_width() / UISystem::WINDOW_WIDTH_REF);
    }
}

Texture Legend::iconTexture(const std::string& file) {
    auto found = iconTextures.find(file);
    if (found == iconTextures.end()) {
        found = iconTextures.emplace(file, input_icon(file)).first;
    }
    return found->second;
}

// Every element is built at the right edge; the chain puts it in its place.
void Legend::Build(Hints& hints, LEGEND legend, GLYPH_SET glyphs) {
    const float iconScale = glyphs == KEYBOARD_GLYPHS ? KEY_ICON_SCALE : BUTTON_ICON_SCALE;
    for (const Hint& hint : LEGEND_HINTS[legend]) {
        hints.labels.push_back(std::make_unique<UIText>(
            menu_text(hint.label, 15, Vector2{W, LABEL_BOTTOM}, UIObject::BOTTOM_RIGHT)));
        int icons = 0;
        const auto& files = glyphs == KEYBOARD_GLYPHS ? hint.keys : hint.buttons;
        for (const char* file : files) {
            if (*file == '\0') continue;
            hints.icons.push_back(std::make_unique<UISprite>(iconTexture(icon_path(glyphs, file)),
                                                             Vector2{W, ICON_BOTTOM}, iconScale, iconScale,
                                                             UIObject::BOTTOM_RIGHT, false, 1.0f));
            ++icons;
        }
        hints.iconsPerHint.push_back(icons);
    }
}

void Legend::Draw(LEGEND legend, GLYPH_SET glyphs) {
    draw_strip();
    Hints& hints = legends[legend][glyphs];
    for (auto& label : hints.labels) label->Draw(WHITE);
    for (auto& icon : hints.icons) icon->Draw(WHITE);
}

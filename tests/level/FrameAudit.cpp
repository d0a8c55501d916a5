#include "FrameAudit.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/UISprite.h"
#include "engine/UISystem.h"
#include "platform/testing.h"
#include "storage/DisplayMode.h"

namespace tc = testing_control;

namespace frame_audit {
namespace {

// The frame's pixels, read once.
class Frame {
public:
    Frame() : image(tc::GetLastFrame()) {}
    ~Frame() { UnloadImage(image); }
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    int width() const { return image.width; }
    int height() const { return image.height; }
    Color at(int x, int y) const { return static_cast<const Color*>(image.data)[y * image.width + x]; }

private:
    Image image;
};

// Whole pixels, right and bottom exclusive.
struct Box {
    int left, top, right, bottom;
    bool empty() const { return right <= left || bottom <= top; }
};

Box box_of(Rectangle r) {
    return Box{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
               static_cast<int>(std::ceil(r.x + r.width)), static_cast<int>(std::ceil(r.y + r.height))};
}

Box clipped(Box b, const Frame& frame) {
    return Box{std::max(b.left, 0), std::max(b.top, 0), std::min(b.right, frame.width()),
               std::min(b.bottom, frame.height())};
}

bool intersect(Box a, Box b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool contains(Box outer, Box inner) {
    return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

bool same_rgb(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// Relative luminance of an sRGB colour, as the accessibility guidelines
// define it.
double luminance(Color c) {
    auto linear = [](unsigned char channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// A text as the frame shows it.
struct Text {
    const tc::DrawRecord* record;
    size_t order;
    // The box MeasureTextEx gives it, and the box of its visible glyph
    // pixels (all of its glyphs where the tint is translucent).
    Box measured;
    Box ink;
    bool opaque;
};

bool blank(const std::string& text) { return text.find_first_not_of(" \t\n") == std::string::npos; }

// The union of the text's glyph bitmaps as DrawTextEx places them (one
// line, printable ASCII): where its glyphs can have ink.
Box glyph_box(const tc::DrawRecord& record) {
    const Font& font = record.font;
    const float scale = record.fontSize / static_cast<float>(font.baseSize);
    Rectangle ink{0, 0, -1, -1};
    float pen = record.bounds.x;
    for (const char c : record.text) {
        int index = 0;
        while (index < font.glyphCount && font.glyphs[index].value != c) ++index;
        if (index == font.glyphCount) continue;
        const GlyphInfo& glyph = font.glyphs[index];
        const Rectangle& rec = font.recs[index];
        if (c != ' ' && rec.width > 0 && rec.height > 0) {
            const Rectangle g{pen + glyph.offsetX * scale, record.bounds.y + glyph.offsetY * scale, rec.width * scale,
                              rec.height * scale};
            if (ink.width < 0) {
                ink = g;
            } else {
                const float right = std::max(ink.x + ink.width, g.x + g.width);
                const float bottom = std::max(ink.y + ink.height, g.y + g.height);
                ink.x = std::min(ink.x, g.x);
                ink.y = std::min(ink.y, g.y);
                ink.width = right - ink.x;
                ink.height = bottom - ink.y;
            }
        }
        pen += glyph.advanceX * scale + record.spacing;
    }
    return ink.width < 0 ? Box{0, 0, 0, 0} : box_of(ink);
}

// The pixels of the text's own colour where its glyphs are: the visible
// part of its ink.
Box ink_of(const tc::DrawRecord& record, const Frame& frame) {
    const Box area = clipped(glyph_box(record), frame);
    Box ink{area.right, area.bottom, area.left, area.top};
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (!same_rgb(frame.at(x, y), record.tint)) continue;
            ink = Box{std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
                      std::max(ink.bottom, y + 1)};
        }
    }
    return ink;
}

std::string quoted(const Text& text) { return "\"" + text.record->text + "\""; }

std::string describe(Box b) {
    std::ostringstream out;
    out << "[" << b.left << "," << b.top << " " << b.right - b.left << "x" << b.bottom - b.top << "]";
    return out.str();
}

// The contrast ratio that nine in ten of the ratios reach; 1 for none.
double nine_in_ten(std::vector<double>& ratios) {
    if (ratios.empty()) return 1.0;
    const auto tenth = ratios.begin() + ratios.size() / 10;
    std::nth_element(ratios.begin(), tenth, ratios.end());
    return *tenth;
}

// The contrast that nine in ten of the pixels around the text's glyphs reach
// with its colour: the pixels within one font pixel of the glyph box that
// are not glyph pixels themselves, the inner spaces of letters included. A
// text is only as readable as the stretch of ground it reads worst on, so a
// word half over dark sky and half over light bricks is judged by the
// bricks once they are more than a tenth of its ground.
double contrast_of(const Text& text, const Frame& frame) {
    const int margin = std::max(1, static_cast<int>(text.record->fontSize / 8));
    const Box area = clipped(Box{text.ink.left - margin, text.ink.top - margin, text.ink.right + margin,
                                 text.ink.bottom + margin},
                             frame);
    const double ink = luminance(text.record->tint);
    std::vector<double> ratios;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const Color pixel = frame.at(x, y);
            if (!same_rgb(pixel, text.record->tint)) ratios.push_back(contrast(ink, luminance(pixel)));
        }
    }
    return nine_in_ten(ratios);
}

bool is_ui_sprite(Rectangle dest) {
    for (UIObject* element : UISystem::UIObjects) {
        const auto* sprite = dynamic_cast<const UISprite*>(element);
        if (sprite == nullptr) continue;
        const Rectangle d = sprite->dest;
        if (d.x == dest.x && d.y == dest.y && d.width == dest.width && d.height == dest.height) return true;
    }
    return false;
}

// A picture or rectangle texts stand in, beside or under: UI sprites and
// filled rectangles smaller than the window in both directions (backdrops
// and full-window shades hold every text and are no boxes).
struct Shape {
    const tc::DrawRecord* record;
    size_t order;
    Box box;
};

class Audit {
public:
    std::vector<std::string> run() {
        collect();
        texts.erase(std::remove_if(texts.begin(), texts.end(), shaded), texts.end());
        for (const Text& text : texts) checkText(text);
        for (size_t i = 0; i < texts.size(); ++i) {
            for (size_t j = i + 1; j < texts.size(); ++j) checkPair(texts[i], texts[j]);
        }
        for (const Shape& shape : shapes) checkInside(shape);
        return findings;
    }

private:
    void collect() {
        const auto& draws = tc::FrameDraws();
        for (size_t i = 0; i < draws.size(); ++i) {
            const tc::DrawRecord& record = draws[i];
            const Box box = box_of(record.bounds);
            if (record.kind == tc::DrawRecord::TEXT) {
                if (blank(record.text) || record.tint.a == 0) continue;
                const bool opaque = record.tint.a == 255;
                texts.push_back(Text{&record, i, box, opaque ? ink_of(record, frame) : glyph_box(record), opaque});
            } else if (box.right - box.left < frame.width() && box.bottom - box.top < frame.height() &&
                       (record.kind == tc::DrawRecord::RECTANGLE || is_ui_sprite(record.bounds))) {
                shapes.push_back(Shape{&record, i, box});
            }
        }
    }

    void report(const std::string& line) { findings.push_back(line); }

    // A text under a shade drawn later is the background of what the shade
    // holds, as the screen behind a dialogue box is.
    static bool shaded(const Text& text) {
        const auto& draws = tc::FrameDraws();
        for (size_t i = text.order + 1; i < draws.size(); ++i) {
            if (draws[i].kind == tc::DrawRecord::RECTANGLE && intersect(box_of(draws[i].bounds), text.measured)) {
                return true;
            }
        }
        return false;
    }

    void checkText(const Text& text) {
        const Box window{0, 0, frame.width(), frame.height()};
        if (!intersect(text.measured, window)) {
            report(quoted(text) + " is drawn outside the window at " + describe(text.measured));
            return;
        }
        // Nothing of it shows: covered by what was drawn later.
        if (text.ink.empty()) return;
        // Glyphs running into the edge, or standing right on it, read as cut.
        const bool touchesEdge = text.ink.left == 0 || text.ink.top == 0 || text.ink.right == frame.width() ||
                                 text.ink.bottom == frame.height();
        if (touchesEdge) {
            report(quoted(text) + " is cut by the window's edge at " + describe(text.measured));
        }
        if (text.opaque) {
            const double ratio = contrast_of(text, frame);
            if (ratio < MIN_CONTRAST) {
                std::ostringstream line;
                line << quoted(text) << " has contrast " << std::round(ratio * 100) / 100
                     << ":1 against what is behind it at " << describe(text.ink);
                report(line.str());
            }
        }
        for (const Shape& shape : shapes) checkAgainst(text, shape);
    }

    // Texts whose glyphs touch read as one: they need a pixel between them.
    void checkPair(const Text& a, const Text& b) {
        if (a.ink.empty() || b.ink.empty()) return;
        const Box grown{a.ink.left - 1, a.ink.top - 1, a.ink.right + 1, a.ink.bottom + 1};
        if (!intersect(grown, b.ink)) return;
        report(quoted(a) + " " + describe(a.ink) + " touches " + quoted(b) + " " + describe(b.ink));
    }

    // A box under the text must hold it or keep clear of it; an icon or
    // picture drawn over it must keep clear of it. (Texts under a rectangle
    // drawn later are left out already.)
    void checkAgainst(const Text& text, const Shape& shape) {
        if (text.ink.empty() || !intersect(text.ink, shape.box) || contains(shape.box, text.ink)) return;
        const bool under = shape.order < text.order;
        const bool box = under && shape.box.right - shape.box.left > text.ink.right - text.ink.left &&
                         shape.box.bottom - shape.box.top > text.ink.bottom - text.ink.top;
        const char* what = box ? " straddles the edge of the box " : " overlaps the icon ";
        report(quoted(text) + " " + describe(text.ink) + what + describe(shape.box));
    }

    void checkInside(const Shape& shape) {
        if (shape.record->kind != tc::DrawRecord::TEXTURE) return;
        if (!contains(Box{0, 0, frame.width(), frame.height()}, shape.box)) {
            report("an icon is drawn outside the window at " + describe(shape.box));
        }
    }

    Frame frame;
    std::vector<Text> texts;
    std::vector<Shape> shapes;
    std::vector<std::string> findings;
};

}  // namespace

std::vector<std::string> audit_frame() { return Audit().run(); }

std::vector<std::string> audit_lettering(const char* file, Rectangle dest, Color lettering) {
    Image picture = LoadImage(file);
    if (picture.format != PIXELFORMAT_UNCOMPRESSED_R8G8B8A8) {
        UnloadImage(picture);
        return {std::string(file) + " is not an RGBA picture"};
    }
    const Frame frame;
    const Box area = clipped(box_of(dest), frame);
    const double ink = luminance(lettering);
    std::vector<double> ratios;
    const auto* texels = static_cast<const Color*>(picture.data);
    for (int y = area.top; y < area.bottom; ++y) {
        const int v = static_cast<int>((y + 0.5f - dest.y) * picture.height / dest.height);
        const Color* row = texels + std::clamp(v, 0, picture.height - 1) * picture.width;
        for (int x = area.left; x < area.right; ++x) {
            const int u = static_cast<int>((x + 0.5f - dest.x) * picture.width / dest.width);
            if (row[std::clamp(u, 0, picture.width - 1)].a == 0) {
                ratios.push_back(contrast(ink, luminance(frame.at(x, y))));
            }
        }
    }
    UnloadImage(picture);
    const double ratio = nine_in_ten(ratios);
    if (ratio >= MIN_CONTRAST) return {};
    std::ostringstream line;
    line << "the lettering of " << file << " has contrast " << std::round(ratio * 100) / 100
         << ":1 against what shows round it at " << describe(box_of(dest));
    return {line.str()};
}

std::vector<std::pair<int, int>> audit_sizes() {
    std::vector<std::pair<int, int>> sizes = RESOLUTION_OPTIONS;
    sizes.emplace_back(3840, 2160);
    return sizes;
}

}  // namespace frame_audit

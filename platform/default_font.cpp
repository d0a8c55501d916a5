// raylib's default font stands in for a font that failed to load. Ours is
// drawn from stb's tiny vector font, rasterised once into 10-pixel glyphs.
#include <stb_easy_font.h>

#include <algorithm>

#include "core.h"

namespace plat {
namespace {

struct EasyFontVertex {
    float x;
    float y;
    float z;
    unsigned char color[4];
};

constexpr int MAX_QUADS_PER_GLYPH = 64;

}  // namespace

std::vector<unsigned char> DefaultGlyphCoverage(int codepoint, int *width) {
    char text[2] = {static_cast<char>(codepoint), 0};
    // stb's advance includes a one-pixel gap; raylib's default glyphs do not.
    *width = std::max(1, stb_easy_font_width(text) - 1);
    std::vector<unsigned char> coverage(static_cast<size_t>(*width) * DEFAULT_GLYPH_HEIGHT, 0);
    EasyFontVertex vertices[MAX_QUADS_PER_GLYPH * 4];
    const int quads = stb_easy_font_print(0, 0, text, nullptr, vertices, sizeof(vertices));
    for (int q = 0; q < quads; ++q) {
        const EasyFontVertex &topLeft = vertices[q * 4];
        const EasyFontVertex &bottomRight = vertices[q * 4 + 2];
        for (int y = static_cast<int>(topLeft.y); y < static_cast<int>(bottomRight.y); ++y) {
            for (int x = static_cast<int>(topLeft.x); x < static_cast<int>(bottomRight.x); ++x) {
                if (x >= 0 && x < *width && y >= 0 && y < DEFAULT_GLYPH_HEIGHT) {
                    coverage[static_cast<size_t>(y) * *width + x] = 255;
                }
            }
        }
    }
    return coverage;
}

}  // namespace plat

// The shipped pixel font loads as the glyph grids it is made from, and
// damaged copies of it fall back to the default font with one warning.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "PlatformTestSupport.h"

namespace {

const char *const SHIPPED_FONT = "Assets/Fonts/Pixel_QTX.otf";
const char *const GLYPH_GRIDS = "tools/assets/font/glyphs.txt";
constexpr int CELL_PIXELS = 4;  // one grid cell at the loading size of 32

// Rows of '#' (ink) and '.', by character, as the asset generator reads them.
std::map<char, std::vector<std::string>> ReadGlyphGrids() {
    std::map<char, std::vector<std::string>> grids;
    std::ifstream file(GLYPH_GRIDS);
    std::vector<std::string> *current = nullptr;
    for (std::string line; std::getline(file, line);) {
        if (line.rfind("== ", 0) == 0) {
            const std::string name = line.substr(3);
            current = &grids[name == "space" ? ' ' : name[0]];
        } else if (current != nullptr && !line.empty()) {
            current->push_back(line);
        }
    }
    return grids;
}

int CellOf(int pixel) { return pixel >= 0 ? pixel / CELL_PIXELS : -1; }

int InkedCells(const std::vector<std::string> &rows) {
    int cells = 0;
    for (const std::string &row : rows) cells += static_cast<int>(std::count(row.begin(), row.end(), '#'));
    return cells;
}

bool Inked(const std::vector<std::string> &rows, int x, int y) {
    if (x < 0 || y < 0 || y >= static_cast<int>(rows.size())) return false;
    return x < static_cast<int>(rows[y].size()) && rows[y][x] == '#';
}

class ShippedFont : public platform_test::WindowTest {};

// Metrics and pixels of every glyph as they have always been: the text
// layout of every screen is measured with them.
TEST_F(ShippedFont, EveryGlyphIsItsGridAtFourPixelsACell) {
    const auto grids = ReadGlyphGrids();
    ASSERT_EQ(grids.size(), 95u);
    Font font = LoadFont(SHIPPED_FONT);
    ASSERT_EQ(font.glyphCount, 95);
    for (int i = 0; i < font.glyphCount; ++i) {
        const GlyphInfo &glyph = font.glyphs[i];
        const std::vector<std::string> &rows = grids.at(static_cast<char>(glyph.value));
        SCOPED_TRACE(std::string(1, static_cast<char>(glyph.value)));
        size_t width = 0;
        for (const std::string &row : rows) width = std::max(width, row.size());
        EXPECT_EQ(glyph.advanceX, CELL_PIXELS * static_cast<int>(width + 1));
        if (glyph.value == ' ') continue;
        // The glyph's box may hold blank margins; its ink must sit on the grid.
        const Image &image = glyph.image;
        EXPECT_EQ(font.recs[i].width, static_cast<float>(image.width));
        EXPECT_EQ(font.recs[i].height, static_cast<float>(image.height));
        const auto *coverage = static_cast<const unsigned char *>(image.data);
        int wrong = 0;
        int inkedPixels = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const bool inked = Inked(rows, CellOf(glyph.offsetX + x), CellOf(glyph.offsetY + y));
                wrong += coverage[y * image.width + x] != (inked ? 255 : 0);
                inkedPixels += inked;
            }
        }
        EXPECT_EQ(inkedPixels, CELL_PIXELS * CELL_PIXELS * InkedCells(rows));
        EXPECT_EQ(wrong, 0);
    }
    UnloadFont(font);
}

// Copies of the shipped font with one byte changed, each of which once
// sent the rasteriser outside the file.
struct ByteEdit {
    const char *what;
    size_t at;
    unsigned char was;
    unsigned char becomes;
};
const ByteEdit DAMAGING_EDITS[] = {
    {"a character map offset", 608, 0x00, 0x08},
    {"an outline table's index count", 702, 0x01, 0x05},
    {"an outline table byte", 731, 0x34, 0x3C},
};

std::vector<unsigned char> ReadBytes(const std::string &path) {
    std::ifstream file(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

int Count(const std::string &text, const std::string &part) {
    int found = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
    return found;
}

class DamagedFont : public platform_test::WindowTest {
protected:
    // Loads the file and checks it gave the default font and one warning.
    void ExpectFallback(const std::string &path) {
        Font font{};
        const std::string log = platform_test::CapturedStdout([&] { font = LoadFont(path.c_str()); });
        EXPECT_EQ(Count(log, "WARNING: "), 1) << log;
        EXPECT_NE(log.find("WARNING: FONT: [" + path + "]"), std::string::npos) << log;
        EXPECT_EQ(font.baseSize, 10) << "not the default font";
        EXPECT_EQ(font.glyphPadding, 0);
        EXPECT_NE(font.texture.id, 0u);
        UnloadFont(font);
    }
    platform_test::TempDir dir_;
};

TEST_F(DamagedFont, OneChangedByteGivesTheDefaultFont) {
    const std::vector<unsigned char> shipped = ReadBytes(SHIPPED_FONT);
    for (const ByteEdit &edit : DAMAGING_EDITS) {
        SCOPED_TRACE(edit.what);
        ASSERT_LT(edit.at, shipped.size());
        ASSERT_EQ(shipped[edit.at], edit.was) << "the shipped font changed: pick the byte again";
        std::vector<unsigned char> damaged = shipped;
        damaged[edit.at] = edit.becomes;
        const std::string path = dir_.File("damaged.otf");
        platform_test::WriteFile(path, damaged);
        ExpectFallback(path);
    }
}

// Vertical metrics that make a 32-pixel line out of a few font units would
// blow every glyph up to thousands of pixels; a line of no height has no
// scale at all.
TEST_F(DamagedFont, LineMetricsOutOfProportionGiveTheDefaultFont) {
    const std::vector<platform_test::FontGlyph> glyphs = {
        {0, 700, {{100, 0, 600, 700}}},
        {'A', 700, {{100, 0, 600, 700}}},
    };
    const struct {
        const char *what;
        int ascent;
        int descent;
    } cases[] = {
        {"one unit high", 1, 0},
        {"no height", 0, 0},
        {"upside down", -8, 24},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir_.File("proportions.ttf");
        platform_test::WriteFile(path, platform_test::BuildTrueTypeFont(c.ascent, c.descent, glyphs));
        ExpectFallback(path);
    }
}

}  // namespace

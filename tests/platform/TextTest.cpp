// Font loading, MeasureTextEx and DrawTextEx against hand-computed numbers
// for tiny fonts built in the test.
#include <gtest/gtest.h>

#include <cmath>

#include "PlatformTestSupport.h"

namespace {

using platform_test::FontGlyph;
using platform_test::PixelAt;

// Units are pixels at size 32: ascent 24 - descent -8 spans 32 units.
std::vector<FontGlyph> Glyphs() {
    // Each entry holds a codepoint, an advance and boxes as x0, y0, x1, y1 in font units, with y
    // up from the baseline. At size 32 one unit is one pixel, so 'A' inks 8 wide and 20 high from
    // x 1.
    return {
        {0, 7, {{1, 0, 5, 20}}},                      // .notdef
        {' ', 8, {}},
        {'A', 10, {{1, 0, 9, 20}}},
        {'B', 9, {{0, 0, 4, 10}, {4, 10, 8, 20}}},
        {'.', 5, {{2, 0, 4, 2}}},
        {'_', 8, {{0, -4, 8, -2}}},
        {'|', 0, {{3, 0, 5, 24}}},                   // no advance: measured by its box
    };
}

class TextTest : public platform_test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        path_ = dir_.File("tiny.ttf");
        platform_test::WriteFile(path_, platform_test::BuildTrueTypeFont(24, -8, Glyphs()));
        font_ = LoadFont(path_.c_str());
        // Ascent 24 minus descent -8 gives a base size of 32, the size every metric below is
        // computed at.
        ASSERT_EQ(font_.baseSize, 32);
    }
    void TearDown() override {
        UnloadFont(font_);
        WindowTest::TearDown();
    }
    // Glyphs and recs begin at the space, codepoint 32, so these two hold only for codepoints 32
    // to 126.
    const GlyphInfo &Glyph(int codepoint) const { return font_.glyphs[codepoint - 32]; }
    const Rectangle &Rec(int codepoint) const { return font_.recs[codepoint - 32]; }

    platform_test::TempDir dir_;
    std::string path_;
    Font font_{};
};

TEST_F(TextTest, LoadFontRasterisesTheAsciiRange) {
    EXPECT_EQ(font_.glyphCount, 95);
    EXPECT_EQ(font_.glyphPadding, 4);
    EXPECT_NE(font_.texture.id, 0u);
    EXPECT_EQ(font_.texture.format, PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA);
    for (int i = 0; i < 95; ++i) EXPECT_EQ(font_.glyphs[i].value, 32 + i);
    // offsetY is the ascent minus the box top: '.' tops at 2, giving 24 - 2 = 22, and '_' tops at
    // -2, giving 26. Rec width is the inked width, not the advance.
    const struct {
        int codepoint, advance, offsetX, offsetY;
        float width, height;
    } cases[] = {
        {'A', 10, 1, 4, 8, 20},
        {'B', 9, 0, 4, 8, 20},
        {'.', 5, 2, 22, 2, 2},
        {'_', 8, 0, 26, 8, 2},
        {'|', 0, 3, 0, 2, 24},
        {' ', 8, 0, 24, 8, 32},   // a blank cell: advance wide, a line high
        {'C', 7, 1, 4, 4, 20},    // missing from the font: the .notdef glyph
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Glyph(c.codepoint).advanceX, c.advance) << char(c.codepoint);
        EXPECT_EQ(Glyph(c.codepoint).offsetX, c.offsetX) << char(c.codepoint);
        EXPECT_EQ(Glyph(c.codepoint).offsetY, c.offsetY) << char(c.codepoint);
        EXPECT_EQ(Rec(c.codepoint).width, c.width) << char(c.codepoint);
        EXPECT_EQ(Rec(c.codepoint).height, c.height) << char(c.codepoint);
        EXPECT_EQ(Glyph(c.codepoint).image.width, c.width);
    }
}

TEST_F(TextTest, ScaledMetricsAreTruncated) {
    // Ascent 31 - descent -9 = 40 units, so the scale is 0.8.
    std::vector<FontGlyph> glyphs = Glyphs();
    glyphs[2].advance = 11;  // 'A': 8.8 -> 8
    platform_test::WriteFile(dir_.File("scaled.ttf"), platform_test::BuildTrueTypeFont(31, -9, glyphs));
    Font scaled = LoadFont(dir_.File("scaled.ttf").c_str());
    // Box top 20 scales by 0.8 to 16, the rec height checked below; glyphs[0] is the space, whose
    // offsetY is the truncated scaled ascent alone.
    const GlyphInfo &a = scaled.glyphs['A' - 32];
    EXPECT_EQ(a.advanceX, 8);
    EXPECT_EQ(a.offsetY, 8);  // top -16, plus trunc(31 * 0.8) = 24
    EXPECT_EQ(scaled.recs['A' - 32].height, 16);
    EXPECT_EQ(scaled.glyphs[0].offsetY, 24);  // the space
    UnloadFont(scaled);
}

// Width is the widest line's advance sum, scaled by size / 32, plus spacing times one less than
// the glyph count of the longest line. For "AA\n..." that is 20 + 2 * 1 = 22. Height is the size
// plus 1.5 times the size per further line, so three lines at 20 give 20 + 30 + 30 = 80. Empty
// text gives 0 + (0 - 1) * 3 = -3.
TEST_F(TextTest, MeasureTextExFollowsRaylibsRule) {
    const struct {
        const char *text;
        float size, spacing;
        Vector2 expected;
    } cases[] = {
        {"A", 32, 0, {10, 32}},
        {"A", 32, 5, {10, 32}},        // no spacing after the last glyph
        {"AB", 32, 2, {21, 32}},
        {"AB", 16, 1, {10.5f, 16}},
        {"", 20, 3, {-3, 20}},
        {"A\nBB.", 32, 1, {25, 80}},
        {"AA\n...", 32, 1, {22, 80}},  // widest line and longest line differ
        {"A\n\n", 20, 0, {6.25f, 80}},
        {"|", 32, 0, {5, 32}},         // zero advance: width plus offset
        {"\t", 32, 0, {8, 32}},        // missing codepoints measure as '_'
        {"\xC3\xA9", 32, 0, {8, 32}},  // one codepoint of two bytes
        {"\xFF" "A", 32, 1, {18, 32}}, // a broken byte reads as one '?', .notdef here
    };
    for (const auto &c : cases) {
        const Vector2 size = MeasureTextEx(font_, c.text, c.size, c.spacing);
        EXPECT_FLOAT_EQ(size.x, c.expected.x) << '"' << c.text << '"';
        EXPECT_FLOAT_EQ(size.y, c.expected.y) << '"' << c.text << '"';
    }
    // A zero Font has no glyphs and measures 0 x 0, although DrawTextEx draws such a font with the
    // default one.
    const Vector2 none = MeasureTextEx(Font{}, "A", 32, 1);
    EXPECT_EQ(none.x, 0.0f);
    EXPECT_EQ(none.y, 0.0f);
    const Vector2 null = MeasureTextEx(font_, nullptr, 32, 1);
    EXPECT_EQ(null.x, 0.0f);
}

// The lit span of row `y`, first to last lit pixel, as [first, last + 1).
std::pair<int, int> LitColumns(const Image &frame, int y) {
    int first = -1;
    int last = -1;
    for (int x = 0; x < frame.width; ++x) {
        // A red channel above 127 counts as lit, which white or red text gives. An unlit row
        // returns (-1, 0).
        if (PixelAt(frame, x, y).r > 127) {
            if (first < 0) first = x;
            last = x;
        }
    }
    return {first, last + 1};
}

// The first run of lit rows in column `x`, as [first, last + 1).
std::pair<int, int> LitRows(const Image &frame, int x) {
    int first = 0;
    while (first < frame.height && PixelAt(frame, x, first).r <= 127) ++first;
    int end = first;
    while (end < frame.height && PixelAt(frame, x, end).r > 127) ++end;
    return {first, end};
}

TEST_F(TextTest, DrawTextExPlacesGlyphsByOffsetsAndAdvances) {
    // At size 32 the scale is 1. The pen starts at 10, so 'A' inks 11..18; the pen then moves by
    // advance 10 plus spacing 2 to 22, and '.' inks 24..25. Row 43 crosses both glyphs, so its lit
    // span is 11 to 26.
    Image frame = platform_test::DrawnFrame([&] { DrawTextEx(font_, "A.", {10, 20}, 32, 2, WHITE); });
    EXPECT_EQ(LitColumns(frame, 30), std::make_pair(11, 19));  // 'A' from x + offsetX 1, 8 wide
    EXPECT_EQ(LitRows(frame, 12), std::make_pair(24, 44));     // from y + offsetY 4, 20 high
    EXPECT_EQ(LitColumns(frame, 43), std::make_pair(11, 26));  // '.' at pen 10 + 2, offset 2
    EXPECT_EQ(LitRows(frame, 25), std::make_pair(42, 44));
    UnloadImage(frame);
}

TEST_F(TextTest, DrawTextExAdvancesByWidthWhenAGlyphHasNoAdvance) {
    Image frame = platform_test::DrawnFrame([&] { DrawTextEx(font_, "|A", {0, 0}, 32, 0, WHITE); });
    // '|' covers 3..4; its pen step is its width 2, so 'A' starts at 2 + 1.
    EXPECT_EQ(LitColumns(frame, 10), std::make_pair(3, 11));
    UnloadImage(frame);
}

TEST_F(TextTest, NewlinesStepByATruncatedLineHeight) {
    // Size 25: the step is trunc(48 * 0.78125) = 37, not 37.5.
    Image frame = platform_test::DrawnFrame([&] { DrawTextEx(font_, "A\nA", {10, 2}, 25, 0, WHITE); });
    const float scale = 25.0f / 32.0f;
    EXPECT_EQ(LitRows(frame, 14).first, 5);  // 2 + 4 * 0.78125 = 5.125 -> pixel 5
    // The glyph's bottom edge is 2 + 24 * 0.78125 = 20.75, and ceil(20.75 - 0.5) = 21 is where
    // pixel rounding ends the lit run.
    EXPECT_EQ(LitRows(frame, 14).second, static_cast<int>(std::ceil(2 + (4 + 20) * scale - 0.5)));
    int secondTop = -1;
    // Starting at row 30 passes over the first 'A', which ends by row 21.
    for (int y = 30; y < frame.height && secondTop < 0; ++y) {
        if (PixelAt(frame, 14, y).r > 127) secondTop = y;
    }
    EXPECT_EQ(secondTop, 42);  // 2 + 37 + 3.125 = 42.125 -> pixel 42
    UnloadImage(frame);
}

TEST_F(TextTest, TintColoursGlyphs) {
    Image frame = platform_test::DrawnFrame([&] { DrawTextEx(font_, "A", {0, 0}, 32, 0, RED); });
    // (4, 10) lies well inside 'A', whose ink covers 1..8 by 4..23, so the pixel shows the tint at
    // full cover.
    const Color c = PixelAt(frame, 4, 10);
    EXPECT_EQ(c.r, (RED).r);
    EXPECT_EQ(c.g, (RED).g);
    EXPECT_EQ(c.b, (RED).b);
    UnloadImage(frame);
}

// A missing file gives a FILEIO warning. Noise bytes, a font cut in half and a whole valid font
// under a .png name all give a FONT warning, so the name's extension takes part in the choice.
TEST_F(TextTest, AFailedLoadFallsBackToTheDefaultFont) {
    const struct {
        std::string path;
        std::vector<unsigned char> bytes;
        const char *warning;
    } cases[] = {
        {dir_.File("missing.ttf"), {}, "WARNING: FILEIO: ["},
        {dir_.File("noise.ttf"), std::vector<unsigned char>(300, 0x5A), "WARNING: FONT: ["},
        {dir_.File("cut.otf"), {}, "WARNING: FONT: ["},
        {dir_.File("font.png"), {}, "WARNING: FONT: ["},
    };
    std::vector<unsigned char> real = platform_test::BuildTrueTypeFont(24, -8, Glyphs());
    std::vector<unsigned char> cut(real.begin(), real.begin() + real.size() / 2);
    // cases[0] is never written, so it stays missing; the bytes for cases[2] and cases[3] come
    // from the built font rather than from the table.
    platform_test::WriteFile(cases[1].path, cases[1].bytes);
    platform_test::WriteFile(cases[2].path, cut);
    platform_test::WriteFile(cases[3].path, real);
    for (const auto &c : cases) {
        Font fallback{};
        const std::string log = platform_test::CapturedStdout([&] { fallback = LoadFont(c.path.c_str()); });
        EXPECT_NE(log.find(c.warning), std::string::npos) << log;
        // The fallback has base size 10 and no padding, so "Hi" measured at size 10 is exactly 10
        // high.
        EXPECT_EQ(fallback.baseSize, 10);
        EXPECT_EQ(fallback.glyphPadding, 0);
        ASSERT_NE(fallback.texture.id, 0u);
        const Vector2 size = MeasureTextEx(fallback, "Hi", 10, 1);
        EXPECT_GT(size.x, 0.0f);
        EXPECT_EQ(size.y, 10.0f);
        UnloadFont(fallback);  // the default font is never freed
        Image frame = platform_test::DrawnFrame([&] { DrawTextEx(fallback, "Hi", {2, 2}, 10, 1, WHITE); });
        int lit = 0;
        // A 20 x 14 area from the corner holds "Hi" drawn at (2, 2) and size 10; more than five
        // lit pixels counts as drawn.
        for (int y = 0; y < 14; ++y) {
            for (int x = 0; x < 20; ++x) lit += PixelAt(frame, x, y).r > 0;
        }
        EXPECT_GT(lit, 5) << "the fallback still draws";
        UnloadImage(frame);
    }
}

TEST_F(TextTest, AnEmptyFontDrawsWithTheDefaultFont) {
    Image frame = platform_test::DrawnFrame([&] { DrawTextEx(Font{}, "X", {2, 2}, 20, 1, WHITE); });
    int lit = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) lit += PixelAt(frame, x, y).r > 0;
    }
    EXPECT_GT(lit, 5);
    UnloadImage(frame);
    // The test passes only if unloading an empty Font returns without harm.
    UnloadFont(Font{});
}

}  // namespace

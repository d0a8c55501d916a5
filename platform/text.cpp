// Fonts loaded from files or built in, and raylib's rules for measuring and
// drawing text with them.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core.h"
#include "render.h"

namespace plat {
namespace {

constexpr int FONT_SIZE = 32;
constexpr int FIRST_CODEPOINT = 32;
constexpr int GLYPH_COUNT = 95;  // ' ' to '~'
constexpr int GLYPH_PADDING = 4;
constexpr int MISSING_GLYPH_INDEX = 63;  // a codepoint the font lacks draws as glyph 63
constexpr int ATLAS_WIDTH = 512;  // wider only for a glyph that needs it
constexpr int REPLACEMENT_CODEPOINT = '?';

Font defaultFont{};

// Places glyph images in rows, `padding` pixels around each, and returns
// the atlas texture: white, with alpha = coverage.
Texture2D BuildAtlas(const GlyphInfo *glyphs, Rectangle *recs, int count, int padding) {
    int atlasWidth = ATLAS_WIDTH;
    // Widens the atlas so the widest glyph plus its padding on both sides fits one row; for
    // example, a 600-pixel glyph with padding 4 makes the atlas 608 wide, or the row-wrapping
    // below could never place it.
    for (int i = 0; i < count; ++i) atlasWidth = std::max(atlasWidth, glyphs[i].image.width + 2 * padding);
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    for (int i = 0; i < count; ++i) {
        const Image &image = glyphs[i].image;
        // Starts a new row when this glyph would pass the right edge: with x = 500, width 10 and
        // padding 4, 500 + 18 = 518 > 512, so it moves to x = 0 below the tallest glyph of the row
        // just ended.
        if (x + image.width + 2 * padding > atlasWidth) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        // The recorded rectangle covers only the glyph's pixels, inset by the padding, so drawing
        // never samples a neighbour.
        recs[i] = Rectangle{static_cast<float>(x + padding), static_cast<float>(y + padding),
                            static_cast<float>(image.width), static_cast<float>(image.height)};
        x += image.width + 2 * padding;
        rowHeight = std::max(rowHeight, image.height + 2 * padding);
    }
    // At least one row, so a font whose glyphs all have zero height still gets a texture.
    const int height = std::max(1, y + rowHeight);
    // An empty texture has id 0, which FontFromFile and LoadDefaultFont test to free the glyphs.
    if (height > MAX_TEXTURE_SIDE || atlasWidth > MAX_TEXTURE_SIDE) return Texture2D{};
    std::vector<unsigned char> rgba(static_cast<size_t>(atlasWidth) * height * 4, 255);
    // Every pixel starts white and fully transparent; only alpha is filled from coverage, so the
    // tint alone gives the colour.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 0;
    for (int i = 0; i < count; ++i) {
        const Image &image = glyphs[i].image;
        const auto *coverage = static_cast<const unsigned char *>(image.data);
        for (int row = 0; row < image.height; ++row) {
            for (int column = 0; column < image.width; ++column) {
                const size_t top = static_cast<size_t>(recs[i].y) + row;
                const size_t at = top * atlasWidth + static_cast<size_t>(recs[i].x) + column;
                // Coverage is one byte per pixel, row by row, image.width bytes to a row.
                rgba[at * 4 + 3] = coverage[static_cast<size_t>(row) * image.width + column];
            }
        }
    }
    // The bytes passed are RGBA; the format argument is only what the returned Texture2D records
    // and the load log names.
    return UploadTexture(rgba.data(), atlasWidth, height, PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA);
}

// Wraps the pointer without copying; FreeGlyphs later frees it with std::free, so it must come
// from malloc.
Image GrayImage(unsigned char *data, int width, int height) {
    return Image{data, width, height, 1, PIXELFORMAT_UNCOMPRESSED_GRAYSCALE};
}

// Releases only CPU memory and resets the font to empty; the texture must be unloaded by the
// caller beforehand.
void FreeGlyphs(Font &font) {
    if (font.glyphs != nullptr) {
        for (int i = 0; i < font.glyphCount; ++i) std::free(font.glyphs[i].image.data);
    }
    std::free(font.glyphs);
    std::free(font.recs);
    font = Font{};
}

Font FontFromFile(const std::vector<unsigned char> &bytes) {
    Font font{FONT_SIZE, GLYPH_COUNT, GLYPH_PADDING, Texture2D{}, nullptr, nullptr};
    font.glyphs = static_cast<GlyphInfo *>(std::calloc(GLYPH_COUNT, sizeof(GlyphInfo)));
    font.recs = static_cast<Rectangle *>(std::calloc(GLYPH_COUNT, sizeof(Rectangle)));
    // On failure the reset font has texture id 0, which LoadFont takes as the cue to fall back to
    // the default font.
    if (!RasteriseFontGlyphs(bytes, FONT_SIZE, FIRST_CODEPOINT, font.glyphs, GLYPH_COUNT)) {
        FreeGlyphs(font);
        return font;
    }
    TraceLog(LOG_INFO, "FONT: Data loaded successfully (%i pixel size | %i glyphs)", FONT_SIZE, GLYPH_COUNT);
    font.texture = BuildAtlas(font.glyphs, font.recs, GLYPH_COUNT, GLYPH_PADDING);
    // If the atlas cannot be made, the glyphs are freed and the id stays 0, leading to the same
    // fallback.
    if (font.texture.id == 0) FreeGlyphs(font);
    return font;
}

// Compares from the last dot, ignoring case: "A.TTF" matches, "a.ttf.bak" does not.
bool IsFontFile(const char *fileName) {
    const char *dot = std::strrchr(fileName, '.');
    if (dot == nullptr) return false;
    std::string extension(dot);
    for (char &c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".ttf" || extension == ".otf";
}

// The next codepoint of UTF-8 text and its byte count; a malformed byte
// reads as one '?'.
int NextCodepoint(const char *text, int *bytes) {
    const auto *s = reinterpret_cast<const unsigned char *>(text);
    *bytes = 1;
    if (s[0] < 0x80) return s[0];
    int length = 0;
    int codepoint = 0;
    // The lead byte gives the length and its payload bits; for "é" (C3 A9) the length is 2 and the
    // codepoint is (0x03 << 6) | 0x29 = 0xE9.
    if ((s[0] & 0xE0) == 0xC0) {
        length = 2;
        codepoint = s[0] & 0x1F;
    } else if ((s[0] & 0xF0) == 0xE0) {
        length = 3;
        codepoint = s[0] & 0x0F;
    } else if ((s[0] & 0xF8) == 0xF0) {
        length = 4;
        codepoint = s[0] & 0x07;
    } else {
        return REPLACEMENT_CODEPOINT;
    }
    for (int i = 1; i < length; ++i) {
        // A bad continuation byte, including the terminating NUL, stops here with *bytes still 1,
        // so the caller resumes at the next byte and never reads past the string's end.
        if ((s[i] & 0xC0) != 0x80) return REPLACEMENT_CODEPOINT;
        codepoint = (codepoint << 6) | (s[i] & 0x3F);
    }
    *bytes = length;
    return codepoint;
}

int GlyphIndex(const Font &font, int codepoint) {
    // Fonts made here hold codepoint 32 + i at index i; others are searched.
    const int direct = codepoint - FIRST_CODEPOINT;
    if (direct >= 0 && direct < font.glyphCount && font.glyphs[direct].value == codepoint) return direct;
    for (int i = 0; i < font.glyphCount; ++i) {
        if (font.glyphs[i].value == codepoint) return i;
    }
    // Fonts with 63 glyphs or fewer fall back to glyph 0.
    return font.glyphCount > MISSING_GLYPH_INDEX ? MISSING_GLYPH_INDEX : 0;
}

// A glyph's advance in font pixels: its advanceX, or for fonts that leave
// it 0 (the default font), its width.
float GlyphAdvance(const Font &font, int index, bool withOffset) {
    const GlyphInfo &glyph = font.glyphs[index];
    if (glyph.advanceX != 0) return static_cast<float>(glyph.advanceX);
    // Measuring passes true and adds offsetX; drawing passes false.
    return font.recs[index].width + (withOffset ? static_cast<float>(glyph.offsetX) : 0.0f);
}

void DrawGlyph(const Font &font, SDL_Texture *atlas, int index, Vector2 at, float scale, Color tint) {
    const Rectangle &rec = font.recs[index];
    const GlyphInfo &glyph = font.glyphs[index];
    TextureDraw draw{atlas, {}, {}, false, false, 0.0f, {0, 0}, tint};
    draw.source = SDL_Rect{static_cast<int>(rec.x), static_cast<int>(rec.y), static_cast<int>(rec.width),
                           static_cast<int>(rec.height)};
    // Offsets and size are both multiplied by the scale, so the glyph keeps its position relative
    // to the pen.
    draw.dest = Rectangle{at.x + glyph.offsetX * scale, at.y + glyph.offsetY * scale, rec.width * scale,
                          rec.height * scale};
    // Glyphs with an empty image, such as the space, have a zero-sized source and are skipped.
    if (draw.source.w > 0 && draw.source.h > 0) CopyTexture(draw);
}

}  // namespace

void LoadDefaultFont() {
    Font font{DEFAULT_GLYPH_HEIGHT, GLYPH_COUNT, 0, Texture2D{}, nullptr, nullptr};
    font.glyphs = static_cast<GlyphInfo *>(std::calloc(GLYPH_COUNT, sizeof(GlyphInfo)));
    font.recs = static_cast<Rectangle *>(std::calloc(GLYPH_COUNT, sizeof(Rectangle)));
    for (int i = 0; i < GLYPH_COUNT; ++i) {
        int width = 0;
        const std::vector<unsigned char> coverage = DefaultGlyphCoverage(FIRST_CODEPOINT + i, &width);
        // A malloc'd copy, because FreeGlyphs releases every image with std::free.
        auto *pixels = static_cast<unsigned char *>(std::malloc(coverage.size()));
        std::memcpy(pixels, coverage.data(), coverage.size());
        // Setting value to 32 + i lets GlyphIndex find each glyph by its direct index.
        font.glyphs[i].value = FIRST_CODEPOINT + i;
        font.glyphs[i].image = GrayImage(pixels, width, DEFAULT_GLYPH_HEIGHT);
    }
    font.texture = BuildAtlas(font.glyphs, font.recs, GLYPH_COUNT, 0);
    if (font.texture.id == 0) {
        FreeGlyphs(font);
        return;
    }
    // Stored only on success; otherwise DefaultFont keeps returning an empty font with texture id
    // 0.
    defaultFont = font;
    TraceLog(LOG_INFO, "FONT: Default font loaded successfully (%i glyphs)", GLYPH_COUNT);
}

void UnloadDefaultFont() {
    // The texture is unloaded before FreeGlyphs resets the font and loses its id.
    UnloadTexture(defaultFont.texture);
    FreeGlyphs(defaultFont);
}

// Returns a copy that shares the glyph and rectangle arrays, so a caller must not free them.
Font DefaultFont() { return defaultFont; }

}  // namespace plat

extern "C" {

Font LoadFont(const char *fileName) {
    std::vector<unsigned char> bytes;
    if (!plat::ReadWholeFile(fileName, bytes)) return plat::DefaultFont();
    Font font{};
    // Files with other extensions leave the font empty, so the check below warns and returns the
    // default font.
    if (plat::IsFontFile(fileName)) font = plat::FontFromFile(bytes);
    if (font.texture.id == 0) {
        TraceLog(LOG_WARNING, "FONT: [%s] Failed to load font texture -> Using default font", fileName);
        return plat::DefaultFont();
    }
    TraceLog(LOG_INFO, "FONT: Data loaded successfully (%i pixel size | %i glyphs)", font.baseSize, font.glyphCount);
    return font;
}

void UnloadFont(Font font) {
    // A font LoadFont fell back on shares the default font's texture id and is left alone; only
    // UnloadDefaultFont releases that one.
    if (font.texture.id == 0 || font.texture.id == plat::defaultFont.texture.id) return;
    UnloadTexture(font.texture);
    plat::FreeGlyphs(font);
    TraceLog(LOG_INFO, "FONT: Unloaded font data from RAM and VRAM");
}

Vector2 MeasureTextEx(Font font, const char *text, float fontSize, float spacing) {
    if (font.texture.id == 0 || text == nullptr || font.glyphs == nullptr) return Vector2{0.0f, 0.0f};
    // For example, baseSize 32 drawn at fontSize 16 gives a scale of 0.5.
    const float scale = fontSize / static_cast<float>(font.baseSize);
    float lineWidth = 0.0f;
    float widestLine = 0.0f;
    int lineGlyphs = 0;
    int mostGlyphs = 0;
    float height = static_cast<float>(font.baseSize);
    for (int at = 0; text[at] != '\0';) {
        int bytes = 0;
        const int codepoint = plat::NextCodepoint(text + at, &bytes);
        at += bytes;
        // Counts glyphs per line so that spacing is added once between each pair of glyphs on the
        // line with the most glyphs.
        ++lineGlyphs;
        if (codepoint == '\n') {
            widestLine = std::max(widestLine, lineWidth);
            lineWidth = 0.0f;
            lineGlyphs = 0;
            // Each newline adds one and a half base sizes, matching the line step DrawTextEx uses.
            height += static_cast<float>(font.baseSize) * 1.5f;
        } else {
            lineWidth += plat::GlyphAdvance(font, plat::GlyphIndex(font, codepoint), true);
        }
        mostGlyphs = std::max(mostGlyphs, lineGlyphs);
    }
    widestLine = std::max(widestLine, lineWidth);
    // For "Hi" with advances 10 and 5, scale 0.5 and spacing 2, the width is 15 × 0.5 + 1 × 2 =
    // 9.5 and the height 32 × 0.5 = 16.
    return Vector2{widestLine * scale + static_cast<float>(mostGlyphs - 1) * spacing, height * scale};
}

void DrawTextEx(Font font, const char *text, Vector2 position, float fontSize, float spacing, Color tint) {
    // An empty font is drawn with the default font instead.
    if (font.texture.id == 0) font = plat::DefaultFont();
    SDL_Texture *atlas = plat::FindTexture(font.texture.id);
    if (atlas == nullptr || text == nullptr || font.glyphs == nullptr) return;
    // Text is measured only when the draw log records it.
    if (plat::DrawLogOn()) {
        const Vector2 size = MeasureTextEx(font, text, fontSize, spacing);
        plat::LogDraw({testing_control::DrawRecord::TEXT, Rectangle{position.x, position.y, size.x, size.y}, tint,
                       text, fontSize, font, spacing});
    }
    const float scale = fontSize / static_cast<float>(font.baseSize);
    float penX = 0.0f;
    int penY = 0;
    for (int at = 0; text[at] != '\0';) {
        int bytes = 0;
        const int codepoint = plat::NextCodepoint(text + at, &bytes);
        at += bytes;
        if (codepoint == '\n') {
            // The line step is 1.5 base sizes scaled and cut to whole pixels on each newline:
            // baseSize 32 at scale 0.5 moves down 24.
            penY += static_cast<int>((static_cast<float>(font.baseSize) + font.baseSize / 2.0f) * scale);
            penX = 0.0f;
            continue;
        }
        const int index = plat::GlyphIndex(font, codepoint);
        // Spaces and tabs move the pen but draw nothing.
        if (codepoint != ' ' && codepoint != '\t') {
            plat::DrawGlyph(font, atlas, index, Vector2{position.x + penX, position.y + penY}, scale, tint);
        }
        // Spacing is in screen pixels and is added unscaled after every glyph.
        penX += plat::GlyphAdvance(font, index, false) * scale + spacing;
    }
}

}  // extern "C"

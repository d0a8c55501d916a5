// Glyphs of TrueType and OpenType files, read by FreeType, which is built for
// untrusted files, and placed in bitmaps by raylib's metrics: the scale from
// the horizontal header's ascent and descent, boxes cut at the float products
// of font units and scale, advances truncated.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core.h"

namespace plat {
namespace {

// A glyph this many lines wide or high means a damaged font, not a design.
constexpr int MAX_GLYPH_LINES = 16;

// Big-endian reads that yield 0 past the end of the data.
struct FontBytes {
    const std::vector<unsigned char> &bytes;
    size_t U16(size_t at) const {
        return at + 2 <= bytes.size() ? static_cast<size_t>(bytes[at] << 8 | bytes[at + 1]) : 0;
    }
    size_t U32(size_t at) const { return U16(at) << 16 | U16(at + 2); }
};

bool Inside(size_t offset, size_t length, size_t size) { return offset <= size && length <= size - offset; }

// Every character map subtable must start inside its table: FreeType would
// quietly pass over a damaged one and map characters by another.
bool CharacterMapInside(const FontBytes &font, size_t table, size_t length) {
    if (length < 4) return false;
    const size_t subtables = font.U16(table + 2);
    if (!Inside(4, subtables * 8, length)) return false;
    for (size_t i = 0; i < subtables; ++i) {
        if (!Inside(font.U32(table + 4 + i * 8 + 4), 4, length)) return false;
    }
    return true;
}

// The file's own index: each table inside the file, the character map's
// subtables inside it. A file that breaks it is damaged, whatever parts of
// it could still be read.
bool IndexInsideFile(const std::vector<unsigned char> &bytes) {
    const FontBytes font{bytes};
    const size_t tables = font.U16(4);
    if (bytes.size() < 12 || !Inside(12, tables * 16, bytes.size())) return false;
    for (size_t t = 0; t < tables; ++t) {
        const size_t record = 12 + t * 16;
        const size_t offset = font.U32(record + 8);
        const size_t length = font.U32(record + 12);
        if (!Inside(offset, length, bytes.size())) return false;
        const bool characterMap = std::equal(bytes.begin() + record, bytes.begin() + record + 4, "cmap");
        if (characterMap && !CharacterMapInside(font, offset, length)) return false;
    }
    return true;
}

class FontFace {
public:
    explicit FontFace(const std::vector<unsigned char> &bytes) {
        if (FT_Init_FreeType(&library_) != 0) {
            library_ = nullptr;
            return;
        }
        if (FT_New_Memory_Face(library_, bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &face_) != 0) {
            face_ = nullptr;
        }
    }
    ~FontFace() {
        if (face_ != nullptr) FT_Done_Face(face_);
        if (library_ != nullptr) FT_Done_FreeType(library_);
    }
    FontFace(const FontFace &) = delete;
    FontFace &operator=(const FontFace &) = delete;

    FT_Library library() const { return library_; }
    FT_Face face() const { return face_; }

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

struct LineMetrics {
    float scale;
    int ascent;
    int pixelHeight;
};

int LargestGlyph(const LineMetrics &line) { return MAX_GLYPH_LINES * line.pixelHeight; }

// The bitmap box of an outline in font units, as whole pixels: rows grow
// downwards from the baseline.
struct PixelBox {
    int left;
    int top;
    int right;
    int bottom;
};

bool BoxOf(const FT_Outline &outline, const LineMetrics &line, PixelBox &box) {
    const float scale = line.scale;
    FT_BBox units;
    FT_Outline_Get_CBox(&outline, &units);
    const float left = std::floor(static_cast<float>(units.xMin) * scale);
    const float top = std::floor(static_cast<float>(-units.yMax) * scale);
    const float right = std::ceil(static_cast<float>(units.xMax) * scale);
    const float bottom = std::ceil(static_cast<float>(-units.yMin) * scale);
    const float limit = static_cast<float>(LargestGlyph(line));
    if (!(right - left <= limit && bottom - top <= limit && std::fabs(left) <= limit && std::fabs(top) <= limit)) {
        return false;
    }
    box = {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right), static_cast<int>(bottom)};
    return true;
}

// Moves the outline from font units to 26.6 pixels inside its box, y up
// from the box's bottom edge as FreeType fills bitmaps.
void PlaceInBox(FT_Outline &outline, float scale, const PixelBox &box) {
    for (int i = 0; i < outline.n_points; ++i) {
        FT_Vector &point = outline.points[i];
        const float x = static_cast<float>(point.x) * scale - static_cast<float>(box.left);
        const float y = static_cast<float>(point.y) * scale + static_cast<float>(box.bottom);
        point.x = std::lround(x * 64.0f);
        point.y = std::lround(y * 64.0f);
    }
}

// Coverage of the outline in its box, one byte a pixel, rows top down.
unsigned char *Rasterise(FT_Library library, FT_Outline &outline, int width, int height) {
    auto *coverage = static_cast<unsigned char *>(std::calloc(static_cast<size_t>(width) * height, 1));
    if (coverage == nullptr) return nullptr;
    FT_Bitmap bitmap{};
    bitmap.rows = static_cast<unsigned int>(height);
    bitmap.width = static_cast<unsigned int>(width);
    bitmap.pitch = width;
    bitmap.buffer = coverage;
    bitmap.num_grays = 256;
    bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
    if (FT_Outline_Get_Bitmap(library, &outline, &bitmap) != 0) {
        std::free(coverage);
        return nullptr;
    }
    return coverage;
}

bool LoadGlyph(const FontFace &font, const LineMetrics &line, int codepoint, GlyphInfo &glyph) {
    FT_Face face = font.face();
    const FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(codepoint));  // 0, .notdef, when missing
    FT_Fixed advance = 0;
    // Unscaled, so unhinted: the outline and advance in font units.
    if (FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance) != 0 ||
        FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0 || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
        return false;
    }
    glyph.value = codepoint;
    glyph.advanceX = static_cast<int>(static_cast<float>(advance) * line.scale);
    if (glyph.advanceX > LargestGlyph(line)) return false;
    const int baseline = static_cast<int>(static_cast<float>(line.ascent) * line.scale);
    if (codepoint == ' ') {
        // The space is a blank cell as wide as its advance and a line high.
        const int width = glyph.advanceX;
        const size_t cells = static_cast<size_t>(std::max(width, 1)) * static_cast<size_t>(line.pixelHeight);
        auto *blank = static_cast<unsigned char *>(std::calloc(cells, 1));
        glyph.image = Image{blank, width, line.pixelHeight, 1, PIXELFORMAT_UNCOMPRESSED_GRAYSCALE};
        glyph.offsetY = baseline;
        return blank != nullptr;
    }
    FT_Outline &outline = face->glyph->outline;
    glyph.offsetY = baseline;
    glyph.image = Image{nullptr, 0, 0, 1, PIXELFORMAT_UNCOMPRESSED_GRAYSCALE};
    if (outline.n_points == 0) return true;  // nothing to draw
    PixelBox box{};
    if (!BoxOf(outline, line, box)) return false;
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    glyph.offsetX = box.left;
    glyph.offsetY += box.top;
    if (width == 0 || height == 0) return true;
    PlaceInBox(outline, line.scale, box);
    glyph.image.data = Rasterise(font.library(), outline, width, height);
    glyph.image.width = width;
    glyph.image.height = height;
    return glyph.image.data != nullptr;
}

// The scale and ascent from the horizontal header, the only metrics a
// usable font must have.
bool LineMetricsOf(FT_Face face, int pixelHeight, LineMetrics &line) {
    if (!FT_IS_SFNT(face) || !FT_IS_SCALABLE(face) || face->charmap == nullptr) return false;
    const auto *header = static_cast<const TT_HoriHeader *>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
    if (header == nullptr || header->Ascender - header->Descender <= 0) return false;
    const int lineUnits = header->Ascender - header->Descender;
    line = {static_cast<float>(pixelHeight) / static_cast<float>(lineUnits), header->Ascender, pixelHeight};
    return true;
}

}  // namespace

bool RasteriseFontGlyphs(const std::vector<unsigned char> &bytes, int pixelHeight, int firstCodepoint,
                         GlyphInfo *glyphs, int count) {
    if (!IndexInsideFile(bytes)) return false;
    const FontFace font(bytes);
    LineMetrics line{};
    if (font.face() == nullptr || !LineMetricsOf(font.face(), pixelHeight, line)) return false;
    for (int i = 0; i < count; ++i) {
        if (!LoadGlyph(font, line, firstCodepoint + i, glyphs[i])) return false;
    }
    return true;
}

}  // namespace plat

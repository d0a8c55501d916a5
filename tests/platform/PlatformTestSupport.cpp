/*
 * Implements the shared platform-test helpers: a uniquely named temporary folder, file and PNG
 * writers, pixel reads and frame runners over the headless window, and a builder for a minimal
 * TrueType file held in memory. The font builder writes glyph outlines and their loca offsets in
 * the same pass so the two agree, then puts in front a table directory whose offsets match the
 * padded order the tables are appended in. WindowTest sets the monitor size before opening the
 * window and the fixed frame time after.
 */
#include "PlatformTestSupport.h"

#include <stb_image_write.h>

#include <atomic>
#include <fstream>
#include <random>

namespace platform_test {
namespace {

std::filesystem::path FreshTempPath() {
    // The random seed separates runs and processes, and the shared counter keeps two folders in
    // one process apart even if the seed repeats.
    static std::atomic<int> counter{0};
    std::random_device seed;
    const std::string name = "kalvora-platform-" + std::to_string(seed()) + "-" + std::to_string(counter++);
    return std::filesystem::temp_directory_path() / name;
}

// Big-endian writer for font tables.
class Bytes {
public:
    // Only the low byte is kept, so negative values wrap: U16(-5) writes 0xFF then 0xFB, the
    // two's-complement form of a signed font field.
    void U8(int v) { data.push_back(static_cast<unsigned char>(v & 0xFF)); }
    void U16(int v) {
        U8(v >> 8);
        U8(v);
    }
    // The high 16 bits go first, so 0x00010000 is written as 00 01 00 00.
    void U32(unsigned int v) {
        U16(static_cast<int>(v >> 16));
        U16(static_cast<int>(v & 0xFFFF));
    }
    // Exactly four chars are written and no terminator, so the tag must be at least four chars
    // long.
    void Tag(const char *tag) {
        for (int i = 0; i < 4; ++i) U8(tag[i]);
    }
    void Append(const Bytes &other) { data.insert(data.end(), other.data.begin(), other.data.end()); }
    void PadTo4() {
        while (data.size() % 4 != 0) U8(0);
    }
    std::vector<unsigned char> data;
};

// The smallest x0 over all boxes, or 0 for an empty glyph.
int LeftEdge(const FontGlyph &glyph) {
    int left = glyph.boxes.empty() ? 0 : glyph.boxes.front().x0;
    for (const FontBox &box : glyph.boxes) left = std::min(left, box.x0);
    return left;
}

// One glyph outline: every box is a four-point contour of on-curve points.
Bytes GlyphOutline(const FontGlyph &glyph) {
    Bytes out;
    // An empty glyph gives no bytes, so its loca entry equals the next one and the glyph has no
    // outline.
    if (glyph.boxes.empty()) return out;
    FontBox bounds = glyph.boxes.front();
    for (const FontBox &box : glyph.boxes) {
        bounds = {std::min(bounds.x0, box.x0), std::min(bounds.y0, box.y0), std::max(bounds.x1, box.x1),
                  std::max(bounds.y1, box.y1)};
    }
    out.U16(static_cast<int>(glyph.boxes.size()));
    out.U16(bounds.x0);
    out.U16(bounds.y0);
    out.U16(bounds.x1);
    out.U16(bounds.y1);
    // Contour i ends at point 4i+3 because each box has four points, so two boxes give end points
    // 3 and 7.
    for (size_t i = 0; i < glyph.boxes.size(); ++i) out.U16(static_cast<int>(i * 4 + 3));
    out.U16(0);  // no instructions
    for (size_t i = 0; i < glyph.boxes.size() * 4; ++i) out.U8(0x01);  // on-curve, 16-bit deltas
    std::vector<std::pair<int, int>> points;
    for (const FontBox &box : glyph.boxes) {
        points.insert(points.end(), {{box.x0, box.y0}, {box.x0, box.y1}, {box.x1, box.y1}, {box.x1, box.y0}});
    }
    // Coordinates are stored as deltas from the previous point, all x values first and then all y
    // values, each run starting from 0. The box (2, 0, 6, 10) gives x deltas 2, 0, 4, 0 and y
    // deltas 0, 10, 0, -10.
    int last = 0;
    for (const auto &point : points) {
        out.U16(point.first - last);
        last = point.first;
    }
    last = 0;
    for (const auto &point : points) {
        out.U16(point.second - last);
        last = point.second;
    }
    return out;
}

Bytes HeadTable() {
    Bytes head;
    head.U32(0x00010000);  // version
    head.U32(0);           // font revision
    head.U32(0);           // checksum adjustment
    head.U32(0x5F0F3CF5);  // magic
    head.U16(0);           // flags
    head.U16(32);          // units per em
    for (int i = 0; i < 16; ++i) head.U8(0);  // created, modified
    for (int i = 0; i < 4; ++i) head.U16(0);  // bounds
    head.U16(0);  // mac style
    head.U16(8);  // lowest readable size
    head.U16(2);  // direction hint
    head.U16(1);  // long loca offsets
    head.U16(0);  // glyph data format
    return head;
}

Bytes HheaTable(int ascent, int descent, int glyphCount) {
    Bytes hhea;
    hhea.U32(0x00010000);
    hhea.U16(ascent);
    hhea.U16(descent);
    hhea.U16(0);  // line gap
    // Twelve zero fields fill the header up to the metric count, which must equal the number of
    // hmtx entries, one per glyph.
    for (int i = 0; i < 12; ++i) hhea.U16(0);
    hhea.U16(glyphCount);
    return hhea;
}

Bytes CmapTable(const std::vector<FontGlyph> &glyphs) {
    Bytes cmap;
    cmap.U16(0);
    cmap.U16(1);
    cmap.U16(3);   // Windows
    cmap.U16(1);   // Unicode BMP
    // The 4-byte header plus one 8-byte encoding record put the subtable 12 bytes in.
    cmap.U32(12);  // subtable offset
    constexpr int FIRST = 32;
    constexpr int COUNT = 95;
    cmap.U16(6);  // trimmed table mapping
    // Five 16-bit header fields (10 bytes) plus one 16-bit index per codepoint make 200 bytes for
    // codepoints 32 to 126.
    cmap.U16(10 + COUNT * 2);
    cmap.U16(0);
    cmap.U16(FIRST);
    cmap.U16(COUNT);
    for (int codepoint = FIRST; codepoint < FIRST + COUNT; ++codepoint) {
        int index = 0;
        for (size_t g = 0; g < glyphs.size(); ++g) {
            // The last glyph with a matching codepoint wins, and a codepoint no glyph claims stays
            // 0, the .notdef glyph.
            if (glyphs[g].codepoint == codepoint) index = static_cast<int>(g);
        }
        cmap.U16(index);
    }
    return cmap;
}

}  // namespace

TempDir::TempDir() : path_(FreshTempPath()) { std::filesystem::create_directories(path_); }

TempDir::~TempDir() {
    std::error_code ignored;
    // The error_code overload reports failure instead of throwing, so cleanup never throws out of
    // the destructor.
    std::filesystem::remove_all(path_, ignored);
}

void WriteFile(const std::string &path, const std::vector<unsigned char> &bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void WritePng(const std::string &path, int width, int height, int channels, const std::vector<unsigned char> &pixels) {
    // Rows are width * channels bytes with no padding. A failed ASSERT ends only this helper, and
    // the caller carries on.
    ASSERT_NE(stbi_write_png(path.c_str(), width, height, channels, pixels.data(), width * channels), 0);
}

Color PixelAt(const Image &image, int x, int y) {
    // Assumes four bytes per pixel in row order, and widens y to size_t before multiplying so
    // large images do not overflow int. At width 80, pixel (3, 2) starts at byte (2 * 80 + 3) * 4
    // = 652.
    const auto *p = static_cast<const unsigned char *>(image.data) + (static_cast<size_t>(y) * image.width + x) * 4;
    return Color{p[0], p[1], p[2], p[3]};
}

void RunFrame(const std::function<void()> &draw, Color background) {
    BeginDrawing();
    ClearBackground(background);
    draw();
    EndDrawing();
}

Image DrawnFrame(const std::function<void()> &draw, Color background) {
    RunFrame(draw, background);
    // Read after EndDrawing, so the image holds the frame just drawn, and the caller must unload
    // it.
    return testing_control::GetLastFrame();
}

std::string CapturedStdout(const std::function<void()> &action) {
    ::testing::internal::CaptureStdout();
    action();
    return ::testing::internal::GetCapturedStdout();
}

void WindowTest::SetUp() {
    // The monitor size is set before InitWindow so the window always opens against the same 1366
    // by 768 monitor.
    testing_control::SetMonitorSize(1366, 768);
    InitWindow(SCREEN_WIDTH, SCREEN_HEIGHT, "platform test");
    testing_control::SetFixedFrameTime(FRAME_SECONDS);
}

void WindowTest::TearDown() { testing_control::ShutdownWindow(); }

std::vector<unsigned char> BuildTrueTypeFont(int ascent, int descent, const std::vector<FontGlyph> &glyphs) {
    const int count = static_cast<int>(glyphs.size());
    Bytes glyf;
    Bytes loca;
    Bytes hmtx;
    for (const FontGlyph &glyph : glyphs) {
        // A 32-bit start offset for each glyph, matching the long loca format that HeadTable
        // declares.
        loca.U32(static_cast<unsigned int>(glyf.data.size()));
        glyf.Append(GlyphOutline(glyph));
        glyf.PadTo4();
        hmtx.U16(glyph.advance);
        hmtx.U16(LeftEdge(glyph));  // the left side bearing, as font tools write it
    }
    // One more offset marks the end of the last glyph, so loca holds count + 1 entries.
    loca.U32(static_cast<unsigned int>(glyf.data.size()));
    Bytes maxp;
    maxp.U32(0x00005000);
    maxp.U16(count);
    // The tags are in sorted order as a table directory expects, and the data below is appended in
    // this same order.
    const std::vector<std::pair<const char *, Bytes>> tables = {
        {"cmap", CmapTable(glyphs)}, {"glyf", glyf}, {"head", HeadTable()}, {"hhea", HheaTable(ascent, descent, count)},
        {"hmtx", hmtx},              {"loca", loca}, {"maxp", maxp}};
    Bytes file;
    file.U32(0x00010000);
    file.U16(static_cast<int>(tables.size()));
    file.U16(0);
    file.U16(0);
    file.U16(0);
    // The first table starts after the 12-byte header and one 16-byte record per table: 124 bytes
    // for seven tables.
    size_t offset = 12 + tables.size() * 16;
    for (const auto &table : tables) {
        file.Tag(table.first);
        file.U32(0);  // checksum, unchecked by readers we use
        file.U32(static_cast<unsigned int>(offset));
        file.U32(static_cast<unsigned int>(table.second.data.size()));
        // Records give the unpadded length, but the running offset grows by the length rounded up
        // to 4, matching PadTo4 below.
        offset += (table.second.data.size() + 3) / 4 * 4;
    }
    for (const auto &table : tables) {
        file.Append(table.second);
        file.PadTo4();
    }
    return file.data;
}

}  // namespace platform_test

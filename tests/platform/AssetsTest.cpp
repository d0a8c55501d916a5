// Images and textures from files: formats, and bad input giving empty
// handles with a warning, never a crash.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "PlatformTestSupport.h"

namespace {

using platform_test::CapturedStdout;

// Fixture whose Png() writes small test PNGs into dir_, a temporary directory each test gets,
// while the window from WindowTest is open for texture loads.
class AssetsTest : public platform_test::WindowTest {
protected:
    // Writes a 3 x 2 PNG with `channels` bytes a pixel, byte i holding 40 * i truncated to a byte;
    // for 4 channels byte 4, the red of pixel (1, 0), is 160, which later tests check.
    std::string Png(const char *name, int channels) {
        std::vector<unsigned char> pixels(static_cast<size_t>(3 * 2 * channels));
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<unsigned char>(40 * i);
        const std::string path = dir_.File(name);
        platform_test::WritePng(path, 3, 2, channels, pixels);
        return path;
    }

    // Every file a test writes goes here, so names only need to be unique within one test.
    platform_test::TempDir dir_;
};

// Reads a whole file; a short read fails the current test but still returns the buffer, sized from
// the file's length.
std::vector<unsigned char> ReadAll(const std::string &path) {
    std::vector<unsigned char> bytes(std::filesystem::file_size(path));
    std::FILE *file = std::fopen(path.c_str(), "rb");
    EXPECT_EQ(std::fread(bytes.data(), 1, bytes.size(), file), bytes.size());
    std::fclose(file);
    return bytes;
}

// An empty image has every field zero, the same as a value-initialised Image{}, so this also tells
// a failed load from a partly filled result.
bool IsEmpty(const Image &image) {
    return image.data == nullptr && image.width == 0 && image.height == 0 && image.mipmaps == 0 && image.format == 0;
}

// Same rule for textures: id 0 and all sizes and format zero.
bool IsEmpty(const Texture2D &texture) {
    return texture.id == 0 && texture.width == 0 && texture.height == 0 && texture.mipmaps == 0 && texture.format == 0;
}

TEST_F(AssetsTest, PngsKeepTheirChannelCount) {
    const struct {
        int channels;
        int format;
    } cases[] = {
        {1, PIXELFORMAT_UNCOMPRESSED_GRAYSCALE},
        {2, PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA},
        {3, PIXELFORMAT_UNCOMPRESSED_R8G8B8},
        {4, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8},
    };
    for (const auto &c : cases) {
        // One file per channel count, so each case loads its own bytes.
        const std::string path = Png(("image" + std::to_string(c.channels) + ".png").c_str(), c.channels);
        Image image = LoadImage(path.c_str());
        EXPECT_EQ(image.width, 3);
        EXPECT_EQ(image.height, 2);
        EXPECT_EQ(image.mipmaps, 1);
        EXPECT_EQ(image.format, c.format);
        ASSERT_NE(image.data, nullptr);
        // Byte `channels` is the first byte of the second pixel, written as 40 * channels (160 for
        // 4 channels); a loader that added or dropped channels would read a different byte here.
        EXPECT_EQ(static_cast<unsigned char *>(image.data)[c.channels], 40 * c.channels) << "second pixel";
        UnloadImage(image);
        // The same file as a texture must keep the image's format, not be widened to RGBA.
        const Texture2D texture = LoadTexture(path.c_str());
        EXPECT_NE(texture.id, 0u);
        EXPECT_EQ(texture.width, 3);
        EXPECT_EQ(texture.format, c.format);
        UnloadTexture(texture);
    }
}

TEST_F(AssetsTest, BadFilesGiveEmptyHandlesAndAWarning) {
    // All bad files are made from or beside one valid 4-channel PNG, so each case differs from a
    // good load in just one way.
    const std::string png = Png("good.png", 4);
    const std::string upper = dir_.File("good.PNG");
    const std::string text = dir_.File("notes.png");
    const std::string cut = dir_.File("cut.png");
    const std::string empty = dir_.File("empty.png");
    std::filesystem::copy_file(png, upper);
    platform_test::WriteFile(empty, {});
    platform_test::WriteFile(text, {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});
    std::vector<unsigned char> bytes = ReadAll(png);
    // Keeps the first half, so the signature and header survive and the file breaks partway
    // through.
    bytes.resize(bytes.size() / 2);
    platform_test::WriteFile(cut, bytes);
    const struct {
        std::string path;
        std::string warning;
    } cases[] = {
        {dir_.File("missing.png"), "WARNING: FILEIO: [" + dir_.File("missing.png") + "] Failed to open file\n"},
        // the extension is case-sensitive
        {upper, "WARNING: IMAGE: [" + upper + "] Data format not supported\n"},
        {text, "WARNING: IMAGE: [" + text + "] Failed to load image data\n"},
        {cut, "WARNING: IMAGE: [" + cut + "] Damaged or cut short, not decoded\n"},
        {empty, "WARNING: IMAGE: [" + empty + "] Failed to load image data\n"},
    };
    for (const auto &c : cases) {
        Image image{};
        // CapturedStdout returns what the call printed, and the comparison is exact: the warning
        // must be the only output.
        EXPECT_EQ(CapturedStdout([&] { image = LoadImage(c.path.c_str()); }), c.warning);
        EXPECT_TRUE(IsEmpty(image));
        Texture2D texture{};
        // A texture load must fail with the same single warning as the image load.
        EXPECT_EQ(CapturedStdout([&] { texture = LoadTexture(c.path.c_str()); }), c.warning);
        EXPECT_TRUE(IsEmpty(texture));
        // Unloading the empty texture prints nothing.
        EXPECT_EQ(CapturedStdout([&] { UnloadTexture(texture); }), "");
        UnloadImage(image);
    }
}

// The largest side the renderer holds is 8192 pixels.
TEST_F(AssetsTest, ImagesLargerThanATextureAreRefusedWithAWarning) {
    const std::string line = dir_.File("line.png");
    const std::string column = dir_.File("column.png");
    const std::string widest = dir_.File("widest.png");
    platform_test::WritePng(line, 8193, 1, 1, std::vector<unsigned char>(8193, 7));
    platform_test::WritePng(column, 1, 8193, 1, std::vector<unsigned char>(8193, 7));
    // Exactly 8192 pixels wide is inside the limit and must load.
    platform_test::WritePng(widest, 8192, 1, 1, std::vector<unsigned char>(8192, 7));
    // A small file whose header declares 16384 x 16384 pixels, a gigabyte
    // of RGBA once decoded.
    const std::string declared = dir_.File("declared.png");
    // Starts from a valid 3 x 2 PNG so only the declared size is wrong.
    std::filesystem::copy_file(Png("small.png", 4), declared);
    std::FILE *file = std::fopen(declared.c_str(), "r+b");
    const unsigned char size[8] = {0, 0, 0x40, 0, 0, 0, 0x40, 0};
    // Offset 16 is past the 8-byte signature and the header chunk's 4-byte length and 4-byte type;
    // the header's CRC is left as it was, and the expected warning shows the file is refused on
    // its declared size.
    std::fseek(file, 16, SEEK_SET);  // width and height of the header chunk
    std::fwrite(size, 1, sizeof(size), file);
    std::fclose(file);
    const struct {
        std::string path;
        const char *size;
    } refused[] = {{line, "8193x1"}, {column, "1x8193"}, {declared, "16384x16384"}};
    for (const auto &c : refused) {
        const std::string warning =
            "WARNING: IMAGE: [" + c.path + "] Image too large (" + c.size + ", at most 8192 pixels a side)\n";
        Image image{};
        EXPECT_EQ(CapturedStdout([&] { image = LoadImage(c.path.c_str()); }), warning);
        EXPECT_TRUE(IsEmpty(image));
        Texture2D texture{};
        EXPECT_EQ(CapturedStdout([&] { texture = LoadTexture(c.path.c_str()); }), warning);
        EXPECT_TRUE(IsEmpty(texture));
    }
    // The 8192 x 1 file loads as a texture at full width.
    Texture2D texture = LoadTexture(widest.c_str());
    EXPECT_EQ(texture.width, 8192);
    UnloadTexture(texture);
}

// Run-length TGA bytes (image type 10, 32 bits a pixel) declaring `side` x
// `side` pixels: a few bytes that the decoder would turn into every pixel.
std::vector<unsigned char> RunLengthTga(int side) {
    // 40 zero bytes: the 18-byte TGA header and a short body.
    std::vector<unsigned char> bytes(40, 0);
    bytes[2] = 10;
    // Width at bytes 12 to 13 and height at 14 to 15, low byte first; 4112 is 0x1010, giving 0x10
    // and 0x10.
    for (int at : {12, 14}) {
        bytes[at] = static_cast<unsigned char>(side & 0xFF);
        bytes[at + 1] = static_cast<unsigned char>(side >> 8);
    }
    // 32 bits a pixel; byte 17, the image descriptor, is set to 8.
    bytes[16] = 32;
    bytes[17] = 8;
    return bytes;
}

// The decoder reads any format it knows, whatever the file's name: past
// 4096 x 4096 pixels a picture is refused from its header, before decoding.
TEST_F(AssetsTest, PicturesOfMorePixelsThanTheCapAreRefusedInAnyFormat) {
    // The names end in .png but the contents are TGA, so the loader picks the decoder from the
    // bytes.
    const std::string large = dir_.File("large_tga.png");
    const std::string small = dir_.File("small_tga.png");
    platform_test::WriteFile(large, RunLengthTga(4112));
    platform_test::WriteFile(small, RunLengthTga(64));
    Image image{};
    EXPECT_EQ(CapturedStdout([&] { image = LoadImage(large.c_str()); }),
              "WARNING: IMAGE: [" + large + "] Image too large (4112x4112, at most 16777216 pixels)\n");
    EXPECT_TRUE(IsEmpty(image));
    image = LoadImage(small.c_str());
    EXPECT_EQ(image.width, 64) << "a picture under the cap decodes";
    UnloadImage(image);
}

// Formats no picture of ours comes in are not read at all: a text-based
// PNM header whose width overflows an int (found by the fuzzer) is refused
// like any other bytes the decoder does not know.
TEST_F(AssetsTest, PicturesInFormatsLeftOutAreRefused) {
    const std::string pnm = dir_.File("huge_pnm.png");
    // The width written in the header does not fit an int.
    platform_test::WriteFile(pnm, std::vector<unsigned char>{'P', '5', ' ', '5', '5', '5', '5', '5', '5', '5', '5', '5',
                                                             '5', '5', '5', '5', '5', ' ', '8', ' ', '2', '5', '5', '\n'});
    Image image{};
    EXPECT_EQ(CapturedStdout([&] { image = LoadImage(pnm.c_str()); }),
              "WARNING: IMAGE: [" + pnm + "] Failed to load image data\n");
    EXPECT_TRUE(IsEmpty(image));
}

// The decoder would reserve what a chunk claims; a chunk longer than what
// follows it in the file is refused from its length alone.
TEST_F(AssetsTest, ChunksLongerThanTheFileAreRefusedBeforeDecoding) {
    const std::vector<unsigned char> good = ReadAll(Png("good.png", 4));
    // Finds the first occurrence of the 4-byte chunk type and overwrites the 4 bytes before it,
    // the chunk's big-endian length; a PNG chunk's CRC covers its type and data but not its
    // length, so only the length changes.
    const auto withLength = [&](const char *type, uint32_t length) {
        std::vector<unsigned char> bytes = good;
        const size_t at = static_cast<size_t>(std::search(bytes.begin(), bytes.end(), type, type + 4) - bytes.begin());
        for (int i = 0; i < 4; ++i) bytes[at - 4 + i] = static_cast<unsigned char>(length >> (24 - 8 * i));
        return bytes;
    };
    std::vector<unsigned char> endCut = good;
    // Dropping the last 6 bytes cuts into the final chunk.
    endCut.resize(good.size() - 6);
    std::vector<unsigned char> trailing = good;
    // Extra bytes after the final chunk are allowed: this case loads.
    trailing.insert(trailing.end(), {'m', 'o', 'r', 'e'});
    const struct {
        const char *name;
        std::vector<unsigned char> bytes;
        bool loads;
    } cases[] = {
        {"data_claims_2gb.png", withLength("IDAT", 0x7FFFFFF0u), false},
        {"header_claims_4gb.png", withLength("IHDR", 0xFFFFFFFFu), false},
        {"data_one_byte_long.png", withLength("IDAT", static_cast<uint32_t>(good.size())), false},
        {"end_cut.png", endCut, false},
        {"bytes_after_the_end.png", trailing, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir_.File(c.name);
        platform_test::WriteFile(path, c.bytes);
        Image image{};
        const std::string log = CapturedStdout([&] { image = LoadImage(path.c_str()); });
        // A good load prints nothing; a refused one prints exactly this warning.
        EXPECT_EQ(log, c.loads ? "" : "WARNING: IMAGE: [" + path + "] Damaged or cut short, not decoded\n");
        // Width 3 proves a full decode; 0 is the empty image.
        EXPECT_EQ(image.width, c.loads ? 3 : 0);
        // Called on loaded and empty images alike; unloading an empty image does nothing.
        UnloadImage(image);
    }
}

TEST_F(AssetsTest, AnEmptyDataChunkFirstLoadsAsUsual) {
    std::vector<unsigned char> bytes = ReadAll(Png("chunks.png", 4));
    // After the signature and the header chunk: an empty IDAT with its CRC.
    const unsigned char empty[12] = {0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xAF, 0x06, 0x1E};
    // Offset 33 is the 8-byte signature plus the 25-byte header chunk (4 length, 4 type, 13 data,
    // 4 CRC), so the empty data chunk comes first among the data chunks.
    bytes.insert(bytes.begin() + 33, empty, empty + sizeof(empty));
    platform_test::WriteFile(dir_.File("chunks.png"), bytes);
    Image image = LoadImage(dir_.File("chunks.png").c_str());
    EXPECT_EQ(image.width, 3);
    // Pixel (1, 0) is bytes 4 to 7; its red, byte 4, was written as 160.
    EXPECT_EQ(platform_test::PixelAt(image, 1, 0).r, 160);
    UnloadImage(image);
}

TEST_F(AssetsTest, TextureIdsAreNewForEachLoadAndUnloadingTwiceIsHarmless) {
    const std::string path = Png("twice.png", 4);
    const Texture2D first = LoadTexture(path.c_str());
    const Texture2D second = LoadTexture(path.c_str());
    // Two loads of one file get two separate textures.
    EXPECT_NE(first.id, second.id);
    EXPECT_EQ(CapturedStdout([&] { UnloadTexture(first); }),
              "INFO: TEXTURE: [ID " + std::to_string(first.id) + "] Unloaded texture data from VRAM (GPU)\n");
    // A second unload of the same id prints nothing.
    EXPECT_EQ(CapturedStdout([&] { UnloadTexture(first); }), "");
    const Texture2D third = LoadTexture(path.c_str());
    // A load after an unload gets a higher id than any before it.
    EXPECT_GT(third.id, second.id) << "ids are never reused";
    UnloadTexture(second);
    UnloadTexture(third);
}

TEST_F(AssetsTest, GrayPngsDrawAsGray) {
    // Gray 90 in one channel; the gray-alpha file is gray 200 with full alpha.
    std::vector<unsigned char> gray = {90, 90, 90, 90};
    std::vector<unsigned char> grayAlpha = {200, 255, 200, 255, 200, 255, 200, 255};
    platform_test::WritePng(dir_.File("g.png"), 2, 2, 1, gray);
    platform_test::WritePng(dir_.File("ga.png"), 2, 2, 2, grayAlpha);
    const Texture2D g = LoadTexture(dir_.File("g.png").c_str());
    const Texture2D ga = LoadTexture(dir_.File("ga.png").c_str());
    Image frame = platform_test::DrawnFrame([&] {
        // The gray texture covers x 0 to 2 and the gray-alpha one x 4 to 6, so pixels (1, 1) and
        // (5, 1) each fall inside one of them.
        DrawTexturePro(g, {0, 0, 2, 2}, {0, 0, 2, 2}, {0, 0}, 0, WHITE);
        DrawTexturePro(ga, {0, 0, 2, 2}, {4, 0, 2, 2}, {0, 0}, 0, WHITE);
    });
    const Color c1 = platform_test::PixelAt(frame, 1, 1);
    const Color c2 = platform_test::PixelAt(frame, 5, 1);
    // Gray must spread to red, green and blue alike.
    EXPECT_EQ(c1.r, 90);
    EXPECT_EQ(c1.b, 90);
    EXPECT_EQ(c2.g, 200);
    UnloadImage(frame);
    UnloadTexture(g);
    UnloadTexture(ga);
}

// A plain TEST with no window open: empty handles and a null path must pass without a window.
TEST(AssetsWithoutWindowTest, UnloadingEmptyHandlesDoesNothing) {
    UnloadImage(Image{});
    UnloadTexture(Texture2D{});
    UnloadFont(Font{});
    // A null path gives the empty image.
    const Image image = LoadImage(nullptr);
    EXPECT_TRUE(IsEmpty(image));
}

}  // namespace

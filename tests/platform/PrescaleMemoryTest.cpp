// The pictures scaled ahead of time are a cache: however many regions a
// sliding source shows, they stay within their budget, and a repeated
// texture scrolling by any fraction keeps one picture of itself.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "PlatformTestSupport.h"
#include "platform/prescale.h"

namespace {

constexpr size_t BUDGET = size_t{64} << 20;

class PrescaleMemoryTest : public platform_test::WindowTest {
protected:
    platform_test::TempDir dir_;
};

TEST_F(PrescaleMemoryTest, ARegionSlidingAcrossItsTextureKeepsItsPicturesWithinTheBudget) {
    const std::vector<unsigned char> pixels(256 * 16 * 4, 200);
    platform_test::WritePng(dir_.File("strip.png"), 256, 16, 4, pixels);
    const Texture2D strip = LoadTexture(dir_.File("strip.png").c_str());
    ASSERT_NE(strip.id, 0u);
    // A region a quarter of the strip wide, scaled up and slid a texel a
    // frame inside the texture: a new region, and a new picture, every frame.
    size_t largest = 0;
    for (int frame = 0; frame < 40; ++frame) {
        BeginDrawing();
        DrawTexturePro(strip, {static_cast<float>(frame), 0, 64, 16}, {0, 0, 2048, 1024}, {0, 0}, 0, WHITE);
        EndDrawing();
        largest = std::max(largest, plat::PrescaledBytes());
    }
    EXPECT_LE(largest, BUDGET);
    EXPECT_GT(largest, BUDGET / 2) << "the pictures are kept up to their budget";

    UnloadTexture(strip);
    EXPECT_EQ(plat::PrescaledBytes(), 0u) << "a texture's pictures go with it";
}

TEST_F(PrescaleMemoryTest, AScrollingRepeatedTextureKeepsOnePicture) {
    const std::vector<unsigned char> pixels(64 * 16 * 4, 200);
    platform_test::WritePng(dir_.File("band.png"), 64, 16, 4, pixels);
    const Texture2D band = LoadTexture(dir_.File("band.png").c_str());
    ASSERT_NE(band.id, 0u);
    // A band twice its texture's width, scaled up and scrolled by a fraction
    // of a texel a frame, as the title screen's pines scroll: the seams move
    // every frame, the texture's scale does not.
    // One tile's pixels, and its runs: one opaque run a row.
    const size_t tile = size_t{1024} * 1024 * 4;
    size_t first = 0;
    for (int frame = 0; frame < 40; ++frame) {
        BeginDrawing();
        DrawTexturePro(band, {0.3f * frame, 0, 128, 16}, {0, 0, 2048, 1024}, {0, 0}, 0, WHITE);
        EndDrawing();
        if (frame == 0) first = plat::PrescaledBytes();
        EXPECT_EQ(plat::PrescaledBytes(), first) << "frame " << frame;
    }
    EXPECT_GE(first, tile);
    EXPECT_LT(first, tile + tile / 64);
    UnloadTexture(band);
}

// Every start sets the window to the size it was opened at; that must not
// move the textures to a new canvas and scale their pictures again.
TEST_F(PrescaleMemoryTest, SettingTheSizeTheWindowHasKeepsThePictures) {
    const std::vector<unsigned char> pixels(8 * 8 * 4, 200);
    platform_test::WritePng(dir_.File("tile.png"), 8, 8, 4, pixels);
    const Texture2D tile = LoadTexture(dir_.File("tile.png").c_str());
    const auto draw = [&] { DrawTexturePro(tile, {0, 0, 8, 8}, {4, 4, 32, 32}, {0, 0}, 0, WHITE); };
    Image before = platform_test::DrawnFrame(draw);
    const size_t kept = plat::PrescaledBytes();
    ASSERT_GT(kept, 0u);

    SetWindowSize(SCREEN_WIDTH, SCREEN_HEIGHT);
    EXPECT_EQ(plat::PrescaledBytes(), kept);
    Image after = platform_test::DrawnFrame(draw);
    EXPECT_EQ(std::memcmp(before.data, after.data, static_cast<size_t>(SCREEN_WIDTH) * SCREEN_HEIGHT * 4), 0);

    SetWindowSize(SCREEN_WIDTH + 10, SCREEN_HEIGHT);
    EXPECT_EQ(plat::PrescaledBytes(), 0u) << "a new size is a new canvas";
    UnloadImage(after);
    UnloadImage(before);
    UnloadTexture(tile);
}

}  // namespace

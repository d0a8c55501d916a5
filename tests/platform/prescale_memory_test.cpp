// The pictures scaled ahead of time are a cache: however many regions a
// scrolling texture shows, they stay within their budget.
#include <gtest/gtest.h>

#include <vector>

#include "platform_test_support.h"
#include "prescale.h"

namespace {

constexpr size_t kBudget = size_t{64} << 20;

class PrescaleMemoryTest : public platform_test::WindowTest {
protected:
    platform_test::TempDir dir_;
};

TEST_F(PrescaleMemoryTest, AScrollingRepeatedTextureKeepsItsPicturesWithinTheBudget) {
    const std::vector<unsigned char> pixels(64 * 16 * 4, 200);
    platform_test::WritePng(dir_.File("band.png"), 64, 16, 4, pixels);
    const Texture2D band = LoadTexture(dir_.File("band.png").c_str());
    ASSERT_NE(band.id, 0u);
    // A band twice its texture's width, scaled up and scrolled a texel a
    // frame, as the title screen's pines scroll: new regions every frame.
    size_t largest = 0;
    for (int frame = 0; frame < 40; ++frame) {
        BeginDrawing();
        DrawTexturePro(band, {static_cast<float>(frame), 0, 128, 16}, {0, 0, 2048, 1024}, {0, 0}, 0, WHITE);
        EndDrawing();
        largest = std::max(largest, plat::PrescaledBytes());
    }
    EXPECT_LE(largest, kBudget);
    EXPECT_GT(largest, kBudget / 2) << "the pictures are kept up to their budget";

    UnloadTexture(band);
    EXPECT_EQ(plat::PrescaledBytes(), 0u) << "a texture's pictures go with it";
}

}  // namespace

// Shapes and textures drawn into the real canvas and read back pixel by pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "PlatformTestSupport.h"

namespace {

using platform_test::DrawnFrame;
using platform_test::PixelAt;

// Only red, green and blue are compared, and alpha is ignored; the unsigned char channels promote
// to int, so the differences can go negative before abs.
bool Near(Color a, Color b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

::testing::AssertionResult PixelIs(const Image &frame, int x, int y, Color expected, int tolerance = 2) {
    // Returns an AssertionResult, so a failing EXPECT_TRUE prints the actual and expected colours.
    const Color got = PixelAt(frame, x, y);
    if (Near(got, expected, tolerance)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << int(got.r) << "," << int(got.g)
                                         << "," << int(got.b) << ", expected " << int(expected.r) << ","
                                         << int(expected.g) << "," << int(expected.b);
}

// The pixels of `frame` that are not black, as a bounding box
// [x0, x1) x [y0, y1); all zero when none.
struct Box {
    // Half-open pixel bounds: x1 and y1 are one past the last lit pixel.
    int x0, y0, x1, y1;
    bool operator==(const Box &o) const { return x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1; }
};
std::ostream &operator<<(std::ostream &out, const Box &b) {
    return out << "[" << b.x0 << "," << b.x1 << ")x[" << b.y0 << "," << b.y1 << ")";
}

// Starts inverted (x0 = width, x1 = 0) so the first lit pixel sets every bound; the count tells an
// empty frame apart, which returns the all-zero box. Only exact black counts as unlit.
Box LitBox(const Image &frame) {
    Box box{frame.width, frame.height, 0, 0};
    int lit = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            const Color c = PixelAt(frame, x, y);
            if (c.r + c.g + c.b == 0) continue;
            ++lit;
            box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x + 1), std::max(box.y1, y + 1)};
        }
    }
    return lit == 0 ? Box{0, 0, 0, 0} : box;
}

// Counts pixels with any non-zero colour channel, alpha ignored.
int LitCount(const Image &frame) {
    int lit = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            const Color c = PixelAt(frame, x, y);
            lit += (c.r + c.g + c.b) != 0;
        }
    }
    return lit;
}

class DrawTest : public platform_test::WindowTest {
protected:
    // Frees the read-back image and keeps only its box.
    Box BoxOf(const std::function<void()> &draw) {
        Image frame = DrawnFrame(draw);
        const Box box = LitBox(frame);
        UnloadImage(frame);
        return box;
    }
};

// A pixel is lit when its centre (x + 0.5, y + 0.5) falls inside. For {2.5, 3.2, 4, 2}, the x
// centres 2.5..5.5 give columns 2 to 5 and the y centres 3.5 and 4.5 give rows 3 and 4, so the box
// is [2,6)x[3,5).
TEST_F(DrawTest, RectanglesCoverThePixelsWhoseCentresLieInside) {
    const struct {
        Rectangle rec;
        Vector2 origin;
        Box expected;
    } cases[] = {
        {{10, 10, 4, 3}, {0, 0}, {10, 10, 14, 13}},
        {{2.5f, 3.2f, 4, 2}, {0, 0}, {2, 3, 6, 5}},
        {{2.6f, 3.6f, 1, 1}, {0, 0}, {3, 4, 4, 5}},
        {{2.6f, 3.6f, 0.8f, 0.8f}, {0, 0}, {0, 0, 0, 0}},  // no centre inside
        {{20, 20, 4, 4}, {2, 2}, {18, 18, 22, 22}},
        {{10, 10, -5, 5}, {0, 0}, {0, 0, 0, 0}},     // one negative side: culled
        {{10, 10, 5, -5}, {0, 0}, {0, 0, 0, 0}},
        {{10, 10, -5, -5}, {0, 0}, {5, 5, 10, 10}},  // both negative: drawn
        {{-5, -5, 10, 10}, {0, 0}, {0, 0, 5, 5}},    // clipped at the edge
    };
    // DrawRectangleV takes no origin, so it is checked only on the cases with a zero origin, where
    // it must agree with DrawRectanglePro.
    for (const auto &c : cases) {
        EXPECT_EQ(BoxOf([&] { DrawRectanglePro(c.rec, c.origin, 0, WHITE); }), c.expected)
            << c.rec.x << "," << c.rec.y << " " << c.rec.width << "x" << c.rec.height;
        if (c.origin.x == 0 && c.origin.y == 0) {
            EXPECT_EQ(BoxOf([&] { DrawRectangleV({c.rec.x, c.rec.y}, {c.rec.width, c.rec.height}, WHITE); }),
                      c.expected);
        }
    }
}

TEST_F(DrawTest, RotationTurnsClockwiseAboutTheOrigin) {
    Image frame = DrawnFrame([] { DrawRectanglePro({40, 20, 16, 4}, {0, 0}, 90, WHITE); });
    // A 16 x 4 bar turned a quarter clockwise about (40, 20) hangs down to
    // the left of that point.
    const Box box = LitBox(frame);
    EXPECT_NEAR(box.x0, 36, 1);
    EXPECT_NEAR(box.x1, 40, 1);
    EXPECT_NEAR(box.y0, 20, 1);
    EXPECT_NEAR(box.y1, 36, 1);
    EXPECT_TRUE(PixelIs(frame, 38, 28, WHITE));
    UnloadImage(frame);
    // Turned 45° about its centre, the corner reaches 30 - 5 * sqrt(2), about 22.9, which covers
    // row 23. The old corner pixel centre (35.5, 25.5) lies 9 away in |dx| + |dy|, beyond the
    // diamond's 7.07.
    frame = DrawnFrame([] { DrawRectanglePro({40, 30, 10, 10}, {5, 5}, 45, WHITE); });
    EXPECT_TRUE(PixelIs(frame, 40, 30, WHITE)) << "turned about its centre";
    EXPECT_TRUE(PixelIs(frame, 40, 23, WHITE)) << "a corner points up";
    EXPECT_TRUE(PixelIs(frame, 35, 25, BLACK)) << "the unturned corner is gone";
    UnloadImage(frame);
}

// The lit count is the area minus the hole: at thickness 3 on 20 x 10 the hole is 14 x 4, so 200 -
// 56 = 144 pixels.
TEST_F(DrawTest, OutlinesStayInsideTheirRectangle) {
    const struct {
        Rectangle rec;
        float thick;
        int lit;
    } cases[] = {
        {{10, 10, 20, 10}, 3, 20 * 10 - 14 * 4},
        {{10, 10, 20, 10}, 1, 20 * 10 - 18 * 8},
        {{10, 10, 20, 10}, 12, 20 * 10},  // too thick: half the smaller side
        {{10, 10, 7, 30}, 9, 7 * 30},
    };
    for (const auto &c : cases) {
        Image frame = DrawnFrame([&] { DrawRectangleLinesEx(c.rec, c.thick, WHITE); });
        // Every case starts at (10, 10), so the lit box must be exactly the rectangle, however
        // thick the line.
        const Box rectangle{10, 10, 10 + static_cast<int>(c.rec.width), 10 + static_cast<int>(c.rec.height)};
        EXPECT_EQ(LitBox(frame), rectangle);
        EXPECT_EQ(LitCount(frame), c.lit) << "thickness " << c.thick;
        UnloadImage(frame);
    }
}

// raylib keeps a too-thick line on a square as it is, so the outline spills
// over: the top bar runs down past the bottom edge, the bottom bar up past
// the top, and the side bars have negative heights and vanish.
TEST_F(DrawTest, TooThickOutlineOfASquareKeepsItsThickness) {
    // The top bar covers y 10..22 and the bottom bar covers y 8..20, which together give [8, 22).
    EXPECT_EQ(BoxOf([] { DrawRectangleLinesEx({10, 10, 10, 10}, 12, WHITE); }), (Box{10, 8, 20, 22}));
}

// The thickness is split evenly on each side of the line, and the end points don't extend the
// line: thickness 2 at y = 20 covers rows 19 and 20 over x 5..25. Reversing the direction changes
// nothing.
TEST_F(DrawTest, ThickLines) {
    const struct {
        Vector2 from, to;
        float thick;
        Box expected;
    } cases[] = {
        {{5, 20}, {25, 20}, 2, {5, 19, 25, 21}},
        {{25, 20}, {5, 20}, 4, {5, 18, 25, 22}},
        {{30, 5}, {30, 15}, 2, {29, 5, 31, 15}},
        {{10, 10}, {10, 10}, 5, {0, 0, 0, 0}},  // zero length draws nothing
        {{10, 10}, {20, 10}, 0, {0, 0, 0, 0}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(BoxOf([&] { DrawLineEx(c.from, c.to, c.thick, WHITE); }), c.expected);
    }
    // (34.5, 26.5) lies 8 / sqrt(2), about 5.7, from the line y = x, well outside its half-width
    // of 2.
    Image frame = DrawnFrame([] { DrawLineEx({10, 10}, {50, 50}, 4, WHITE); });
    EXPECT_TRUE(PixelIs(frame, 30, 30, WHITE));
    EXPECT_TRUE(PixelIs(frame, 34, 26, BLACK));
    UnloadImage(frame);
}

// The background is white. Half-white leaves white; yellow at alpha 0 leaves the blue under it;
// black at 0.9 gets alpha 229, leaving 255 * 26 / 255 = 26.
TEST_F(DrawTest, AlphaBlendsOverWhatIsThere) {
    Image frame = DrawnFrame([] {
        DrawRectangleV({0, 0}, {10, 10}, Fade(WHITE, 0.5f));
        DrawRectangleV({10, 0}, {10, 10}, Fade(RED, 0.65f));
        DrawRectangleV({20, 0}, {10, 10}, BLUE);
        DrawRectangleV({20, 0}, {10, 10}, Fade(YELLOW, 0.0f));
        DrawRectangleV({30, 0}, {10, 10}, Fade(BLACK, 0.9f));
    }, WHITE);
    EXPECT_TRUE(PixelIs(frame, 5, 5, {255, 255, 255, 255}));
    EXPECT_TRUE(PixelIs(frame, 15, 5, {238, 116, 125, 255}));  // 230*.647 + 255*.353 ...
    EXPECT_TRUE(PixelIs(frame, 25, 5, BLUE));
    EXPECT_TRUE(PixelIs(frame, 35, 5, {26, 26, 26, 255}));
    UnloadImage(frame);
    // Over the default background, white at half alpha gives 127 in each channel, which shows that
    // the default is black.
    frame = DrawnFrame([] { DrawRectangleV({0, 0}, {10, 10}, Fade(WHITE, 0.5f)); });
    EXPECT_TRUE(PixelIs(frame, 5, 5, {127, 127, 127, 255}));
    UnloadImage(frame);
}

// A 4 x 4 texture whose texel (x, y) is (60x + 10, 60y + 10, 200).
class TextureDrawTest : public DrawTest {
protected:
    // The grid is written as a PNG and loaded back; the ASSERT ends the test at once if the
    // texture didn't load.
    void SetUp() override {
        DrawTest::SetUp();
        std::vector<unsigned char> pixels;
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                pixels.insert(pixels.end(), {static_cast<unsigned char>(60 * x + 10),
                                             static_cast<unsigned char>(60 * y + 10), 200, 255});
            }
        }
        platform_test::WritePng(dir_.File("grid.png"), 4, 4, 4, pixels);
        texture_ = LoadTexture(dir_.File("grid.png").c_str());
        ASSERT_NE(texture_.id, 0u);
    }
    void TearDown() override {
        UnloadTexture(texture_);
        DrawTest::TearDown();
    }
    // Repeats the formula used to fill the grid, so Texel(3, 3) is (190, 190, 200).
    static Color Texel(int x, int y) {
        return Color{static_cast<unsigned char>(60 * x + 10), static_cast<unsigned char>(60 * y + 10), 200, 255};
    }

    platform_test::TempDir dir_;
    Texture2D texture_{};
};

// Where a drawn pixel's colour comes from in the texture.
struct TexelMap {
    Rectangle source;
    Rectangle dest;
    // Each drawn pixel (px, py), counted from the block's corner, shows the texel given by
    // texelX(px), texelY(py).
    int width, height;  // of the drawn block, in pixels
    int (*texelX)(int px);
    int (*texelY)(int py);
};

TEST_F(TextureDrawTest, SourceRectanglesMirrorAndRepeat) {
    const TexelMap cases[] = {
        {{0, 0, 4, 4}, {10, 10, 4, 4}, 4, 4, [](int x) { return x; }, [](int y) { return y; }},
        {{0, 0, 4, 4}, {10, 10, 12, 12}, 12, 12, [](int x) { return x / 3; }, [](int y) { return y / 3; }},
        {{0, 0, -4, 4}, {10, 10, 4, 4}, 4, 4, [](int x) { return 3 - x; }, [](int y) { return y; }},
        {{0, 0, 4, -4}, {10, 10, 4, 4}, 4, 4, [](int x) { return x; }, [](int y) { return 3 - y; }},
        {{1, 0, -2, 4}, {10, 10, 2, 4}, 2, 4, [](int x) { return 2 - x; }, [](int y) { return y; }},
        {{2, 0, 8, 4}, {10, 10, 8, 4}, 8, 4, [](int x) { return (2 + x) % 4; }, [](int y) { return y; }},
        {{-1, 0, 4, 4}, {10, 10, 4, 4}, 4, 4, [](int x) { return (x + 3) % 4; }, [](int y) { return y; }},
        {{2, 0, -8, 4}, {10, 10, 8, 4}, 8, 4, [](int x) { return (9 - x) % 4; }, [](int y) { return y; }},
        {{0, 6, 4, 4}, {10, 10, 4, 4}, 4, 4, [](int x) { return x; }, [](int y) { return (y + 2) % 4; }},
        {{4002, 0, 4, 2}, {10, 10, 8, 4}, 8, 4, [](int x) { return (2 + x / 2) % 4; }, [](int y) { return y / 2; }},
        {{0, 0, 4, 4}, {10, 10, -4, -4}, 4, 4, [](int x) { return x; }, [](int y) { return y; }},
    };
    // The cases cover plain, 3x scaled, mirrored in x or y, a mirrored middle part, repeats past
    // each edge, a far offset (4002 mod 4 = 2), and a destination with both sides negative.
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        const TexelMap &c = cases[i];
        Image frame = DrawnFrame([&] { DrawTexturePro(texture_, c.source, c.dest, {0, 0}, 0, WHITE); });
        const bool turned = c.dest.width < 0;  // both sides negative: drawn half round, over (x+w .. x)
        // With both sides negative the block covers 6..10, 4 pixels back from the destination
        // corner, with the texels turned half round.
        const int left = turned ? 6 : 10;
        for (int py = 0; py < c.height; ++py) {
            for (int px = 0; px < c.width; ++px) {
                const Color expected = turned ? Texel(3 - px, 3 - py) : Texel(c.texelX(px), c.texelY(py));
                EXPECT_TRUE(PixelIs(frame, left + px, left + py, expected, 0)) << "case " << i;
            }
        }
        // The count checks that nothing is drawn outside the expected block.
        EXPECT_EQ(LitCount(frame), c.width * c.height) << "case " << i;
        UnloadImage(frame);
    }
}

TEST_F(TextureDrawTest, AFractionalScrollLeavesNoGapAtTheSeam) {
    // Source x 0.4 at 10x: the wrapped-around 0.4 texel is a 4-pixel strip.
    Image frame = DrawnFrame([&] { DrawTexturePro(texture_, {0.4f, 0, 4, 4}, {10, 10, 40, 40}, {0, 0}, 0, WHITE); });
    EXPECT_EQ(LitCount(frame), 40 * 40);
    EXPECT_TRUE(PixelIs(frame, 48, 15, Texel(0, 0), 0));
    UnloadImage(frame);
}

TEST_F(TextureDrawTest, AScrolledRepeatShiftsItsTexelsWithoutStretchingThem) {
    // At 10x every texel stays 10 pixels wide wherever the source has slid
    // to: pixel px shows texel floor(x + (px + 0.5) / 10) of the repetition,
    // the first one only partly.
    // Mirrored, the pixels count from the right edge. The same with the
    // pictures scaled ahead of time and without them.
    for (const bool prescaled : {true, false}) {
        // Each check runs with and without prescaled sprites, and both must give the same pixels.
        testing_control::UsePrescaledSprites(prescaled);
        for (const float x : {0.4f, 1.3f, 2.87f, -0.6f}) {
            for (const float width : {4.0f, -4.0f}) {
                Image frame = DrawnFrame(
                    [&] { DrawTexturePro(texture_, {x, 0, width, 4}, {10, 10, 40, 40}, {0, 0}, 0, WHITE); });
                for (int px = 0; px < 40; ++px) {
                    const double u = x + (width > 0 ? px + 0.5 : 39.5 - px) / 10.0;
                    // Wraps u into [0, 4). For x = -0.6 and px = 0, u = -0.55 and floor(u / 4) =
                    // -1, so u becomes 3.45 and the texel is 3.
                    const int texel = static_cast<int>(std::floor(u - 4 * std::floor(u / 4)));
                    EXPECT_TRUE(PixelIs(frame, 10 + px, 25, Texel(texel, 1), 0))
                        << "x " << x << " width " << width << " pixel " << px << " prescaled " << prescaled;
                }
                EXPECT_EQ(LitCount(frame), 40 * 40) << "x " << x;
                UnloadImage(frame);
            }
        }
    }
    // Ends with prescaled sprites on, so the false from the last loop pass doesn't carry into
    // later tests.
    testing_control::UsePrescaledSprites(true);
}

// Covers one negative side (culled), a zero texture, and an id that was never loaded.
TEST_F(TextureDrawTest, NothingIsDrawnForCulledOrEmptyTextures) {
    const struct {
        Texture2D texture;
        Rectangle dest;
    } cases[] = {
        {texture_, {10, 10, -4, 4}},
        {texture_, {10, 10, 4, -4}},
        {Texture2D{}, {10, 10, 4, 4}},
        {Texture2D{9999, 4, 4, 1, 7}, {10, 10, 4, 4}},
    };
    for (const auto &c : cases) {
        Image frame = DrawnFrame([&] { DrawTexturePro(c.texture, {0, 0, 4, 4}, c.dest, {0, 0}, 0, WHITE); });
        EXPECT_EQ(LitCount(frame), 0);
        UnloadImage(frame);
    }
    const Texture2D copy = texture_;
    // Unloading a copy frees the same id, so texture_ itself then draws nothing.
    UnloadTexture(copy);
    Image frame = DrawnFrame([&] { DrawTexturePro(texture_, {0, 0, 4, 4}, {10, 10, 4, 4}, {0, 0}, 0, WHITE); });
    EXPECT_EQ(LitCount(frame), 0) << "an unloaded texture draws nothing";
    UnloadImage(frame);
}

TEST_F(TextureDrawTest, OriginAndRotationPlaceTheQuad) {
    // The origin moves the 8 x 8 quad back by 4, giving [16, 24) on both axes.
    Image frame = DrawnFrame([&] { DrawTexturePro(texture_, {0, 0, 4, 4}, {20, 20, 8, 8}, {4, 4}, 0, WHITE); });
    EXPECT_EQ(LitBox(frame), (Box{16, 16, 24, 24}));
    UnloadImage(frame);
    // A quarter turn clockwise about (40, 10): texel (u, v) lands at
    // (39 - v, 10 + u) for a 1:1 quad, scaled by 4 here.
    frame = DrawnFrame([&] { DrawTexturePro(texture_, {0, 0, 4, 4}, {40, 10, 16, 16}, {0, 0}, 90, WHITE); });
    for (int v = 0; v < 4; ++v) {
        for (int u = 0; u < 4; ++u) {
            // Checks the centre of each 4 x 4 block: 40 - 4v - 2 is that block's middle column
            // after the turn.
            EXPECT_TRUE(PixelIs(frame, 40 - 4 * v - 2, 10 + 4 * u + 2, Texel(u, v), 0)) << u << "," << v;
        }
    }
    UnloadImage(frame);
}

// Tinting multiplies per channel. Texel (3, 3) is (190, 190, 200), so the tint (255, 0, 128) gives
// (190, 0, 100), and white at half alpha over black gives about (95, 95, 100).
TEST_F(TextureDrawTest, TintMultipliesTexels) {
    Image frame = DrawnFrame([&] {
        DrawTexturePro(texture_, {3, 3, 1, 1}, {0, 0, 4, 4}, {0, 0}, 0, WHITE);
        DrawTexturePro(texture_, {3, 3, 1, 1}, {4, 0, 4, 4}, {0, 0}, 0, Color{255, 0, 128, 255});
        DrawTexturePro(texture_, {3, 3, 1, 1}, {8, 0, 4, 4}, {0, 0}, 0, Fade(WHITE, 0.5f));
    });
    EXPECT_TRUE(PixelIs(frame, 1, 1, Texel(3, 3), 0));
    EXPECT_TRUE(PixelIs(frame, 5, 1, {190, 0, 100, 255}, 1));
    EXPECT_TRUE(PixelIs(frame, 9, 1, {95, 95, 100, 255}, 2));
    UnloadImage(frame);
}

}  // namespace

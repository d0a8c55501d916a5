// Scaled sprites copied from pictures scaled ahead of time must give the very
// frames the renderer's own scaled copy gives: each scene is drawn both ways
// and the read-back frames compared byte for byte.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "PlatformTestSupport.h"

namespace {

using platform_test::DrawnFrame;

// Textures whose alpha runs through clear, see-through and opaque texels
// (every blending case shows), through clear and opaque ones only (a
// sprite), or is opaque throughout (a background).
std::vector<unsigned char> RandomPixels(int width, int height, const std::vector<unsigned char> &alphas) {
    std::mt19937 random(11);
    std::vector<unsigned char> pixels;
    for (int i = 0; i < width * height; ++i) {
        pixels.insert(pixels.end(), {static_cast<unsigned char>(random()), static_cast<unsigned char>(random()),
                                     static_cast<unsigned char>(random()), alphas[random() % alphas.size()]});
    }
    return pixels;
}

const std::vector<unsigned char> PATCHY_ALPHAS = {0, 1, 77, 128, 200, 254, 255, 255};
const std::vector<unsigned char> SPRITE_ALPHAS = {0, 0, 255};
const std::vector<unsigned char> OPAQUE = {255};

class PrescaleTest : public platform_test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        patchy_ = Written("patchy.png", PATCHY_ALPHAS);
        sprite_ = Written("sprite.png", SPRITE_ALPHAS);
        opaque_ = Written("opaque.png", OPAQUE);
        sheet_ = LoadTexture("Assets/Sprites/Fliss - Spritesheet 01 - Fly.png");
        font_ = LoadFont("Assets/Fonts/Pixel_QTX.otf");
        for (const Texture2D &texture : {patchy_, sprite_, opaque_, sheet_}) ASSERT_NE(texture.id, 0u);
    }
    void TearDown() override {
        UnloadFont(font_);
        for (const Texture2D &texture : {patchy_, sprite_, opaque_, sheet_}) UnloadTexture(texture);
        WindowTest::TearDown();
    }

    // A 7 x 5 texture of random texels with the given alphas.
    Texture2D Written(const char *name, const std::vector<unsigned char> &alphas) {
        platform_test::WritePng(dir_.File(name), 7, 5, 4, RandomPixels(7, 5, alphas));
        return LoadTexture(dir_.File(name).c_str());
    }

    // The frame drawn with the pictures and without them must match byte for
    // byte; the pictures are drawn twice, the second time from the cache.
    void ExpectSameFrames(const std::function<void()> &scene, const std::string &what, Color background = BLUE) {
        testing_control::UsePrescaledSprites(false);
        Image direct = DrawnFrame(scene, background);
        testing_control::UsePrescaledSprites(true);
        for (const char *pass : {"made", "cached"}) {
            Image prescaled = DrawnFrame(scene, background);
            ASSERT_EQ(prescaled.width, direct.width);
            const size_t bytes = static_cast<size_t>(direct.width) * direct.height * 4;
            EXPECT_EQ(std::memcmp(direct.data, prescaled.data, bytes), 0) << what << " (" << pass << ")";
            UnloadImage(prescaled);
        }
        UnloadImage(direct);
    }

    platform_test::TempDir dir_;
    Texture2D patchy_{};
    Texture2D sprite_{};
    Texture2D opaque_{};
    Texture2D sheet_{};
    Font font_{};
};

TEST_F(PrescaleTest, ScaledMirroredRotatedAndTintedSpritesMatchTheScaledCopy) {
    const Color tints[] = {WHITE, Color{255, 0, 128, 255}, Fade(WHITE, 0.5f), Color{90, 200, 40, 180}};
    const struct {
        Rectangle source;
        Rectangle dest;
        float rotation;
    } cases[] = {
        {{0, 0, 7, 5}, {10, 10, 21, 15}, 0},          // whole texture, 3x
        {{1, 1, 5, 4}, {12.3f, 8.6f, 23, 17}, 0},     // region, odd scale, fractional place
        {{0, 0, 7, 5}, {5, 5, 4, 3}, 0},              // shrunk
        {{0, 0, -7, 5}, {10, 10, 21, 15}, 0},         // mirrored
        {{0, 0, 7, -5}, {10, 10, 21, 15}, 0},         // upside down
        {{0, 0, -7, -5}, {10, 10, 14, 10}, 0},        // both
        {{0, 0, 7, 5}, {-6, -4, 21, 15}, 0},          // cut by the top left corner
        {{0, 0, 7, 5}, {70, 50, 21, 15}, 0},          // cut by the bottom right corner
        {{0, 0, -7, 5}, {-6, 50, 21, 15}, 0},         // mirrored and cut
        {{2, 0, 14, 5}, {10, 10, 42, 15}, 0},         // repeated
        {{0, 0, 7, 5}, {40, 30, 21, 15}, 30},         // rotated
        {{0, 0, 7, 5}, {10, 10, -21, -15}, 0},        // turned half round
        {{0, 0, 7, 5}, {-30, -25, 140, 100}, 0},      // over the whole frame, as a background
        {{0, 0, -7, 5}, {-30, -25, 140, 100}, 0},     // the same, mirrored
        {{3, 0, 14, 5}, {-30, -25, 140, 50}, 0},      // repeated and cut on every side
    };
    const struct {
        const Texture2D &texture;
        const char *name;
    } textures[] = {{patchy_, "patchy"}, {sprite_, "sprite"}, {opaque_, "opaque"}};
    for (const auto &t : textures) {
        for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
            for (const Color tint : tints) {
                const auto &c = cases[i];
                ExpectSameFrames([&] { DrawTexturePro(t.texture, c.source, c.dest, {0, 0}, c.rotation, tint); },
                                 std::string(t.name) + " case " + std::to_string(i) + " tint " +
                                     std::to_string(tint.g) + "/" + std::to_string(tint.a));
            }
        }
    }
}

TEST_F(PrescaleTest, TheFrameIsClearedAsTheRendererClearsIt) {
    for (const Color colour : {BLACK, BLUE, WHITE, Color{7, 7, 7, 128}, Color{1, 2, 3, 0}}) {
        ExpectSameFrames([] {}, "clear " + std::to_string(colour.b), colour);
    }
}

TEST_F(PrescaleTest, SpritesOverABackgroundLargerThanTheFrameMatchTheScaledCopy) {
    const auto scene = [&] {
        DrawTexturePro(opaque_, {0, 0, 7, 5}, {-13.5f, -40, 112, 160}, {0, 0}, 0, WHITE);
        DrawTexturePro(sprite_, {0, 0, 7, 5}, {20, 20, 28, 20}, {0, 0}, 0, WHITE);
        DrawTexturePro(sprite_, {0, 0, -7, 5}, {60, 50, 28, 20}, {0, 0}, 0, WHITE);
        DrawTexturePro(patchy_, {1, 1, 5, 3}, {-4, 30, 15, 9}, {0, 0}, 0, WHITE);
        DrawTexturePro(sprite_, {0, 0, 7, 5}, {5, 5, 14, 10}, {0, 0}, 0, Fade(WHITE, 0.4f));
        DrawTextEx(font_, "SCORE 4250", {2.5f, 40.25f}, 13.7f, 1, WHITE);
    };
    ExpectSameFrames(scene, "background and sprites");
}

TEST_F(PrescaleTest, ARandomCrowdOfSheetFramesAndTextMatchesTheScaledCopy) {
    std::mt19937 random(5);
    std::uniform_real_distribution<float> place(-20.0f, 80.0f);
    std::uniform_int_distribution<int> frame(0, sheet_.width / sheet_.height - 1);
    std::uniform_real_distribution<float> scale(0.5f, 4.0f);
    struct Draw {
        Rectangle source;
        Rectangle dest;
    };
    std::vector<Draw> crowd;
    for (int i = 0; i < 60; ++i) {
        const float side = static_cast<float>(sheet_.height);
        const float width = i % 3 == 0 ? -side : side;
        const float s = scale(random);
        crowd.push_back({{frame(random) * side, 0, width, side}, {place(random), place(random), side * s, side * s}});
    }
    const auto scene = [&] {
        for (const Draw &d : crowd) DrawTexturePro(sheet_, d.source, d.dest, {0, 0}, 0, WHITE);
        DrawTextEx(font_, "FLOOR 07 SCORE 4250", {1.5f, 3.25f}, 13.7f, 1, WHITE);
        DrawTextEx(font_, "TIME 01:23", {2, 30}, 24, 2, Color{255, 200, 0, 160});
        DrawTextEx(Font{}, "LIVES 3", {3, 48}, 10, 1, RED);
        DrawTextEx(Font{}, "x2", {50, 44}, 20, 2, GREEN);
    };
    ExpectSameFrames(scene, "crowd");
}

TEST_F(PrescaleTest, APictureMovingAcrossTheEdgeOrChangingSizeStaysExact) {
    for (float x : {10.0f, -5.0f, 70.0f, 10.0f}) {
        for (float size : {21.0f, 28.0f, 21.0f}) {
            ExpectSameFrames([&] { DrawTexturePro(patchy_, {0, 0, 7, 5}, {x, 20, size, size * 5 / 7}, {0, 0}, 0, WHITE); },
                             "x " + std::to_string(x) + " size " + std::to_string(size));
        }
    }
}

}  // namespace

namespace {

// Every alpha over many shades: the picture's own blitter must round as
// the renderer's scaling copy does, to the last bit.
TEST(PrescaleBlendTest, EveryAlphaOverManyShadesMatchesTheScaledCopy) {
    InitWindow(520, 260, "blend");
    testing_control::SetFixedFrameTime(platform_test::FRAME_SECONDS);
    platform_test::TempDir dir;
    std::vector<unsigned char> shades;
    std::vector<unsigned char> alphas;
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            shades.insert(shades.end(), {static_cast<unsigned char>(x), static_cast<unsigned char>(y * 7),
                                         static_cast<unsigned char>(x ^ y), 255});
            alphas.insert(alphas.end(), {static_cast<unsigned char>(y), static_cast<unsigned char>(255 - y),
                                         static_cast<unsigned char>(x * y), static_cast<unsigned char>(x)});
        }
    }
    platform_test::WritePng(dir.File("shades.png"), 256, 256, 4, shades);
    platform_test::WritePng(dir.File("alphas.png"), 256, 256, 4, alphas);
    const Texture2D under = LoadTexture(dir.File("shades.png").c_str());
    const Texture2D over = LoadTexture(dir.File("alphas.png").c_str());
    // Inside the frame SDL blends with its scaling blitter; mirrored or cut
    // by an edge, 1:1 from a scaled copy.
    const struct {
        Rectangle source;
        Rectangle dest;
    } overs[] = {
        {{0, 0, 256, 256}, {0, 0, 512, 256}},
        {{0, 0, -256, 256}, {4, 2, 512, 256}},
        {{0, 0, 256, 256}, {-40, 10, 600, 256}},
    };
    for (const auto &o : overs) {
        const auto scene = [&] {
            DrawTexturePro(under, {0, 0, 256, 256}, {0, 0, 256, 256}, {0, 0}, 0, WHITE);
            DrawTexturePro(under, {0, 0, 256, 256}, {256, 0, 256, 256}, {0, 0}, 0, WHITE);
            DrawTexturePro(over, o.source, o.dest, {0, 0}, 0, WHITE);
        };
        testing_control::UsePrescaledSprites(false);
        Image direct = DrawnFrame(scene);
        testing_control::UsePrescaledSprites(true);
        Image prescaled = DrawnFrame(scene);
        EXPECT_EQ(std::memcmp(direct.data, prescaled.data, static_cast<size_t>(520) * 260 * 4), 0)
            << "drawn at " << o.dest.x;
        UnloadImage(prescaled);
        UnloadImage(direct);
    }
    UnloadTexture(over);
    UnloadTexture(under);
    testing_control::ShutdownWindow();
}

}  // namespace

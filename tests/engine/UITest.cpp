// UI layout by pivot and its rescaling to other window sizes.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/VantelUI.h"

namespace {

// Each field is compared within a few ULPs, because scaled values such as 50·f are not exact.
void ExpectRect(const Rectangle& actual, const Rectangle& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

// Lays element out for a window of the given size.
void ReescaleAt(UIObject& element, int width, int height) {
    // The window is resized first, since the expected rectangles after Reescale follow the current
    // window size.
    SetWindowSize(width, height);
    element.Reescale();
}

}  // namespace

class UITest : public ::testing::Test {
protected:
    void SetUp() override {
        enginetest::OpenWindow();
        // 900×600 is the reference size: anchors, sizes and expected rectangles at that size are
        // in reference units. TearDown returns the window to it, so no test starts at another
        // size.
        UISystem::init_UI_system(900, 600);
        SetWindowSize(900, 600);
        font = LoadFont("Assets/Fonts/Pixel_QTX.otf");
        image = files.Png("panel.png", 50, 25);
    }
    void TearDown() override {
        UnloadFont(font);
        SetWindowSize(900, 600);
    }

    enginetest::TempDir files;
    std::string image;
    Font font{};
};

TEST_F(UITest, ImagesKeepTheirPivotAndScaleWithTheLargerRatio) {
    struct Case {
        int width, height;
        UIObject::PIVOT pivot;
        Rectangle dest;
    };
    // For 1920×1080 the ratios are 1920/900 ≈ 2.133 and 1080/600 = 1.8; f is the larger. The
    // anchor (450,300) then lands on (960,540), the window centre.
    const float f = 1920.0f / 900.0f;
    // The panel is 50×25 at scale 2, so 100×50 at the reference size. The pivot picks which point
    // sits on the anchor: CENTER gives (450-50, 300-25), BOTTOM_RIGHT gives (450-100, 300-50). At
    // 1800×1200 everything doubles.
    const std::vector<Case> cases{
        {900, 600, UIObject::CENTER, {400, 275, 100, 50}},
        {900, 600, UIObject::TOP_LEFT, {450, 300, 100, 50}},
        {900, 600, UIObject::BOTTOM_RIGHT, {350, 250, 100, 50}},
        {900, 600, UIObject::TOP_CENTER, {400, 300, 100, 50}},
        {1800, 1200, UIObject::CENTER, {800, 550, 200, 100}},
        {1800, 1200, UIObject::TOP_RIGHT, {700, 600, 200, 100}},
        {1800, 1200, UIObject::MIDDLE_LEFT, {900, 550, 200, 100}},
        {1800, 1200, UIObject::MIDDLE_RIGHT, {700, 550, 200, 100}},
        {1920, 1080, UIObject::CENTER, {960 - 50 * f, 540 - 25 * f, 100 * f, 50 * f}},
        {1920, 1080, UIObject::BOTTOM_CENTER, {960 - 50 * f, 540 - 50 * f, 100 * f, 50 * f}},
        {1920, 1080, UIObject::BOTTOM_LEFT, {960, 540 - 50 * f, 100 * f, 50 * f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " pivot " +
                     std::to_string(c.pivot));
        // Every case builds its sprite at the reference size, so the size left by the previous
        // case does not carry over.
        SetWindowSize(900, 600);
        UISprite panel(image.c_str(), Vector2{450, 300}, 2.0f, 2.0f, c.pivot, false, 1.0f);
        SetWindowSize(c.width, c.height);
        // The sprite was registered by its constructor, so the system-wide Reescale reaches it.
        UISystem::Reescale();
        ExpectRect(panel.dest, c.dest);
    }
}

TEST_F(UITest, ResizeFactorIsIgnoredByImagesAtTheReferenceSizeOnly) {
    // Factor 0.8 leaves 100×50 at 900×600, but at 1800×1200 it gives 200×100·0.8 = 160×80.
    UISprite small(image.c_str(), Vector2{0, 0}, 2.0f, 2.0f, UIObject::TOP_LEFT, false, 0.8f);
    ReescaleAt(small, 900, 600);
    ExpectRect(small.dest, {0, 0, 100, 50});
    ReescaleAt(small, 1800, 1200);
    ExpectRect(small.dest, {0, 0, 160, 80});
}

TEST_F(UITest, TextSizeFollowsTheWindowAndPivotHoldsTheCorner) {
    struct Case {
        int width, height, baseSize;
        float resizeFactor;
        int fontSize;
    };
    const std::vector<Case> cases{
        {900, 600, 25, 0.8f, 20},
        {900, 600, 20, 1.0f, 20},
        {1800, 1200, 20, 1.0f, 40},
        {1920, 1080, 20, 1.0f, 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        SetWindowSize(900, 600);
        // The BOTTOM_RIGHT pivot at the window corner (900,600) means the text's far corner must
        // follow the corner after every rescale.
        UIText corner(font, "SCORE 000123", c.baseSize, 1, Vector2{900, 600},
                      UIObject::BOTTOM_RIGHT, false, c.resizeFactor);
        // Built in reference units: the corner at the anchor, at the base size.
        EXPECT_EQ(corner.measured, MeasureTextEx(font, "SCORE 000123", c.baseSize, 1));
        EXPECT_FLOAT_EQ(corner.position.x + corner.measured.x, 900);
        EXPECT_FLOAT_EQ(corner.position.y + corner.measured.y, 600);
        SetWindowSize(c.width, c.height);
        UISystem::Reescale();
        EXPECT_EQ(corner.fontSize, c.fontSize);
        EXPECT_EQ(corner.spacing, 1);
        EXPECT_FLOAT_EQ(corner.position.x + corner.measured.x, c.width);
        EXPECT_FLOAT_EQ(corner.position.y + corner.measured.y, c.height);
    }
}

TEST_F(UITest, SetTextPlacesByTheAnchorInReferenceUnits) {
    UIText label(font, "A", 20, 2, Vector2{450, 300}, UIObject::CENTER, false, 1.0f);
    SetWindowSize(1800, 1200);
    // Without rescaling, the text is still centred on the anchor in reference units at size 20,
    // although the window is now 1800×1200.
    label.SetText("LONGER TEXT", false);
    Vector2 size = MeasureTextEx(font, "LONGER TEXT", 20, 2);
    EXPECT_FLOAT_EQ(label.position.x, 450 - size.x / 2);
    // With rescaling, the size doubles to 40 and the centre moves to 450·2 = 900.
    label.SetText("LONGER TEXT", true);
    EXPECT_EQ(label.fontSize, 40);
    EXPECT_FLOAT_EQ(label.position.x, 900 - label.measured.x / 2);
}

TEST_F(UITest, ImageConstructorsLayOutInReferenceUnitsWhateverTheWindow) {
    // The window is twice the reference size, yet every constructor below lays out as if at
    // 900×600.
    SetWindowSize(1800, 1200);
    Texture shared = LoadTexture(image.c_str());  // 50 × 25
    const Vector2 at{450, 300};
    struct Case {
        const char* what;
        std::function<std::unique_ptr<UISprite>()> build;
        bool fillsScreen;
        Rectangle dest;
        Vector2 size;
        Vector2 anchor;
        bool ownTexture;
    };
    const std::vector<Case> cases{
        {"file and scale",
         [&] {
             return std::make_unique<UISprite>(image.c_str(), at, 2.0f, 2.0f, UIObject::CENTER,
                                               false, 1.0f);
         },
         false, {400, 275, 100, 50}, {100, 50}, at, true},
        {"file and a size as wide as the window",
         [&] {
             return std::make_unique<UISprite>(image.c_str(), at, Vector2{1800, 100},
                                               UIObject::CENTER, false, 1.0f);
         },
         true, {-450, 250, 1800, 100}, {1800, 100}, at, true},
        {"texture and scale",
         [&] {
             return std::make_unique<UISprite>(shared, at, 2.0f, 2.0f, UIObject::CENTER, false,
                                               1.0f);
         },
         false, {400, 275, 100, 50}, {100, 50}, at, false},
        {"texture and a size as tall as the window, corner at the position",
         [&] {
             return std::make_unique<UISprite>(shared, at, Vector2{100, 1200}, UIObject::CENTER,
                                               false, 1.0f);
         },
         true, {450, 300, 100, 1200}, {100, 1200}, at, false},
        {"texture, source and dest as given",
         [&] {
             return std::make_unique<UISprite>(shared, Rectangle{0, 0, 25, 25},
                                               Rectangle{10, 20, 30, 40}, UIObject::CENTER,
                                               false, 1.0f);
         },
         false, {10, 20, 30, 40}, {30, 40}, {10, 20}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<UISprite> sprite = c.build();
        // Building a sprite appends it to UISystem::UIObjects.
        EXPECT_EQ(UISystem::UIObjects.back(), sprite.get());
        EXPECT_EQ(sprite->fillsScreen, c.fillsScreen);
        ExpectRect(sprite->dest, c.dest);
        EXPECT_EQ(sprite->size, c.size);
        EXPECT_EQ(sprite->anchor, c.anchor);
        EXPECT_EQ(sprite->texture.id == shared.id, !c.ownTexture);
        // Only sprites built from the file hold their own texture. The shared one is unloaded once
        // after the loop.
        if (c.ownTexture) sprite->Unload();
    }
    UnloadTexture(shared);
}

TEST_F(UITest, AnImageBuiltToAScreenSideFillsLaterWindows) {
    SetWindowSize(1280, 720);
    // 1280 matches the window width at construction, so the sprite fills the screen. At 1800×1200
    // it covers the whole window, while at 900×600 it goes back to the size it was built with.
    UISprite backdrop(image.c_str(), Vector2{0, 0}, Vector2{1280, 300}, UIObject::TOP_LEFT,
                      false, 1.0f);
    EXPECT_TRUE(backdrop.fillsScreen);
    ReescaleAt(backdrop, 1800, 1200);
    ExpectRect(backdrop.dest, {0, 0, 1800, 1200});
    ReescaleAt(backdrop, 900, 600);
    ExpectRect(backdrop.dest, {0, 0, 1280, 300});
}

TEST_F(UITest, SetTextureTranslateAndMoveWorkInReferenceUnits) {
    UISprite cursor(image.c_str(), Vector2{100, 100}, 2.0f, 2.0f, UIObject::TOP_LEFT, false,
                    1.0f);
    Texture other = LoadTexture(files.Png("other.png", 10, 10).c_str());
    // The scale {-1,2} leaves the earlier (2,2) in place, so the 10×10 texture gives 20×20. The
    // scale {3,1} is then taken.
    cursor.SetTexture(other, Vector2{-1, 2}, false);
    EXPECT_EQ(cursor.scale, (Vector2{2, 2}));
    ExpectRect(cursor.dest, {100, 100, 20, 20});
    cursor.SetTexture(other, Vector2{3, 1}, false);
    EXPECT_EQ(cursor.scale, (Vector2{3, 1}));

    SetWindowSize(1800, 1200);
    // Translate takes window coordinates: (900,600) at 1800×1200 is the reference point (450,300).
    cursor.Translate(Vector2{900, 600});
    EXPECT_EQ(cursor.anchor, (Vector2{450, 300}));
    // Move adds a reference-unit offset to the anchor, which gives (460,280). dest.x then becomes
    // 920, in window units.
    cursor.Move(Vector2{20, -40});
    EXPECT_EQ(cursor.anchor, (Vector2{460, 280}));
    EXPECT_EQ(cursor.dest.x, 920);
    cursor.Reescale();
    // The 10×10 texture at scale (3,1), doubled for the window, gives 60×20 at (920,560).
    ExpectRect(cursor.dest, {920, 560, 60, 20});
}

TEST_F(UITest, TheListHoldsExactlyTheLivingElements) {
    size_t before = UISystem::UIObjects.size();
    UISprite kept(image.c_str(), Vector2{0, 0}, 1.0f, 1.0f, UIObject::TOP_LEFT, false, 1.0f);
    {
        UIText passing(font, "HUD", 20, 1, Vector2{10, 10}, UIObject::TOP_LEFT, false, 1.0f);
        // A copy registers as an element of its own, which makes three new entries. Both leave the
        // list when they go out of scope.
        UIText copy = passing;
        EXPECT_EQ(UISystem::UIObjects.size(), before + 3);
    }
    ASSERT_EQ(UISystem::UIObjects.size(), before + 1);
    EXPECT_EQ(UISystem::UIObjects.back(), &kept);

    // RemoveAll leaves the live sprite listed, and it still rescales: 50×25 at scale 1, doubled,
    // is 100×50.
    UISystem::RemoveAll();
    EXPECT_EQ(UISystem::UIObjects.size(), before + 1);
    SetWindowSize(1800, 1200);
    UISystem::Reescale();
    ExpectRect(kept.dest, {0, 0, 100, 50});
}

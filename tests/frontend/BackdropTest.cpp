// The scene behind the menus, in a bare headless window: the mountain
// drifts left and comes back from beyond the right edge, the pines scroll at
// their own speeds, and the old-fashioned picture stands still.
#include <gtest/gtest.h>

#include <optional>

#include "engine/UISystem.h"
#include "frontend/Backdrop.h"
#include "platform/testing.h"
#include "storage/SettingsStore.h"
#include "tests/storage/StorageTestSupport.h"

namespace tc = testing_control;

namespace {

constexpr float FRAME = 1.0f / 60.0f;

class BackdropTest : public ::testing::Test {
protected:
    void SetUp() override {
        open_window();
        default_config();
        SetWindowSize(900, 600);
        UISystem::init_UI_system(900, 600);
        tc::SetFixedFrameTime(FRAME);
        // The frame time is that of the frame before.
        next_frame();
        backdrop.emplace(0);
    }
    void TearDown() override {
        backdrop.reset();
        SetWindowSize(900, 600);
    }

    // One menu frame's worth of the backdrop.
    void DrawFrame() {
        BeginDrawing();
        backdrop->Draw();
        EndDrawing();
    }

    // Built once the window is open, for its textures.
    std::optional<Backdrop> backdrop;
};

// Where the backdrop's moving parts stand.
struct Scene {
    float mountainX, middlePinesX, frontPinesX;
};

Scene scene_of(const Backdrop& backdrop) {
    return Scene{backdrop.mountain.dest.x, backdrop.middlePines.source.x, backdrop.frontPines.source.x};
}

}  // namespace

TEST_F(BackdropTest, EachLayerMovesAtItsOwnSpeed) {
    const Scene before = scene_of(*backdrop);
    DrawFrame();
    const Scene after = scene_of(*backdrop);

    EXPECT_FLOAT_EQ(after.mountainX - before.mountainX, -5 * FRAME);
    EXPECT_FLOAT_EQ(after.middlePinesX - before.middlePinesX, 7 * FRAME);
    EXPECT_FLOAT_EQ(after.frontPinesX - before.frontPinesX, 15 * FRAME);
}

TEST_F(BackdropTest, TheMountainComesBackFromBeyondTheRightEdgeOnceItHasLeft) {
    struct Case {
        int width, height;
        float rightEdge;
        bool reenters;
    };
    const Case cases[] = {
        {900, 600, 0.0f, false},
        {900, 600, -0.5f, true},
        {1920, 1080, 0.0f, false},
        {1920, 1080, -0.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << ", right edge at " << c.rightEdge);
        SetWindowSize(c.width, c.height);
        UISystem::Reescale();
        UISprite& mountain = backdrop->mountain;
        mountain.dest.x = c.rightEdge - mountain.dest.width;
        const float expected = c.reenters ? c.width + 100.0f : mountain.dest.x - 5 * FRAME;
        DrawFrame();
        EXPECT_FLOAT_EQ(mountain.dest.x, expected);
    }
}

TEST_F(BackdropTest, TheOldFashionedPictureStandsStill) {
    ini["Graphics"]["OldFashioned"] = true;
    const Scene before = scene_of(*backdrop);
    DrawFrame();
    const Scene after = scene_of(*backdrop);

    EXPECT_EQ(after.mountainX, before.mountainX);
    EXPECT_EQ(after.middlePinesX, before.middlePinesX);
    EXPECT_EQ(after.frontPinesX, before.frontPinesX);
}

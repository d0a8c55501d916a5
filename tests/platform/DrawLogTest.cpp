// The per-frame log of drawing calls that layout tests read from the frame
// hook: what each call asked for, in order, for one frame at a time.
#include <gtest/gtest.h>

#include <vector>

#include "PlatformTestSupport.h"

namespace {

namespace control = testing_control;
using Record = control::DrawRecord;

class DrawLogTest : public platform_test::WindowTest {
protected:
    void TearDown() override {
        control::RecordDraws(false);
        WindowTest::TearDown();
    }

    // The records of one frame drawn by `draw`, as the frame hook sees them.
    std::vector<Record> FrameOf(const std::function<void()>& draw) {
        std::vector<Record> seen;
        control::SetFrameHook([&seen](long) { seen = control::FrameDraws(); });
        platform_test::RunFrame(draw);
        control::SetFrameHook({});
        return seen;
    }
};

TEST_F(DrawLogTest, EachCallIsKeptInOrderWithWhereItLanded) {
    control::RecordDraws(true);
    const Texture texture = LoadTexture("Assets/Sprites/timer.png");
    const Font font = LoadFont("Assets/Fonts/Pixel_QTX.otf");
    constexpr Color TINT{1, 2, 3, 255};
    const std::vector<Record> seen = FrameOf([&] {
        DrawRectangleV({1, 2}, {10, 5}, RED);
        DrawTexturePro(texture, {0, 0, 4, 2}, {20, 10, 8, 4}, {2, 1}, 0, TINT);
        DrawTextEx(font, "Hi", {5, 30}, 20, 2, GREEN);
    });
    const Vector2 size = MeasureTextEx(font, "Hi", 20, 2);
    UnloadTexture(texture);
    UnloadFont(font);

    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].kind, Record::RECTANGLE);
    EXPECT_EQ(seen[0].bounds.x, 1);
    EXPECT_EQ(seen[0].bounds.height, 5);
    EXPECT_EQ(seen[1].kind, Record::TEXTURE);
    // The origin moves the destination back.
    EXPECT_EQ(seen[1].bounds.x, 18);
    EXPECT_EQ(seen[1].bounds.y, 9);
    EXPECT_EQ(seen[1].tint.b, TINT.b);
    EXPECT_EQ(seen[2].kind, Record::TEXT);
    EXPECT_EQ(seen[2].text, "Hi");
    EXPECT_EQ(seen[2].bounds.width, size.x);
    EXPECT_EQ(seen[2].bounds.height, size.y);
    EXPECT_EQ(seen[2].fontSize, 20);
    EXPECT_EQ(seen[2].spacing, 2);
}

TEST_F(DrawLogTest, EveryFrameStartsAfreshAndNothingIsKeptWhenOff) {
    control::RecordDraws(true);
    FrameOf([] { DrawRectangleV({0, 0}, {1, 1}, RED); });
    EXPECT_EQ(FrameOf([] { DrawRectangleV({0, 0}, {2, 2}, RED); }).size(), 1u);
    control::RecordDraws(false);
    EXPECT_TRUE(FrameOf([] { DrawRectangleV({0, 0}, {2, 2}, RED); }).empty());
}

}  // namespace

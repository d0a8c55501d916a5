// Sprites, sprite-sheet animations, the animator's states and canvases, with
// real PNG files drawn by the headless renderer.
#include <string>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/Vantel.h"

using enginetest::SameColor;
using enginetest::SceneTest;

class DrawingTest : public SceneTest {
protected:
    // A headless window is opened before each test, so PNG files can be loaded as textures and
    // drawn.
    void SetUp() override { enginetest::OpenWindow(); }

    // A one-row sheet of `columns` frames of 16 × 24.
    Animation Sheet(int columns, float duration, bool loop, int rows = 1) {
        // Each call writes a new file, named from the counter. Frames are 16 × 24 and drawn at
        // twice that size.
        std::string file = files.Png("sheet" + std::to_string(sheets++) + ".png", 16 * columns,
                                     24 * rows);
        return Animation(file.c_str(), 16, 24, Vector2{2, 2}, duration, loop);
    }

    enginetest::TempDir files;
    int sheets = 0;
};

TEST_F(DrawingTest, SheetGridAndFrameTime) {
    struct Case {
        int columns, rows, frameCount;
        float frameTime;
    };
    // The frame time is the duration spread over all frames: 0.4 / 4 = 0.1 and 0.4 / 8 = 0.05. At
    // scale 2, a 16 × 24 frame is viewed as 32 × 48.
    for (const Case& c : std::vector<Case>{{4, 1, 4, 0.1f}, {4, 2, 8, 0.05f}}) {
        Animation sheet = Sheet(c.columns, 0.4f, true, c.rows);
        EXPECT_EQ(sheet.columns, c.columns);
        EXPECT_EQ(sheet.rows, c.rows);
        EXPECT_EQ(sheet.frameCount, c.frameCount);
        EXPECT_EQ(sheet.frameTime, c.frameTime);
        EXPECT_EQ(sheet.GetDimensions(), (Vector2{16, 24}));
        EXPECT_EQ(sheet.GetViewDimensions(), (Vector2{32, 48}));
    }
}

TEST_F(DrawingTest, FrameSteppingAndFinishing) {
    struct Case {
        const char* what;
        float duration;
        bool loop;
        std::vector<int> columns;  // the column shown by each call
        int callsToFinish;         // HasFinished from this many calls on
    };
    // With 0.05 s calls and a 0.1 s frame time, each column shows for two calls, so the sheet
    // finishes after 8 calls. A looping sheet wraps back to 0; one that does not loop holds column
    // 3. With zero duration, every call steps one column, starting at 1, and the sheet counts as
    // finished from the start.
    const std::vector<Case> cases{
        {"looping", 0.4f, true, {0, 0, 1, 1, 2, 2, 3, 3, 0, 0}, 8},
        {"not looping", 0.4f, false, {0, 0, 1, 1, 2, 2, 3, 3, 3, 3}, 8},
        {"zero duration, looping", 0, true, {1, 2, 3, 0, 1}, 0},
        {"zero duration, not looping", 0, false, {1, 2, 3, 3}, 0},
    };
    enginetest::SetFrameTime(0.05f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Animation sheet = Sheet(4, c.duration, c.loop);
        std::vector<int> shown;
        for (size_t call = 0; call < c.columns.size(); ++call) {
            EXPECT_EQ(sheet.HasFinished(), static_cast<int>(call) >= c.callsToFinish) << call;
            sheet.Play(Vector2{0, 0});
            shown.push_back(sheet.column);
            EXPECT_EQ(sheet.source.x, sheet.column * 16.0f);
        }
        EXPECT_EQ(shown, c.columns);
        // Stop rewinds to column 0. Afterwards only a zero-duration sheet reports itself finished.
        sheet.Stop();
        EXPECT_EQ(sheet.column, 0);
        EXPECT_EQ(sheet.source.x, 0);
        EXPECT_EQ(sheet.HasFinished(), c.duration == 0);
    }
}

TEST_F(DrawingTest, AnimatorStatesRewindResizeAndFlip) {
    enginetest::SetFrameTime(0.05f);
    GameObject& hero = Prefab("Animated", "Player");
    std::string tall = files.Png("tall.png", 64, 40);
    std::unordered_map<std::string, Animation> states{
        {"Idle", Sheet(4, 0.4f, true)},
        {"Walk", Sheet(4, 0.4f, true)},
        {"Jump", Animation(tall.c_str(), 16, 40, Vector2{1, 1}, 0.2f, false)},
    };
    Animator& animator = hero.addComponent<Animator>("Idle", states);
    Vector2& drawnSize = hero.getComponent<Transform2D>().size;
    // Adding the animator sizes the transform to its first state's view: 16 × 24 at scale 2 gives
    // 32 × 48.
    EXPECT_EQ(drawnSize, (Vector2{32, 48}));

    animator["Walk"];
    // Three 0.05 s plays against a 0.1 s frame time leave Walk on column 1.
    for (int i = 0; i < 3; ++i) animator.Play();
    EXPECT_EQ(animator.animations["Walk"].column, 1);
    animator["Walk"];  // the current state again: keeps running
    EXPECT_EQ(animator.animations["Walk"].column, 1);
    animator["Idle"];
    animator["Walk"];  // switched back: rewound
    EXPECT_EQ(animator.animations["Walk"].column, 0);
    EXPECT_TRUE(animator.InState("Walk"));

    EXPECT_TRUE(animator.HasFinished("Jump"));  // not the current state
    animator["Jump"];
    // Entering Jump resizes the transform to its view: frames of 16 × 40 at scale 1.
    EXPECT_EQ(drawnSize, (Vector2{16, 40}));
    EXPECT_FALSE(animator.HasFinished("Jump"));

    // While Jump is current, the call naming Walk first returns false and the one naming Jump
    // first returns true.
    EXPECT_FALSE(animator.Trigger("Walk", "Idle"));
    EXPECT_TRUE(animator.Trigger("Jump", "Walk"));
    EXPECT_EQ(drawnSize, (Vector2{16, 40}));  // a trigger does not resize

    animator.Flip();
    // Flipping negates the source width of every state. Dimensions come from the current Walk
    // state and are unchanged at 16 × 24 and 32 × 48.
    EXPECT_LT(animator.animations["Idle"].source.width, 0);
    EXPECT_EQ(animator.GetDimensions(), (Vector2{16, 24}));
    EXPECT_EQ(animator.GetViewDimensions(), (Vector2{32, 48}));
    GameObject& clone = Clone(hero);
    // The clone keeps the flipped states, and its transform is sized 32 × 48.
    EXPECT_LT(clone.getComponent<Animator>().animations["Jump"].source.width, 0);
    EXPECT_EQ(clone.getComponent<Transform2D>().size, (Vector2{32, 48}));
    animator.Flip();
    EXPECT_GT(animator.animations["Idle"].source.width, 0);

    // A state the map lacks: nothing to draw, finished at once.
    animator["Bonus"];
    EXPECT_EQ(drawnSize, (Vector2{0, 0}));
    EXPECT_TRUE(animator.HasFinished("Bonus"));
    // Playing a state that is not in the map must still run without drawing.
    animator.Play();
}

TEST_F(DrawingTest, SpriteSizeAndCloneShareTheTexture) {
    GameObject& crate = Prefab("Sprited", "Box");
    std::string file = files.Png("crate.png", 16, 16);
    Sprite& sprite = crate.addComponent<Sprite>(file.c_str(), 2.0f, 3.0f);
    // A 16 × 16 texture scaled by (2, 3) is drawn at 32 × 48.
    EXPECT_EQ(crate.getComponent<Transform2D>().size, (Vector2{32, 48}));
    EXPECT_EQ(sprite.GetDimensions(), (Vector2{16, 16}));
    EXPECT_EQ(sprite.GetScale(), (Vector2{2, 3}));

    GameObject& clone = Clone(crate);
    // The clone draws from the same texture id, not from a reloaded copy.
    EXPECT_EQ(clone.getComponent<Sprite>().texture.id, sprite.texture.id);
    EXPECT_EQ(clone.getComponent<Transform2D>().size, (Vector2{32, 48}));

    GameObject& stretched = Prefab("Stretched", "Box");
    Sprite& byHeight = stretched.addComponent<Sprite>(file.c_str(), Vector2{40, -1});
    // Given -1 for the height, the view is 40 wide and keeps the texture's 16 rows.
    EXPECT_EQ(byHeight.GetViewDimensions(), (Vector2{40, 16}));
}

TEST_F(DrawingTest, TheUpdatePassDrawsTheAnimatorBeforeTheSprite) {
    std::string white = files.Png("white.png", 8, 8, WHITE);
    std::string red = files.Png("red.png", 8, 8, RED);
    GameObject& both = Prefab("Both", "Shown");
    both.getComponent<Transform2D>().position = Vector2{100, 100};
    both.addComponent<Sprite>(white.c_str(), 1.0f, 1.0f);
    both.addComponent<Animator>(
        "Idle", std::unordered_map<std::string, Animation>{
                    {"Idle", Animation(red.c_str(), 8, 8, Vector2{1, 1}, 1, true)}});
    GameObject& spriteOnly = Prefab("Plain", "Shown");
    spriteOnly.getComponent<Transform2D>().position = Vector2{200, 100};
    spriteOnly.addComponent<Sprite>(white.c_str(), 2.0f, 2.0f);
    Clone(both);
    GameObject& plain = Clone(spriteOnly);

    // At (104, 104), inside both 8 × 8 images, the update pass leaves the animator's red.
    EXPECT_TRUE(SameColor(enginetest::PixelAfterFrame(GameSystem::Update, 104, 104), RED));
    // The plain sprite is 8 × 8 scaled by 2, so it covers 200..216 × 100..116, and (215, 115)
    // falls inside.
    EXPECT_TRUE(SameColor(enginetest::PixelAfterFrame(GameSystem::Render, 215, 115), WHITE));

    plain.active = false;
    EXPECT_TRUE(SameColor(enginetest::PixelAfterFrame(GameSystem::Render, 215, 115), BLACK));
    // Moving the view by (0, 50) shifts the sprite's drawing down, so it is now found at (215,
    // 165).
    GameSystem::Move(Vector2{0, 50});
    plain.active = true;
    EXPECT_TRUE(SameColor(enginetest::PixelAfterFrame(GameSystem::Render, 215, 165), WHITE));
}

TEST_F(DrawingTest, CanvasDrawsItsTextureWhereItWasMoved) {
    std::string file = files.Png("background.png", 4, 4, BLUE);
    Canvas canvas(file.c_str(), Vector2{10, 10}, Vector2{40, 20});
    EXPECT_EQ(canvas.source.width, 4);
    // Moving adds to the destination corner: (10, 10) + (100, 5) = (110, 15). The 40 × 20 canvas
    // then covers x 110..150 and y 15..35.
    canvas.Move(Vector2{100, 5});
    EXPECT_EQ(canvas.dest.x, 110);
    EXPECT_EQ(canvas.dest.y, 15);
    auto draw = [&canvas] { canvas.Draw(); };
    EXPECT_TRUE(SameColor(enginetest::PixelAfterFrame(draw, 120, 20), BLUE));
    EXPECT_TRUE(SameColor(enginetest::PixelAfterFrame(draw, 20, 20), BLACK));
}

// A level releases its backgrounds and life icons through their canvases.
TEST_F(DrawingTest, CanvasUnloadReleasesItsTextureAndDrawsNothingAfter) {
    std::string file = files.Png("icon.png", 4, 4, BLUE);
    Canvas canvas(file.c_str(), Vector2{0, 0}, Vector2{40, 40});
    auto draw = [&canvas] { canvas.Draw(); };
    ASSERT_TRUE(SameColor(enginetest::PixelAfterFrame(draw, 20, 20), BLUE));
    canvas.Unload();
    // After Unload, the same Draw call leaves the cleared background.
    EXPECT_TRUE(SameColor(enginetest::PixelAfterFrame(draw, 20, 20), BLACK));
}

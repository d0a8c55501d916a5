// What the level tests share: the actor tests' headless window and fixed
// frame time, plus default settings, the pixel font, and one real level set
// up from the committed assets, torn down at the end of each test.
#ifndef KALVORA_TESTS_LEVEL_LEVEL_TEST_SUPPORT_H
#define KALVORA_TESTS_LEVEL_LEVEL_TEST_SUPPORT_H

#include <memory>
#include <string>

#include "level/Level.h"
#include "tests/actors/ActorTestSupport.h"

namespace leveltest {

// A 64th of a second: exact in binary, close to a real frame.
constexpr float LEVEL_FRAME = 1.0f / 64;

class LevelTest : public actortest::ActorTest {
protected:
    explicit LevelTest(float frameTime = LEVEL_FRAME) : ActorTest(frameTime) {}

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The set-up and catalogue of a level, without its layout.
    Level& SetUpLevel(int playerCount, int level, int modifier = -1);
    // The set-up, catalogue and layout.
    Level& LayOutLevel(int playerCount, int level, int modifier = -1);
    // Tears the current level down, as its end does.
    void EndLevel();

    // Every object in the scene.
    static int CountAll();
    // Scene objects named `name`, or `name` with a clone number.
    static int CountNamed(const std::string& name);
    // The scene object of exactly this registry name, or null.
    static GameObject* Find(const std::string& tag, const std::string& name);
    // Every later seed draw returns `seed`.
    static void UseSeed(std::uint32_t seed);

    std::unique_ptr<Level> level;
};

}  // namespace leveltest

#endif  // KALVORA_TESTS_LEVEL_LEVEL_TEST_SUPPORT_H

/*
 * Tests the helpers the actor behaviours share: sign functions on doubles, floats and ints, seeded
 * random draws and their ranges, and the contact responses that push a velocity back out of a
 * surface. FixedSeeds clears any seed source a test installs, so later tests get the default
 * draws.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "actors/BehaviorUtils.h"

namespace {

class FixedSeeds : public ::testing::Test {
protected:
    void TearDown() override { set_seed_source(nullptr); }
};

TEST(SignHelpers, AgreeOnEveryKindOfNumber) {
    struct Case { double value; int expected; };
    // −0.0 must give 0, not −1, and 1e-30 must still count as positive.
    for (const Case& c : {Case{-3.5, -1}, Case{-0.0, 0}, Case{0.0, 0}, Case{1e-30, 1}, Case{7.0, 1}}) {
        EXPECT_EQ(sgn(c.value), c.expected) << c.value;
        EXPECT_EQ(sign(c.value), c.expected) << c.value;
        EXPECT_EQ(sgn(static_cast<float>(c.value)), c.expected) << c.value;
    }
    EXPECT_EQ(sgn(-4), -1);
    EXPECT_EQ(sign(9), 1);
}

TEST_F(FixedSeeds, SameSeedGivesSameDrawsAndStaysInRange) {
    // Every fresh generator gets the same seed, so two successive random_val calls must be equal.
    set_seed_source([] { return std::uint32_t{12345}; });
    const double v = random_val();
    EXPECT_EQ(random_val(), v);
    EXPECT_GE(v, 0.0);
    EXPECT_LT(v, 1.0);
    EXPECT_EQ(random_sense(), v < 0.5 ? -1 : 1);
    const float r = random_range(2.0f, 8.0f);
    EXPECT_GE(r, 2.0f);
    EXPECT_LT(r, 8.0f);
    const int n = random_int(40, 70);
    EXPECT_GE(n, 40);
    EXPECT_LE(n, 70);
}

TEST_F(FixedSeeds, BothSensesOccurOverSeeds) {
    std::uint32_t seed = 0;
    // Each draw gets the next seed; over 200 seeds both senses must occur more than 50 times.
    set_seed_source([&seed] { return seed++; });
    int left = 0, right = 0;
    for (int i = 0; i < 200; ++i) (random_sense() < 0 ? left : right)++;
    EXPECT_GT(left, 50);
    EXPECT_GT(right, 50);
}

TEST(ContactResponse, StopsAFallOnTopOfAFloor) {
    GameObject floor("Floor", "Floor", {}, {});
    // Landed a quarter into the frame, falling at 400 px/s.
    Collision c(floor, 0.25f, Vector2{0, 0}, Vector2{0, -1});
    Vector2 velocity{30, 400};
    respond_y(velocity, c);
    // A quarter of the frame has passed, so 0.75 × −1 × 400 = −300, scaled by 1.05 to −315,
    // leaving 400 − 315 = 85.
    const float push = 0.75f * -1.0f * 400.0f;
    EXPECT_EQ(velocity.y, static_cast<float>(400.0f + push * 1.05));
    EXPECT_EQ(velocity.x, 30);

    Vector2 side{-200, 0};
    respond_x(side, Collision(floor, 0.5f, Vector2{0, 0}, Vector2{1, 0}), 1.02);
    // Half of the −200 px/s is undone: 100 × 1.02 = 102, so −200 + 102 = −98.
    EXPECT_EQ(side.x, static_cast<float>(-200.0f + 100.0f * 1.02));
    floor.Destroy();
}

TEST(ContactResponse, VectorFormTurnsTheVelocityAwayFromTheSurface) {
    GameObject wall("Wall", "Wall", {}, {});
    Vector2 velocity{-100, 50};
    // At time 0 the whole speed is reversed with the 1.05 factor: −100 + 100 × 1.05 = 5; y is
    // untouched.
    respond(velocity, Collision(wall, 0.0f, Vector2{0, 0}, Vector2{1, 0}));
    EXPECT_FLOAT_EQ(velocity.x, 5.0f);
    EXPECT_EQ(velocity.y, 50);
    wall.Destroy();
}

}  // namespace

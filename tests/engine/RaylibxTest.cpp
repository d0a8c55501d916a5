// Vector2 operators, the int remainder and the text formatters.
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/raylibx.h"

// The cases pin the result to 0..b-1 even for a negative dividend: -7 mod 5 gives 3, because -7 =
// -2·5 + 3, where the built-in % would give -2.
TEST(RaylibxTest, IntModWrapsIntoZeroToDivisorMinusOne) {
    struct Case {
        int a, b, expected;
    };
    for (const Case& c : std::vector<Case>{
             {-1, 3, 2}, {3, 3, 0}, {-3, 3, 0}, {4, 3, 1}, {0, 5, 0}, {-7, 5, 3}}) {
        EXPECT_EQ(mod(c.a, c.b), c.expected) << c.a << " mod " << c.b;
    }
}

TEST(RaylibxTest, SecondsToTime) {
    struct Case {
        int seconds;
        bool noHours;
        std::string expected;
    };
    // 3725 s is 1 h 2 min 5 s, so "01:02:05", and "02:05" without the hour field. Hours are not
    // capped at two digits (360000 s gives "100:00:00"). A negative count reaches the seconds
    // field as it is, giving "00:00:-5".
    for (const Case& c : std::vector<Case>{{3725, false, "01:02:05"},
                                           {3725, true, "02:05"},
                                           {0, false, "00:00:00"},
                                           {360000, false, "100:00:00"},
                                           {-5, false, "00:00:-5"},
                                           {59, true, "00:59"}}) {
        EXPECT_EQ(seconds_to_time(c.seconds, c.noHours), c.expected) << c.seconds;
    }
}

TEST(RaylibxTest, MillisToTime) {
    struct Case {
        int ms;
        std::string expected;
    };
    // Fields are not zero-padded, and leading zero fields are dropped. 5000 ms is only seconds and
    // milliseconds ("5:0"), 61250 ms is 1 min 1 s 250 ms, and 3723004 ms is 1 h 2 min 3 s 4 ms.
    for (const Case& c : std::vector<Case>{{3723004, "Tiempo: 1:2:3:4"},
                                           {5000, "Tiempo: 5:0"},
                                           {3600000, "Tiempo: 1:0:0"},
                                           {61250, "Tiempo: 1:1:250"}}) {
        EXPECT_EQ(millis_to_time(c.ms), c.expected) << c.ms;
    }
}

TEST(RaylibxTest, FillStringPadsOnTheLeftWithZeros) {
    struct Case {
        std::string text;
        int width;
        std::string expected;
    };
    // Text at or beyond the width comes back unchanged, and an empty text becomes all zeros.
    for (const Case& c : std::vector<Case>{{"123", 6, "000123"},
                                           {"1234567", 6, "1234567"},
                                           {"123456", 6, "123456"},
                                           {"", 3, "000"}}) {
        EXPECT_EQ(fill_string(c.text, c.width), c.expected) << c.text;
    }
}

TEST(RaylibxTest, VectorArithmetic) {
    Vector2 a{3, 4};
    Vector2 b{1, -2};
    EXPECT_EQ(a + b, (Vector2{4, 2}));
    EXPECT_EQ(a - b, (Vector2{2, 6}));
    // Vector-by-vector * and / work component by component, so (3,4)/(1,-2) is (3,-2).
    EXPECT_EQ(a * b, (Vector2{3, -8}));
    EXPECT_EQ(a / b, (Vector2{3, -2}));
    EXPECT_EQ(a * 2.0f, (Vector2{6, 8}));
    EXPECT_EQ(2.0f * a, (Vector2{6, 8}));
    // An int divisor still gives a float result: 4/2 stays 2 and 3/2 is 1.5, with no integer
    // truncation.
    EXPECT_EQ(a / 2, (Vector2{1.5f, 2}));
    EXPECT_EQ(a / 2.0f, (Vector2{1.5f, 2}));
    EXPECT_EQ(dot(a, b), -5.0f);
    // mod of a vector is its length: 3-4-5 gives 5. nor rescales to the given length, so (3,4) of
    // length 5 becomes (6,8) of length 10.
    EXPECT_EQ(mod(a), 5.0f);
    EXPECT_EQ(abs(Vector2{-3, 4}), (Vector2{3, 4}));
    EXPECT_EQ(nor(a, 10), (Vector2{6, 8}));
    // Reflecting (2,5) off the normal (0,-1) flips only the component along the normal.
    EXPECT_EQ(reflect(Vector2{2, 5}, Vector2{0, -1}), (Vector2{2, -5}));

    Vector2 c = a;
    c += b;
    EXPECT_EQ(c, (Vector2{4, 2}));
    c -= b;
    EXPECT_EQ(c, a);
    EXPECT_TRUE(a != b);

    std::ostringstream out;
    out << Vector2{1.5f, -2};
    // Components are written as "x,y" with no space.
    EXPECT_EQ(out.str(), "1.5,-2");
}

TEST(RaylibxTest, ScalarTimesDoubleWidensThenNarrows) {
    Vector2 v{0.1f, 3};
    // The double factor makes the product in double and narrows it once. A float product
    // 0.1f·1.05f could differ in the last bit from the expectation below.
    Vector2 product = v * 1.05;
    EXPECT_EQ(product.x, static_cast<float>(static_cast<double>(0.1f) * 1.05));
    EXPECT_EQ(product.y, static_cast<float>(3.0 * 1.05));
}

TEST(RaylibxTest, SignedZerosInfinitiesAndNaN) {
    // Negating zero gives -0 in both components, yet the vectors still compare equal, as IEEE -0
    // equals +0.
    Vector2 negatedZero = -Vector2{0, 0};
    EXPECT_TRUE(std::signbit(negatedZero.x));
    EXPECT_TRUE(std::signbit(negatedZero.y));
    EXPECT_EQ(negatedZero, (Vector2{0, 0}));

    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ((1.0f / Vector2{0, 2}), (Vector2{inf, 0.5f}));
    EXPECT_EQ((1.0f / Vector2{-0.0f, 2}), (Vector2{-inf, 0.5f}));

    // A zero vector has length 0, so rescaling it divides by zero and gives NaN. == is then false
    // and != true, as for plain floats.
    Vector2 nan = nor(Vector2{0, 0}, 1);
    EXPECT_TRUE(std::isnan(nan.x));
    EXPECT_TRUE(std::isnan(nan.y));
    EXPECT_FALSE(nan == nan);
    EXPECT_TRUE(nan != nan);
}

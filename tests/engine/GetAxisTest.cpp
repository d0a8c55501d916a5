// The keyboard axis read through scripted keys in real frames.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/Vantel.h"
#include "platform/testing.h"

namespace {

// The eight keys the tests drive. Each case first releases all of them so that no earlier case
// leaks into the next.
const std::vector<int> AXIS_KEYS{KEY_A, KEY_D, KEY_LEFT, KEY_RIGHT,
                                 KEY_S, KEY_W, KEY_DOWN, KEY_UP};

// Holds exactly the given keys from the next frame on.
void Hold(const std::vector<int>& keys) {
    for (int key : AXIS_KEYS) testing_control::SetKey(key, false);
    for (int key : keys) testing_control::SetKey(key, true);
    // An empty frame brings the scripted key state into use before GetAxis is read.
    BeginDrawing();
    EndDrawing();
}

}  // namespace

TEST(GetAxisTest, KeysOnEachSideGiveMinusOneZeroOrOne) {
    enginetest::OpenWindow();
    struct Case {
        std::vector<int> held;
        std::string axis;
        int expected;
    };
    // Opposite keys cancel to 0. Keys of the other axis do nothing. Axis names are matched
    // case-sensitively, and an unknown name gives 0.
    const std::vector<Case> cases{
        {{}, "Horizontal", 0},
        {{KEY_A}, "Horizontal", -1},
        {{KEY_LEFT}, "Horizontal", -1},
        {{KEY_D}, "Horizontal", 1},
        {{KEY_RIGHT}, "Horizontal", 1},
        {{KEY_A, KEY_RIGHT}, "Horizontal", 0},
        {{KEY_S}, "Vertical", -1},
        {{KEY_DOWN}, "Vertical", -1},
        {{KEY_W}, "Vertical", 1},
        {{KEY_UP, KEY_DOWN}, "Vertical", 0},
        {{KEY_UP}, "Horizontal", 0},
        {{KEY_A}, "horizontal", 0},
        {{KEY_W}, "Up", 0},
    };
    for (const Case& c : cases) {
        Hold(c.held);
        EXPECT_EQ(GetAxis(c.axis), c.expected) << c.axis << " with " << c.held.size() << " keys";
    }
    // Releases every axis key so later tests start with none held.
    Hold({});
}

/*
 * Turns held keys into a -1, 0 or 1 value for the Horizontal and Vertical axes.
 */
#include <string>

#include "Vantel.h"

namespace {

// Opposite keys cancel. A and D held together, or neither, give 0, while A alone gives -1.
int axis(bool negative, bool positive) {
    if (negative == positive) return 0;
    return negative ? -1 : 1;
}

}  // namespace

int GetAxis(std::string name) {
    if (name == "Horizontal") {
        return axis(IsKeyDown(KEY_A) || IsKeyDown(KEY_LEFT),
                    IsKeyDown(KEY_D) || IsKeyDown(KEY_RIGHT));
    }
    if (name == "Vertical") {
        return axis(IsKeyDown(KEY_S) || IsKeyDown(KEY_DOWN),
                    IsKeyDown(KEY_W) || IsKeyDown(KEY_UP));
    }
    // Any other axis name gives 0.
    return 0;
}

// Reads the frame just presented as a player would, through the drawing
// calls that made it and the UI elements alive: every text must stand wholly
// inside the window, apart from every other text and icon, wholly inside or
// wholly outside each box drawn under it, and stand out from the pixels
// around its glyphs. Call it from the frame hook with the draw log on
// (testing_control::RecordDraws).
#ifndef KALVORA_TESTS_LEVEL_FRAMEAUDIT_H
#define KALVORA_TESTS_LEVEL_FRAMEAUDIT_H

#include <string>
#include <utility>
#include <vector>

#include "raylib.h"

namespace frame_audit {

// Large text's contrast ratio in the accessibility guidelines.
constexpr double MIN_CONTRAST = 3.0;

// One line per fault found in the frame just presented, naming the texts.
std::vector<std::string> audit_frame();

// A picture with lettering drawn at `dest` (a logo), judged as a text of the
// lettering's colour against the pixels that show through the picture where
// it is see-through: one line if it is too faint. The ground is the same
// whatever the picture's fade, so a logo can be read while fading in.
std::vector<std::string> audit_lettering(const char* file, Rectangle dest, Color lettering);

// The window sizes to read every screen at: each one the settings offer,
// then a 3840 x 2160 monitor filled.
std::vector<std::pair<int, int>> audit_sizes();

}  // namespace frame_audit

#endif  // KALVORA_TESTS_LEVEL_FRAMEAUDIT_H

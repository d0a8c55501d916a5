#include "Hud.h"

#include <algorithm>
#include <string>

#include "QTX.h"

namespace {

// Whole minutes and seconds.
std::string timer_text(float seconds) { return seconds_to_time(static_cast<int>(seconds), true); }

}  // namespace

Hud::Hud()
    : timerIcon("Assets/Sprites/timer.png", {20, 20}, 3.5f, 3.5f, UIObject::TOP_LEFT, false, 1),
      timerText(QTX, "0:00", 41, 1, {timerIcon.dest.x + timerIcon.dest.width / 2, 60}, UIObject::TOP_CENTER, false, 1) {
}

Hud::~Hud() { timerIcon.Unload(); }

void Hud::DrawTimer(float seconds, Color color) {
    timerIcon.Draw(WHITE);
    timerText.SetText(timer_text(seconds), false);
    // Centred under the icon, a time wider than twice the icon's centre
    // would start left of the screen and hide its tens of minutes; even one
    // starting right at the edge reads as cut. It starts under the icon's
    // left edge instead.
    timerText.position.x = std::max(timerText.position.x, timerIcon.dest.x);
    timerText.Draw(color);
}

void draw_lives(std::vector<Canvas>& icons, int first, int lives) {
    for (int k = 1; k <= 3; ++k) {
        if (lives >= k) icons[first + k - 1].Draw();
    }
}

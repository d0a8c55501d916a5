/*
 * Toggles shown each time the accumulated frame time passes PERIOD, then restarts the count from
 * zero.
 */
#include "Blinker.h"

void Blinker::Update(float seconds) {
    if (PERIOD > timer) {
        timer += seconds;
    } else {
        timer = 0.0f;
        shown = !shown;
    }
}

void Blinker::Reset(bool shownAgain) {
    timer = 0.0f;
    shown = shownAgain;
}

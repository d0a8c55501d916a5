// The ending of a level: the victory freeze, the exit scroll, the black
// wait and the results screen, each once and in this order.
#include "PlayLoop.h"
#include "actors/Player.h"

namespace {

constexpr float END_WAIT_SECONDS = 3;

}  // namespace

void PlayLoop::endingFrame() {
    if (scrolled <= scrollTarget) {
        background().Draw();
        if (victoryTimer > 0 && player(0)->goalReached) {
            victoryFreeze();
        } else {
            exitScroll();
        }
    } else if (endWaitTime < END_WAIT_SECONDS) {
        endWaitTime += GetFrameTime();
    } else {
        resultsFrame();
    }
}

void PlayLoop::victoryFreeze() {
    GameSystem::Render();
    victoryTimer -= GetFrameTime();
}

// Only the background is seen sliding down; unlike a climb, the step that
// carries the scroll past its target is still applied.
void PlayLoop::exitScroll() {
    if (flySoundPending) {
        level.flySound.Play();
        flySoundPending = false;
    }
    const float dy = scrollStep();
    scrolled += dy;
    GameSystem::Move({0, dy});
    background().Move({0, dy});
}

void PlayLoop::resultsFrame() {
    resultsShown = true;
    if (results.Frame(Outcome(), level.scoreP1, level.scoreP2)) quit = true;
}

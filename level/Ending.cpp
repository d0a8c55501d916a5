// The ending of a level: the victory freeze, the exit scroll, the black
// wait and the results screen, each once and in this order.
#include "PlayLoop.h"
#include "actors/Player.h"

namespace {

constexpr float END_WAIT_SECONDS = 3;

}  // namespace

// Each phase's clock runs in the frame's simulation steps, and the frame
// shows where its last step left the phase; the results, a screen waiting
// for a key, run once a frame.
void PlayLoop::endingFrame(int steps) {
    if (resultsDue()) {
        resultsFrame();
        return;
    }
    runSteps(
        steps, [this] { endingStep(); }, [this] { return !resultsDue(); });
    if (scrolled > scrollTarget) return;
    background().Draw();
    if (victoryFreezing()) GameSystem::Draw();
}

void PlayLoop::endingStep() {
    if (scrolled <= scrollTarget) {
        if (victoryFreezing()) {
            GameSystem::Animate();
            victoryTimer -= GetFrameTime();
        } else {
            exitScroll();
        }
    } else {
        endWaitTime += GetFrameTime();
    }
}

bool PlayLoop::victoryFreezing() const {
    return victoryTimer > 0 && player(0)->goalReached;
}

bool PlayLoop::resultsDue() const {
    return scrolled > scrollTarget && endWaitTime >= END_WAIT_SECONDS;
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

/*
 * Keeps one poll's key changes in arrival order, with shares that never go back. ReadAt applies
 * the changes up to a share and turns what went down since the previous read into presses.
 * BeginPoll applies whatever is still unread, so that no change is lost.
 */
#include "input_timeline.h"

#include <algorithm>

namespace plat {

InputTimeline::InputTimeline(int count) : down(count), wentDown(count), latest(count), readPressed(count) {}

void InputTimeline::BeginPoll() {
    while (applied < changes.size()) applyNext();
    changes.clear();
    applied = 0;
    forgotten = 0;
}

void InputTimeline::Add(int index, bool isDown, float share) {
    const float after = changes.empty() ? 0.0f : changes.back().share;
    // Clamping to the previous change keeps shares in order, so ReadAt can stop at the first later
    // one: changes at 0.6 then 0.4 are both read at 0.6.
    changes.push_back({index, isDown, std::clamp(share, after, 1.0f)});
    latest[index] = isDown;
}

bool InputTimeline::Latest(int index) const {
    return latest[index];
}

void InputTimeline::applyNext() {
    const Change& change = changes[applied];
    down[change.index] = change.down;
    if (change.down && applied >= forgotten) wentDown[change.index] = true;
    ++applied;
}

void InputTimeline::ReadAt(float share) {
    while (applied < changes.size() && changes[applied].share <= share) applyNext();
    readPressed.swap(wentDown);
    std::fill(wentDown.begin(), wentDown.end(), false);
}

bool InputTimeline::Down(int index) const {
    return down[index] || readPressed[index];
}

bool InputTimeline::Pressed(int index) const {
    return readPressed[index];
}

void InputTimeline::ForgetUnreadPresses() {
    std::fill(wentDown.begin(), wentDown.end(), false);
    forgotten = changes.size();
}

}  // namespace plat

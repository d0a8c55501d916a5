#include "input_timeline.h"

#include <algorithm>

namespace plat {

InputTimeline::InputTimeline(int count) : down(count), wentDown(count), latest(count), readPressed(count) {}

void InputTimeline::BeginPoll() {
    for (; applied < changes.size(); ++applied) apply(changes[applied]);
    changes.clear();
    applied = 0;
}

void InputTimeline::Add(int index, bool isDown, float share) {
    const float after = changes.empty() ? 0.0f : changes.back().share;
    changes.push_back({index, isDown, std::clamp(share, after, 1.0f)});
    latest[index] = isDown;
}

bool InputTimeline::Latest(int index) const {
    return latest[index];
}

void InputTimeline::apply(const Change& change) {
    down[change.index] = change.down;
    if (change.down) wentDown[change.index] = true;
}

void InputTimeline::ReadAt(float share) {
    for (; applied < changes.size() && changes[applied].share <= share; ++applied) apply(changes[applied]);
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
}

}  // namespace plat

/*
 * Runs a script of timed actions and per-frame watchers from the platform's frame hook. Restart,
 * which the constructor calls, zeroes the count and installs a hook that calls run; the destructor
 * installs an empty hook. Each hook call takes the next frame number, runs that frame's actions in
 * the order they were added, then every watcher, and at the limit frame fails, aborts or just
 * closes as atLimit says.
 */
#include "FrameScript.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "platform/testing.h"

namespace tc = testing_control;

FrameScript::FrameScript(long limit, AtLimit atLimit) : limit(limit), atLimit(atLimit) { Restart(); }

FrameScript::~FrameScript() { tc::SetFrameHook({}); }

void FrameScript::At(long frame, std::function<void()> action) { actions.emplace(frame, std::move(action)); }

void FrameScript::Watch(std::function<void(long)> watcher) { watchers.push_back(std::move(watcher)); }

void FrameScript::Tap(long frame, int key) { Hold(frame, key, 1); }

void FrameScript::Hold(long frame, int key, int frames) {
    At(frame, [key] { tc::SetKey(key, true); });
    At(frame + frames, [key] { tc::SetKey(key, false); });
}

// Each key's release lands one frame before the next key's press, so they never overlap:
// TapKeys(8, {C, D}) taps at 8 and 10 and returns 12.
long FrameScript::TapKeys(long frame, const std::vector<int>& keys) {
    for (int key : keys) {
        Tap(frame, key);
        frame += 2;
    }
    return frame;
}

void FrameScript::TapButton(long frame, int button) {
    At(frame, [button] {
        tc::ConnectGamepad(0);
        tc::SetGamepadButton(0, button, true);
    });
    At(frame + 1, [button] { tc::SetGamepadButton(0, button, false); });
}

void FrameScript::Close() {
    if (closing) return;
    closing = true;
    tc::RequestClose();
}

void FrameScript::SetLimit(long newLimit, AtLimit newAtLimit) {
    limit = newLimit;
    atLimit = newAtLimit;
}

void FrameScript::Clear() {
    actions.clear();
    watchers.clear();
    count = 0;
    closing = false;
}

void FrameScript::Restart() {
    count = 0;
    closing = false;
    tc::SetFrameHook([this](long) { run(); });
}

void FrameScript::run() {
    const long frame = count++;
    auto range = actions.equal_range(frame);
    for (auto it = range.first; it != range.second; ++it) it->second();
    for (auto& watcher : watchers) watcher(frame);
    // Only the frame equal to the limit acts; any frame after it runs actions and watchers without
    // failing again.
    if (frame != limit) return;
    if (atLimit != AtLimit::CLOSE) {
        ADD_FAILURE() << "the loop ran " << limit << " frames without ending";
        if (atLimit == AtLimit::FAIL_AND_ABORT) std::abort();
    }
    Close();
}

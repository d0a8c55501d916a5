#include "PlayTestSupport.h"

#include <cstdlib>

#include "platform/testing.h"
#include "storage/Records.h"

namespace playtest {

FrameScript::FrameScript(long limit, AtLimit atLimit) : limit(limit), atLimit(atLimit) {
    testing_control::SetFrameHook([this](long) { run(); });
}

FrameScript::~FrameScript() { testing_control::SetFrameHook({}); }

void FrameScript::At(long frame, std::function<void()> action) { actions.emplace(frame, std::move(action)); }

void FrameScript::Watch(std::function<void(long)> watcher) { watchers.push_back(std::move(watcher)); }

void FrameScript::Tap(long frame, int key) {
    At(frame, [key] { testing_control::SetKey(key, true); });
    At(frame + 1, [key] { testing_control::SetKey(key, false); });
}

void FrameScript::TapButton(long frame, int button) {
    At(frame, [button] { testing_control::SetGamepadButton(0, button, true); });
    At(frame + 1, [button] { testing_control::SetGamepadButton(0, button, false); });
}

void FrameScript::Close() {
    if (closing) return;
    closing = true;
    testing_control::RequestClose();
}

void FrameScript::run() {
    const long frame = count++;
    auto range = actions.equal_range(frame);
    for (auto it = range.first; it != range.second; ++it) it->second();
    for (auto& watcher : watchers) watcher(frame);
    if (frame == limit) {
        ADD_FAILURE() << "the loop ran " << limit << " frames without ending";
        if (atLimit == AtLimit::ABORT) std::abort();
        Close();
    }
}

std::vector<unsigned> frame_area(Rectangle area) {
    std::vector<unsigned> inside;
    presented_frame::for_each_pixel(area, [&inside](Color c) {
        inside.push_back((unsigned{c.r} << 16) | (unsigned{c.g} << 8) | c.b);
    });
    return inside;
}

LevelRecords records_of(int level) {
    return {P1_TOTAL_PTS[level], P1_TOTAL_SEC[level], P1_HAS_PASSED[level],
            P2_TOTAL_PTS[level], P2_TOTAL_SEC[level], P2_HAS_PASSED[level]};
}

LevelRecords records_on_disk(int level) {
    fill_records(0);
    init_sav();
    return records_of(level);
}

// The scratch folder sees the repository's assets through a link.
PlayTest::PlayTest() : root(std::filesystem::current_path()) {
    std::filesystem::create_directory_symlink(root / "Assets", "Assets");
}

void PlayTest::TearDown() {
    loop.reset();
    LevelTest::TearDown();
    fill_records(0);
}

PlayLoop& PlayTest::StartLoop(int playerCount, int levelIndex, int modifier) {
    fill_records(0);
    LayOutLevel(playerCount, levelIndex, modifier);
    loop = std::make_unique<PlayLoop>(*level);
    return *loop;
}

Player& PlayTest::P(int index) { return level->playerObjects[index]->getComponent<Script, Player>(); }

float PlayTest::BlockHeight() const { return level->units.blockSize.y; }

}  // namespace playtest

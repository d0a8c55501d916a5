// The drawing calls of a frame, kept for tests that check a frame's layout.
#include <utility>

#include "core.h"

namespace {

bool recording = false;
std::vector<testing_control::DrawRecord> records;

}  // namespace

namespace plat {

bool DrawLogOn() { return recording; }

void LogDraw(testing_control::DrawRecord record) { records.push_back(std::move(record)); }

void ClearDrawLog() { records.clear(); }

}  // namespace plat

namespace testing_control {

void RecordDraws(bool on) {
    recording = on;
    records.clear();
}

const std::vector<DrawRecord>& FrameDraws() { return records; }

}  // namespace testing_control

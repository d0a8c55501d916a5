#include "BroadPhase.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <deque>
#include <unordered_map>

#include "GameSystem.h"
#include "PartLookup.h"
#include "raylibx.h"

namespace {

constexpr long long NEVER = LLONG_MAX;
// A box over more cells than this is listed once, as met everywhere.
constexpr int MAX_CELLS_PER_BOX = 64;
constexpr float MIN_CELL = 8;
// Float rounding in the sweep may let boxes that miss by a hair touch: by
// well under a pixel near the origin, by a few units in the last place of a
// coordinate far from it.
float padding(float at) { return 1 + std::fabs(at) * 1e-5f; }

struct Span {
    float x0, y0, x1, y1;
    bool finite() const {
        return std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1);
    }
};

struct Cells {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    bool everywhere = false;
    bool operator==(const Cells& o) const {
        return x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1 && everywhere == o.everywhere;
    }
    bool empty() const { return !everywhere && x1 < x0; }
};

struct TagState {
    bool orderStale = false;  // an object was registered under the tag
};

}  // namespace

struct BroadPhase::Entry {
    GameObject* object = nullptr;
    Parts parts{nullptr, nullptr};
    const void* tag = nullptr;
    Cells cells;
    long long born = 0;  // the clock when registered; 0 for the frame's start
    long long left = NEVER;
    int rank = INT_MAX;  // place in its tag's registry order
    unsigned stamp = 0;
};

namespace {

using Entry = BroadPhase::Entry;

struct Index {
    std::deque<Entry> entries;  // stable addresses as objects are made
    std::unordered_map<const GameObject*, Entry*> byObject;
    std::unordered_map<std::string, TagState> tags;
    std::vector<std::vector<Entry*>> grid;
    std::vector<Entry*> everywhere;
    std::vector<Entry*> madeThisFrame;
    float left = 0, top = 0, cell = 64;
    int columns = 1, rows = 1;
    long long clock = 0;  // counts registrations and removals
    unsigned stamp = 0;
};

int openFrames = 0;
Index index;

// The box as a span from its smaller to its larger corner: a collider of
// negative size is still met by the sweep between its two corners.
Span boxOf(const Collider2D& collider) {
    Vector2 corner = collider.Pos();
    Vector2 other = corner + collider.size;
    return {std::min(corner.x, other.x), std::min(corner.y, other.y), std::max(corner.x, other.x),
            std::max(corner.y, other.y)};
}

int cellAt(float at, float origin, int count) {
    double cell = std::floor((static_cast<double>(at) - origin) / index.cell);
    return static_cast<int>(std::clamp(cell, 0.0, static_cast<double>(count - 1)));
}

Cells cellsOf(const Span& span) {
    Cells cells;
    if (!span.finite()) {
        cells.everywhere = true;
        return cells;
    }
    cells.x0 = cellAt(span.x0 - padding(span.x0), index.left, index.columns);
    cells.x1 = cellAt(span.x1 + padding(span.x1), index.left, index.columns);
    cells.y0 = cellAt(span.y0 - padding(span.y0), index.top, index.rows);
    cells.y1 = cellAt(span.y1 + padding(span.y1), index.top, index.rows);
    long long count = static_cast<long long>(cells.x1 - cells.x0 + 1) * (cells.y1 - cells.y0 + 1);
    if (count > MAX_CELLS_PER_BOX) cells = Cells{0, 0, -1, -1, true};
    return cells;
}

template <typename Visit>
void forEachCell(const Cells& cells, Visit visit) {
    for (int y = cells.y0; y <= cells.y1; ++y) {
        for (int x = cells.x0; x <= cells.x1; ++x) visit(index.grid[y * index.columns + x]);
    }
}

void unlist(std::vector<Entry*>& list, Entry* entry) {
    auto found = std::find(list.begin(), list.end(), entry);
    if (found == list.end()) return;
    *found = list.back();
    list.pop_back();
}

void place(Entry& entry) {
    Cells cells;
    if (entry.parts.collider != nullptr) cells = cellsOf(boxOf(*entry.parts.collider));
    if (cells == entry.cells) return;
    if (entry.cells.everywhere) unlist(index.everywhere, &entry);
    forEachCell(entry.cells, [&](std::vector<Entry*>& cell) { unlist(cell, &entry); });
    entry.cells = cells;
    if (cells.everywhere) index.everywhere.push_back(&entry);
    forEachCell(cells, [&](std::vector<Entry*>& cell) { cell.push_back(&entry); });
}

void lookUpParts(Entry& entry) {
    entry.parts = {partOf<Collider2D>(*entry.object), partOf<RigidBody2D>(*entry.object)};
}

Entry& addEntry(GameObject& object) {
    index.entries.emplace_back();
    Entry& entry = index.entries.back();
    entry.object = &object;
    lookUpParts(entry);
    index.byObject[&object] = &entry;
    return entry;
}

Entry* entryOf(const GameObject& object) {
    auto found = index.byObject.find(&object);
    return found == index.byObject.end() ? nullptr : found->second;
}

// The cell size follows the typical box, twice its larger side, so a mover
// looks at a handful of cells; the grid spans the boxes of the frame's
// start, and later boxes beyond it fall into its border cells.
void shapeGrid() {
    std::vector<float> sides;
    Span bounds{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const Entry& entry : index.entries) {
        if (entry.parts.collider == nullptr) continue;
        Span box = boxOf(*entry.parts.collider);
        if (!box.finite()) continue;
        sides.push_back(std::max(box.x1 - box.x0, box.y1 - box.y0));
        bounds = {std::min(bounds.x0, box.x0), std::min(bounds.y0, box.y0), std::max(bounds.x1, box.x1),
                  std::max(bounds.y1, box.y1)};
    }
    index.left = sides.empty() ? 0 : bounds.x0;
    index.top = sides.empty() ? 0 : bounds.y0;
    index.cell = MIN_CELL;
    if (!sides.empty()) {
        std::nth_element(sides.begin(), sides.begin() + sides.size() / 2, sides.end());
        index.cell = std::max(MIN_CELL, 2 * sides[sides.size() / 2]);
    }
    const double width = sides.empty() ? 0 : static_cast<double>(bounds.x1) - bounds.x0;
    const double height = sides.empty() ? 0 : static_cast<double>(bounds.y1) - bounds.y0;
    const double most = std::max<double>(1024, 4.0 * index.entries.size());
    while ((width / index.cell + 1) * (height / index.cell + 1) > most) index.cell *= 2;
    index.columns = static_cast<int>(width / index.cell) + 1;
    index.rows = static_cast<int>(height / index.cell) + 1;
    index.grid.resize(static_cast<size_t>(index.columns) * index.rows);
}

void build() {
    for (auto& [name, objects] : GameSystem::GameObjects) {
        TagState& tag = index.tags[name];
        int rank = 0;
        for (auto& [objectName, object] : objects) {
            Entry& entry = addEntry(*object);
            entry.tag = &tag;
            entry.rank = rank++;
        }
    }
    shapeGrid();
    for (Entry& entry : index.entries) place(entry);
}

void drop() {
    for (auto& cell : index.grid) cell.clear();
    index.everywhere.clear();
    index.madeThisFrame.clear();
    index.entries.clear();
    index.byObject.clear();
    index.tags.clear();
    index.clock = 0;
    // Fresh entries carry stamp 0, which a wrapped counter would match.
    index.stamp = 0;
}

// Ranks the tag's objects by the registry's present order, which a new
// object may have reshuffled.
void rankTag(const std::string& name, TagState& tag) {
    tag.orderStale = false;
    auto objects = GameSystem::GameObjects.find(name);
    if (objects == GameSystem::GameObjects.end()) return;
    int rank = 0;
    for (auto& entry : objects->second) {
        if (Entry* known = entryOf(*entry.second)) known->rank = rank++;
    }
}

}  // namespace

BroadPhase::Frame::Frame() {
    if (openFrames++ == 0) build();
}

BroadPhase::Frame::~Frame() {
    if (--openFrames == 0) drop();
}

BroadPhase::Walk::Walk(GameObject& mover, const std::string& tagName)
    : mover(mover), tag(nullptr), start(index.clock) {
    auto found = index.tags.find(tagName);
    if (found == index.tags.end()) return;
    if (found->second.orderStale) rankTag(found->first, found->second);
    tag = &found->second;
    gather();
}

GameObject* BroadPhase::Walk::Next(const Collider2D** collider) {
    if (at == found.size()) return nullptr;
    last = found[at++];
    lastRank = last->rank;
    *collider = last->parts.collider;
    return last->object;
}

void BroadPhase::Walk::AfterContact() {
    Moved(mover);
    place(*last);
    gather();
}

// The candidates left: the tag's objects registered when the walk began,
// after the last one visited, near the mover's sweep as it now stands.
void BroadPhase::Walk::gather() {
    found.clear();
    at = 0;
    Parts parts = PartsOf(mover);
    if (tag == nullptr || parts.collider == nullptr || parts.body == nullptr) return;
    for (Entry* made : index.madeThisFrame) place(*made);
    Span box = boxOf(*parts.collider);
    Vector2 displacement = parts.body->velocity * GetFrameTime();
    Span sweep{box.x0 + std::min(0.0f, displacement.x), box.y0 + std::min(0.0f, displacement.y),
               box.x1 + std::max(0.0f, displacement.x), box.y1 + std::max(0.0f, displacement.y)};
    const unsigned stamp = ++index.stamp;
    auto consider = [&](Entry* entry) {
        if (entry->stamp == stamp) return;
        entry->stamp = stamp;
        if (entry->tag == tag && entry->born <= start && entry->left > start && entry->rank > lastRank) {
            found.push_back(entry);
        }
    };
    Cells cells = cellsOf(sweep);
    if (cells.everywhere) {
        for (Entry& entry : index.entries) consider(&entry);
    } else {
        forEachCell(cells, [&](std::vector<Entry*>& cell) {
            for (Entry* entry : cell) consider(entry);
        });
        for (Entry* entry : index.everywhere) consider(entry);
    }
    std::sort(found.begin(), found.end(), [](const Entry* a, const Entry* b) { return a->rank < b->rank; });
}

BroadPhase::Parts BroadPhase::PartsOf(GameObject& object) {
    if (Entry* entry = entryOf(object)) return entry->parts;
    return {partOf<Collider2D>(object), partOf<RigidBody2D>(object)};
}

void BroadPhase::Moved(GameObject& object) {
    if (Entry* entry = entryOf(object)) place(*entry);
}

void BroadPhase::Registered(GameObject& object, GameObject* replaced) {
    if (openFrames == 0) return;
    if (replaced != nullptr && replaced != &object) Unregistered(*replaced);
    Entry& entry = addEntry(object);
    TagState& tag = index.tags[object.tag];
    tag.orderStale = true;
    entry.tag = &tag;
    entry.born = ++index.clock;
    place(entry);
    index.madeThisFrame.push_back(&entry);
}

void BroadPhase::Unregistered(GameObject& object) {
    if (Entry* entry = entryOf(object)) entry->left = ++index.clock;
}

void BroadPhase::PartsChanged(GameObject& object) {
    Entry* entry = entryOf(object);
    if (entry == nullptr) return;
    lookUpParts(*entry);
    place(*entry);
}

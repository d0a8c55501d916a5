/*
 * Implements the scene registry and the passes that drive it each frame. Instantiate builds a
 * clone, keeps its record in records, registers it under tag then name, and tells BroadPhase.
 * Destroy, DestroyAll and DestroyByTag take objects out of the registry, and ReleaseRecords later
 * frees the records of clones no longer registered. Start and updatePass walk a snapshot inside a
 * DeferredRelease scope and skip objects no longer registered. showPass and Move walk the registry
 * directly.
 */
#include "GameSystem.h"

#include <algorithm>
#include <iostream>

#include "Animator.h"
#include "BroadPhase.h"
#include "DeferredRelease.h"
#include "PartLookup.h"
#include "raylibx.h"
#include "Sprite.h"
#include "Transform2D.h"

std::unordered_map<std::string, std::unordered_map<std::string, GameObject*>>
    GameSystem::GameObjects;
std::unordered_map<std::string, int> GameSystem::nGameObjects;
std::vector<std::unique_ptr<GameObject>> GameSystem::records;

namespace {

// The first clone of a name keeps it; later ones get " (n)" from a counter
// that belongs to the name and is never reset.
std::string cloneName(const std::string& prefabName) {
    // For a prefab named Coin, the first call stores 1 and returns Coin. The second returns Coin
    // (1) and stores 2, and the third returns Coin (2). A name given in options never touches the
    // counter.
    auto counter = GameSystem::nGameObjects.find(prefabName);
    if (counter == GameSystem::nGameObjects.end()) {
        GameSystem::nGameObjects[prefabName] = 1;
        return prefabName;
    }
    int number = counter->second++;
    return prefabName + " (" + std::to_string(number) + ")";
}

}  // namespace

GameObject* GameSystem::Instantiate(GameObject& prefab, GameObjectOptions options) {
    if (options.name.empty()) options.name = cloneName(prefab.name);
    if (options.tag.empty()) options.tag = prefab.tag;
    if (options.secondTags.empty()) options.secondTags = prefab.secondTags;
    // With tag All, the collision tags become every tag registered at this moment, replacing any
    // passed in. Tags that appear later are not added, and with an empty registry the set stays
    // empty and falls back to the prefab's below.
    if (options.tag == "All") {
        options.collisionTags.clear();
        for (auto& entry : GameObjects) options.collisionTags.insert(entry.first);
    }
    if (options.collisionTags.empty()) options.collisionTags = prefab.collisionTags;
    // Either coordinate at -1 replaces both with the prefab's position.
    if (options.position.x == -1 || options.position.y == -1) {
        options.position = prefab.getComponent<Transform2D>().position;
    }
    // The record is created first, so the clone's pointer stays valid for the whole run whatever
    // later happens to its registry slot.
    records.push_back(std::make_unique<GameObject>(prefab, options));
    GameObject* clone = records.back().get();
    // operator[] creates the tag and name entries when missing. A clone already registered under
    // the same tag and name is pushed out with its record and parts intact, and is passed to
    // BroadPhase as replaced.
    GameObject*& slot = GameObjects[clone->tag][clone->name];
    GameObject* replaced = slot;
    slot = clone;
    BroadPhase::Registered(*clone, replaced);
    return clone;
}

void GameSystem::Destroy(GameObject& object) {
    auto tagEntry = GameObjects.find(object.tag);
    if (tagEntry == GameObjects.end()) return;
    auto& named = tagEntry->second;
    auto found = named.find(object.name);
    // A prefab may share its tag and name with its first clone; only the
    // very object registered there leaves the scene.
    if (found == named.end() || found->second != &object) return;
    named.erase(found);
    // Dropping an emptied tag keeps it out of snapshot and out of the tags a later All clone
    // collides with.
    if (named.empty()) GameObjects.erase(tagEntry);
    BroadPhase::Unregistered(object);
}

void GameSystem::DestroyAll() {
    // The snapshot is needed because each Destroy erases from the very maps being walked.
    for (GameObject* object : snapshot()) object->Destroy();
    GameObjects.clear();
}

void GameSystem::DestroyByTag(std::string tag) {
    auto tagEntry = GameObjects.find(tag);
    if (tagEntry == GameObjects.end()) return;
    std::vector<GameObject*> doomed;
    for (auto& entry : tagEntry->second) doomed.push_back(entry.second);
    for (GameObject* object : doomed) object->Destroy();
    // The Destroy calls may already have erased this tag, and erasing a missing key does nothing.
    GameObjects.erase(tag);
}

void GameSystem::ReleaseRecords() {
    records.erase(std::remove_if(records.begin(), records.end(),
                                 [](const std::unique_ptr<GameObject>& record) {
                                     // Clones still registered keep their records.
                                     if (isRegistered(*record)) return false;
                                     // A clone pushed out of the registry by a
                                     // namesake still holds its parts.
                                     record->Destroy();
                                     // Returning true lets erase free the record through its
                                     // unique_ptr. Destroy on a record that was already destroyed
                                     // releases nothing, since its maps are empty.
                                     return true;
                                 }),
                  records.end());
}

std::size_t GameSystem::RecordCount() { return records.size(); }

void GameSystem::Start() {
    // One scope covers the whole pass, so a part released by one object's script is deleted only
    // after every object has started.
    DeferredRelease::Scope scope;
    // The snapshot leaves out objects instantiated during the pass, and isRegistered skips those
    // destroyed earlier in it.
    for (GameObject* object : snapshot()) {
        if (isRegistered(*object) && object->active) object->Start();
    }
}

void GameSystem::Update() {
    updatePass(play);
}

void GameSystem::Step() {
    updatePass(advance);
}

void GameSystem::Render() {
    showPass(play);
}

void GameSystem::Animate() {
    showPass(advance);
}

void GameSystem::Draw() {
    showPass(draw);
}

void GameSystem::updatePass(Show show) {
    DeferredRelease::Scope scope;
    BroadPhase::Frame frame;
    for (GameObject* object : snapshot()) {
        if (!isRegistered(*object) || !object->active) continue;
        // Each object is updated, re-indexed by BroadPhase and run through its collision pass
        // before it is shown, so it is drawn where its scripts and collisions left it.
        object->Update();
        BroadPhase::Moved(*object);
        Collisions(*object);
        show(*object);
    }
}

void GameSystem::showPass(Show show) {
    for (auto& tagEntry : GameObjects) {
        for (auto& entry : tagEntry.second) {
            // Walks the registry itself, so only registered objects are shown, each in
            // unordered-map order.
            if (entry.second->active) show(*entry.second);
        }
    }
}

void GameSystem::Move(Vector2 delta) {
    for (auto& tagEntry : GameObjects) {
        for (auto& entry : tagEntry.second) {
            // Throws std::runtime_error if an object has no Transform2D.
            entry.second->getComponent<Transform2D>().position += delta;
        }
    }
}

void GameSystem::Printout() {
    std::cout << ">>> Scene objects <<<\n";
    for (auto& tagEntry : GameObjects) {
        std::cout << ">>>> Tag: " << tagEntry.first << "\n";
        for (auto& entry : tagEntry.second) std::cout << ">>>>> Name: " << entry.first << "\n";
    }
}

// The order follows the unordered maps, so it is unspecified.
std::vector<GameObject*> GameSystem::snapshot() {
    std::vector<GameObject*> objects;
    for (auto& tagEntry : GameObjects) {
        for (auto& entry : tagEntry.second) objects.push_back(entry.second);
    }
    return objects;
}

bool GameSystem::isRegistered(const GameObject& object) {
    auto tagEntry = GameObjects.find(object.tag);
    if (tagEntry == GameObjects.end()) return false;
    auto found = tagEntry->second.find(object.name);
    // Compares pointers, so a prefab or a pushed-out clone with the same tag and name does not
    // count as registered.
    return found != tagEntry->second.end() && found->second == &object;
}

void GameSystem::play(GameObject& object) {
    // An object with an Animator plays it. Without one, draw falls through to the object's Sprite,
    // if it has one.
    if (Animator* animator = partOf<Animator>(object)) {
        animator->Play();
    } else {
        draw(object);
    }
}

void GameSystem::advance(GameObject& object) {
    // Objects without an Animator are left untouched.
    if (Animator* animator = partOf<Animator>(object)) animator->Advance();
}

void GameSystem::draw(GameObject& object) {
    // An Animator wins over a Sprite, and an object with neither draws nothing.
    if (Animator* animator = partOf<Animator>(object)) {
        animator->Draw();
    } else if (Sprite* sprite = partOf<Sprite>(object)) {
        sprite->Draw();
    }
}

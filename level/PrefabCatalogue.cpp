/*
 * Builds the level's prefabs in a fixed order, keeps each one in an owned list, and releases them
 * once. make creates and stores a prefab and returns a reference to it, so the builders can go on
 * adding parts. The collider helpers size a Collider2D from a frame or from the object's sprite.
 */
#include "PrefabCatalogue.h"

#include <utility>

PrefabCatalogue::PrefabCatalogue(LevelUnits& units, int level) : units(units) {
    buildTerrain(level);
    buildPlayers();
    buildClouds();
    buildItems();
    buildEnemies();
    buildArena();
}

PrefabCatalogue::~PrefabCatalogue() { Release(); }

void PrefabCatalogue::Release() {
    // The flag stops the destructor from unloading again after an explicit Release.
    if (released) return;
    released = true;
    for (auto& prefab : prefabs) {
        for (auto& entry : prefab->components) entry.second->Unload();
        prefab->Destroy();
    }
}

GameObject& PrefabCatalogue::make(const char* name, const char* tag,
                                  std::unordered_set<std::string> secondTags,
                                  std::unordered_set<std::string> collisionTags) {
    prefabs.push_back(
        std::make_unique<GameObject>(name, tag, std::move(secondTags), std::move(collisionTags)));
    // The reference stays valid when the vector grows, because the unique_ptr keeps the object
    // where it is.
    return *prefabs.back();
}

void PrefabCatalogue::characterCollider(GameObject& object, Vector2 frame) {
    const float cw = units.charColliderWidth;
    // For example, a frame 32 wide with cw 12 gives an x offset of 10, so the collider spans 10 to
    // 22.
    object.addComponent<Collider2D>(nullptr, Vector2{cw, frame.y},
                                    Vector2{frame.x / 2 - cw / 2, 0});
}

void PrefabCatalogue::imageCollider(GameObject& object, Color color) {
    // The object must already have a Sprite.
    object.addComponent<Collider2D>(nullptr, object.getComponent<Sprite>().GetViewDimensions(),
                                    Vector2{0, 0}, color);
}

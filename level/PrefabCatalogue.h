// The level's 46 prefabs: templates the layouts and the behaviours clone into
// the scene. They are never registered, updated or drawn themselves, and they
// stay in place while the level lives, since clones and behaviours link to
// them.
#ifndef KALVORA_LEVEL_PREFABCATALOGUE_H
#define KALVORA_LEVEL_PREFABCATALOGUE_H

#include <array>
#include <memory>
#include <vector>

#include "LevelUnits.h"
#include "engine/Vantel.h"

class PrefabCatalogue {
public:
    // Builds every prefab in catalogue order and fills in the units that are
    // read from them (block size, collider width, floor widths, frame sizes,
    // fruit heights). `level` sets the stalactites' spawn chance.
    PrefabCatalogue(LevelUnits& units, int level);
    ~PrefabCatalogue();
    PrefabCatalogue(const PrefabCatalogue&) = delete;
    PrefabCatalogue& operator=(const PrefabCatalogue&) = delete;

    // Every prefab, in construction order.
    const std::vector<std::unique_ptr<GameObject>>& all() const { return prefabs; }
    // Releases each prefab's textures and sounds (its clones share them, so
    // this happens once, here) and destroys the prefabs' parts; their
    // records stay readable until the catalogue itself ends, as links from
    // clones may still name them. Runs once; later calls do nothing.
    void Release();

    GameObject* baseFloor;
    GameObject* stalactite;
    GameObject* grassBlock;
    GameObject* thinGrassBlock;
    GameObject* grassHole;
    GameObject* dirtBlock;
    GameObject* thinDirtBlock;
    GameObject* dirtHole;
    GameObject* iceBlock;
    GameObject* thinIceBlock;
    GameObject* iceSlidingBlock;
    GameObject* iceHole;
    GameObject* iceSlidingHole;
    GameObject* wall1x6;
    GameObject* wall4x5;
    GameObject* wall5x5;
    GameObject* wall6x5;
    // "Level Floor 0" to "Level Floor 4".
    std::array<GameObject*, 5> levelFloors;
    GameObject* levelFloor0Ice;
    GameObject* bonus0;
    GameObject* bonus1;
    // "Level Wall 0" to "Level Wall 2".
    std::array<GameObject*, 3> levelWalls;
    GameObject* death;
    // "Kito", "Reva", "Tolve" and "Sefa", players 1 to 4.
    std::array<GameObject*, 4> players;
    GameObject* cloud;
    GameObject* smallCloud;
    GameObject* redCondor;
    GameObject* icicle;
    GameObject* eggplantPrefab;
    GameObject* lettucePrefab;
    GameObject* morsk;
    GameObject* osgar;
    GameObject* fliss;
    GameObject* arenaBaseFloor;
    GameObject* arenaWall4x5;
    GameObject* arenaWall2x5;
    GameObject* arenaWall1x21;

private:
    std::vector<std::unique_ptr<GameObject>> prefabs;
    LevelUnits& units;
    bool released = false;

    GameObject& make(const char* name, const char* tag,
                     std::unordered_set<std::string> secondTags = {},
                     std::unordered_set<std::string> collisionTags = {});
    void buildTerrain(int level);
    void buildBlocks();
    // The stalactite's parts, measured in blocks, once the block size is known.
    void completeStalactite(int level);
    void buildStructure();
    void buildPlayers();
    void buildClouds();
    void buildItems();
    void buildEnemies();
    void buildWalker();
    void buildLargeWalker();
    void buildBird();
    void buildArena();
    GameObject& floorPiece(const char* name, Vector2 size);
    GameObject& wall(const char* name, const char* tag, Vector2 size);
    GameObject& block(const char* name, std::unordered_set<std::string> secondTags,
                      const char* image);
    GameObject& hole(const char* name, GameObject& refill);
    GameObject& fruit(const char* image, float& height);
    // A collider cw wide, as tall as the frame, centred on it.
    void characterCollider(GameObject& object, Vector2 frame);
    // A collider of the object's own image size.
    void imageCollider(GameObject& object, Color color);
};

#endif  // KALVORA_LEVEL_PREFABCATALOGUE_H

// The terrain and structure prefabs: floors, breakable blocks, holes, walls,
// the stalactite, the clouds and the arena's pieces.
#include "PrefabCatalogue.h"
#include "PrefabParts.h"
#include "actors/Block.h"
#include "actors/Cloud.h"
#include "actors/Stalactite.h"

namespace {

// The collider colour of every block built from an image, the sliding block included.
constexpr Color BLOCK_GREEN{20, 200, 20, 255};
// One break sound serves every breakable block and the sliding block.
const char* const BREAK_SOUND = "Assets/Sounds/04-Block_Break.wav";
const std::string STALACTITE_DIR = "Assets/Sprites/Stalactite/";

// The block's script must be a BlockBehavior; the sliding block, whose script is not, gets its
// hole set directly instead.
void link_hole(GameObject& block, GameObject& hole) {
    block.getComponent<Script, BlockBehavior>().holePrefab = &hole;
}

}  // namespace

void PrefabCatalogue::buildTerrain(int level) {
    const Vector2 scale = units.bgScale;
    // Built before the block size is known, so its height is 16 background pixels scaled rather
    // than block units.
    baseFloor = &floorPiece("Base Floor", Vector2{1.5f * units.levelWidth, 16 * scale.y});

    // The stalactite is second in the catalogue, but its body and collider
    // are measured in blocks: it is completed once the grass block has given
    // the block size.
    stalactite = &make("Stalactite", "Stalactite", {"Stalactite"},
                       {"Floor", "SlidingFloor", "Player", "Wall", "Cloud"});
    // buildBlocks copies the stalactite pointer into each block's behaviour, so the stalactite
    // must exist first, and the block size it sets is what completeStalactite and buildStructure
    // measure in.
    buildBlocks();
    completeStalactite(level);
    buildStructure();
}

void PrefabCatalogue::completeStalactite(int level) {
    const Vector2 scale = units.bgScale;
    const float bw = units.blockSize.x;
    const float bh = units.blockSize.y;
    stalactite->addComponent<AudioPlayer>(
        load_sounds({{"Fall", "Assets/Sounds/15-Icicle-Falling.wav"}}));
    const std::string big = STALACTITE_DIR + "03_Big.png";
    stalactite->addComponent<Animator>(
        "NONE",
        AnimationMap{{"NONE", Animation()},
                     {"SMALL", sheet(STALACTITE_DIR + "01_Small.png", 6, 3, scale, 0.5f)},
                     {"MEDIUM", sheet(STALACTITE_DIR + "02_Medium.png", 6, 8, scale, 0.5f)},
                     {"BIG", sheet(big, 8, 12, scale, 0.5f)},
                     {"FALLING", sheet(big, 8, 12, scale, 0)},
                     {"BREAKING", sheet(STALACTITE_DIR + "04_Breaking.png", 8, 12, scale, 0)},
                     {"BROKEN", sheet(STALACTITE_DIR + "05_Broken.png", 8, 15, scale, 0.5f)}});
    // The body's values are multiples of the block width and height, so they scale with the window
    // like the blocks do.
    stalactite->addComponent<RigidBody2D>(1.0f, 50 * bh, Vector2{0, 70 * bh}, Vector2{3 * bw, 0});
    const float cw = units.charColliderWidth;
    // The collider is a character collider wide (a block less 5 pixels) and 8 scaled pixels high,
    // centred on x 4 scaled pixels of the object: with scale 4 and 40-pixel blocks, cw is 35 and
    // the offset is 16 - 17.5 = -1.5.
    stalactite->addComponent<Collider2D>(nullptr, Vector2{cw, 8 * scale.y},
                                         Vector2{4 * scale.x - cw / 2, 0});
    // The chance grows with the level; the blocks read it from here.
    stalactite->addComponent<Script, StalactiteBehavior>().spawnChance =
        static_cast<float>(0.002 * (level + 1));
}

void PrefabCatalogue::buildBlocks() {
    const std::string dir = "Assets/Sprites/Blocks/";
    // The grass block must come before every other block: its sprite's view size gives
    // units.blockSize below.
    grassBlock = &block("Grass Block", {"Block"}, "Grass_block_large.png");
    // Every size in block units is measured from here on.
    units.blockSize = block_size(grassBlock->getComponent<Sprite>().GetViewDimensions(), units.bgScale);
    units.charColliderWidth = units.blockSize.x - 5;
    const float bw = units.blockSize.x;
    // Floor widths in blocks, by levelFloors index: 9, 6, 4, 3 and 7; with 40-pixel blocks floor 3
    // is 120 pixels.
    units.floorWidths = {9 * bw, 6 * bw, 4 * bw, 3 * bw, 7 * bw};

    thinGrassBlock = &block("Thin Grass Block", {"Block"}, "Grass_block_thin.png");
    grassHole = &hole("Grass Hole", *grassBlock);
    dirtBlock = &block("Dirt Block", {"Block"}, "Dirt_block_large.png");
    thinDirtBlock = &block("Thin Dirt Block", {"Block"}, "Dirt_block_thin.png");
    dirtHole = &hole("Dirt Hole", *dirtBlock);
    iceBlock = &block("Ice Block", {"Ice", "Block"}, "Ice_block_large.png");
    thinIceBlock = &block("Thin Ice Block", {"Ice", "Block"}, "Ice_block_thin.png");

    // Built by hand rather than with block(): its main tag is SlidingFloor, its script a
    // SlidingBlockBehavior, and it holds no stalactite prefab.
    iceSlidingBlock = &make("Ice Sliding Block", "SlidingFloor", {"Ice", "Block"});
    iceSlidingBlock->addComponent<AudioPlayer>(load_sounds({{"Break", BREAK_SOUND}}));
    iceSlidingBlock->addComponent<Sprite>((dir + "Ice_sliding_block.png").c_str(),
                                          units.bgScale.x, units.bgScale.y);
    // Plain pixels: a player on it is carried at 100 px/s at any window size.
    iceSlidingBlock->addComponent<RigidBody2D>(1.0f, 0.0f, Vector2{100, 0}, Vector2{0, 0});
    imageCollider(*iceSlidingBlock, BLOCK_GREEN);
    iceSlidingBlock->addComponent<Script, SlidingBlockBehavior>();

    // Each hole is made after the block it refills into, since hole() takes that block by
    // reference.
    iceHole = &hole("Ice Hole", *iceBlock);
    iceSlidingHole = &hole("Ice Sliding Hole", *iceSlidingBlock);

    // A thin block leaves the hole of its kind; a refilled hole is always a
    // large block.
    link_hole(*grassBlock, *grassHole);
    link_hole(*thinGrassBlock, *grassHole);
    link_hole(*dirtBlock, *dirtHole);
    link_hole(*thinDirtBlock, *dirtHole);
    link_hole(*iceBlock, *iceHole);
    link_hole(*thinIceBlock, *iceHole);
    // Set directly because link_hole reads a BlockBehavior; the sliding hole refills into the
    // sliding block, so the pair stays sliding.
    iceSlidingBlock->getComponent<Script, SlidingBlockBehavior>().holePrefab = iceSlidingHole;
}

void PrefabCatalogue::buildStructure() {
    const float bw = units.blockSize.x;
    const float bh = units.blockSize.y;
    // The plain walls share the name and tag "Wall" and differ only in size, given in blocks.
    wall1x6 = &wall("Wall", "Wall", Vector2{bw, 6 * bh});
    wall4x5 = &wall("Wall", "Wall", Vector2{4 * bw, 5 * bh});
    wall5x5 = &wall("Wall", "Wall", Vector2{5 * bw, 5 * bh});
    wall6x5 = &wall("Wall", "Wall", Vector2{6 * bw, 5 * bh});
    const auto& widths = units.floorWidths;
    levelFloors[0] = &floorPiece("Level Floor 0", Vector2{widths[0], bh});
    // Same width and build as level floor 0; only its name differs.
    levelFloor0Ice = &floorPiece("Level Floor 0 Ice", Vector2{widths[0], bh});
    levelFloors[1] = &floorPiece("Level Floor 1", Vector2{widths[1], bh});
    levelFloors[2] = &floorPiece("Level Floor 2", Vector2{widths[2], bh});
    levelFloors[3] = &floorPiece("Level Floor 3", Vector2{widths[3], bh});
    levelFloors[4] = &floorPiece("Level Floor 4", Vector2{widths[4], bh});
    bonus0 = &floorPiece("Bonus 0", Vector2{4 * bw, bh});
    bonus1 = &floorPiece("Bonus 1", Vector2{6 * bw, bh});
    levelWalls[0] = &wall("Level Wall 0", "Wall", Vector2{3 * bw, 6 * bh});
    levelWalls[1] = &wall("Level Wall 1", "Wall", Vector2{3 * bw, 7 * bh});
    levelWalls[2] = &wall("Level Wall 2", "Wall", Vector2{3 * bw, 3 * bh});
    death = &make("Death", "Death");
    // The death zone is a bare collider six blocks by one, with no script.
    death->addComponent<Collider2D>(nullptr, Vector2{6 * bw, bh}, Vector2{0, 0}, RED);
}

void PrefabCatalogue::buildClouds() {
    struct Kind {
        // A reference to the member pointer, so assigning kind.prefab sets cloud or smallCloud
        // itself.
        GameObject*& prefab;
        const char* name;
        const char* image;
    };
    for (const Kind& kind : {Kind{cloud, "Cloud", "Assets/Sprites/Cloud_Slow_Long.png"},
                             Kind{smallCloud, "Small Cloud", "Assets/Sprites/Cloud_Slow_Short.png"}}) {
        GameObject& object = make(kind.name, "Cloud");
        object.addComponent<Sprite>(kind.image, units.bgScale.x, units.bgScale.y);
        // Reads units.blockSize, so this must run after buildBlocks has set it.
        object.addComponent<RigidBody2D>(1.0f, 0.0f, Vector2{0, 0},
                                         Vector2{4 * units.blockSize.x, 0});
        imageCollider(object, Collider2D::DEFAULT_COLOR);
        object.addComponent<Script, CloudBehavior>();
        kind.prefab = &object;
    }
}

// The arena's pieces are tagged "Floor" but carry no floor behaviour.
void PrefabCatalogue::buildArena() {
    const float bw = units.blockSize.x;
    const float bh = units.blockSize.y;
    // Unlike baseFloor it is one block high and has no FloorBehavior.
    arenaBaseFloor = &make("Base Floor", "Floor");
    arenaBaseFloor->addComponent<Collider2D>(nullptr, Vector2{1.5f * units.levelWidth, bh},
                                             Vector2{0, 0}, PINK);
    arenaWall4x5 = &wall("Wall", "Floor", Vector2{4 * bw, 5 * bh});
    arenaWall2x5 = &wall("Wall", "Floor", Vector2{2 * bw, 5 * bh});
    arenaWall1x21 = &wall("Wall", "Floor", Vector2{bw, 21 * bh});
}

// A floor piece is an invisible collider with a FloorBehavior; the caller gives its size in
// pixels.
GameObject& PrefabCatalogue::floorPiece(const char* name, Vector2 size) {
    GameObject& floor = make(name, "Floor");
    floor.addComponent<Collider2D>(nullptr, size, Vector2{0, 0}, PINK);
    floor.addComponent<Script, FloorBehavior>();
    return floor;
}

// The tag is the caller's, so the arena can build walls tagged Floor; a wall has no sprite or
// script.
GameObject& PrefabCatalogue::wall(const char* name, const char* tag, Vector2 size) {
    GameObject& object = make(name, tag);
    object.addComponent<Collider2D>(nullptr, size, Vector2{0, 0}, YELLOW);
    return object;
}

// The stalactite pointer is copied as it stands at this call, which is why buildTerrain makes the
// stalactite before buildBlocks.
GameObject& PrefabCatalogue::block(const char* name, std::unordered_set<std::string> secondTags,
                                   const char* image) {
    GameObject& object = make(name, "Floor", std::move(secondTags));
    object.addComponent<AudioPlayer>(load_sounds({{"Break", BREAK_SOUND}}));
    const std::string file = std::string("Assets/Sprites/Blocks/") + image;
    object.addComponent<Sprite>(file.c_str(), units.bgScale.x, units.bgScale.y);
    imageCollider(object, BLOCK_GREEN);
    object.addComponent<Script, BlockBehavior>().stalactitePrefab = stalactite;
    return object;
}

GameObject& PrefabCatalogue::hole(const char* name, GameObject& refill) {
    GameObject& object = make(name, "Hole");
    // A hole is one block in size whatever its refill; with link_hole this pairs each block kind
    // with its hole both ways.
    object.addComponent<Collider2D>(nullptr, units.blockSize, Vector2{0, 0}, RED);
    object.addComponent<Script, HoleBehavior>().blockPrefab = &refill;
    return object;
}

// What the actor tests share: a headless window with a fixed frame time,
// scripted random draws, and prefabs built to the level's recipes at a
// fixed scale (900 × 600 window, images at 3×, 48 × 24 blocks).
#ifndef KALVORA_TESTS_ACTORS_ACTOR_TEST_SUPPORT_H
#define KALVORA_TESTS_ACTORS_ACTOR_TEST_SUPPORT_H

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Vantel.h"
#include "input/Controllers.h"

namespace actortest {

constexpr float FRAME_TIME = 0.25f;  // exact in binary, so timers add up exactly
constexpr float SCALE = 3;  // every image is drawn at 3×
constexpr Vector2 BLOCK_SIZE{48, 24};
constexpr float CHARACTER_WIDTH = BLOCK_SIZE.x - 5;  // width of the character colliders
constexpr Vector2 ICICLE_SIZE{48, 24};

// A sound that only counts how often it is played.
class CountingSound : public AudioSource {
public:
    int plays = 0;
    void Play() override { ++plays; }
    void Unload() override {}
};

// The seeds that the fresh generators of the random draws receive, in order.
// Once the script is used up every draw gets seed 0.
class SeedScript {
public:
    SeedScript();
    ~SeedScript();
    void push(std::uint32_t seed) { seeds.push_back(seed); }
    std::size_t remaining() const { return seeds.size(); }

    // The first seed whose draw satisfies the test, found by trying.
    std::uint32_t find(const std::function<bool()>& draw);
    std::uint32_t sense(int wanted);    // random_sense gives wanted
    std::uint32_t below(double limit);  // random_val < limit
    std::uint32_t above(double limit);  // random_val > limit

private:
    std::deque<std::uint32_t> seeds;
    void install();
};

// The two cloud pictures of the level, each with its own width.
enum class CloudLength { Short, Long };

class ActorTest : public ::testing::Test {
protected:
    // Every frame lasts frameTime seconds unless the test chooses otherwise.
    explicit ActorTest(float frameTime = FRAME_TIME) : frameTime(frameTime) {}

    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Every frame from the next one on lasts `seconds`.
    static void SetFrameTime(float seconds);

    // A prefab owned by the test, destroyed at its end.
    GameObject& Prefab(const std::string& name, const std::string& tag,
                       std::unordered_set<std::string> secondTags = {},
                       std::unordered_set<std::string> collisionTags = {});
    static GameObject* Place(GameObject& prefab, Vector2 position);
    // One real frame: the scene's update pass between BeginDrawing and EndDrawing.
    static void Frame();
    // One frame in which only the given behaviour runs its Update.
    static void Step(Script& behaviour);
    static void SetAdvanced(bool on);
    static int CountTag(const std::string& tag);

    // The level's prefabs, with CountingSounds under the sound names.
    GameObject& IciclePrefab();
    GameObject& MorskPrefab(GameObject& icicle);
    GameObject& OsgarPrefab();
    GameObject& FlissPrefab();
    GameObject& CondorPrefab();
    GameObject& FruitPrefab();
    // "Kito" with all his animation states, driven by `binding`; his body's
    // speeds and gravity are measured in `unit` px (the height of a block).
    GameObject& PlayerPrefab(Controller& binding = Controller_0, float unit = BLOCK_SIZE.y);
    // A fixed floor piece with its floor number, width × height.
    GameObject& FloorPrefab(float width, int floorNumber, const std::string& name = "Level Floor 0",
                            float height = BLOCK_SIZE.y);
    GameObject& StalactitePrefab(float spawnChance = 0);
    // A breakable block, the hole it leaves and the stalactite it grows; the
    // block and its hole are linked both ways.
    struct BlockPrefabs {
        GameObject& block;
        GameObject& hole;
        GameObject& stalactite;
    };
    BlockPrefabs Blocks(Vector2 size = BLOCK_SIZE, float spawnChance = 0,
                        const std::string& name = "Grass Block");
    // The test's one "Grass Block" and its "Grass Hole", made on first use.
    GameObject& BlockPrefab();
    GameObject& HolePrefab();
    // An "Ice Sliding Block" carrying what stands on it at slideSpeed px/s,
    // with the hole it leaves.
    GameObject& SlidingBlockPrefab(float slideSpeed = 100);
    GameObject& CloudPrefab(CloudLength length = CloudLength::Short, float speed = 400);

    // How often the named sound of a prefab (and so of its clones) played.
    static int Plays(GameObject& prefab, const std::string& sound);

    SeedScript seeds;

private:
    float frameTime;
    std::vector<std::unique_ptr<GameObject>> prefabs;
    GameObject* grassBlock = nullptr;
    GameObject* grassHole = nullptr;
};

}  // namespace actortest

#endif  // KALVORA_TESTS_ACTORS_ACTOR_TEST_SUPPORT_H

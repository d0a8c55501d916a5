// Blocks, holes, sliding blocks, stalactites and clouds, built to the same
// recipe as the level's prefabs and driven through real headless frames.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "ActorTestSupport.h"
#include "actors/Block.h"
#include "actors/Cloud.h"
#include "actors/Player.h"
#include "actors/Stalactite.h"

namespace {

using namespace actortest;

using TerrainTest = ActorTest;

// Builds terrain clones from the fixture's prefab recipes and checks them through direct
// OnCollision and Update calls, GameSystem's collision pass, or whole headless Frames at 0.25 s
// each. A player hitting a block from below breaks it into a Hole clone that points back to the
// block's prefab. The break also lowers the row counter behind the block's blocksLeft pointer when
// one is set. A block rolls its spawn chance, a percentage, for a stalactite once its timer passes
// the interval. The stalactite then steps through GROWING, SMALL, MEDIUM, BIG, FALLING, BREAKING
// and BROKEN before it destroys itself, while clouds cross the screen and wait between crossings.
TEST_F(TerrainTest, BlockHitFromBelowBreaksIntoItsHoleThroughTheCollisionPass) {
    GameObject& block = BlockPrefab();
    int rowCounter = 5;
    GameObject* placed = Place(block, {200, 100});
    placed->getComponent<Script, BlockBehavior>().blocksLeft = &rowCounter;
    // Four pixels below the block's bottom edge, so a 100 px rise this frame reaches into it.
    GameObject* kito = Place(PlayerPrefab(), {200, 100 + BLOCK_SIZE.y + 4});
    auto& body = kito->getComponent<RigidBody2D>();
    body.velocity = {0, -400};  // rising 100 px this frame, into the block

    // Runs only this player's collision pass instead of a whole frame.
    GameSystem::Collisions(*kito);

    Player& script = kito->getComponent<Script, Player>();
    EXPECT_EQ(Plays(block, "Break"), 1);
    EXPECT_TRUE(script.brokeBlock);
    EXPECT_EQ(script.blockCount, 1);
    EXPECT_EQ(body.velocity.y, 0) << "the block stops the jump after the player reversed it";
    EXPECT_EQ(rowCounter, 4);
    EXPECT_TRUE(placed->components.empty()) << "the broken block is destroyed";
    ASSERT_EQ(CountTag("Hole"), 1);
    // The only Hole. Its name starts with Grass Hole, and the rfind at 0 checks just that prefix.
    GameObject* left = GameSystem::GameObjects["Hole"].begin()->second;
    EXPECT_EQ(left->name.rfind("Grass Hole", 0), 0u);
    EXPECT_EQ(left->getComponent<Transform2D>().position.x, 200);
    EXPECT_EQ(left->getComponent<Transform2D>().position.y, 100);
    // The hole keeps the block prefab it came from.
    EXPECT_EQ((left->getComponent<Script, HoleBehavior>().blockPrefab), &block);
}

TEST_F(TerrainTest, OnlyTheFirstBlockOfAJumpBreaksAndOnlyFromBelow) {
    GameObject& block = BlockPrefab();
    GameObject* kito = Place(PlayerPrefab(), {0, 300});
    GameObject* first = Place(block, {0, 200});
    GameObject* second = Place(block, {48, 200});
    // Calls the block's OnCollision directly, with the normal as the block sees it and no motion
    // involved.
    auto hit = [&](GameObject& target, Vector2 normalSeenByBlock) {
        target.getComponent<Script, BlockBehavior>().OnCollision(
            Collision(*kito, 0.5f, Vector2{0, 0}, normalSeenByBlock));
    };

    hit(*first, {0, 1});   // the player landed on top
    hit(*first, {1, 0});   // the player touched its side
    EXPECT_FALSE(first->components.empty());
    EXPECT_EQ(Plays(block, "Break"), 0);
    hit(*first, {0, -1});  // from below
    EXPECT_TRUE(first->components.empty());
    hit(*second, {0, -1});  // same jump: brokeBlock is already set
    EXPECT_FALSE(second->components.empty());
    EXPECT_EQ(CountTag("Hole"), 1);
    EXPECT_EQ(Plays(block, "Break"), 1);
}

TEST_F(TerrainTest, SlidingBlockBreaksAndLowersALinkedRow) {
    GameObject& sliding = SlidingBlockPrefab();
    GameObject* kito = Place(PlayerPrefab(), {0, 300});
    GameObject* linked = Place(sliding, {96, 200});
    GameObject* unlinked = Place(sliding, {144, 200});
    int rowCounter = 3;
    // Only the linked block gets a row counter. The other keeps the nullptr every clone starts
    // with, so breaking it leaves the count alone.
    linked->getComponent<Script, SlidingBlockBehavior>().blocksLeft = &rowCounter;

    linked->getComponent<Script, SlidingBlockBehavior>().OnCollision(
        Collision(*kito, 0, Vector2{0, 0}, Vector2{0, -1}));
    EXPECT_EQ(rowCounter, 2);
    EXPECT_TRUE(linked->components.empty());

    kito->getComponent<Script, Player>().brokeBlock = false;  // a new jump
    unlinked->getComponent<Script, SlidingBlockBehavior>().OnCollision(
        Collision(*kito, 0, Vector2{0, 0}, Vector2{0, -1}));
    EXPECT_EQ(rowCounter, 2);
    EXPECT_TRUE(unlinked->components.empty());
    EXPECT_EQ(Plays(sliding, "Break"), 2);
    // Breaking a sliding block also stops the player's vertical speed.
    EXPECT_EQ(kito->getComponent<RigidBody2D>().velocity.y, 0);

    // Both holes must come from the hole prefab named by the sliding prefab's own script.
    const GameObject* holePrefab = sliding.getComponent<Script, SlidingBlockBehavior>().holePrefab;
    ASSERT_EQ(CountTag("Hole"), 2);
    // Summing the x positions makes the check independent of the order in which the tag map yields
    // the holes.
    float holeXs = 0;
    for (const auto& entry : GameSystem::GameObjects["Hole"]) {
        GameObject& hole = *entry.second;
        EXPECT_EQ(hole.prefab, holePrefab);
        EXPECT_EQ((hole.getComponent<Script, HoleBehavior>().blockPrefab), &sliding);
        EXPECT_EQ(hole.name.rfind("Ice Sliding Hole", 0), 0u);
        EXPECT_EQ(hole.getComponent<Transform2D>().position.y, 200);
        holeXs += hole.getComponent<Transform2D>().position.x;
    }
    EXPECT_EQ(holeXs, 96 + 144) << "each hole where its block was";
}

TEST_F(TerrainTest, SpawnChanceDecidesEveryRollOnceTheIntervalHasPassed) {
    // The timer runs on every update, wherever the block is, and restarts
    // only when a stalactite is made.
    struct Case { float chance; float blockY; int updates; int expectedStalactites; float timer; };
    // A new block's spawnTimer starts at 7, and each update adds 0.25 s. It rolls only once the
    // timer has strictly passed 8: 4 updates reach exactly 8.0 without a roll, and the 5th reaches
    // 8.25 and rolls. A stalactite resets the timer to 0, so the next roll comes 33 updates later,
    // at update 38. At y 600 the block never rolls; at 599 or at -300 it does.
    const Case cases[] = {
        {100, 100, 4, 0, 8},     // 7.25 .. 8.0: no roll before the interval has passed
        {100, 100, 5, 1, 0},     // 8.25: the first roll succeeds
        {100, 100, 37, 1, 8},    // the timer restarts: 8 s more without a roll
        {100, 100, 38, 2, 0},
        {0, 100, 200, 0, 57},    // a zero chance never succeeds, and a failed roll keeps the timer
        {100, 600, 40, 0, 17},   // at the bottom edge of the screen: never rolls
        {100, 599, 5, 1, 0},     // just above it: rolls
        {100, -300, 5, 1, 0},    // above the top of the screen: rolls
    };
    for (const Case& c : cases) {
        // A fresh row of prefabs per case, carrying the case's chance.
        const BlockPrefabs row = Blocks(BLOCK_SIZE, c.chance);
        GameObject* placed = Place(row.block, {300, c.blockY});
        auto& behaviour = placed->getComponent<Script, BlockBehavior>();
        // Update is called directly, with no frames and no collisions.
        for (int i = 0; i < c.updates; ++i) behaviour.Update();
        SCOPED_TRACE(testing::Message() << "chance " << c.chance << ", y " << c.blockY << ", "
                                        << c.updates << " updates");
        EXPECT_EQ(CountTag("Stalactite"), c.expectedStalactites);
        EXPECT_EQ(behaviour.spawnTimer, c.timer);
        if (c.expectedStalactites > 0) {
            GameObject* grown = GameSystem::GameObjects["Stalactite"].begin()->second;
            EXPECT_EQ(grown->name.rfind("Stalactite", 0), 0u);
            EXPECT_EQ(grown->prefab, &row.stalactite);
            const Vector2 at = grown->getComponent<Transform2D>().position;
            EXPECT_EQ(at.x, 300);
            EXPECT_EQ(at.y, c.blockY + BLOCK_SIZE.y) << "directly under the block";
        }
        // Clears every object so that each case counts only its own stalactites.
        GameSystem::DestroyAll();
    }
}

// Once the interval has passed, the block rolls on every update from its own
// generator, seeded once when it was made, until a roll succeeds.
TEST_F(TerrainTest, BlockRollsItsOwnSequenceEveryUpdateUntilOneSucceeds) {
    constexpr float CHANCE = 50;
    // Replays the block's generator: an mt19937 seeded with the pushed seed, rolling uniformly in
    // [0, 100), where a roll below the chance succeeds. It returns how many rolls fail before the
    // first success.
    const auto failures_from = [](std::uint32_t seed) {
        std::mt19937 replica(seed);
        std::uniform_real_distribution<float> roll(0.0f, 100.0f);
        int failures = 0;
        while (roll(replica) >= CHANCE) ++failures;
        return failures;
    };
    // The first seed whose sequence starts with at least two failed rolls.
    std::uint32_t seed = 0;
    while (failures_from(seed) < 2) ++seed;
    const int failures = failures_from(seed);

    const BlockPrefabs row = Blocks(BLOCK_SIZE, CHANCE);
    // The block takes this seed when it is made, so it must be queued before Place.
    seeds.push(seed);
    auto& behaviour = Place(row.block, {300, 100})->getComponent<Script, BlockBehavior>();
    const int firstRoll = 5;  // 8.25 s
    // Rolls start at update 5, so after 4 + failures updates every failing roll has been spent.
    // With 2 failures, 6 updates leave the timer at 7 + 1.5 = 8.5 with no stalactite, and the 7th
    // update succeeds.
    for (int i = 0; i < firstRoll + failures - 1; ++i) behaviour.Update();
    EXPECT_EQ(CountTag("Stalactite"), 0);
    EXPECT_EQ(behaviour.spawnTimer, 7 + (firstRoll + failures - 1) * FRAME_TIME);
    behaviour.Update();
    EXPECT_EQ(CountTag("Stalactite"), 1);
    // Only the successful roll restarts the timer; the failed ones left it running.
    EXPECT_EQ(behaviour.spawnTimer, 0);
}

TEST_F(TerrainTest, StalactiteGrowsFallsAndBreaksOnTheFloor) {
    GameObject& prefab = StalactitePrefab(1);
    GameObject* icicle = Place(prefab, {100, 50});
    auto& stalactite = icicle->getComponent<Script, StalactiteBehavior>();
    auto& animator = icicle->getComponent<Animator>();
    auto& body = icicle->getComponent<RigidBody2D>();
    const float startY = icicle->getComponent<Transform2D>().position.y;
    EXPECT_EQ(stalactite.spawnChance, 0.002f) << "clones never carry the prefab's chance";

    struct Step { int updates; int state; const char* animation; int fallSounds; };
    // Each state ends on the first update after it has lasted 1 s: 1.25 s.
    const Step steps[] = {
        {4, GROWING, "NONE", 0}, {1, SMALL, "SMALL", 0}, {4, SMALL, "SMALL", 0},
        {1, MEDIUM, "MEDIUM", 0}, {4, MEDIUM, "MEDIUM", 0}, {1, BIG, "BIG", 0},
        {4, BIG, "BIG", 0},       {1, FALLING, "FALLING", 1},
    };
    // Each state changes on its fifth update, at 1.25 s. The Fall sound plays once, when FALLING
    // begins, and the icicle hangs still until then.
    int updates = 0;
    for (const Step& step : steps) {
        for (int i = 0; i < step.updates; ++i) stalactite.Update();
        updates += step.updates;
        SCOPED_TRACE(testing::Message() << "after update " << updates);
        EXPECT_EQ(stalactite.state, step.state);
        EXPECT_TRUE(animator.InState(step.animation)) << step.animation;
        EXPECT_EQ(Plays(prefab, "Fall"), step.fallSounds);
        EXPECT_EQ(icicle->getComponent<Transform2D>().position.y, startY) << "hangs until it falls";
    }

    // Falling under the prefab's gravity of 1200 px/s²: the step uses the
    // speed from before the frame's gravity, and the speed is capped at 1680.
    const float expectedDrop[] = {0, 75, 225, 450, 750, 1125, 1545};
    // The drops grow by 0, 75, 150, 225, 300 and 375, each step using the speed from before that
    // update's +300. The sixth update's gravity would reach 1800 but is capped at 1680, so the
    // seventh step adds 420.
    for (float drop : expectedDrop) {
        stalactite.Update();
        EXPECT_EQ(icicle->getComponent<Transform2D>().position.y, startY + drop);
    }
    EXPECT_EQ(body.velocity.y, 1680);

    GameObject& floor = Prefab("Grass Block", "Floor", {"Block"});
    // The stalactite has fallen for seven updates, so the floor breaks it under the FALLING timer
    // rule checked in the cases below.
    stalactite.OnCollision(Collision(floor, 0, Vector2{0, 0}, Vector2{0, -1}));
    EXPECT_EQ(stalactite.state, BREAKING);
    EXPECT_TRUE(animator.InState("BREAKING"));
    EXPECT_EQ(body.velocity.y, 0);

    // BREAKING gives way to BROKEN on its first update.
    stalactite.Update();
    EXPECT_EQ(stalactite.state, BROKEN);
    EXPECT_TRUE(animator.InState("BROKEN"));
    stalactite.Update();
    stalactite.Update();
    EXPECT_FALSE(icicle->components.empty());
    stalactite.Update();  // 0.75 s in BROKEN: gone
    EXPECT_TRUE(icicle->components.empty());
    EXPECT_EQ(CountTag("Stalactite"), 0);
}

// Through real frames: a block grows a stalactite 1 s after it was made; the
// stalactite grows, falls and breaks on the floor piece below, then goes.
TEST_F(TerrainTest, GrownStalactiteFallsOntoTheFloorBelowAndBreaksThere) {
    // With a chance of 100, the first roll, in the fifth frame, makes the stalactite.
    const BlockPrefabs row = Blocks(BLOCK_SIZE, 100);
    Place(row.block, {300, 100});
    Place(FloorPrefab(300, 1), {200, 244});
    int frame = 0;
    const auto run_to = [&frame](int last) {
        while (frame < last) {
            Frame();
            ++frame;
        }
    };
    run_to(5);
    ASSERT_EQ(CountTag("Stalactite"), 1);
    GameObject* grown = GameSystem::GameObjects["Stalactite"].begin()->second;
    auto& stalactite = grown->getComponent<Script, StalactiteBehavior>();
    // A reference, so y follows the live position.
    const float& y = grown->getComponent<Transform2D>().position.y;

    // A clone first runs in the frame after it was made, so each state
    // changes on the fifth frame it has lasted.
    struct Seen { int frame; int state; float y; };
    // The stalactite hangs at 124, which is 100 + BLOCK_SIZE.y, directly under the block. It first
    // runs in frame 6, so GROWING spans frames 6 to 9. Its first FALLING frame moves 0 and the
    // next one moves 75, to 199.
    const Seen seen[] = {
        {9, GROWING, 124},  {10, SMALL, 124},  {14, SMALL, 124},    {15, MEDIUM, 124},
        {20, BIG, 124},     {24, BIG, 124},    {25, FALLING, 124},  {26, FALLING, 124},
        {27, BREAKING, 199},  // 75 px down, it meets the floor within its next step
        {28, BROKEN, 199},  {30, BROKEN, 199},
    };
    for (const Seen& s : seen) {
        run_to(s.frame);
        EXPECT_EQ(stalactite.state, s.state) << "frame " << s.frame;
        EXPECT_EQ(y, s.y) << "frame " << s.frame;
    }
    // BROKEN began in frame 28, so frame 31 is its third update after that, at 0.75 s, and the
    // stalactite is gone.
    run_to(31);
    EXPECT_TRUE(grown->components.empty());
    // The block's timer restarted in frame 5. Thirty-two frames later, at frame 37, it reads
    // exactly 8, so only frame 38 rolls.
    run_to(37);
    EXPECT_EQ(CountTag("Stalactite"), 0) << "the block rolls again only after 8 s";
    run_to(38);
    EXPECT_EQ(CountTag("Stalactite"), 1);
}

TEST_F(TerrainTest, StalactiteBreaksOnlyOnWhatItsStateAllows) {
    struct Case { int state; float timer; const char* tag; bool breaks; };
    // Before falling, only SMALL, MEDIUM and BIG break, and only on a Player. FALLING breaks on a
    // Player, Wall, SlidingFloor or Cloud, but not on an Enemy. On a Floor it breaks only once its
    // timer is past 0.1 s.
    const Case cases[] = {
        {GROWING, 0, "Player", false}, {SMALL, 0, "Player", true},   {MEDIUM, 0, "Player", true},
        {BIG, 0, "Player", true},      {BIG, 0, "Floor", false},     {FALLING, 0, "Player", true},
        {FALLING, 0.1f, "Floor", true},  // 0.1f is just above 0.1 in double precision
        {FALLING, 0.05f, "Floor", false}, {FALLING, 0.5f, "Wall", true},
        {FALLING, 0.5f, "SlidingFloor", true}, {FALLING, 0.5f, "Cloud", true},
        {FALLING, 0.5f, "Enemy", false}, {BREAKING, 0, "Player", false}, {BROKEN, 0, "Player", false},
    };
    GameObject& prefab = StalactitePrefab(1);
    for (const Case& c : cases) {
        // A bare object that carries only the case's tag.
        GameObject& other = Prefab("Other", c.tag);
        GameObject* icicle = Place(prefab, {0, 0});
        auto& stalactite = icicle->getComponent<Script, StalactiteBehavior>();
        stalactite.state = c.state;
        stalactite.timer = c.timer;
        stalactite.OnCollision(Collision(other, 0, Vector2{0, 0}, Vector2{0, -1}));
        // A case that starts in BREAKING stays there, so it meets the expectation whatever it
        // hits.
        EXPECT_EQ(stalactite.state == BREAKING, c.breaks || c.state == BREAKING)
            << "state " << c.state << " timer " << c.timer << " tag " << c.tag;
    }
}

TEST_F(TerrainTest, CloudCrossesFromEitherSideAndWaitsBetweenCrossings) {
    GameObject& prefab = CloudPrefab(CloudLength::Short);

    struct Case { int sense; float startX; float firstStepX; };
    for (const Case& c : {Case{-1, 910, 810}, Case{1, -110, -10}}) {
        // The sense picks the side. A sense of -1 starts at 910, right of the 900 px screen,
        // moving left; a sense of 1 starts at -110, moving right.
        seeds.push(seeds.sense(c.sense));
        GameObject* cloud = Place(prefab, {0, 300});
        auto& behaviour = cloud->getComponent<Script, CloudBehavior>();
        float& x = cloud->getComponent<Transform2D>().position.x;

        behaviour.Update();  // the first crossing starts at once, without moving
        EXPECT_TRUE(behaviour.moving);
        EXPECT_EQ(x, c.startX);
        EXPECT_EQ(cloud->getComponent<RigidBody2D>().velocity.x, 400.0f * c.sense);
        behaviour.Update();
        EXPECT_EQ(x, c.firstStepX);
        EXPECT_TRUE(behaviour.entered);

        int updates = 0;
        while (behaviour.moving && updates < 100) {
            behaviour.Update();
            ++updates;
        }
        EXPECT_EQ(updates, 10) << "1000 px at 100 px per update";
        EXPECT_FALSE(behaviour.entered);
        // Waits 2 s off screen where it left, keeping its velocity, then
        // crosses again.
        const float leftAt = x;
        // After leaving, eight updates, 2 s, keep the cloud waiting in place with its old
        // velocity, and the ninth starts the next crossing.
        for (int i = 0; i < 8; ++i) behaviour.Update();
        EXPECT_FALSE(behaviour.moving);
        EXPECT_EQ(x, leftAt);
        EXPECT_EQ(cloud->getComponent<RigidBody2D>().velocity.x, 400.0f * c.sense);
        behaviour.Update();
        EXPECT_TRUE(behaviour.moving);
        EXPECT_EQ(cloud->getComponent<Transform2D>().position.y, 300);
    }
}

// One update of a crossing cloud 100 px wide moving 10 px, on a 900 px screen.
TEST_F(TerrainTest, CloudCountsAsEnteredAndLeavesAtTheScreenEdges) {
    struct Case { float vx; bool entered; float x; bool enteredAfter; bool movingAfter; };
    // Here x is where the update starts, and each update moves the cloud 10 px. Entering is judged
    // after the move, and a cloud that enters is not checked for leaving in that same update.
    // Moving right, it leaves once its left edge passes 900; moving left, once its right edge
    // reaches 0.
    const Case cases[] = {
        {-40, false, 920, false, true},  // at x = W + 10: not yet in
        {-40, false, 919, true, true},
        {40, false, -100, false, true},  // its right edge at x = 10: not yet in
        {40, false, -99, true, true},
        {40, false, 1000, true, true},   // entering never leaves in the same update
        {40, true, 890, true, true},     // its left edge at x = W: still crossing
        {40, true, 891, false, false},
        {-40, true, -90, false, false},  // its right edge at 0: gone
        {-40, true, -89, true, true},
    };
    GameObject& prefab = CloudPrefab(CloudLength::Short);
    for (const Case& c : cases) {
        GameObject* cloud = Place(prefab, {c.x, 300});
        auto& behaviour = cloud->getComponent<Script, CloudBehavior>();
        // Forces a crossing already under way, so only the edge checks decide the outcome.
        behaviour.moving = true;
        behaviour.entered = c.entered;
        cloud->getComponent<RigidBody2D>().velocity.x = c.vx;

        behaviour.Update();
        SCOPED_TRACE(testing::Message() << "vx " << c.vx << ", entered " << c.entered << ", x " << c.x);
        // The move happens in every case, including the ones that leave.
        EXPECT_EQ(cloud->getComponent<Transform2D>().position.x, c.x + c.vx * FRAME_TIME);
        EXPECT_EQ(behaviour.entered, c.enteredAfter);
        EXPECT_EQ(behaviour.moving, c.movingAfter);
    }
}

TEST_F(TerrainTest, CloudCarriesAPlayerStandingOnIt) {
    // A sense of 1 sends the cloud rightward, entering from the left.
    seeds.push(seeds.sense(1));
    GameObject* cloud = Place(CloudPrefab(CloudLength::Long), {0, 400});
    auto& behaviour = cloud->getComponent<Script, CloudBehavior>();
    behaviour.floorNumber = 7;
    behaviour.Update();  // enters from the left
    behaviour.Update();
    const float cloudX = cloud->getComponent<Transform2D>().position.x;

    // The player is 50 px into the cloud and 72 px above its y, moving down slowly so the
    // collision pass lands it on the cloud.
    GameObject* kito = Place(PlayerPrefab(), {cloudX + 50, 400 - 72});
    kito->getComponent<RigidBody2D>().velocity = {0, 40};  // resting on it
    GameSystem::Collisions(*kito);

    Player& script = kito->getComponent<Script, Player>();
    // The player takes the cloud's 400 px/s and its floor number.
    EXPECT_EQ(kito->getComponent<RigidBody2D>().velocity.x, 400);
    EXPECT_EQ(script.floorNumber, 7);
    EXPECT_TRUE(script.grounded);
}

// A clone takes over only what its kind carries from the prefab; every
// pointer leads to the new owner's own components.
TEST_F(TerrainTest, ClonesTakeOverOnlyTheirPrefabLinksAndStalactiteTimings) {
    int counter = 9;
    const BlockPrefabs row = Blocks();
    auto& block = row.block.getComponent<Script, BlockBehavior>();
    // These prefab values are changed after the prefab is built, to see which of them a clone
    // carries over.
    block.floorNumber = 3;
    block.blocksLeft = &counter;
    block.spawnTimer = 1;
    block.spawnInterval = 2;
    // A block clone resets floorNumber, blocksLeft and its spawn timings to 0, null, 7 and 8, but
    // keeps both prefab links. Its component pointers lead to the clone's own components.
    GameObject* blockClone = Place(row.block, {0, 0});
    auto& blockCopy = blockClone->getComponent<Script, BlockBehavior>();
    EXPECT_EQ(blockCopy.floorNumber, 0);
    EXPECT_EQ(blockCopy.blocksLeft, nullptr);
    EXPECT_EQ(blockCopy.spawnTimer, 7);
    EXPECT_EQ(blockCopy.spawnInterval, 8);
    EXPECT_EQ(blockCopy.holePrefab, &row.hole);
    EXPECT_EQ(blockCopy.stalactitePrefab, &row.stalactite);
    EXPECT_EQ(blockCopy.transform, &blockClone->getComponent<Transform2D>());
    EXPECT_EQ(blockCopy.audioPlayer, &blockClone->getComponent<AudioPlayer>());

    GameObject& sliding = SlidingBlockPrefab();
    auto& slidingSource = sliding.getComponent<Script, SlidingBlockBehavior>();
    slidingSource.floorNumber = 4;
    slidingSource.blocksLeft = &counter;
    GameObject* slidingClone = Place(sliding, {0, 0});
    auto& slidingCopy = slidingClone->getComponent<Script, SlidingBlockBehavior>();
    EXPECT_EQ(slidingCopy.floorNumber, 0);
    EXPECT_EQ(slidingCopy.blocksLeft, nullptr);
    EXPECT_EQ(slidingCopy.holePrefab, slidingSource.holePrefab);
    EXPECT_EQ(slidingCopy.transform, &slidingClone->getComponent<Transform2D>());

    // A floor clone's floorNumber also starts at 0.
    GameObject* floor = Place(FloorPrefab(100, 5), {0, 0});
    EXPECT_EQ((floor->getComponent<Script, FloorBehavior>().floorNumber), 0);

    GameObject& cloudPrefab = CloudPrefab();
    auto& cloudSource = cloudPrefab.getComponent<Script, CloudBehavior>();
    cloudSource.waitTimer = 0.5f;
    cloudSource.waitTime = 1;
    cloudSource.entered = true;
    cloudSource.moving = true;
    cloudSource.floorNumber = 6;
    GameObject* cloud = Place(cloudPrefab, {0, 0});
    auto& cloudCopy = cloud->getComponent<Script, CloudBehavior>();
    // A cloud clone restarts with a full 2 s wait, not entered and not moving, whatever the prefab
    // held.
    EXPECT_EQ(cloudCopy.waitTimer, 2);
    EXPECT_EQ(cloudCopy.waitTime, 2);
    EXPECT_FALSE(cloudCopy.entered);
    EXPECT_FALSE(cloudCopy.moving);
    EXPECT_EQ(cloudCopy.floorNumber, 0);
    EXPECT_EQ(cloudCopy.rigidBody, &cloud->getComponent<RigidBody2D>());
    EXPECT_EQ(cloudCopy.sprite, &cloud->getComponent<Sprite>());

    auto& stalactiteSource = row.stalactite.getComponent<Script, StalactiteBehavior>();
    stalactiteSource.growingTime = 2;
    stalactiteSource.brokenTime = 3;
    stalactiteSource.timer = 0.75f;
    stalactiteSource.state = BIG;
    // Unlike blocks and clouds, a stalactite clone keeps its timings, its timer and its state;
    // only spawnChance goes back to 0.002.
    stalactiteSource.spawnChance = 1;
    GameObject* stalactite = Place(row.stalactite, {0, 0});
    auto& stalactiteCopy = stalactite->getComponent<Script, StalactiteBehavior>();
    EXPECT_EQ(stalactiteCopy.growingTime, 2);
    EXPECT_EQ(stalactiteCopy.brokenTime, 3);
    EXPECT_EQ(stalactiteCopy.timer, 0.75f);
    EXPECT_EQ(stalactiteCopy.state, BIG);
    EXPECT_EQ(stalactiteCopy.spawnChance, 0.002f);
    EXPECT_EQ(stalactiteCopy.rigidBody, &stalactite->getComponent<RigidBody2D>());
}

TEST_F(TerrainTest, AnOwnerWithoutAComponentItNeedsFailsAtConstruction) {
    const auto sprite = [](GameObject& o) {
        o.addComponent<Sprite>("Assets/Sprites/Blocks/Grass_block_large.png", BLOCK_SIZE);
    };
    const auto audio = [](GameObject& o) {
        o.addComponent<AudioPlayer>(std::unordered_map<std::string, std::shared_ptr<AudioSource>>{});
    };
    const auto body = [](GameObject& o) {
        o.addComponent<RigidBody2D>(1.0f, 0.0f, Vector2{0, 0}, Vector2{0, 0});
    };
    const auto animator = [](GameObject& o) {
        o.addComponent<Animator>("NONE", std::unordered_map<std::string, Animation>{});
    };
    using Build = std::function<void(GameObject&)>;
    // Each case gives the bare object some components and leaves out one its script needs. Adding
    // the script must then throw a runtime_error naming the owner and the missing type, written
    // with the type name's length in front.
    struct Case { const char* kind; std::vector<Build> has; Build make; const char* missing; };
    const Case cases[] = {
        {"block", {audio}, [](GameObject& o) { o.addComponent<Script, BlockBehavior>(); }, "6Sprite"},
        {"block", {sprite}, [](GameObject& o) { o.addComponent<Script, BlockBehavior>(); },
         "11AudioPlayer"},
        {"sliding block", {audio, sprite},
         [](GameObject& o) { o.addComponent<Script, SlidingBlockBehavior>(); }, "11RigidBody2D"},
        {"sliding block", {audio, body},
         [](GameObject& o) { o.addComponent<Script, SlidingBlockBehavior>(); }, "6Sprite"},
        {"stalactite", {audio, animator, body},
         [](GameObject& o) { o.addComponent<Script, StalactiteBehavior>(); }, "10Collider2D"},
        {"cloud", {body}, [](GameObject& o) { o.addComponent<Script, CloudBehavior>(); }, "6Sprite"},
    };
    for (const Case& c : cases) {
        // Each case builds its own bare object before adding that case's components.
        GameObject& bare = Prefab("Bare", "Floor");
        for (const Build& add : c.has) add(bare);
        try {
            c.make(bare);
            // Reached only if adding the script did not throw.
            ADD_FAILURE() << "a " << c.kind << " without " << c.missing << " was built";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), std::string("Bare: Componente '") + c.missing + "' no encontrado.");
        }
    }
}

}  // namespace

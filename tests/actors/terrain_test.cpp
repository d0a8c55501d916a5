// Blocks, holes, sliding blocks, stalactites and clouds, built to the same
// recipe as the level's prefabs and driven through real headless frames.
#include <gtest/gtest.h>

#include <string>

#include "Block.h"
#include "Cloud.h"
#include "Player.h"
#include "Stalactite.h"
#include "actor_test_support.h"

namespace {

using namespace actortest;

using TerrainTest = ActorTest;

// The player starts 4 px below the block's bottom edge and rises 100 px in one 0.25 s frame, so
// the collision pass finds it overlapping the block from below. The break destroys the block,
// takes the linked counter from 5 to 4 and leaves exactly one hole at the block's position. That
// hole points back at the block prefab it came from.
TEST_F(TerrainTest, BlockHitFromBelowBreaksIntoItsHoleThroughTheCollisionPass) {
    GameObject& block = BlockPrefab();
    int rowCounter = 5;
    GameObject* placed = Place(block, {200, 100});
    // blocksLeft holds the address of the test's local counter, so the decrement is visible here.
    // The counter outlives the collision call because both live in this test body.
    placed->getComponent<Script, BlockBehavior>().blocksLeft = &rowCounter;
    GameObject* kito = Place(PlayerPrefab(), {200, 100 + kBlock.y + 4});
    auto& body = kito->getComponent<RigidBody2D>();
    body.velocity = {0, -400};  // rising 100 px this frame, into the block

    GameSystem::Collisions(*kito);

    Player& script = kito->getComponent<Script, Player>();
    EXPECT_TRUE(script.brokeBlock);
    EXPECT_EQ(script.blockCount, 1);
    // The block both cancels the rise and leaves the player with no vertical speed at all.
    EXPECT_EQ(body.velocity.y, 0) << "the block stops the jump after the player reversed it";
    EXPECT_EQ(rowCounter, 4);
    EXPECT_TRUE(placed->components.empty()) << "the broken block is destroyed";
    ASSERT_EQ(CountTag("Hole"), 1);
    // The map under a tag is only read through begin(), so this relies on the ASSERT above having
    // proved it holds exactly one hole.
    GameObject* left = GameSystem::GameObjects["Hole"].begin()->second;
    // rfind(prefix, 0) == 0 is a starts-with check, so any suffix the clone adds to "Grass Hole"
    // still passes.
    EXPECT_EQ(left->name.rfind("Grass Hole", 0), 0u);
    EXPECT_EQ(left->getComponent<Transform2D>().position.x, 200);
    EXPECT_EQ(left->getComponent<Transform2D>().position.y, 100);
    EXPECT_EQ((left->getComponent<Script, HoleBehavior>().blockPrefab), &block);
}

// The block's OnCollision is called directly with the normal as the block sees it: {0,1} means the
// player is on top, {1,0} at its side and {0,-1} below. Only the hit from below breaks a block.
// After that, the player's brokeBlock flag keeps a second block from breaking in the same jump.
TEST_F(TerrainTest, OnlyTheFirstBlockOfAJumpBreaksAndOnlyFromBelow) {
    GameObject& block = BlockPrefab();
    GameObject* kito = Place(PlayerPrefab(), {0, 300});
    GameObject* first = Place(block, {0, 200});
    GameObject* second = Place(block, {48, 200});
    // Every hit reuses the same player and differs only in the normal handed to the block.
    auto hit = [&](GameObject& target, Vector2 normalSeenByBlock) {
        target.getComponent<Script, BlockBehavior>().OnCollision(
            Collision(*kito, 0.5f, Vector2{0, 0}, normalSeenByBlock));
    };

    hit(*first, {0, 1});   // the player landed on top
    hit(*first, {1, 0});   // the player touched its side
    EXPECT_FALSE(first->components.empty());
    hit(*first, {0, -1});  // from below
    EXPECT_TRUE(first->components.empty());
    // The neighbour sits one block width (48 px) to the right, as in a real row hit twice during
    // one rise.
    hit(*second, {0, -1});  // same jump: brokeBlock is already set
    EXPECT_FALSE(second->components.empty());
    EXPECT_EQ(CountTag("Hole"), 1);
}

// The first sliding block has a row counter linked and takes it from 3 to 2. The second has no
// counter set, breaks without touching the count and still leaves a hole, which makes two holes in
// all.
TEST_F(TerrainTest, SlidingBlockBreaksAndLowersALinkedRow) {
    GameObject& sliding = SlidingBlockPrefab();
    GameObject* kito = Place(PlayerPrefab(), {0, 300});
    GameObject* linked = Place(sliding, {96, 200});
    GameObject* unlinked = Place(sliding, {144, 200});
    int rowCounter = 3;
    linked->getComponent<Script, SlidingBlockBehavior>().blocksLeft = &rowCounter;

    linked->getComponent<Script, SlidingBlockBehavior>().OnCollision(
        Collision(*kito, 0, Vector2{0, 0}, Vector2{0, -1}));
    EXPECT_EQ(rowCounter, 2);
    EXPECT_TRUE(linked->components.empty());

    // Without clearing the flag, the second hit would count as part of the same jump and be
    // ignored, as the previous test shows.
    kito->getComponent<Script, Player>().brokeBlock = false;  // a new jump
    unlinked->getComponent<Script, SlidingBlockBehavior>().OnCollision(
        Collision(*kito, 0, Vector2{0, 0}, Vector2{0, -1}));
    EXPECT_EQ(rowCounter, 2);
    EXPECT_EQ(CountTag("Hole"), 2);
}

// Each Update is one 0.25 s frame, and a block's timer starts 1 s short of the 8 s interval. After
// 4 updates the timer reads exactly 8.0 and nothing rolls; the 5th update reaches 8.25 and rolls.
// The timer then restarts, so the next roll comes 33 updates later, on update 38. A chance of 100
// always succeeds. Blocks at the screen's bottom edge never roll, while blocks above the top still
// do.
TEST_F(TerrainTest, SpawnChanceDecidesEveryRollOnceTheIntervalHasPassed) {
    struct Case { float chance; float blockY; int updates; int expectedStalactites; };
    const Case cases[] = {
        {100, 100, 4, 0},    // 7.25 .. 8.0: no roll before the interval has passed
        {100, 100, 5, 1},    // 8.25: the first roll succeeds
        {100, 100, 37, 1},   // the timer restarts: 8 s more without a roll
        {100, 100, 38, 2},
        {0, 100, 200, 0},    // a zero chance never succeeds
        {100, 600, 40, 0},   // at the bottom edge of the screen: never rolls
        {100, -300, 5, 1},   // above the top of the screen: rolls
    };
    for (const Case& c : cases) {
        // A fresh row of prefabs per case lets the grown stalactite's prefab pointer be compared
        // with this row's stalactite.
        const BlockPrefabs row = Blocks(kBlock, c.chance);
        GameObject* placed = Place(row.block, {300, c.blockY});
        for (int i = 0; i < c.updates; ++i) placed->getComponent<Script, BlockBehavior>().Update();
        EXPECT_EQ(CountTag("Stalactite"), c.expectedStalactites)
            << "chance " << c.chance << ", y " << c.blockY << ", " << c.updates << " updates";
        if (c.expectedStalactites > 0) {
            const GameObject* grown = GameSystem::GameObjects["Stalactite"].begin()->second;
            EXPECT_EQ(grown->name.rfind("Stalactite", 0), 0u);
            EXPECT_EQ(grown->prefab, &row.stalactite);
        }
        // Clearing every object between cases keeps CountTag from counting stalactites left over
        // from earlier cases.
        GameSystem::DestroyAll();
    }
}

// At 0.25 s per update, each growth state ends on the update after it has lasted 1 s. BIG holds
// for 10 updates before falling.
TEST_F(TerrainTest, StalactiteGrowsFallsAndBreaksOnTheFloor) {
    GameObject* icicle = Place(StalactitePrefab(1), {100, 50});
    auto& stalactite = icicle->getComponent<Script, StalactiteBehavior>();
    auto& animator = icicle->getComponent<Animator>();
    auto& body = icicle->getComponent<RigidBody2D>();
    const float startY = icicle->getComponent<Transform2D>().position.y;
    EXPECT_EQ(stalactite.spawnChance, 0.002f) << "clones never carry the prefab's chance";

    struct Step { int updates; int state; const char* animation; };
    // Each state ends on the first update after it has lasted 1 s: 1.25 s.
    const Step steps[] = {{4, GROWING, "NONE"}, {1, SMALL, "SMALL"}, {5, MEDIUM, "MEDIUM"},
                          {5, BIG, "BIG"},      {4, BIG, "BIG"},     {1, FALLING, "FALLING"}};
    for (const Step& step : steps) {
        for (int i = 0; i < step.updates; ++i) stalactite.Update();
        EXPECT_EQ(stalactite.state, step.state);
        EXPECT_TRUE(animator.InState(step.animation)) << step.animation;
    }

    // Falling: the step uses the speed from before the frame's gravity, and
    // the speed is capped at 250 px/s.
    const float expectedY[] = {0, 25, 75, 137.5f, 200};
    for (float drop : expectedY) {
        stalactite.Update();
        EXPECT_EQ(icicle->getComponent<Transform2D>().position.y, startY + drop);
    }
    EXPECT_EQ(body.velocity.y, 250);

    // The object hit is tagged Floor, the tag that a falling stalactite breaks on once it has
    // fallen long enough.
    GameObject& floor = Prefab("Grass Block", "Floor", {"Block"});
    stalactite.OnCollision(Collision(floor, 0, Vector2{0, 0}, Vector2{0, -1}));
    EXPECT_EQ(stalactite.state, BREAKING);
    EXPECT_TRUE(animator.InState("BREAKING"));
    EXPECT_EQ(body.velocity.y, 0);

    // BREAKING lasts a single update before turning into BROKEN.
    stalactite.Update();
    EXPECT_EQ(stalactite.state, BROKEN);
    stalactite.Update();
    stalactite.Update();
    EXPECT_FALSE(icicle->components.empty());
    // The three updates in BROKEN add up to 0.75 s, and the object is destroyed on the third one.
    stalactite.Update();  // 0.75 s in BROKEN: gone
    EXPECT_TRUE(icicle->components.empty());
    EXPECT_EQ(CountTag("Stalactite"), 0);
}

// Each case sets the state and timer by hand, then hits the stalactite with an object of one tag.
// GROWING, BREAKING and BROKEN never switch to breaking. SMALL to BIG break only on Player.
// FALLING breaks on Player, Wall, SlidingFloor and Cloud, and on Floor only once its timer is
// above 0.1 s; it never breaks on Enemy.
TEST_F(TerrainTest, StalactiteBreaksOnlyOnWhatItsStateAllows) {
    struct Case { int state; float timer; const char* tag; bool breaks; };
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
        GameObject& other = Prefab("Other", c.tag);
        GameObject* icicle = Place(prefab, {0, 0});
        auto& stalactite = icicle->getComponent<Script, StalactiteBehavior>();
        stalactite.state = c.state;
        stalactite.timer = c.timer;
        stalactite.OnCollision(Collision(other, 0, Vector2{0, 0}, Vector2{0, -1}));
        // A stalactite already in BREAKING stays there, so that case expects BREAKING even though
        // breaks is false.
        EXPECT_EQ(stalactite.state == BREAKING, c.breaks || c.state == BREAKING)
            << "state " << c.state << " timer " << c.timer << " tag " << c.tag;
    }
}

// A short cloud moving at 400 px/s covers 100 px per update. With sense -1 it appears at x 910 and
// steps to 810; with sense 1 it appears at -110 and steps to -10. A crossing takes 10 more
// updates. The cloud then waits 8 updates (2 s) and starts again on the 9th, at the same height.
TEST_F(TerrainTest, CloudCrossesFromEitherSideAndWaitsBetweenCrossings) {
    GameObject& prefab = CloudPrefab(CloudLength::Short);

    struct Case { int sense; float startX; float firstStepX; };
    for (const Case& c : {Case{-1, 910, 810}, Case{1, -110, -10}}) {
        // The sense value for this case is queued before the cloud is placed, so the crossing
        // below runs in the chosen direction.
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
        // The 100-update cap turns a cloud that never stops into a failed expectation instead of a
        // hung test.
        while (behaviour.moving && updates < 100) {
            behaviour.Update();
            ++updates;
        }
        EXPECT_EQ(updates, 10) << "1000 px at 100 px per update";
        EXPECT_FALSE(behaviour.entered);
        // Waits 2 s off screen, then crosses again.
        for (int i = 0; i < 8; ++i) behaviour.Update();
        EXPECT_FALSE(behaviour.moving);
        behaviour.Update();
        EXPECT_TRUE(behaviour.moving);
        EXPECT_EQ(cloud->getComponent<Transform2D>().position.y, 300);
    }
}

// The player stands 50 px in from the cloud's left edge and 72 px above its top, falling at 40
// px/s as if resting on it. The collision pass gives the player the cloud's 400 px/s horizontal
// speed and its floor number, and marks the player grounded.
TEST_F(TerrainTest, CloudCarriesAPlayerStandingOnIt) {
    seeds.push(seeds.sense(1));
    GameObject* cloud = Place(CloudPrefab(CloudLength::Long), {0, 400});
    auto& behaviour = cloud->getComponent<Script, CloudBehavior>();
    behaviour.floorNumber = 7;
    behaviour.Update();  // enters from the left
    behaviour.Update();
    const float cloudX = cloud->getComponent<Transform2D>().position.x;

    GameObject* kito = Place(PlayerPrefab(), {cloudX + 50, 400 - 72});
    kito->getComponent<RigidBody2D>().velocity = {0, 40};  // resting on it
    GameSystem::Collisions(*kito);

    Player& script = kito->getComponent<Script, Player>();
    EXPECT_EQ(kito->getComponent<RigidBody2D>().velocity.x, 400);
    EXPECT_EQ(script.floorNumber, 7);
    EXPECT_TRUE(script.grounded);
}

}  // namespace

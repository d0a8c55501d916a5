// The walking enemy and its icicle, built as the level builds them and
// driven through real headless frames.
#include <gtest/gtest.h>

#include <cmath>

#include "ActorTestSupport.h"
#include "actors/BehaviorUtils.h"
#include "actors/Block.h"
#include "actors/Icicle.h"
#include "actors/Morsk.h"
#include "actors/Player.h"

namespace {

using namespace actortest;

// The walker's floor: its top at y = 400, floor number 3. The walker stands
// one pixel above it, as the level places it.
constexpr float FLOOR_TOP = 400;
// The walker, the bystanders, the brought icicles and the rebuilt blocks below are all checked
// against this floor number.
constexpr int WALKER_FLOOR = 3;
// 400 - 49 = 351, so the walker's 48 px tall body ends at y = 399, one pixel above the floor top.
constexpr float WALKER_Y = FLOOR_TOP - (1 + 48);
// A walker is 48 px wide; entries start 90 px left or 70 px right of the screen.
constexpr float LEFT_ENTRY_X = -(90 + 48);
// 900 + 70 = 970 for the 900 px wide window these tests use.
constexpr float RIGHT_ENTRY_X = 900 + 70;
constexpr float WALKER_SPEED = 3 * BLOCK_SIZE.x;  // 144 px/s
// The icicle's bottom lands at 351 + 48 + 2 = 401. That is two pixels below the walker's bottom
// and one pixel into the floor top.
constexpr float ICICLE_Y = WALKER_Y + 48 - ICICLE_SIZE.y + 2;

// Tests place clones of these prefabs in the scene and drive them with Frame or Step. Each test
// queues its random draws in seeds beforehand, and they are consumed in push order.
class WalkerTest : public ActorTest {
protected:
    // This is declared before walkerPrefab because members initialise in declaration order and the
    // walker prefab is built around a reference to this icicle prefab.
    GameObject& icicle = IciclePrefab();
    GameObject& walkerPrefab = MorskPrefab(icicle);

    // The default x of -100 is off screen to the left. floorNumber is set on the placed clone
    // rather than on the prefab.
    MorskBehavior& PlaceWalker(float x = -100) {
        GameObject* walker = Place(walkerPrefab, {x, WALKER_Y});
        MorskBehavior& behaviour = walker->getComponent<Script, MorskBehavior>();
        behaviour.floorNumber = WALKER_FLOOR;
        return behaviour;
    }

    // A walker past its start delay, whose next update enters. A clone
    // takes its entry height from its placed position only in Start.
    MorskBehavior& ReadyWalker() {
        MorskBehavior& walker = PlaceWalker();
        walker.baseY = WALKER_Y;
        walker.startTimer = 2;
        return walker;
    }

    // The floor row with a hole at x = 500 between two floor pieces.
    void FloorWithHole() {
        // The floor pieces span -300..500 and 548..1448. That leaves the 48 px hole at 500..548
        // flush between them.
        Place(FloorPrefab(800, WALKER_FLOOR), {-300, FLOOR_TOP});
        Place(HolePrefab(), {500, FLOOR_TOP});
        Place(FloorPrefab(900, WALKER_FLOOR), {548, FLOOR_TOP});
    }

    // A player standing on the walker's floor at x; not in the scene.
    Player& Bystander(float x, int floorNumber = WALKER_FLOOR, bool grounded = true) {
        GameObject& object = PlayerPrefab();
        // The player is 72 px tall, so its bottom rests on the floor top at 400.
        object.getComponent<Transform2D>().position = {x, FLOOR_TOP - 72};
        Player& player = object.getComponent<Script, Player>();
        // floorNumber and grounded together decide whether checkPlayers counts this player, as
        // PlayersCountOnTheFloor... shows.
        player.floorNumber = floorNumber;
        player.grounded = grounded;
        return player;
    }

    static IcicleBehavior& OnlyIcicle() {
        // This takes the first object filed under the "Icicle" tag. Callers count icicles first,
        // because .at throws std::out_of_range when the tag has no entry.
        return GameSystem::GameObjects.at("Icicle").begin()->second->getComponent<Script, IcicleBehavior>();
    }
};

TEST_F(WalkerTest, WaitsOutTheStartDelayBeyondAnEdgeThenEntersAtOnce) {
    struct Case { int startSense; int entrySense; float startX; float entryX; bool facingRight; };
    const Case cases[] = {
        {-1, +1, 900, LEFT_ENTRY_X, true},
        {+1, -1, -48, RIGHT_ENTRY_X, false},
    };
    for (const Case& c : cases) {
        MorskBehavior& walker = PlaceWalker();
        // The first sense decides where Start parks the walker; the second decides which side it
        // enters from.
        seeds.push(seeds.sense(c.startSense));
        seeds.push(seeds.sense(c.entrySense));
        GameSystem::Start();
        Vector2& position = walker.transform->position;
        // A start sense of -1 parks it at x = 900, just past the right edge. A sense of +1 parks
        // it at -48, its whole width left of the screen.
        EXPECT_EQ(position.x, c.startX);
        EXPECT_EQ(walker.facingRight, c.startSense > 0);
        // 8 frames of 0.25 s make exactly the 2 s start delay, so nothing has moved yet.
        for (int i = 0; i < 8; ++i) Frame();  // 2 s
        EXPECT_EQ(position.x, c.startX) << "no motion during the start delay";
        EXPECT_EQ(position.y, WALKER_Y) << "no gravity during the start delay";
        EXPECT_FALSE(walker.walking);

        Frame();  // the first entry does not wait for respawnDelay
        EXPECT_TRUE(walker.walking);
        // Entry sense +1 means walking right, so it enters at the left entry of -138; -1 gives
        // 970.
        EXPECT_EQ(position.x, c.entryX);
        EXPECT_EQ(position.y, WALKER_Y);
        EXPECT_EQ(walker.rigidBody->velocity.x, c.entrySense * WALKER_SPEED);
        EXPECT_EQ(walker.facingRight, c.facingRight);
        // Exactly two draws were made: one in Start and one at entry.
        EXPECT_EQ(seeds.remaining(), 0u);
        // Clearing the scene makes the next case's walker the only one.
        GameSystem::DestroyAll();
    }
}

// The base offsets of 90 px (left) and 70 px (right) belong to height 600 and scale linearly with
// it. At 1200 they become 180 and 140, and at 300 the right one becomes 35. An icicle brought by a
// returning walker sits ahead of it: at +50 on the left at 600 (+100 at 1200), and at -20 on the
// right at 300 (-80 at 1200).
TEST_F(WalkerTest, EntryOffsetsScaleWithTheScreenHeight) {
    struct Case { int height; int lastSense; bool returning; float x; float icicleX; };
    const Case cases[] = {
        {600, -1, true, -(90 + 48), -(90 + 48) + 50},
        {1200, -1, true, -(180 + 48), -(180 + 48) + 100},
        {1200, 1, true, 900 + 140, 900 + 140 - 80},
        {300, 1, true, 900 + 35, 900 + 35 - 20},
        {300, 1, false, 900 + 35, 0},
        {1200, -1, false, -(180 + 48), 0},
    };
    for (const Case& c : cases) {
        // The width stays 900, so right entries are 900 plus the scaled offset.
        SetWindowSize(900, c.height);
        MorskBehavior& walker = ReadyWalker();
        walker.returning = c.returning;
        // A returning walker re-enters on the side lastSense names. With -1 (it ran out leftwards)
        // it comes in at the left entry; with +1 it comes in at the right.
        walker.lastSense = c.lastSense;
        // Only a non-returning walker gets a seed, and that seed picks its side: +1 means a left
        // entry.
        if (!c.returning) seeds.push(seeds.sense(c.x < 0 ? 1 : -1));
        Step(walker);
        EXPECT_EQ(walker.transform->position.x, c.x) << c.height;
        // Outside the advanced setting, only a returning walker brings an icicle.
        EXPECT_EQ(CountTag("Icicle"), c.returning ? 1 : 0);
        if (c.returning) {
            EXPECT_EQ(OnlyIcicle().transform->position.x, c.icicleX) << c.height;
        }
        GameSystem::DestroyAll();
    }
}

TEST_F(WalkerTest, CrossesItsFloorLeavesAndComesBackThreeSecondsLater) {
    // The 1400 px floor spans -250..1150, under both entry points, so the walker never meets a
    // hole.
    Place(FloorPrefab(1400, WALKER_FLOOR), {-250, FLOOR_TOP});
    MorskBehavior& walker = ReadyWalker();
    // +1 makes the first entry come from the left. The second draw, -1, puts the later re-entry on
    // the right.
    seeds.push(seeds.sense(+1));
    seeds.push(seeds.sense(-1));
    Frame();
    ASSERT_EQ(walker.transform->position.x, LEFT_ENTRY_X);

    int frames = 0;
    // The 100-frame bound ends the loop if the walker never leaves.
    while (walker.walking && frames < 100) {
        Frame();
        ++frames;
        // After frame 2 the walker is at x = -138 + 2 × 36 = -66, so its right edge is at -18.
        if (frames == 2) {
            EXPECT_FALSE(walker.onScreen) << "x = -66: not yet in";
        } else if (frames == 3) {
            EXPECT_TRUE(walker.onScreen) << "x = -30: its right edge is past 10";
        }
    }
    // After 28 frames it is at -138 + 28 × 36 = 870, still on screen. The 29th frame takes it to
    // 906, past 900, and walking ends.
    EXPECT_EQ(frames, 29) << "36 px per frame from -138 until past 900";
    EXPECT_EQ(walker.transform->position.x, LEFT_ENTRY_X + 29 * 36);
    // 12 frames of 0.25 s make 3 s. The walker stays out through all of them and enters on the
    // 13th.
    for (int i = 0; i < 12; ++i) Frame();  // 3 s off screen
    EXPECT_FALSE(walker.walking);
    Frame();
    EXPECT_TRUE(walker.walking);
    EXPECT_EQ(walker.transform->position.x, RIGHT_ENTRY_X);
    EXPECT_FALSE(walker.facingRight);
    // A y above 353 means it never sank into the floor: the floor held it the whole way.
    EXPECT_LT(walker.transform->position.y, FLOOR_TOP - 47) << "it walked on its floor";
}

// A hole ahead sends the walker back at double speed; it returns at once
// pushing an icicle that refills the hole with a new block. Under the
// advanced setting, with a player on the floor ahead and a row with a hole,
// the icicle is linked to the row and restores its counter.
TEST_F(WalkerTest, TurnsAtAHoleAndComesBackWithAnIcicleThatRefillsIt) {
    // counterAfter is the row counter once the hole is refilled. linked says whether the icicle
    // and the rebuilt block point at rowCounter.
    struct Case { bool advanced; int counterAfter; bool linked; };
    for (const Case& c : {Case{false, 21, false}, Case{true, 22, true}}) {
        SetAdvanced(c.advanced);
        FloorWithHole();
        // 21 of 22 blocks left means the row has one hole, the one FloorWithHole placed.
        int rowCounter = 21;
        MorskBehavior& walker = ReadyWalker();
        walker.blocksLeft = &rowCounter;
        walker.blocksTotal = 22;
        // Only the first of the four player slots is filled. It holds a grounded player at 800,
        // ahead of a walker coming from the left.
        walker.players = {&Bystander(800).gameObject, nullptr, nullptr, nullptr};
        seeds.push(seeds.sense(+1));
        if (c.advanced) {
            seeds.push(seeds.below(0.45));      // no icicle on the ordinary entry
            seeds.push(seeds.below(1.0 / 22));  // r <= holes: the icicle is not thrown
        }

        // The first frame makes the ordinary entry from the left at -138.
        Frame();
        int frames = 0;
        while (!walker.returning && frames++ < 40) Frame();
        ASSERT_TRUE(walker.returning);
        // Turning at a hole doubles the speed: -2 × 144 = -288 px/s.
        EXPECT_EQ(walker.rigidBody->velocity.x, -2 * WALKER_SPEED);
        EXPECT_FALSE(walker.facingRight);
        EXPECT_EQ(walker.lastSense, -1);
        // skipRespawnDelay lets the next entry happen at once rather than after the 3 s respawn
        // delay.
        EXPECT_TRUE(walker.skipRespawnDelay);
        EXPECT_LT(walker.collider->Pos().x + walker.collider->size.x, 500) << "turned before the hole";

        while (walker.walking && frames++ < 80) Frame();
        Frame();  // enters again at once, from the side it ran out of
        EXPECT_FALSE(walker.returning);
        // lastSense is -1, so it re-enters at the left entry of -138.
        EXPECT_EQ(walker.transform->position.x, LEFT_ENTRY_X);
        EXPECT_EQ(walker.rigidBody->velocity.x, WALKER_SPEED);
        EXPECT_TRUE(walker.facingRight);
        ASSERT_EQ(CountTag("Icicle"), 1);
        IcicleBehavior& brought = OnlyIcicle();
        // -138 + 50 = -88, which puts the icicle ahead of a walker heading right.
        EXPECT_EQ(brought.transform->position.x, LEFT_ENTRY_X + 50) << "in front of the walker";
        EXPECT_EQ(brought.transform->position.y, ICICLE_Y);
        EXPECT_EQ(brought.floorNumber, WALKER_FLOOR);
        EXPECT_FALSE(brought.thrown);
        // Only the advanced case links the icicle to the row's counter.
        EXPECT_EQ(brought.blocksLeft, c.linked ? &rowCounter : nullptr);

        while (CountTag("Hole") > 0 && frames++ < 120) Frame();
        EXPECT_EQ(CountTag("Hole"), 0);
        EXPECT_EQ(CountTag("Icicle"), 0);
        // Plays counts across the loop on the same icicle prefab. The plain case plays Rebuild
        // once, and the advanced case brings the total to 2.
        EXPECT_EQ(Plays(icicle, "Rebuild"), c.advanced ? 2 : 1);
        // A linked refill raises the counter from 21 to 22; an unlinked one leaves it at 21.
        EXPECT_EQ(rowCounter, c.counterAfter);
        GameObject* rebuilt = nullptr;
        // Among objects tagged "Floor", the loop keeps the one whose second tag is "Block", which
        // is the rebuilt one.
        for (auto& [name, object] : GameSystem::GameObjects.at("Floor")) {
            if (object->hasSecondTag("Block")) rebuilt = object;
        }
        ASSERT_NE(rebuilt, nullptr);
        // The new block takes the hole's place, at (500, 400).
        EXPECT_EQ(rebuilt->getComponent<Transform2D>().position.x, 500);
        EXPECT_EQ(rebuilt->getComponent<Transform2D>().position.y, FLOOR_TOP);
        BlockBehavior& block = rebuilt->getComponent<Script, BlockBehavior>();
        EXPECT_EQ(block.floorNumber, WALKER_FLOOR);
        EXPECT_EQ(block.blocksLeft, c.linked ? &rowCounter : nullptr);
        EXPECT_TRUE(walker.walking) << "it walks on over the refilled row";
        GameSystem::DestroyAll();
    }
}

// Under the advanced setting an ordinary entry may bring an icicle behind
// the walker and throw it at a player ahead; the fewer holes the row has,
// the likelier the throw, and a row without blocks never throws.
TEST_F(WalkerTest, AdvancedEntryBringsAnIcicleAndThrowsItAtAPlayerAhead) {
    // icicleX is where the brought icicle appears. icicleSpeed is its horizontal velocity after a
    // throw, or 0 without one.
    struct Case {
        const char* what;
        int sense;
        int rowCounter;
        float playerX;
        float icicleX;
        bool thrown;
        float icicleSpeed;
    };
    // From the left the icicle appears 50 px behind the entry, at -188; from the right it appears
    // 40 px behind, at 1010. A throw sends it at 350 px/s towards the player ahead.
    const Case cases[] = {
        {"from the left, no holes", +1, 22, 600, LEFT_ENTRY_X - 50, true, 350},
        {"from the right, no holes", -1, 22, 300, RIGHT_ENTRY_X + 40, true, -350},
        {"from the left, every block gone", +1, 0, 600, LEFT_ENTRY_X - 50, false, 0},
    };
    SetAdvanced(true);
    for (const Case& c : cases) {
        // 22 of 22 means the row has no holes. 0 means every block is gone, and then even the high
        // roll throws nothing.
        int rowCounter = c.rowCounter;
        MorskBehavior& walker = ReadyWalker();
        walker.blocksLeft = &rowCounter;
        walker.blocksTotal = 22;
        walker.players = {&Bystander(c.playerX).gameObject, nullptr, nullptr, nullptr};
        seeds.push(seeds.sense(c.sense));
        // A draw above 0.45 brings an icicle on this ordinary entry, the opposite of the
        // below-0.45 draw in the refill test.
        seeds.push(seeds.above(0.45));
        seeds.push(seeds.above(0.999));  // a high roll: it throws unless every block is gone
        Step(walker);

        ASSERT_EQ(CountTag("Icicle"), 1) << c.what;
        IcicleBehavior& brought = OnlyIcicle();
        EXPECT_EQ(brought.transform->position.x, c.icicleX) << c.what << ": behind the walker";
        EXPECT_EQ(brought.transform->position.y, ICICLE_Y) << c.what;
        EXPECT_EQ(brought.thrown, c.thrown) << c.what;
        EXPECT_EQ(brought.rigidBody->velocity.x, c.icicleSpeed) << c.what;
        // The icicle links to the row's counter on an ordinary entry whether it is thrown or not.
        EXPECT_EQ(brought.blocksLeft, &rowCounter) << c.what;
        EXPECT_EQ(brought.floorNumber, WALKER_FLOOR) << c.what;
        // It gets the same four player slots as the walker.
        EXPECT_EQ(brought.players, walker.players) << c.what;
        const int heading = c.thrown ? -c.sense : c.sense;  // a thrower turns away
        EXPECT_EQ(walker.rigidBody->velocity.x, heading * WALKER_SPEED) << c.what;
        EXPECT_EQ(walker.facingRight, heading > 0) << c.what;
        EXPECT_EQ(seeds.remaining(), 0u) << c.what;
        // Only the throw from the left is followed further; the walker now heads left from -138.
        if (c.thrown && c.sense > 0) {
            Step(walker);
            EXPECT_TRUE(walker.onScreen);
            Step(walker);
            EXPECT_FALSE(walker.walking) << "gone again, beyond the left edge";
            Step(walker);
            EXPECT_FALSE(walker.walking) << "an ordinary exit waits respawnDelay";
            // One step after the ordinary exit, respawnTimer holds exactly one FRAME_TIME.
            EXPECT_EQ(walker.respawnTimer, FRAME_TIME);

            // A thrown icicle passes over holes.
            GameObject* hole = Place(HolePrefab(), {0, FLOOR_TOP});
            // The contact comes from the side, from a hole at x = 0 that a brought icicle would
            // refill.
            brought.OnCollision(Collision(*hole, 0, Vector2{0, 0}, Vector2{-1, 0}));
            // Neither the hole nor the thrown icicle is destroyed by the contact.
            EXPECT_EQ(CountTag("Hole"), 1);
            EXPECT_EQ(CountTag("Icicle"), 1);
        }
        GameSystem::DestroyAll();
    }
}

// A thrown icicle turns back a walker that never met a hole; it must still
// come back on screen on its next entry, bringing an icicle.
TEST_F(WalkerTest, WalkerTurnedByAThrownIcicleComesBackOnScreen) {
    // The floor covers both entry points, so only the icicle can turn the walker.
    Place(FloorPrefab(1400, WALKER_FLOOR), {-250, FLOOR_TOP});
    MorskBehavior& walker = ReadyWalker();
    // Sense -1 gives an entry from the right at 970, walking left.
    seeds.push(seeds.sense(-1));
    Frame();
    ASSERT_EQ(walker.transform->position.x, RIGHT_ENTRY_X);
    // Placed at 300 and flying right at 350 px/s, the icicle meets the walker head-on.
    GameObject* flying = Place(icicle, {300, ICICLE_Y});
    IcicleBehavior& thrown = flying->getComponent<Script, IcicleBehavior>();
    thrown.thrown = true;
    thrown.rigidBody->velocity.x = 350;

    int frames = 0;
    while (!walker.returning && frames++ < 20) Frame();
    ASSERT_TRUE(walker.returning);
    // Unlike a hole, the icicle turns it at the normal +144 px/s, not double.
    EXPECT_EQ(walker.rigidBody->velocity.x, WALKER_SPEED);
    EXPECT_TRUE(walker.facingRight);

    while (walker.returning && frames++ < 80) Frame();
    ASSERT_FALSE(walker.returning) << "it entered again";
    EXPECT_EQ(walker.transform->position.x, RIGHT_ENTRY_X) << "from the side it left by";
    EXPECT_EQ(walker.rigidBody->velocity.x, -WALKER_SPEED);
    EXPECT_FALSE(walker.facingRight);
    // Four frames after entry it is at 970 - 4 × 36 = 826, inside the 900 px screen.
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_TRUE(walker.onScreen);
    EXPECT_LT(walker.transform->position.x, 900);
}

TEST_F(WalkerTest, HoleContactDecidesBetweenTurningFallingAndWalkingOver) {
    struct Case {
        const char* what;
        float x;
        bool facingRight;
        bool returning;
        float speedAfter;
        int senseAfter;
        bool fellIn;
        bool stunned;
    };
    // The hole spans 500..548, with its middle at 524. A walker heading away from the hole's near
    // edge turns back at double speed. A returning one keeps going until its right edge reaches
    // the middle.
    const Case cases[] = {
        {"right edge 495 short of the hole at 500", 450, true, false, -2 * WALKER_SPEED, -1, false, false},
        {"right edge 505 over the hole", 460, true, false, 0, +1, true, true},
        {"left edge 548.5 past the hole's right 548", 546, false, false, 2 * WALKER_SPEED, +1, false, false},
        {"with an icicle, right edge 523 before the middle 524", 478, true, true, WALKER_SPEED, 0, false, false},
        {"with an icicle, right edge 524 at the middle", 479, true, true, 0, +1, false, true},
    };
    GameObject* hole = Place(HolePrefab(), {500, FLOOR_TOP});
    for (const Case& c : cases) {
        MorskBehavior& walker = PlaceWalker(c.x);
        // The flag and the animator flip are set together to make the walker face left.
        if (!c.facingRight) {
            walker.facingRight = false;
            walker.animator->Flip();
        }
        walker.startTimer = 2;
        walker.walking = true;
        walker.returning = c.returning;
        // The vertical 100 px/s stays as it is except in the case of a returning walker that is
        // not stunned.
        walker.rigidBody->velocity = {c.facingRight ? WALKER_SPEED : -WALKER_SPEED, 100};
        walker.OnCollision(Collision(*hole, 0, Vector2{0, 0}, Vector2{0, -1}));
        EXPECT_EQ(walker.rigidBody->velocity.x, c.speedAfter) << c.what;
        // In the fourth case lastSense stays 0: a returning walker that stops short of the middle
        // records no sense.
        EXPECT_EQ(walker.lastSense, c.senseAfter) << c.what;
        EXPECT_EQ(walker.fellIn, c.fellIn) << c.what;
        EXPECT_EQ(walker.animator->InState("Stunned"), c.stunned) << c.what;
        // floorSkip is set exactly in the cases where the walker is stunned by dropping in.
        EXPECT_EQ(walker.floorSkip, c.stunned) << c.what;
        const bool carried = c.returning && !c.stunned;
        // A carried walker's y velocity becomes 100 - 100 × 1.05 = -5.
        EXPECT_EQ(walker.rigidBody->velocity.y, carried ? static_cast<float>(100 - 100 * 1.05) : 100)
            << c.what << ": only a walker bringing an icicle is carried by the hole";
        if (c.stunned) {
            Step(walker);  // it keeps its speed as it drops
            // senseAfter is +1 in both stunned cases, so the walker drops while moving at +144.
            EXPECT_EQ(walker.rigidBody->velocity.x, c.senseAfter * WALKER_SPEED) << c.what;
        }
        // Destroying only the walker keeps the hole for the next case.
        walker.gameObject.Destroy();
    }
}

// Two holes reported in one pass, the second past its middle: the walker
// must keep the direction it walked in, or it would stand still for good
// on the floor below.
TEST_F(WalkerTest, DropIntoTwoHolesAtOnceKeepsItsWalkingDirection) {
    // The second hole spans 548..596, with its middle at 572.
    GameObject* first = Place(HolePrefab(), {500, FLOOR_TOP});
    GameObject* second = Place(HolePrefab(), {548, FLOOR_TOP});
    MorskBehavior& walker = ReadyWalker();
    walker.walking = true;
    walker.transform->position.x = 527.5f;  // collider 530 .. 573, past the second's middle 572
    walker.rigidBody->velocity = {WALKER_SPEED, 50};
    walker.OnCollision(Collision(*first, 0, Vector2{0, 0}, Vector2{0, -1}));
    walker.OnCollision(Collision(*second, 0, Vector2{0, 0}, Vector2{0, -1}));
    EXPECT_TRUE(walker.fellIn);
    // The second report must neither clear nor flip the sense set by the first.
    EXPECT_EQ(walker.lastSense, 1);
    Step(walker);
    EXPECT_EQ(walker.rigidBody->velocity.x, WALKER_SPEED) << "it drops while still moving forward";
    // This is a floor on row 2 at y = 600, below the walker's row 3.
    const Collision landing(*Place(FloorPrefab(900, 2), {0, 600}), 0, Vector2{0, 0}, Vector2{0, -1});
    walker.OnCollision(landing);
    EXPECT_EQ(walker.rigidBody->velocity.x, WALKER_SPEED) << "and walks on after landing";
}

TEST_F(WalkerTest, OnlyAHammerFacingTheWalkerTurnsItOncePerCrossing) {
    // normalX is the contact normal: -1 with the player on the walker's right, +1 with it on the
    // left.
    struct Case { bool attacking; bool playerFacingRight; float normalX; bool struck; };
    const Case cases[] = {
        {true, false, -1, true},   // player on its right, facing it
        {true, true, +1, true},    // player on its left, facing it
        {true, true, -1, false},   // player on its right, facing away
        {false, false, -1, false}, // no hammer
    };
    // One player object serves all four cases; only its attack and facing change.
    Player& player = Bystander(600);
    for (const Case& c : cases) {
        MorskBehavior& walker = PlaceWalker();
        // It walks right at 144 px/s; a strike reverses that to -144.
        walker.rigidBody->velocity.x = WALKER_SPEED;
        player.attacking = c.attacking;
        player.facingRight = c.playerFacingRight;
        const Collision hit(player.gameObject, 0, Vector2{0, 0}, Vector2{c.normalX, 0});
        walker.OnCollision(hit);
        EXPECT_EQ(walker.struck, c.struck);
        EXPECT_EQ(walker.rigidBody->velocity.x, c.struck ? -WALKER_SPEED : WALKER_SPEED);
        EXPECT_EQ(walker.animator->InState("Stunned"), c.struck);
        EXPECT_TRUE(walker.facingRight) << "a struck walker keeps its facing";
        // struck stays set, so the second hit leaves the speed where the first one put it.
        walker.OnCollision(hit);  // a second hit on the same crossing
        EXPECT_EQ(walker.rigidBody->velocity.x, c.struck ? -WALKER_SPEED : WALKER_SPEED);
        walker.gameObject.Destroy();
    }
    // Two of the four cases strike, and each plays Hit once despite being hit twice.
    EXPECT_EQ(Plays(walkerPrefab, "Hit"), 2);
}

TEST_F(WalkerTest, PlayersCountOnTheFloorOrInTheAirFromANeighbouringOneAndAhead) {
    struct Case { int floor; bool grounded; float x; bool seen; };
    const Case cases[] = {
        {WALKER_FLOOR, true, 600, true},
        {WALKER_FLOOR, true, 200, false},  // behind the walker
        {WALKER_FLOOR - 1, true, 600, false},
        {WALKER_FLOOR - 1, false, 600, true},
        {WALKER_FLOOR + 1, false, 600, true},
        {WALKER_FLOOR + 2, false, 600, false},
    };
    // At x = 400 and moving right, the walker has a player at 600 ahead and one at 200 behind.
    MorskBehavior& walker = PlaceWalker(400);
    for (const Case& c : cases) {
        Player& player = Bystander(c.x, c.floor, c.grounded);
        // The player sits in slot 1, and checkPlayers still finds it there.
        walker.players = {nullptr, &player.gameObject, nullptr, nullptr};
        walker.rigidBody->velocity.x = WALKER_SPEED;
        // A grounded player counts only on the walker's own floor. An airborne one counts from the
        // floor just above or below, but not from two floors away.
        EXPECT_EQ(walker.checkPlayers(), c.seen) << c.floor << " " << c.grounded << " " << c.x;
        // With zero speed there is no "ahead", so nobody is seen.
        walker.rigidBody->velocity.x = 0;
        EXPECT_FALSE(walker.checkPlayers()) << "a walker at rest sees nobody";
    }
}

TEST_F(WalkerTest, IcicleRefillsTheFirstHoleItTouchesUnlessThrown) {
    // A second hole/block pair is linked both ways, so the refill is also checked for a hole whose
    // block prefab is not the plain floor block.
    GameObject& slidingHole = Prefab("Ice Sliding Hole", "Hole", {}, {});
    GameObject& sliding = Prefab("Ice Sliding Block", "SlidingFloor", {"Ice", "Block"}, {});
    sliding.addComponent<AudioPlayer>(std::unordered_map<std::string, std::shared_ptr<AudioSource>>{});
    sliding.addComponent<Sprite>("Assets/Sprites/Blocks/Ice_sliding_block.png", BLOCK_SIZE);
    sliding.addComponent<RigidBody2D>(1.0f, 0.0f, Vector2{100, 0}, Vector2{0, 0});
    sliding.addComponent<Collider2D>(nullptr, BLOCK_SIZE, Vector2{0, 0});
    sliding.addComponent<Script, SlidingBlockBehavior>().holePrefab = &slidingHole;
    slidingHole.addComponent<Collider2D>(nullptr, BLOCK_SIZE, Vector2{0, 0});
    slidingHole.addComponent<Script, HoleBehavior>().blockPrefab = &sliding;

    struct Case { GameObject* hole; bool linked; bool thrown; int counterAfter; };
    const Case cases[] = {
        {&HolePrefab(), true, false, 6},
        {&HolePrefab(), false, false, 5},
        {&slidingHole, true, false, 6},
        {&HolePrefab(), true, true, 5},
    };
    for (const Case& c : cases) {
        int rowCounter = 5;
        // The hole is at 240, and the icicle at 180 touches it from the left.
        GameObject* hole = Place(*c.hole, {240, FLOOR_TOP});
        IcicleBehavior& brought = Place(icicle, {180, ICICLE_Y})->getComponent<Script, IcicleBehavior>();
        // Floor 7 is used by nothing else here, so the rebuilt block can only have copied it from
        // the icicle.
        brought.floorNumber = 7;
        brought.blocksLeft = c.linked ? &rowCounter : nullptr;
        brought.thrown = c.thrown;
        brought.OnCollision(Collision(*hole, 0.5f, Vector2{0, 0}, Vector2{-1, 0}));

        // A linked refill raises the counter from 5 to 6; an unlinked or thrown icicle leaves it
        // at 5.
        EXPECT_EQ(rowCounter, c.counterAfter);
        // The test reads an empty component list as the hole having been destroyed.
        EXPECT_EQ(hole->components.empty(), !c.thrown) << "the hole goes";
        if (c.thrown) {
            GameSystem::DestroyAll();
            continue;
        }
        // The rebuilt block is looked up under the tag of the hole's own blockPrefab: "Floor" for
        // the plain hole and "SlidingFloor" for the sliding one.
        GameObject* rebuilt = GameSystem::GameObjects.at(c.hole->getComponent<Script, HoleBehavior>().blockPrefab->tag)
                                  .begin()->second;
        EXPECT_EQ(rebuilt->getComponent<Transform2D>().position.x, 240);
        int floorNumber;
        int* link;
        if (rebuilt->tag == "Floor") {
            floorNumber = rebuilt->getComponent<Script, BlockBehavior>().floorNumber;
            link = rebuilt->getComponent<Script, BlockBehavior>().blocksLeft;
        } else {
            floorNumber = rebuilt->getComponent<Script, SlidingBlockBehavior>().floorNumber;
            link = rebuilt->getComponent<Script, SlidingBlockBehavior>().blocksLeft;
        }
        EXPECT_EQ(floorNumber, 7);
        EXPECT_EQ(link, c.linked ? &rowCounter : nullptr);
        EXPECT_EQ(CountTag("Icicle"), 0) << "the icicle goes too";
        GameSystem::DestroyAll();
    }
    // Each of the three cases that are not thrown plays Rebuild once.
    EXPECT_EQ(Plays(icicle, "Rebuild"), 3);
}

TEST_F(WalkerTest, AdvancedIcicleNearAPlayerThrowsItselfOnARareRoll) {
    struct Case { bool advanced; int playerFloor; float speed; bool roll; bool thrown; float speedAfter; };
    // Only the first two cases have the advanced setting, a player on the icicle's floor and the
    // rare roll together. They alone throw, and a -144 px/s icicle jumps to -400.
    const Case cases[] = {
        {true, WALKER_FLOOR, -WALKER_SPEED, true, true, -400},
        {true, WALKER_FLOOR, 0, true, true, 0},  // at rest it stays at rest, but counts as thrown
        {true, WALKER_FLOOR, WALKER_SPEED, false, false, WALKER_SPEED},
        {true, WALKER_FLOOR + 2, WALKER_SPEED, true, false, WALKER_SPEED},
        {false, WALKER_FLOOR, WALKER_SPEED, true, false, WALKER_SPEED},
    };
    for (const Case& c : cases) {
        SetAdvanced(c.advanced);
        IcicleBehavior& brought = Place(icicle, {400, ICICLE_Y})->getComponent<Script, IcicleBehavior>();
        brought.floorNumber = WALKER_FLOOR;
        // The player stands at 100, left of the icicle at 400; the fourth case puts it two floors
        // away.
        brought.players = {&Bystander(100, c.playerFloor).gameObject};
        brought.rigidBody->velocity.x = c.speed;
        // A roll above 0.9925 is the rare one that throws.
        seeds.push(c.roll ? seeds.above(0.9925) : seeds.below(0.9925));
        Step(brought);
        // The move this step uses the speed from before the throw: 400 - 144 × 0.25 = 364 in the
        // first case.
        EXPECT_EQ(brought.transform->position.x, 400 + c.speed * FRAME_TIME);
        EXPECT_EQ(brought.thrown, c.thrown);
        EXPECT_EQ(brought.rigidBody->velocity.x, c.speedAfter);
        while (seeds.remaining() > 0) random_val();  // a draw the case did not make
        GameSystem::DestroyAll();
    }
}

}  // namespace

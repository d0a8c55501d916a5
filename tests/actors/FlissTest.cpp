// The flying enemy in both modes, built as the level builds it.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "ActorTestSupport.h"
#include "actors/BehaviorUtils.h"
#include "actors/Block.h"
#include "actors/Fliss.h"
#include "actors/Player.h"

namespace {

using namespace actortest;

class FlyingBirdTest : public ActorTest {
protected:
    // A fake millisecond clock that tests move by assigning now; the base TearDown removes it.
    std::uint32_t now = 1000;

    void SetUp() override {
        ActorTest::SetUp();
        set_millis_clock([this] { return now; });
    }

    FlissBehavior& Bird(GameObject& prefab, Vector2 position) {
        return Place(prefab, position)->getComponent<Script, FlissBehavior>();
    }

    // A player object with its floor; in the scene only when `placed`.
    Player& APlayer(Vector2 position, int floorNumber, bool placed = false) {
        // Each call builds a new player prefab. If it is not placed, the prefab itself acts as the
        // player, so it is outside the scene and only code that is handed it directly, such as
        // bird.players, sees it.
        GameObject& prefab = PlayerPrefab();
        GameObject& object = placed ? *Place(prefab, position) : prefab;
        object.getComponent<Transform2D>().position = position;
        Player& player = object.getComponent<Script, Player>();
        player.floorNumber = floorNumber;
        return player;
    }
};

TEST_F(FlyingBirdTest, TimesAreDrawnOnceWithRandAndCopiedByClones) {
    // Reseeding with 1234 lets the test compute the two values a fresh FlissPrefab will draw
    // (flight 15–24, rest 20–44); the second srand makes the prefab draw the same ones.
    std::srand(1234);
    const int flight = std::rand() % 10 + 15;
    const int rest = std::rand() % 25 + 20;
    std::srand(1234);
    GameObject& prefab = FlissPrefab();
    const FlissBehavior& original = prefab.getComponent<Script, FlissBehavior>();
    EXPECT_EQ(original.flightTime, flight);
    EXPECT_EQ(original.restTime, rest);
    FlissBehavior& clone = Bird(prefab, {10, 10});
    EXPECT_EQ(clone.flightTime, flight);
    EXPECT_EQ(clone.restTime, rest);
    EXPECT_EQ(clone.rigidBody->velocity.x, 80);
    EXPECT_EQ(clone.rigidBody->velocity.y, 0);
    EXPECT_FALSE(clone.resting);
}

// The simple flights are timed by a wall clock in milliseconds: a program
// that waits without using the processor still sees the time pass, at the
// right rate.
TEST_F(FlyingBirdTest, DefaultMillisecondClockCountsWallTime) {
    set_millis_clock(nullptr);
    const std::uint32_t before = millis_now();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const std::uint32_t waited = millis_now() - before;
    EXPECT_GE(waited, 100u);
    // Milliseconds, not micro- or nanoseconds; a busy machine may oversleep.
    EXPECT_LT(waited, 1000u);
}

TEST_F(FlyingBirdTest, SimpleModeFliesFollowsRestsAndEntersAgainOnTime) {
    GameObject& prefab = FlissPrefab();
    FlissBehavior& bird = Bird(prefab, {100, 100});
    bird.flightTime = 15;
    bird.restTime = 20;
    APlayer({200, 400}, 1, true);
    Vector2& position = bird.transform->position;
    Vector2& velocity = bird.rigidBody->velocity;

    // A quarter-second frame moves the bird by (80, 200) × 0.25 = (20, 50), from (100, 100) to
    // (120, 150).
    Step(bird);  // takes the clock, follows the player downwards
    EXPECT_EQ(bird.clockStart, 1000u);
    EXPECT_EQ(velocity.y, 200) << "100 + 48 + 50 is above the player at 400";
    EXPECT_EQ(position.x, 120);
    EXPECT_EQ(position.y, 150);

    position = {700, 100};  // far right and flying away: 580 > 2 × 900 / 5
    // 14999 ms is one millisecond short of the 15-second flight, so the flight is still on.
    now = 1000 + 14999;
    Step(bird);
    EXPECT_EQ(velocity.x, -80) << "turned back towards the player";
    EXPECT_EQ(bird.facing, -1);

    now = 1000 + 15000;  // the flight is over: straight on until outside
    position = {880, 300};
    velocity = {80, -10};
    Step(bird);
    EXPECT_FALSE(bird.resting);
    EXPECT_EQ(velocity.x, 80);
    EXPECT_EQ(velocity.y, -10);
    // x = 901 is past the 900 px window, so the bird starts resting and restarts its clock.
    position = {901, 300};
    Step(bird);
    EXPECT_TRUE(bird.resting);
    EXPECT_EQ(bird.clockStart, now);

    const std::uint32_t restStart = now;
    const float facing = bird.facing;
    // Seven updates at 19999 ms, still inside the 20-second rest, raise flapCount to 7 and flip
    // facing once.
    for (int i = 1; i <= 7; ++i) {
        now = restStart + 19999;
        Step(bird);
        EXPECT_EQ(velocity.y, 200) << "sinking while resting";
    }
    EXPECT_EQ(bird.flapCount, 7);
    EXPECT_EQ(bird.facing, -facing) << "flips on every seventh rest update";

    // At exactly 20000 ms the rest ends; the bird enters at x = −50 and moves one frame at 100
    // px/s, reaching −50 + 25 = −25.
    now = restStart + 20000;
    Step(bird);  // the player is left of the middle: enter from the left
    EXPECT_FALSE(bird.resting);
    EXPECT_EQ(bird.clockStart, now);
    EXPECT_TRUE(bird.animator->InState("Walk"));
    EXPECT_EQ(bird.facing, 1);
    EXPECT_EQ(velocity.x, 100);
    EXPECT_EQ(position.x, -50 + 100 * FRAME_TIME);
    EXPECT_EQ(position.y, 150 + 200 * FRAME_TIME);
}

TEST_F(FlyingBirdTest, HammerOrAJumpFromBelowKnocksItDown) {
    // Each case sets the player's state and the contact normal, then states whether the bird must
    // be knocked down.
    struct Case { bool attacking; bool facingRight; Vector2 normal; bool grounded; bool knocked; };
    const Case cases[] = {
        {true, false, {-1, 0}, true, true},   // player on its right, facing it
        {true, true, {-1, 0}, true, false},   // facing away
        {false, true, {0, -1}, false, true},  // jumping into its underside
        {false, true, {0, -1}, true, false},  // standing under it
        {false, true, {0, 1}, false, false},  // landing on it
    };
    GameObject& prefab = FlissPrefab();
    Player& player = APlayer({0, 0}, 1);
    int knocks = 0;
    for (const Case& c : cases) {
        FlissBehavior& bird = Bird(prefab, {300, 300});
        player.attacking = c.attacking;
        player.facingRight = c.facingRight;
        player.grounded = c.grounded;
        // Advancing the clock gives each knock its own time, checked against clockStart.
        now += 100;
        bird.OnCollision(Collision(player.gameObject, 0, Vector2{0, 0}, c.normal));
        EXPECT_EQ(bird.resting, c.knocked);
        EXPECT_EQ(bird.animator->InState("Stunned"), c.knocked);
        if (c.knocked) {
            ++knocks;
            EXPECT_EQ(bird.rigidBody->velocity.x, 0);
            EXPECT_EQ(bird.rigidBody->velocity.y, 300);
            EXPECT_EQ(bird.clockStart, now);
            // A second hit on a knocked-down bird must not play "Hit" again. The count is read
            // from the prefab and accumulates over all clones, hence the running knocks total.
            bird.OnCollision(Collision(player.gameObject, 0, Vector2{0, 0}, c.normal));
        }
        EXPECT_EQ(Plays(prefab, "Hit"), knocks) << "a knocked-down bird is not knocked again";
        bird.gameObject.Destroy();
    }
}

TEST_F(FlyingBirdTest, AdvancedBirdSleepsUntilAPlayerReachesItsFloorThenHomes) {
    SetAdvanced(true);
    GameObject& prefab = FlissPrefab();
    FlissBehavior& bird = Bird(prefab, {100, 100});
    Player& player = APlayer({400, 500}, 3);
    bird.floorNumber = 4;
    bird.players = {&player.gameObject, nullptr, nullptr, nullptr};

    // A seed whose draw exceeds 0.00025 makes the wake roll fail while the player is on another
    // floor.
    seeds.push(seeds.above(0.00025));
    Step(bird);
    EXPECT_FALSE(bird.awake) << "another floor and a failed wake roll";
    EXPECT_EQ(bird.transform->position.x, 100);

    // With the player on the bird's floor, it wakes without a roll and aims at him: (400 − 100,
    // 500 − 100) = (300, 400), length 500, scaled to length 100 gives (60, 80).
    player.floorNumber = 4;
    Step(bird);
    EXPECT_TRUE(bird.awake);
    EXPECT_TRUE(bird.animator->InState("Walk"));
    EXPECT_EQ(bird.transform->position.x, 100) << "no motion in the waking step";
    EXPECT_EQ(bird.rigidBody->velocity.x, 60) << "(300, 400) scaled to length 100";
    EXPECT_EQ(bird.rigidBody->velocity.y, 80);

    // One frame at (60, 80) moves the bird by (15, 20), to (115, 120).
    Step(bird);
    EXPECT_EQ(bird.transform->position.x, 115);
    EXPECT_EQ(bird.transform->position.y, 120);

    player.floorNumber = 9;
    Step(bird);
    EXPECT_EQ(bird.transform->position.x, 115) << "frozen while every player is on floor 9 or above";

    // From (115, 120) the player at (15, 120) lies straight left, so the new velocity is (−100,
    // 0); two moves of 25 px give 65.
    player.gameObject.getComponent<Transform2D>().position = {15, 120};  // behind the bird
    player.floorNumber = 4;
    Player& second = APlayer({1000, 1000}, 2);
    bird.players[1] = &second.gameObject;
    Step(bird);  // two players below floor 9: two steps
    EXPECT_EQ(bird.rigidBody->velocity.x, -100);
    EXPECT_EQ(bird.facing, -1);
    EXPECT_EQ(bird.transform->position.x, 115 - 2 * 25);
}

TEST_F(FlyingBirdTest, RareRollWakesASleepingBird) {
    SetAdvanced(true);
    FlissBehavior& bird = Bird(FlissPrefab(), {100, 100});
    Player& player = APlayer({100, 300}, 2);
    bird.floorNumber = 6;
    bird.players = {&player.gameObject};
    // find with <= is used because above and below only test strict inequalities, and the wake
    // roll accepts 0.00025 itself.
    seeds.push(seeds.find([] { return random_val() <= 0.00025; }));
    Step(bird);
    EXPECT_TRUE(bird.awake);
    // The player at (100, 300) is straight below the bird, so its aim (0, 200) scaled to length
    // 100 gives (0, 100).
    EXPECT_EQ(bird.rigidBody->velocity.x, 0);
    EXPECT_EQ(bird.rigidBody->velocity.y, 100);
}

TEST_F(FlyingBirdTest, HomingOnAPlayerAtItsOwnPositionKeepsItsCourse) {
    SetAdvanced(true);
    FlissBehavior& bird = Bird(FlissPrefab(), {250, 250});
    Player& player = APlayer({250, 250}, 4);
    bird.floorNumber = 4;
    bird.awake = true;
    bird.players = {&player.gameObject};
    // The player sits exactly on the bird, so there is no direction to aim at: the velocity is
    // kept and one frame adds (7.5, 10).
    bird.rigidBody->velocity = {30, 40};
    Step(bird);
    EXPECT_EQ(bird.rigidBody->velocity.x, 30);
    EXPECT_EQ(bird.rigidBody->velocity.y, 40);
    EXPECT_EQ(bird.transform->position.x, 250 + 30 * FRAME_TIME);
    EXPECT_EQ(bird.transform->position.y, 250 + 40 * FRAME_TIME);
}

TEST_F(FlyingBirdTest, WithoutPlayersTheBirdHoldsItsPlaceInBothModes) {
    for (bool advanced : {false, true}) {
        SetAdvanced(advanced);
        FlissBehavior& bird = Bird(FlissPrefab(), {300, 200});
        bird.awake = true;
        bird.players = {nullptr, nullptr, nullptr, nullptr};
        Step(bird);  // no player in the scene, none in the list
        EXPECT_EQ(bird.transform->position.x, 300) << advanced;
        EXPECT_EQ(bird.transform->position.y, 200) << advanced;
        bird.gameObject.Destroy();
    }
}

TEST_F(FlyingBirdTest, PerchesOnFloorsAndTakesTheirNumber) {
    SetAdvanced(true);
    // FloorPrefab already sets floor number 5 on the prefab; the clone's number is set again so
    // the value the bird copies is certain.
    GameObject* floor = Place(FloorPrefab(200, 5), {0, 400});
    floor->getComponent<Script, FloorBehavior>().floorNumber = 5;
    GameObject* block = Place(BlockPrefab(), {300, 400});
    block->getComponent<Script, BlockBehavior>().floorNumber = 7;
    struct Case { GameObject* surface; Vector2 normal; bool roll; int floorAfter; bool perched; };
    const Case cases[] = {
        {floor, {0, -1}, false, 5, false},
        {block, {0, -1}, true, 7, true},
        {floor, {0, 1}, true, 1, false},  // from below: no perch
    };
    for (const Case& c : cases) {
        FlissBehavior& bird = Bird(FlissPrefab(), {0, 352});
        bird.awake = true;
        bird.floorNumber = 1;
        bird.rigidBody->velocity = {50, 50};
        (*bird.animator)["Walk"];
        // A draw above 0.95 makes the perch roll succeed and one below makes it fail; each case
        // queues exactly one seed.
        seeds.push(c.roll ? seeds.above(0.95) : seeds.below(0.95));
        bird.OnCollision(Collision(*c.surface, 0, Vector2{0, 0}, c.normal));
        EXPECT_EQ(bird.floorNumber, c.floorAfter);
        EXPECT_EQ(bird.awake, !c.perched);
        EXPECT_EQ(bird.animator->InState("Idle"), c.perched);
        EXPECT_EQ(bird.rigidBody->velocity.x, c.perched ? 0 : 50);
        while (seeds.remaining() > 0) random_val();
    }
}

TEST_F(FlyingBirdTest, KnockedDownBirdRespawnsAsleepAboveARandomFloor) {
    SetAdvanced(true);
    std::vector<float> floorY;
    // Nine floor heights, 48 px apart, from 584 up to 200.
    for (int i = 0; i < 9; ++i) floorY.push_back(584 - 48 * i);
    struct Case { int k; bool left; };
    for (const Case& c : {Case{3, true}, Case{8, false}}) {
        // y = 601 puts the bird below the 600 px window.
        FlissBehavior& bird = Bird(FlissPrefab(), {300, 601});
        Player& player = APlayer({0, 0}, 1);
        bird.players = {&player.gameObject};
        bird.floorY = floorY;
        bird.awake = true;
        player.attacking = true;  // knocked down by a hammer from its right
        player.facingRight = false;
        bird.OnCollision(Collision(player.gameObject, 0, Vector2{0, 0}, Vector2{-1, 0}));
        ASSERT_TRUE(bird.resting);
        // The respawn first draws the floor index with random_int(0, 8), then the side with a draw
        // below or above 0.5.
        seeds.push(seeds.find([&c] { return random_int(0, 8) == c.k; }));
        seeds.push(c.left ? seeds.below(0.5) : seeds.above(0.5));
        // Reseeding with 42 predicts the x offset and lift that GetRandomValue gives the bird; the
        // second srand replays the same values for it.
        std::srand(42);
        const int x = GetRandomValue(40, 200);
        const int lift = GetRandomValue(30, 100);
        std::srand(42);
        Step(bird);
        EXPECT_FALSE(bird.resting);
        EXPECT_FALSE(bird.awake);
        EXPECT_TRUE(bird.animator->InState("Idle"));
        // Floor indices start at 0 and floor numbers at 1.
        EXPECT_EQ(bird.floorNumber, c.k + 1);
        EXPECT_EQ(bird.transform->position.x, c.left ? x : 900 - x);
        // Still awake in this step, it moves once more at its falling speed.
        EXPECT_EQ(bird.transform->position.y, floorY[c.k] - lift + 300 * FRAME_TIME);
        EXPECT_EQ(bird.facing, c.left ? 1 : -1);
        bird.gameObject.Destroy();
    }

    // floorY is left empty, so there is no floor height to respawn above.
    FlissBehavior& lost = Bird(FlissPrefab(), {300, 601});
    Player& player = APlayer({0, 0}, 1);
    lost.players = {&player.gameObject};
    lost.resting = true;
    lost.awake = true;
    Step(lost);
    EXPECT_TRUE(lost.resting) << "without floor heights it stays out of play";
    EXPECT_FALSE(std::isnan(lost.transform->position.y));
}

}  // namespace

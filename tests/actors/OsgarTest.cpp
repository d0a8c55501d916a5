// The large walking enemy, built as the level builds it.
#include <gtest/gtest.h>

#include "ActorTestSupport.h"
#include "actors/BehaviorUtils.h"
#include "actors/Osgar.h"
#include "actors/Player.h"
#include "platform/testing.h"

namespace {

using namespace actortest;

// 144 px/s means 36 px per 0.25 s frame.
constexpr float WALKER_SPEED = 3 * BLOCK_SIZE.x;  // 144 px/s
// SCALE is 3 here: 31 × 3 = 93 and 16 × 3 = 48.
constexpr float BODY_HEIGHT = 31 * SCALE;  // 93
constexpr float BODY_WIDTH = 16 * SCALE;   // 48
// 24 × 3 = 72 px.
constexpr float PLAYER_HEIGHT = 24 * SCALE;

class LargeWalkerTest : public ActorTest {
protected:
    // The large walker reads its players as Transform2D pointers, which PlayerAt supplies.
    GameObject& prefab = OsgarPrefab();

    // A large walker past its start delay, standing at (x, y).
    OsgarBehavior& Walker(float x, float y) {
        // Zero gravity and awaitingGround false keep the walker at its placed height through Step.
        // That way the fall check sees only the lastY a test sets.
        OsgarBehavior& walker = Place(prefab, {x, y})->getComponent<Script, OsgarBehavior>();
        walker.startTimer = 2;
        walker.awaitingGround = false;
        walker.rigidBody->velocity = {WALKER_SPEED, 0};
        walker.rigidBody->gravity = 0;
        return walker;
    }

    // A player's transform whose bottom is at `bottom`.
    Transform2D* PlayerAt(float x, float bottom) {
        // Only the transform of this player object is used.
        GameObject& player = Prefab("Kito", "Player", {}, {});
        Transform2D& transform = player.getComponent<Transform2D>();
        transform.position = {x, bottom - PLAYER_HEIGHT};
        transform.size = {BODY_WIDTH, PLAYER_HEIGHT};
        return &transform;
    }
};

TEST_F(LargeWalkerTest, FallCheckCountsADropOfAQuarterToAHalfOfItsHeight) {
    // drop is how far the walker has moved down since lastY. timer is fallCheckTimer before the
    // update.
    struct Case { const char* what; float drop; bool awaiting; float timer; bool checked; bool falls; };
    const Case cases[] = {
        {"a quarter (23.25) is not more than a quarter", BODY_HEIGHT / 4, false, 0.25f, true, false},
        {"30 falls", 30, false, 0.25f, true, true},
        {"a half (46.5) is not less than a half", BODY_HEIGHT / 2, false, 0.25f, true, false},
        {"60 is too much", 60, false, 0.25f, true, false},
        {"no floor contact yet: no check", 30, true, 0, false, false},
        // Twelve frames of 1/60 s add up to the float 0.2f, a shade over 0.2 s.
        {"a timer of 0.2f is past 0.2 s", 30, false, 0.2f, true, true},
        {"a timer of 0.19 is not", 30, false, 0.19f, false, false},
    };
    for (const Case& c : cases) {
        OsgarBehavior& walker = Walker(300, 200);
        walker.awaitingGround = c.awaiting;
        walker.fallCheckTimer = c.timer;
        // Placed at y = 200 with no gravity, it reads as having dropped drop px since the last
        // check.
        walker.lastY = 200 - c.drop;
        // The check runs when the timer already exceeds 0.2 s before this update. A drop strictly
        // between 23.25 and 46.5 starts a fall.
        Step(walker);
        EXPECT_EQ(walker.falling, c.falls) << c.what;
        EXPECT_EQ(walker.onGround, !c.falls) << c.what;
        EXPECT_EQ(walker.animator->InState("Falling"), c.falls) << c.what;
        // A falling walker creeps at 1 px/s.
        EXPECT_EQ(walker.rigidBody->velocity.x, c.falls ? 1 : WALKER_SPEED) << "1 px/s while it drops";
        EXPECT_EQ(walker.lastY, c.checked ? 200 : 200 - c.drop) << c.what;
        // A check resets the timer and lastY. Without a check the timer grows by 0.25 s, except
        // while awaiting the ground, when it stays put.
        const float timerAfter = c.checked ? 0 : (c.awaiting ? c.timer : c.timer + FRAME_TIME);
        EXPECT_EQ(walker.fallCheckTimer, timerAfter) << c.what;
        walker.gameObject.Destroy();
    }
}

TEST_F(LargeWalkerTest, ChasesTheNearestPlayerAtOneAndAHalfItsSpeed) {
    struct Case { const char* what; std::vector<float> playerXs; float speedAfter; bool facingRight; };
    // The chase speed is 1.5 × 144 = 216 px/s. With equal distances (200 and 400, each 100 px
    // away) the first listed player wins. Under 1 px away the walker stops but keeps facing right.
    const Case cases[] = {
        {"player to the right", {500}, 1.5f * WALKER_SPEED, true},
        {"player to the left", {100}, -1.5f * WALKER_SPEED, false},
        {"player less than 1 px away", {300.5f}, 0, true},
        {"equal distances: the first listed", {200, 400}, -1.5f * WALKER_SPEED, false},
        {"the nearer one", {800, 250}, -1.5f * WALKER_SPEED, false},
    };
    for (const Case& c : cases) {
        OsgarBehavior& walker = Walker(300, 200);
        walker.chasing = true;
        // Bottoms at 293 put every player level with the walker.
        for (float x : c.playerXs) walker.players.push_back(PlayerAt(x, 200 + BODY_HEIGHT));
        Step(walker);
        EXPECT_EQ(walker.rigidBody->velocity.x, c.speedAfter) << c.what;
        EXPECT_EQ(walker.facingRight, c.facingRight) << c.what;
        // The new speed already moves it this step: 300 + 216 × 0.25 = 354.
        EXPECT_EQ(walker.transform->position.x, 300 + c.speedAfter * FRAME_TIME) << c.what;
        EXPECT_FALSE(walker.descend) << c.what;
        walker.gameObject.Destroy();
    }
}

TEST_F(LargeWalkerTest, SeeksHolesOnceAPlayerIsBelowOrAllAreAbove) {
    // 200 + 93 = 293, the walker's bottom.
    constexpr float bottom = 200 + BODY_HEIGHT;
    struct Case { const char* what; std::vector<float> playerBottoms; float y; bool descend; };
    // Descend is set by a player more than 5 px below, or by every player being above the walker's
    // top at 200. With no players it seeks holes only while on screen, not at y = 600 and not when
    // wholly above y = 0.
    const Case cases[] = {
        {"a player 5 px below", {bottom + 5}, 200, false},
        {"a player 6 px below", {bottom + 6}, 200, true},
        {"a player beside it", {bottom}, 200, false},
        {"every player above its top", {150, 190}, 200, true},
        {"no players, on screen", {}, 200, true},
        {"no players, below the screen", {}, 600, false},
        {"no players, wholly above the screen", {}, -BODY_HEIGHT - 1, false},
    };
    for (const Case& c : cases) {
        OsgarBehavior& walker = Walker(300, c.y);
        for (float b : c.playerBottoms) walker.players.push_back(PlayerAt(600, b));
        walker.chasing = true;
        Step(walker);
        EXPECT_EQ(walker.descend, c.descend) << c.what;
        walker.gameObject.Destroy();
    }
    OsgarBehavior& walker = Walker(300, 200);
    Transform2D* player = PlayerAt(600, bottom + 20);
    walker.players.push_back(player);
    Step(walker);
    player->position.y = 0;  // the player has climbed away
    Step(walker);
    // Once set, descend is not cleared by the player climbing away.
    EXPECT_TRUE(walker.descend) << "descend stays set";
}

TEST_F(LargeWalkerTest, HoleContactTurnsItAwayOrTowardsTheHoleOrDropsIt) {
    // Hole at 500..548; the collider is 43 wide and starts 2.5 px into the frame.
    struct Case { const char* what; float x; bool facingRight; bool descend; bool turns; bool falls; };
    // At x = 460 the collider spans 462.5..505.5, over the hole's left edge. At 440 it spans
    // 442.5..485.5. At 499 it spans 501.5..544.5, inside 500..548.
    const Case cases[] = {
        {"ahead, not seeking", 460, true, false, true, false},
        {"ahead, seeking", 460, true, true, false, false},
        {"behind, seeking", 440, false, true, true, false},
        {"behind, not seeking", 440, false, false, false, false},
        {"wholly within", 499, true, false, false, true},
    };
    // The hole's top at 293 matches the walker's bottom.
    GameObject* hole = Place(HolePrefab(), {500, 293});
    for (const Case& c : cases) {
        OsgarBehavior& walker = Walker(c.x, 200);
        walker.descend = c.descend;
        if (!c.facingRight) {
            walker.facingRight = false;
            walker.animator->Flip();
        }
        const float speed = c.facingRight ? WALKER_SPEED : -WALKER_SPEED;
        walker.rigidBody->velocity.x = speed;
        walker.OnCollision(Collision(*hole, 0, Vector2{0, 0}, Vector2{0, -1}));
        EXPECT_EQ(walker.facingRight, c.facingRight != c.turns) << c.what;
        EXPECT_EQ(walker.falling, c.falls) << c.what;
        const float expected = c.falls ? 1.0f : (c.turns ? -speed : speed);
        EXPECT_EQ(walker.rigidBody->velocity.x, expected) << c.what;
        // A second contact while airborne changes nothing.
        walker.onGround = false;
        walker.OnCollision(Collision(*hole, 0, Vector2{0, 0}, Vector2{0, -1}));
        EXPECT_EQ(walker.rigidBody->velocity.x, expected) << c.what << ": only while on the ground";
        walker.gameObject.Destroy();
    }
}

// Through real frames: with a player on the floor below it walks into a
// hole, drops through it and, landing on screen, asks for a camera climb.
TEST_F(LargeWalkerTest, DropsThroughAHoleTowardsAPlayerBelowAndAsksForAClimb) {
    // With 1/64 s frames the walker moves 144 / 64 = 2.25 px per frame.
    testing_control::SetFixedFrameTime(1.0f / 64);
    BeginDrawing();
    EndDrawing();
    // The upper row (floor 5, top 300) spans -60..500 and 548..1048, with the hole at 500..548.
    // The lower row (floor 4) has its top at 444.
    Place(FloorPrefab(560, 5), {-60, 300});
    Place(HolePrefab(), {500, 300});
    Place(FloorPrefab(500, 5), {548, 300});
    Place(FloorPrefab(1000, 4), {-50, 444});
    // From x = 301 its 2.25 px steps carry its left edge from 499 to 501.
    OsgarBehavior& walker = Walker(301, 300 - (1 + BODY_HEIGHT));
    // 23 × 48 = 1104 px/s², so the walker actually drops once it is over the hole.
    walker.rigidBody->gravity = 23 * BLOCK_SIZE.y;
    walker.awaitingGround = true;
    // The player's bottom on the lower floor is more than 5 px below the walker, so the walker
    // seeks holes.
    walker.players.push_back(PlayerAt(100, 444));
    // Sense +1 starts it walking right, towards the hole.
    seeds.push(seeds.sense(+1));
    GameSystem::Start();

    int frames = 0;
    while (!walker.falling && frames++ < 200) Frame();
    ASSERT_TRUE(walker.falling);
    EXPECT_TRUE(walker.descend);
    EXPECT_EQ(walker.lastSense, 1);
    EXPECT_GT(walker.collider->Pos().x, 500);
    // It falls only once its collider lies wholly within 500..548.
    EXPECT_LT(walker.collider->Pos().x + walker.collider->size.x, 548);

    while (!walker.scrollRequest && frames++ < 400) Frame();
    ASSERT_TRUE(walker.scrollRequest);
    EXPECT_FALSE(walker.falling);
    EXPECT_FALSE(walker.descend);
    EXPECT_EQ(walker.rigidBody->velocity.x, WALKER_SPEED) << "it walks on the way it went";
    EXPECT_TRUE(walker.animator->InState("Walk"));
    // A bottom past 400 means it has left the upper floor at 300.
    EXPECT_GT(walker.transform->position.y + BODY_HEIGHT, 400) << "on the lower floor";
    Frame();
    EXPECT_TRUE(walker.scrollRequest) << "stays set until the level clears it";
}

TEST_F(LargeWalkerTest, LandingOnScreenAfterAFallRequestsAClimb) {
    // The floor's top at 700 lies below every walker used here. The wall matters only for its side
    // normal.
    GameObject* floor = Place(FloorPrefab(200, 1), {0, 700});
    GameObject* wall = Place(Prefab("Wall", "Wall", {}, {}), {0, 0});
    struct Case { const char* what; GameObject* other; Vector2 normal; float y; bool falling; bool request; };
    const Case cases[] = {
        {"on a floor, on screen", floor, {0, -1}, 500, true, true},
        {"a wall's side counts", wall, {1, 0}, 500, true, true},
        {"below the screen", floor, {0, -1}, 600, true, false},
        {"not falling", floor, {0, -1}, 500, false, false},
    };
    for (const Case& c : cases) {
        OsgarBehavior& walker = Walker(100, c.y);
        // A landing that requests a climb restarts the walker along lastSense, so at -144 px/s.
        walker.falling = c.falling;
        walker.lastSense = -1;
        walker.onGround = false;
        walker.awaitingGround = true;
        walker.rigidBody->velocity = {1, 200};
        walker.OnCollision(Collision(*c.other, 0.5f, Vector2{0, 0}, c.normal));
        EXPECT_TRUE(walker.onGround) << c.what;
        EXPECT_FALSE(walker.awaitingGround) << c.what;
        // A request comes only from a falling walker landing on screen at y = 500; at 600 it is
        // below the screen.
        EXPECT_EQ(walker.scrollRequest, c.request) << c.what;
        EXPECT_EQ(walker.falling, c.falling && !c.request) << c.what;
        EXPECT_EQ(walker.rigidBody->velocity.x, c.request ? -WALKER_SPEED : 1) << c.what;
        // On the floor the y velocity becomes 200 + 0.5 × (-1) × 200 × 1.05 = 95. The wall's
        // normal has no y part, so 200 stays.
        EXPECT_EQ(walker.rigidBody->velocity.y,
                  static_cast<float>(200 + 0.5f * c.normal.y * 200 * 1.05))
            << c.what;
        walker.gameObject.Destroy();
    }
}

TEST_F(LargeWalkerTest, HammerStunsItForMoreThanThreeSecondsAndAStunnedPlayerIsLeftAlone) {
    GameObject& playerPrefab = PlayerPrefab();
    Player& player = playerPrefab.getComponent<Script, Player>();
    OsgarBehavior& walker = Walker(300, 200);
    // A normal of -1 puts the player on the walker's right.
    const Collision fromRight(playerPrefab, 0, Vector2{0, 0}, Vector2{-1, 0});

    player.attacking = true;
    player.facingRight = true;  // facing away
    walker.OnCollision(fromRight);
    EXPECT_FALSE(walker.stunned);
    player.facingRight = false;
    walker.OnCollision(fromRight);
    EXPECT_TRUE(walker.stunned);
    EXPECT_TRUE(walker.animator->InState("Stunned"));

    walker.chasing = true;
    player.attacking = false;
    player.stunned = true;
    // Pushing 7 again before the test's own random_range(6, 8) reproduces the walker's draw.
    seeds.push(7);
    walker.OnCollision(fromRight);
    seeds.push(7);
    EXPECT_EQ(walker.chasePeriod, random_range(6, 8));
    // Touching a stunned player ends the chase and restarts its timer.
    EXPECT_FALSE(walker.chasing);
    EXPECT_EQ(walker.chaseTimer, 0);

    int frames = 0;
    // The 40-step bound guards against a stun that never ends.
    while (walker.stunned && frames < 40) {
        Step(walker);
        ++frames;
        if (walker.stunned) {
            EXPECT_EQ(walker.transform->position.x, 300) << "it does not walk";
        }
    }
    EXPECT_EQ(frames, 14) << "stunTimer must pass 3 s: 13 updates of 0.25 s, then the end";
    EXPECT_TRUE(walker.animator->InState("Walk"));
    // It resumes walking at the normal 144 px/s, in either direction, facing the way it moves.
    EXPECT_EQ(std::fabs(walker.rigidBody->velocity.x), WALKER_SPEED);
    EXPECT_EQ(walker.facingRight, walker.rigidBody->velocity.x > 0);
}

TEST_F(LargeWalkerTest, WrapsAroundTheScreenEdges) {
    struct Case { float x; float speed; float xAfter; };
    const Case cases[] = {
        {-BODY_WIDTH + 8, -WALKER_SPEED, 900},  // -40 - 36 = -76: right edge past -1
        {-BODY_WIDTH + 40, -WALKER_SPEED, -BODY_WIDTH + 4},
        {880, WALKER_SPEED, -BODY_WIDTH},        // 916: past 899
        {860, WALKER_SPEED, 896},
    };
    // Leftwards, once its right edge passes -1 it reappears at 900. Rightwards, once x passes 899
    // it reappears at -48. At -8 → -44 (right edge 4) and at 860 → 896 it stays put.
    for (const Case& c : cases) {
        OsgarBehavior& walker = Walker(c.x, 200);
        if (c.speed < 0) {
            walker.facingRight = false;
            walker.animator->Flip();
        }
        walker.rigidBody->velocity.x = c.speed;
        Step(walker);
        EXPECT_EQ(walker.transform->position.x, c.xAfter) << c.x;
        walker.gameObject.Destroy();
    }
}

}  // namespace

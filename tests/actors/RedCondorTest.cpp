// The goal bird and the fruit, built as the level builds them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ActorTestSupport.h"
#include "actors/BehaviorUtils.h"
#include "actors/Fruit.h"
#include "actors/Player.h"
#include "actors/RedCondor.h"

namespace {

using namespace actortest;

// Drives the red condor's script, RedCondorBehavior, on clones of CondorPrefab one Step at a time,
// and a fruit through a real Frame. Each Step moves the bird by the velocity it starts with before
// it decides anything, and at 0.25 s per update the 200 px/s patrol covers 50 px. In advanced mode
// the fixture's seeds queue feeds the rolls in order. The first roll is the bob roll against
// 0.005. With a player in the bird's players list, an action roll follows, then up to two rolls
// against TURN_CHANCE that choose a turn, a swoop or a dive. A bob or a swoop also takes one depth
// seed.
constexpr float PATROL = 200;        // px/s, 50 px per frame
constexpr double TURN_CHANCE = 29.0 / 60;

class GoalBirdTest : public ActorTest {
protected:
    GameObject& prefab = CondorPrefab();

    RedCondorBehavior& Bird(Vector2 position) {
        return Place(prefab, position)->getComponent<Script, RedCondorBehavior>();
    }

    // Sets the goal floor to 22, so the default floorNumber puts the player on the goal floor and
    // any other number elsewhere. Unlike Bird, it changes the object PlayerPrefab returns instead
    // of placing a clone.
    Player& APlayer(Vector2 position, int floorNumber = 22) {
        GameObject& object = PlayerPrefab();
        object.getComponent<Transform2D>().position = position;
        Player& player = object.getComponent<Script, Player>();
        player.floorNumber = floorNumber;
        player.goalFloor = 22;
        return player;
    }

    // The seed of an action roll that succeeds against a player d px away.
    std::uint32_t ActionAt(double d) {
        // Half the distance goes in as both of the last two arguments, which makes the chance
        // 0.48394 / d. The roll succeeds under three times that, so at 500 px the seed must fall
        // below about 0.0029.
        const double p = RedCondorBehavior::calcularProbabilidad(d, d / 2, d / 2);
        return seeds.below(3 * p);
    }
};

TEST_F(GoalBirdTest, ChanceOfAnActionFallsWithTheDistanceToTheNearestPlayer) {
    // Scaling all three arguments by d/2 divides the result by d/2. That is why the chance times d
    // stays at twice 0.24197, about 0.48394, for each d tried.
    EXPECT_NEAR(RedCondorBehavior::calcularProbabilidad(2, 1, 1), 0.24197072, 1e-8);
    for (double d : {50.0, 300.0, 1000.0}) {
        EXPECT_NEAR(RedCondorBehavior::calcularProbabilidad(d, d / 2, d / 2) * d, 0.48394, 1e-5) << d;
    }
    EXPECT_EQ(RedCondorBehavior::calcularProbabilidad(0, 0, 0), std::numeric_limits<double>::infinity())
        << "a player at distance 0 makes an action certain, without a NaN";
}

TEST_F(GoalBirdTest, PatrolTurnsAtTheMarginsTestingEverySecondUpdate) {
    RedCondorBehavior& bird = Bird({705, 120});
    // edgeLatch flips on every update, and the margin is tested only on updates that set it.
    // Starting latched therefore makes the first update skip the test, even though the bird then
    // sticks past the right margin.
    bird.edgeLatch = true;
    struct Expect { float x; float speed; bool facingRight; bool latch; };
    const Expect steps[] = {
        {755, PATROL, true, false},    // right edge 851 is past 850, but this update only unlatches
        {805, -PATROL, false, true},   // tested: turns
        {755, -PATROL, false, false},  // back inside the margin: unlatched
        {705, -PATROL, false, true},   // tested: nothing to do
    };
    // Each update moves at the speed it starts with and only then turns: at 805 the bird has
    // already moved +50 before its speed becomes -200.
    for (const Expect& e : steps) {
        Step(bird);
        EXPECT_EQ(bird.transform->position.x, e.x);
        EXPECT_EQ(bird.rigidBody->velocity.x, e.speed) << e.x;
        EXPECT_EQ(bird.facingRight, e.facingRight) << e.x;
        EXPECT_EQ(bird.edgeLatch, e.latch) << e.x;
        EXPECT_EQ(bird.transform->position.y, 120) << "the plain bird never changes height";
    }
    // The latch is set after the fourth step, so the jump to 60 is followed by an unlatching
    // update at 10 and then a tested one at -40.
    bird.transform->position.x = 60;
    Step(bird);  // at 10: this update only unlatches
    EXPECT_EQ(bird.rigidBody->velocity.x, -PATROL);
    Step(bird);  // at -40, inside the left margin: turns
    EXPECT_EQ(bird.transform->position.x, -40);
    EXPECT_EQ(bird.rigidBody->velocity.x, PATROL);
    EXPECT_TRUE(bird.facingRight);
}

TEST_F(GoalBirdTest, CaughtOnlyFromBelowOnTheGoalFloorByAPlayerInPlay) {
    struct Case {
        const char* what;
        int floor;
        Vector2 normal;
        bool attacking;
        bool alreadyStunned;
        bool active;
        bool caught;
        bool stuns;
        bool bounces;
    };
    // A normal of (0, -1) is contact from below. Being caught zeroes velocity and moveSpeed.x. On
    // another floor, contact from below stuns the player, costing one of three lives and starting
    // the Stunned animation. A hammer from an attacking player there only negates the vertical
    // speed and turns the bird to face its -200 x speed. An inactive or already stunned player
    // changes nothing.
    const Case cases[] = {
        {"goal floor, from below", 22, {0, -1}, false, false, true, true, false, false},
        {"goal floor, from the side", 22, {1, 0}, false, false, true, false, false, false},
        {"goal floor, from above", 22, {0, 1}, false, false, true, false, false, false},
        {"goal floor, from below, out of the game", 22, {0, -1}, false, false, false, false, false, false},
        {"another floor, from below", 21, {0, -1}, false, false, true, false, true, false},
        {"another floor, out of the game", 21, {0, -1}, false, false, false, false, false, false},
        {"another floor, hammer", 21, {1, 0}, true, false, true, false, false, true},
        {"another floor, already stunned", 21, {1, 0}, false, true, true, false, false, false},
    };
    for (const Case& c : cases) {
        RedCondorBehavior& bird = Bird({400, 0});
        // A vertical speed of 30 lets the cases tell a bounce, which makes it -30, apart from no
        // change at all.
        bird.rigidBody->velocity = {-PATROL, 30};
        Player& player = APlayer({400, 60}, c.floor);
        player.attacking = c.attacking;
        player.stunned = c.alreadyStunned;
        player.gameObject.active = c.active;
        bird.OnCollision(Collision(player.gameObject, 0.25f, Vector2{0, 0}, c.normal));

        const Vector2 velocity = bird.rigidBody->velocity;
        EXPECT_EQ(velocity.x, c.caught ? 0 : -PATROL) << c.what;
        EXPECT_EQ(velocity.y, c.caught ? 0 : (c.bounces ? -30 : 30)) << c.what;
        EXPECT_EQ(bird.rigidBody->moveSpeed.x, c.caught ? 0 : PATROL) << c.what;
        EXPECT_EQ(bird.facingRight, !c.bounces) << c.what << ": a bounce faces its speed";
        EXPECT_EQ(player.stunned, c.stuns || c.alreadyStunned) << c.what;
        EXPECT_EQ(player.lives, c.stuns ? 2 : 3) << c.what;
        EXPECT_EQ(player.animator->InState("Stunned"), c.stuns) << c.what;
        bird.gameObject.Destroy();
    }
}

TEST_F(GoalBirdTest, AdvancedBirdBobsDownAndBackToItsRestHeight) {
    SetAdvanced(true);
    RedCondorBehavior& bird = Bird({300, 0});  // no players: it only rolls its bob
    const std::uint32_t depthSeed = 11;
    // Passes the bob roll; the next seed sets the depth.
    seeds.push(seeds.below(0.005));
    seeds.push(depthSeed);
    Step(bird);
    ASSERT_TRUE(bird.bobbing);
    // Replays the depth seed through random_int(40, 70) to learn which depth the bird drew.
    seeds.push(depthSeed);
    const int depth = random_int(40, 70);
    EXPECT_EQ(bird.dropLeft, depth);

    // This is the ceiling of depth / 25. A depth of 55 takes 3 updates and goes down to 75,
    // overshooting, then climbs back in as many updates.
    const int down = (depth + 24) / 25;  // 25 px per update
    for (int i = 1; i <= down; ++i) {
        Step(bird);
        EXPECT_EQ(bird.transform->position.y, 25 * i);
    }
    for (int i = down - 1; i >= 0; --i) {
        Step(bird);
        EXPECT_EQ(bird.transform->position.y, 25 * i);
    }
    EXPECT_TRUE(bird.bobbing);
    // Back at rest height the bird rolls again, and a failing roll ends the bob.
    seeds.push(seeds.above(0.005));
    Step(bird);
    EXPECT_FALSE(bird.bobbing);
    EXPECT_EQ(bird.transform->position.y, 0);
    EXPECT_EQ(seeds.remaining(), 0u);
}

TEST_F(GoalBirdTest, ActionRollTurnsSwoopsOrDivesAtTheNearestPlayer) {
    SetAdvanced(true);
    // After the update's patrol step the bird is at (450, 0); the player at
    // (750, 400) is 500 px away.
    struct Case { bool turn; bool swoop; };
    for (const Case& c : {Case{true, false}, Case{false, true}, Case{false, false}}) {
        RedCondorBehavior& bird = Bird({400, 0});
        Player& player = APlayer({750, 400}, 1);
        Player& far = APlayer({0, 600}, 1);
        // Null entries are skipped. The player 500 px away is nearer than far at (0, 600), which
        // is 750 px from (450, 0).
        bird.players = {nullptr, &far.gameObject, &player.gameObject, nullptr};
        bird.rigidBody->velocity.x = -PATROL;  // moving away from the player
        bird.facingRight = false;
        bird.animator->Flip();
        bird.transform->position.x = 500;
        const std::uint32_t depthSeed = 5;
        // The seeds fail the bob roll and pass the action roll. Passing the first TURN_CHANCE roll
        // turns; failing it and passing the second swoops; failing both dives. Only a swoop takes
        // a depth seed.
        seeds.push(seeds.above(0.005));
        seeds.push(ActionAt(500));
        seeds.push(c.turn ? seeds.below(TURN_CHANCE) : seeds.above(TURN_CHANCE));
        if (!c.turn) seeds.push(c.swoop ? seeds.below(TURN_CHANCE) : seeds.above(TURN_CHANCE));
        if (c.swoop) seeds.push(depthSeed);
        Step(bird);
        EXPECT_EQ(seeds.remaining(), 0u);
        EXPECT_EQ(bird.swooping, c.swoop);
        EXPECT_EQ(bird.diving, !c.turn && !c.swoop);
        if (c.turn || c.swoop) {
            EXPECT_EQ(bird.rigidBody->velocity.x, PATROL) << "turned towards the player";
            EXPECT_TRUE(bird.facingRight);
        }
        if (c.swoop) {
            seeds.push(depthSeed);
            const int depth = random_int(200, 250);
            EXPECT_EQ(bird.dropLeft, depth);
            Step(bird);
            EXPECT_EQ(bird.transform->position.y, 50) << "200 px/s down";
            EXPECT_EQ(bird.dropLeft, depth - 50);
        }
        if (!c.turn && !c.swoop) {
            EXPECT_TRUE(bird.diveAimed) << "aimed in the same update";
            // The offset (300, 400), divided by 500 and multiplied by 400 px/s, gives (240, 320).
            EXPECT_EQ(bird.rigidBody->velocity.x, 240) << "(300, 400) at 400 px/s";
            EXPECT_EQ(bird.rigidBody->velocity.y, 320);
            EXPECT_TRUE(bird.facingRight);
            EXPECT_EQ(bird.diveTarget.x, 750);
        }
        bird.gameObject.Destroy();
    }
}

TEST_F(GoalBirdTest, StraightDownDiveLeavesTheScreenAndEndsBackAtRestWithoutSpeed) {
    SetAdvanced(true);
    RedCondorBehavior& bird = Bird({400, 0});
    Player& player = APlayer({450, 400}, 1);
    // After the patrol step to 450, the player is straight below at 400 px.
    bird.players = {&player.gameObject};
    seeds.push(seeds.above(0.005));
    seeds.push(ActionAt(400));
    seeds.push(seeds.above(TURN_CHANCE));
    seeds.push(seeds.above(TURN_CHANCE));
    Step(bird);
    ASSERT_TRUE(bird.diveAimed);
    EXPECT_EQ(bird.rigidBody->velocity.x, 0);
    EXPECT_EQ(bird.rigidBody->velocity.y, 400);

    for (int i = 1; i <= 7; ++i) Step(bird);  // 100 px per update
    EXPECT_EQ(bird.transform->position.y, 700);
    EXPECT_TRUE(bird.diveReturning) << "70 px beyond the bottom";
    // The return climbs at 100 px/s, 25 px per update, so the 700 px back take the 28 updates
    // below.
    EXPECT_EQ(bird.rigidBody->velocity.y, -100);
    for (int i = 1; i <= 28; ++i) Step(bird);
    EXPECT_FALSE(bird.diving);
    EXPECT_FALSE(bird.diveAimed);
    EXPECT_FALSE(bird.diveReturning);
    EXPECT_EQ(bird.transform->position.y, 0);
    EXPECT_EQ(bird.rigidBody->velocity.x, 0) << "sign of 0 is 0";
    EXPECT_EQ(bird.rigidBody->velocity.y, 0);
}

TEST_F(GoalBirdTest, DiveAtAPlayerOnTopOfTheBirdWaitsForADirection) {
    SetAdvanced(true);
    RedCondorBehavior& bird = Bird({400, 0});
    Player& player = APlayer({450, 0}, 1);  // where the patrol step brings the bird
    bird.players = {&player.gameObject};
    seeds.push(seeds.above(0.005));
    seeds.push(0);  // any action roll: the chance is certain at distance 0
    seeds.push(seeds.above(TURN_CHANCE));
    seeds.push(seeds.above(TURN_CHANCE));
    Step(bird);
    EXPECT_TRUE(bird.diving);
    EXPECT_FALSE(bird.diveAimed);
    // At distance 0 there is no direction, so the dive stays unaimed and the bird keeps its patrol
    // speed for one more update.
    EXPECT_EQ(bird.rigidBody->velocity.x, PATROL);
    EXPECT_EQ(bird.rigidBody->velocity.y, 0);
    Step(bird);  // now 50 px to the player's right
    EXPECT_TRUE(bird.diveAimed);
    EXPECT_EQ(bird.rigidBody->velocity.x, -400);
    EXPECT_EQ(bird.rigidBody->velocity.y, 0);
    EXPECT_FALSE(std::isnan(bird.transform->position.x));
    EXPECT_FALSE(std::isnan(bird.transform->position.y));
}

TEST_F(GoalBirdTest, FruitIsPickedOnceByTheFirstPlayerToTouchIt) {
    GameObject& fruitPrefab = FruitPrefab();
    GameObject& playerPrefab = PlayerPrefab();
    // The fruit sits 72 px below both players.
    GameObject* fruit = Place(fruitPrefab, {200, 172});
    GameObject* first = Place(playerPrefab, {200, 100});
    GameObject* second = Place(playerPrefab, {200, 100});

    // The other object here is the fruit itself, not a player, so nothing is picked.
    fruit->getComponent<Script, FruitBehavior>().OnCollision(
        Collision(*fruit, 0, Vector2{0, 0}, Vector2{0, -1}));
    EXPECT_EQ(CountTag("Fruit"), 1) << "only players pick fruit";

    Frame();  // both players fall onto the fruit in this frame
    EXPECT_EQ(CountTag("Fruit"), 0);
    EXPECT_TRUE(fruit->components.empty());
    EXPECT_EQ(Plays(fruitPrefab, "Pick"), 1);
    // Both players reached the fruit in the same frame, yet the counts add up to one pick.
    const int picked = first->getComponent<Script, Player>().fruitCount +
                       second->getComponent<Script, Player>().fruitCount;
    EXPECT_EQ(picked, 1);
}

}  // namespace

// The player character, built to the same recipe as the level's player
// prefabs and driven through real headless frames with scripted keys.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ActorTestSupport.h"
#include "actors/Block.h"
#include "actors/Cloud.h"
#include "actors/Player.h"
#include "input/Controllers.h"
#include "platform/testing.h"

namespace {

using actortest::CloudLength;
using actortest::SCALE;

// The player's world is measured in square blocks: a 16 px block drawn at
// scale 3 is 48 px on screen.
constexpr float BLOCK_SIZE = 48;
// Used as the size of every block built with Blocks below, so each one is a single 48 px square.
constexpr Vector2 SQUARE_BLOCK{BLOCK_SIZE, BLOCK_SIZE};
// Apart from the crate in the cloning test, nothing here passes these constants on. The
// expectations below still use the same numbers: 127.2 px/s of gravity per 1/8 s frame, the 288
// cap and 624 walking.
constexpr float PLAYER_GRAVITY = 21.2f * BLOCK_SIZE;           // 1017.6 px/s²
constexpr Vector2 MAX_VELOCITY{6 * BLOCK_SIZE, 0};       // 288 px/s
constexpr Vector2 MOVE_SPEED{13 * BLOCK_SIZE, 17 * BLOCK_SIZE};  // 624 walking, 816 jump
// With 1/8 s frames, products such as 288 × 0.125 = 36 or 816 × 0.125 = 102 come out exact, which
// lets most position checks use EXPECT_EQ instead of a tolerance.
constexpr float FRAME_TIME = 0.125f;                     // exact in binary

constexpr int LEFT_KEY = KEY_LEFT;
constexpr int RIGHT_KEY = KEY_RIGHT;
constexpr int CROUCH_KEY = KEY_DOWN;
constexpr int ATTACK_KEY = KEY_X;
constexpr int JUMP_KEY = KEY_SPACE;
// hold releases every key listed here before pressing the requested ones. This list must name all
// five bound keys, or one could stay pressed from one case or test into the next.
constexpr int ALL_KEYS[] = {LEFT_KEY, RIGHT_KEY, CROUCH_KEY, ATTACK_KEY, JUMP_KEY};

const Vector2 DOWN_NORMAL{0, 1};    // the player's top met the other's bottom
const Vector2 UP_NORMAL{0, -1};     // the player landed on the other
const Vector2 FROM_LEFT{1, 0};    // the other is on the player's left
const Vector2 FROM_RIGHT{-1, 0};  // the other is on the player's right
// A zero normal stands for a contact with no side, as at a corner. The corner test shows that a
// floor met this way changes nothing but the contact record.
const Vector2 CORNER{0, 0};

using Sounds = std::unordered_map<std::string, std::shared_ptr<AudioSource>>;
using States = std::unordered_map<std::string, Animation>;

// Fixture: ActorTest runs headless frames of FRAME_TIME, and this class adds a keyboard Controller
// bound to the five keys, a freshly built player and builders for the things the player meets.
// Most tests feed contacts straight into the player's collision handler through touch, with no
// physics. Only tests that call Frame get the full frame with its real collision pass.
class PlayerTest : public actortest::ActorTest {
protected:
    // Every frame in these tests lasts 1/8 s unless a test calls SetFrameTime.
    PlayerTest() : ActorTest(FRAME_TIME) {}

    void SetUp() override {
        ActorTest::SetUp();
        keys.type = Controller::KEYBOARD;
        // The bindings have to be in place before fresh_hero, because the prefab is built on this
        // controller.
        keys.keyboardBinds = {{Controller::MOVE_LEFT, LEFT_KEY}, {Controller::MOVE_RIGHT, RIGHT_KEY},
                              {Controller::CROUCH, CROUCH_KEY}, {Controller::ATTACK, ATTACK_KEY},
                              {Controller::JUMP, JUMP_KEY}};
        fresh_hero();
    }

    // A new player character standing nowhere, with no key held.
    void fresh_hero() {
        // Releasing keys first means the new player's first update never sees keys left over from
        // an earlier case.
        hold({});
        // The previous player object is not removed. The accessors below follow the new one
        // because they all go through heroObject.
        heroObject = &player_prefab();
    }

    void TearDown() override {
        // Key states belong to the platform, not to the fixture, so they are released before the
        // next test starts.
        hold({});
        ActorTest::TearDown();
    }

    // Exactly these keys are down from the next frame on.
    static void hold(const std::vector<int>& down) {
        for (int key : ALL_KEYS) testing_control::SetKey(key, false);
        for (int key : down) testing_control::SetKey(key, true);
        // The empty BeginDrawing/EndDrawing pair runs one platform frame, so the new key states
        // are in place before the next update.
        BeginDrawing();
        EndDrawing();
    }

    // One frame in which only the hand-made player updates.
    void step() { Step(hero()); }

    // A player character as the level builds it, on the scripted keys.
    GameObject& player_prefab() { return PlayerPrefab(keys, BLOCK_SIZE); }

    // Each accessor looks the component up again through heroObject, so a reference taken before
    // fresh_hero still belongs to the old player.
    Player& hero() { return heroObject->getComponent<Script, Player>(); }
    Vector2& velocity() { return heroObject->getComponent<RigidBody2D>().velocity; }
    Vector2& position() { return heroObject->getComponent<Transform2D>().position; }
    Collider2D& collider() { return heroObject->getComponent<Collider2D>(); }
    bool in_state(const std::string& state) { return heroObject->getComponent<Animator>().InState(state); }

    // Goes straight to OnCollision and skips detection. The normal alone says which side was met,
    // and time is the contact time that the wall and platform tests vary.
    void touch(GameObject& other, Vector2 normal, float time = 0) {
        hero().OnCollision(Collision(other, time, Vector2{0, 0}, normal));
    }

    // A grounded, idle player standing at (x, y).
    void stand_at(float x, float y) {
        position() = Vector2{x, y};
        hero().grounded = true;
    }

    // Each call makes a new object. A case table built before its loop therefore shares these
    // objects across all its cases.
    GameObject& floor_piece(const std::string& name, int floorNumber) {
        return FloorPrefab(BLOCK_SIZE, floorNumber, name, BLOCK_SIZE);
    }

    GameObject& block(const std::string& name, int floorNumber) {
        // Blocks builds a set of related objects and only the breakable block is used here. Its
        // floor number is written afterwards because Blocks is not given one.
        GameObject& block = Blocks(SQUARE_BLOCK, 0, name).block;
        block.getComponent<Script, BlockBehavior>().floorNumber = floorNumber;
        return block;
    }

    // An object that moves (an enemy, icicle or stalactite) in a given state.
    GameObject& mover(const std::string& name, const std::string& tag, Vector2 speed,
                      const std::string& state) {
        GameObject& other = Prefab(name, tag);
        // The animator starts in the requested state with an empty animation table; the harm cases
        // vary only this state, the name, the tag and the speed.
        other.addComponent<Animator>(state, States{});
        // Unlike the crate's body below, this one has no gravity, velocity cap or move speed; only
        // its velocity is set.
        other.addComponent<RigidBody2D>(1.0f, 0.0f, Vector2{0, 0}, Vector2{0, 0}).velocity = speed;
        return other;
    }

    GameObject& cloud(int floorNumber, float speed) {
        GameObject& cloud = CloudPrefab(CloudLength::Short, 100);
        // The x velocity is set after construction, so the platform tests choose the carry speed
        // directly.
        cloud.getComponent<RigidBody2D>().velocity.x = speed;
        cloud.getComponent<Script, CloudBehavior>().floorNumber = floorNumber;
        return cloud;
    }

    GameObject& sliding_block(int floorNumber, float slideSpeed) {
        GameObject& block = SlidingBlockPrefab(slideSpeed);
        block.getComponent<Script, SlidingBlockBehavior>().floorNumber = floorNumber;
        return block;
    }

    // The player keeps a pointer to this controller, as the cloning test checks, so it must
    // outlive every player built here.
    Controller keys;
    // Points at the newest player from fresh_hero. Tests that Place or Instantiate their own
    // player work on those objects instead.
    GameObject* heroObject = nullptr;
};

// ------------------------------------------------------------ movement

TEST_F(PlayerTest, TakeOffCarriesTheMomentumBuiltByWalking) {
    // walkFrames counts the steps before the jump. The take-off step also walks while the
    // direction stays held, so one walking frame gives two increments of 52 px/s.
    struct Case { const char* what; int walkFrames; bool withHammer; float takeOffSpeed; };
    const Case cases[] = {
        {"from a standstill the jump is vertical", 0, false, 0},
        {"two walking frames build 2 x 52 px/s of momentum", 1, false, 104},
        {"momentum stops at maxVelocity although walking is faster", 7, false, 288},
        {"jump and hammer pressed together: the jump wins", 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a new player, since momentum and the jump state would otherwise carry
        // over.
        fresh_hero();
        stand_at(100, 300);
        hold({RIGHT_KEY});
        // Seven frames plus the take-off would give 8 × 52 = 416 px/s, and the cap cuts that to
        // 288.
        for (int i = 0; i < c.walkFrames; ++i) step();
        // The direction stays held: letting it go drops the momentum at once.
        if (c.withHammer) {
            hold({JUMP_KEY, ATTACK_KEY});
        } else if (c.walkFrames > 0) {
            hold({JUMP_KEY, RIGHT_KEY});
        } else {
            hold({JUMP_KEY});
        }
        // Captured before the step, because the take-off frame moves the player by the speed it
        // had when that frame began.
        const Vector2 before = position();
        const float walkedSpeed = velocity().x;
        step();
        EXPECT_EQ(velocity().x, c.takeOffSpeed);
        // The rise starts at the jump impulse, then one frame of gravity.
        EXPECT_FLOAT_EQ(velocity().y, -688.8f);
        // 102 = 816 × 0.125: the position moves by the full jump speed, before gravity is taken
        // off.
        EXPECT_FLOAT_EQ(position().y, before.y - 102);
        // With no walking, walkedSpeed is 0 and the jump goes straight up.
        EXPECT_EQ(position().x, before.x + walkedSpeed * FRAME_TIME);
        EXPECT_TRUE(hero().airborne);
        EXPECT_FALSE(hero().grounded);
        EXPECT_FALSE(hero().attacking);
        EXPECT_TRUE(in_state("Jump"));
    }
}

TEST_F(PlayerTest, AirControlSlowsAJumpDownToTheOppositeLimit) {
    stand_at(100, 100);
    // Momentum is set directly, so the take-off starts at the cap without any walking frames.
    hero().momentum = 288;
    hold({JUMP_KEY, RIGHT_KEY});
    step();
    // ASSERT stops the test here, since every later expectation counts down from 288.
    ASSERT_EQ(velocity().x, 288);
    // From here only left is held, so each airborne frame steers against the current motion.
    hold({LEFT_KEY});
    // 624 / 1.3 px/s² for 1/8 s: 60 px/s less per frame, down to -288.
    const float expected[] = {228, 168, 108, 48, -12, -72, -132, -192, -252, -288, -288};
    // After −252 the next step would reach −312, so the last two entries show the cap holding at
    // −288.
    for (float speed : expected) {
        step();
        EXPECT_FLOAT_EQ(velocity().x, speed);
    }
    // Facing is checked only at the end, when both the key and the motion point left.
    EXPECT_FALSE(hero().facingRight);
}

TEST_F(PlayerTest, BothDirectionsHeldIsNoDirection) {
    stand_at(100, 100);
    // Pressing both directions cancels out: no speed, no momentum, and the default right-facing
    // stays.
    hold({LEFT_KEY, RIGHT_KEY});
    step();
    EXPECT_EQ(velocity().x, 0);
    EXPECT_EQ(hero().momentum, 0);
    EXPECT_TRUE(hero().facingRight);
    EXPECT_TRUE(in_state("Idle"));
}

TEST_F(PlayerTest, ScreenWrapsOnlyBeyondTheEdges) {
    // The "Idle" frame is 48 px wide on screen.
    struct Case { float x; float expected; };
    // 900 and −48 are the limits, and a player exactly on either stays put. One pixel past the
    // right edge puts it at −48, the negative of the frame width, and one past the left edge puts
    // it at 900.
    for (const Case& c : {Case{900, 900}, Case{901, -48}, Case{-48, -48}, Case{-49, 900}}) {
        SCOPED_TRACE(c.x);
        // The same player is reused for every case. stand_at resets position and grounding, and
        // with no keys held nothing else moves it in the exact checks.
        stand_at(c.x, 100);
        step();
        EXPECT_EQ(position().x, c.expected);
    }
}

TEST_F(PlayerTest, WalkingOffAFloorEdgeFallsWithTheMomentum) {
    struct Case { const char* what; GameObject* left; bool falls; };
    // The objects are built once, before the loop. The cloud and the sliding block have speed 0,
    // so carrying does not move the player.
    const Case cases[] = {
        {"off a floor piece", &floor_piece("Level Floor 1", 1), true},
        // Only a floor starts the fall: a carried player keeps standing.
        {"carried off a sliding block", &sliding_block(1, 0), false},
        {"carried off a cloud", &cloud(11, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh_hero();
        stand_at(100, 100);
        // Momentum is set directly; stand_at leaves the velocity as it was.
        hero().momentum = 200;
        // The landing contact sets grounded and the thing stood on, and the two steps after it
        // show how long that contact counts.
        touch(*c.left, UP_NORMAL);
        hold({RIGHT_KEY});
        step();  // the landing's contact is still fresh
        EXPECT_TRUE(hero().grounded);
        step();  // no contact since the previous update
        EXPECT_EQ(hero().grounded, !c.falls);
        EXPECT_EQ(hero().airborne, c.falls);
        if (c.falls) {
            EXPECT_EQ(velocity().x, 288);  // 200 + 52 + 52, at most maxVelocity
            EXPECT_TRUE(in_state("Fall"));
        }
    }
}

// ------------------------------------------------------------- landings

TEST_F(PlayerTest, BrakingSlideEndsAtExactlyZeroAfterTheFifthLanding) {
    // 600 px/s walking speed at 1/10 s frames: 60 px/s less per landing.
    GameObject& floor = floor_piece("Level Floor 1", 1);
    // Both senses run, so braking toward zero is shown from either side, ending at exactly 0
    // instead of crossing it.
    for (float sense : {1.0f, -1.0f}) {
        SCOPED_TRACE(sense);
        fresh_hero();
        // The frame time stays at 0.1 s for the rest of this test, including the second sense.
        SetFrameTime(0.1f);
        heroObject->getComponent<RigidBody2D>().moveSpeed.x = 600;
        // The landing has to come from the air to start braking. No step runs between the touches,
        // so the landings are the only updates.
        hero().airborne = true;
        hero().momentum = 300 * sense;
        velocity() = Vector2{300 * sense, 0};
        // Five landings take 300 to 0 in steps of 60. The fifth reaches exactly 0 and still
        // reports braking and the Brake state.
        for (float left : {240.0f, 180.0f, 120.0f, 60.0f, 0.0f}) {
            touch(floor, UP_NORMAL);
            EXPECT_EQ(velocity().x, left * sense);
            EXPECT_EQ(hero().momentum, left * sense);
            EXPECT_TRUE(hero().braking);
            EXPECT_TRUE(in_state("Brake"));
        }
        // A sixth landing at zero speed has nothing left to brake, so braking ends.
        touch(floor, UP_NORMAL);
        EXPECT_FALSE(hero().braking);
    }
}

TEST_F(PlayerTest, LandingTakesTheFloorNumberOfWhatItLandsOn) {
    struct Case { const char* what; GameObject* floor; int expected; };
    // Tagged Floor but built with no floor behaviour script.
    GameObject& arenaFloor = Prefab("Arena Floor", "Floor");
    const Case cases[] = {
        {"a breakable block", &block("Grass Block", 4), 4},
        {"a floor piece", &floor_piece("Level Floor 2", 7), 7},
        {"the arena's floor, which carries no floor behaviour: the number stays", &arenaFloor, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same player serves all three cases, so every field the landing changes is set again
        // first.
        hero().floorNumber = 3;
        hero().airborne = true;
        hero().grounded = false;
        hero().wallBounced = true;
        position() = Vector2{120, 200};
        velocity() = Vector2{0, 400};
        EXPECT_NO_THROW(touch(*c.floor, UP_NORMAL, 0.25f));
        EXPECT_EQ(hero().floorNumber, c.expected);
        EXPECT_TRUE(hero().grounded);
        EXPECT_FALSE(hero().airborne);
        EXPECT_FALSE(hero().wallBounced);
        // The respawn point is the position at the moment of landing; the respawn test below
        // relies on this.
        EXPECT_EQ(hero().respawnPoint, (Vector2{120, 200}));
        // The fall is stopped: 400 less 0.75 x 400 x 1.05.
        EXPECT_FLOAT_EQ(velocity().y, 85);
    }
    // Only the arena's floors may lack a floor behaviour; a block without
    // its own is a programming error.
    GameObject& bareBlock = Prefab("Bare Block", "Floor", {"Block"});
    // The std::runtime_error escapes OnCollision and reaches the caller.
    EXPECT_THROW(touch(bareBlock, UP_NORMAL), std::runtime_error);
}

TEST_F(PlayerTest, OnlyALandingFromTheAirOnFloorTenOpensTheBonusArea) {
    // Only the first case opens the bonus area: a grounded player touching floor 10 and an
    // airborne one touching floor 9 do not.
    struct Case { const char* what; bool airborne; int floor; bool bonus; };
    const Case cases[] = {
        {"jumping onto floor 10", true, 10, true},
        {"walking onto floor 10", false, 10, false},
        {"jumping onto floor 9", true, 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A bonusReached flag from an earlier case would otherwise carry over.
        fresh_hero();
        hero().airborne = c.airborne;
        // Each case builds its own floor piece carrying that case's floor number.
        touch(floor_piece("Level Floor 3", c.floor), UP_NORMAL);
        EXPECT_EQ(hero().bonusReached, c.bonus);
    }
}

TEST_F(PlayerTest, HeadBumpsCountPerContactAndReverseTheRise) {
    struct Case { const char* what; GameObject* ceiling; int counted; };
    // Level Floor 0 is the only ceiling here that does not count; Base Floor and Bonus Platform
    // do.
    const Case cases[] = {
        {"a breakable block", &block("Grass Block", 2), 1},
        {"the lowest fixed floor", &floor_piece("Level Floor 0", 1), 0},
        {"the base floor", &floor_piece("Base Floor", 1), 1},
        {"a bonus platform", &floor_piece("Bonus Platform", 10), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hero().blockCount = 0;
        // Rising at 400 px/s; the bump turns it into a 280 px/s descent.
        velocity() = Vector2{0, -400};
        touch(*c.ceiling, DOWN_NORMAL);
        EXPECT_EQ(hero().blockCount, c.counted);
        EXPECT_FLOAT_EQ(velocity().y, 280);
        EXPECT_TRUE(in_state("Fall"));
        // A pair reported twice in a frame counts twice.
        touch(*c.ceiling, DOWN_NORMAL);
        EXPECT_EQ(hero().blockCount, 2 * c.counted);
    }
}

TEST_F(PlayerTest, CornerContactWithAFloorOnlyRecordsTheContact) {
    GameObject& floor = floor_piece("Level Floor 1", 5);
    // Both components are nonzero, so any change to the velocity would show.
    velocity() = Vector2{100, 200};
    touch(floor, CORNER);
    EXPECT_EQ(velocity(), (Vector2{100, 200}));
    // 0 is a fresh player's floor number. The corner touch sets no floor and no grounding, yet
    // still records the tag and the contact.
    EXPECT_EQ(hero().floorNumber, 0);
    EXPECT_FALSE(hero().grounded);
    EXPECT_EQ(hero().lastTag, "Floor");
    EXPECT_TRUE(hero().hadContact);
}

// The real collision pass: a player standing under a block jumps into it.
TEST_F(PlayerTest, JumpIntoABlockAboveBreaksItAndCountsOnce) {
    GameObject& blockPrefab = block("Grass Block", 2);
    GameObject& floorPrefab = FloorPrefab(300, 1, "Level Floor 1", BLOCK_SIZE);
    GameObject& playerPrefab = player_prefab();

    // The block's bottom is at 24, the player's top at 150 and its feet on
    // the floor at 222: one jump frame rises 102 px, then sweeps 86.1 px.
    Place(blockPrefab, Vector2{100, -24});
    // The level writes the floor number into each clone.
    Place(floorPrefab, Vector2{0, 222})->getComponent<Script, FloorBehavior>().floorNumber = 1;
    // The player starts above the floor and settles onto it in the first frame.
    GameObject* kito = Place(playerPrefab, Vector2{100, 150});
    Player& player = kito->getComponent<Script, Player>();
    // Frame updates every object and runs the real collision pass, unlike step.
    Frame();  // settles on the floor
    ASSERT_TRUE(player.grounded);
    ASSERT_EQ(player.floorNumber, 1);
    hold({JUMP_KEY});
    // The take-off moves the top from 150 to 48, and the 86.1 px sweep would carry it on to −38.1,
    // past the block's bottom at 24.
    Frame();
    EXPECT_EQ(player.blockCount, 1);
    EXPECT_TRUE(player.brokeBlock);
    EXPECT_EQ(kito->getComponent<RigidBody2D>().velocity.y, 0);  // the block stops the rise
    // Breaking the block leaves exactly one object named Hole in the scene.
    EXPECT_EQ(GameSystem::GameObjects.count("Hole"), 1u);
    EXPECT_TRUE(kito->getComponent<Animator>().InState("Fall"));
}

// ------------------------------------------------------------------ ice

struct IceCase {
    const char* what;
    float walkSpeed;  // the direction held before release is its sign
    // Ice contacts made while the direction is held, one per step.
    int walkContacts;
    // Empty means the release never starts a slide.
    std::vector<int> slideSpeeds;  // iceSpeed after each sliding contact
};

// All ice tests share one routine, which drives the walk, the release and the slide as a step
// followed by a hand-fed ice contact.
class PlayerIceTest : public PlayerTest {
protected:
    // Walks on an ice floor for a number of contacts, then lets go and
    // collects the slide speed of each contact until the slide is over.
    // With `leap`, the player is in the air at its walking speed when it lets
    // go, and the slide begins with a braking landing.
    std::vector<int> slide(GameObject& ice, const IceCase& c, const std::vector<int>& whileSliding = {},
                           bool leap = false) {
        // The walking speed is set to the case's absolute value so the slide starts from it; the
        // sign only picks the key.
        heroObject->getComponent<RigidBody2D>().moveSpeed.x = c.walkSpeed > 0 ? c.walkSpeed : -c.walkSpeed;
        stand_at(100, 100);
        hold({c.walkSpeed > 0 ? RIGHT_KEY : LEFT_KEY});
        // Each walking step is followed by an ice contact, in the same order the slide loop uses.
        for (int i = 0; i < c.walkContacts; ++i) {
            step();
            touch(ice, UP_NORMAL);
        }
        // Airborne with no landing yet, so the next ice contact is a braking landing.
        if (leap) {
            hero().airborne = true;
            hero().grounded = false;
        }
        // Swaps the direction key for whileSliding, empty by default; this release is what starts
        // the slide.
        hold(whileSliding);
        std::vector<int> speeds;
        // 40 contacts is more than any expected slide needs; the longest case records 14.
        for (int i = 0; i < 40; ++i) {
            step();
            // Taken between the step and the contact, because the ice contact itself advances x by
            // one frame of iceSpeed, as the check below confirms.
            const float x = position().x;
            touch(ice, UP_NORMAL);
            // No slide and no braking on the first contact means no slide started, and the result
            // stays empty.
            if (!hero().iceSliding && speeds.empty() && !in_state("Brake")) break;
            speeds.push_back(hero().iceSpeed);
            EXPECT_EQ(position().x, x + hero().iceSpeed * FRAME_TIME);
            // The contact that ends the slide is recorded first, so the last entry is the speed it
            // stopped at: 16 or −4 here.
            if (!hero().iceSliding) break;
        }
        return speeds;
    }
};

TEST_F(PlayerIceTest, ReleasingTheDirectionOnIceSlidesAndSlowsDown) {
    // 416 − 4 × 100 = 16 ends the short slide. After 21 walking contacts the loss is 30 each, and
    // 416 − 14 × 30 = −4.
    const IceCase cases[] = {
        {"a short walk loses 100 per contact", 416, 5, {316, 216, 116, 16}},
        {"20 ice contacts is still a short walk", 416, 20, {316, 216, 116, 16}},
        {"leftward alike", -416, 5, {-316, -216, -116, -16}},
        {"after 21 ice contacts the slide loses 30 per contact", 416, 21,
         {386, 356, 326, 296, 266, 236, 206, 176, 146, 116, 86, 56, 26, -4}},
        {"a speed of exactly 25 never slides", 25, 5, {}},
    };
    for (const IceCase& c : cases) {
        SCOPED_TRACE(c.what);
        fresh_hero();
        // Each case gets a new ice piece on floor 4.
        EXPECT_EQ(slide(floor_piece("Ice Block", 4), c), c.slideSpeeds);
        EXPECT_FALSE(hero().iceSliding);
        // The walk counter is cleared only when a slide happened; with no slide it still holds the
        // number of walking contacts.
        EXPECT_EQ(hero().iceWalkFrames, c.slideSpeeds.empty() ? c.walkContacts : 0);
    }
}

TEST_F(PlayerIceTest, IceIsToldByNameOnly) {
    struct Case { const char* name; bool ice; };
    // Numbered copies count as ice, while Thin Ice Block, whose name contains Ice Block, does not.
    for (const Case& c : {Case{"Ice Block", true}, Case{"Ice Block (3)", true},
                          Case{"Level Floor 0 Ice", true}, Case{"Level Floor 0 Ice (1)", true},
                          Case{"Thin Ice Block", false}, Case{"Level Floor 1", false}}) {
        SCOPED_TRACE(c.name);
        fresh_hero();
        // Every candidate is built the same way, as a plain block, so only its name differs.
        GameObject& floor = Blocks(SQUARE_BLOCK, 0, c.name).block;
        // The same 416 px/s, five-contact walk as the ice test; only whether any slide speed comes
        // back is checked.
        const IceCase walk{"", 416, 5, {}};
        EXPECT_EQ(slide(floor, walk).empty(), !c.ice);
    }
}

// A crouching or braking landing leaves the velocity as it was, so the
// slide must neither speed up nor leave speed behind for another slide.
TEST_F(PlayerIceTest, LandingsThatKeepTheVelocitySlideAsUsual) {
    struct Case { IceCase ice; std::vector<int> keys; bool leap; };
    // The leap's first entry, 264, is 52 below the 316 a plain walk gives, and later entries drop
    // by 100 as before.
    const Case cases[] = {
        {{"crouch held from the release on", 416, 5, {316, 216, 116, 16}}, {CROUCH_KEY}, false},
        {{"a leap onto the ice brakes 52 per landing as it slides", 416, 5, {264, 164, 64, -36}}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ice.what);
        fresh_hero();
        GameObject& ice = floor_piece("Ice Block", 4);
        EXPECT_EQ(slide(ice, c.ice, c.keys, c.leap), c.ice.slideSpeeds);
        // Twenty more contacts must neither restart a slide nor push the speed past the 416
        // walking speed.
        for (int i = 0; i < 20; ++i) {
            step();
            touch(ice, UP_NORMAL);
            EXPECT_FALSE(hero().iceSliding);
            EXPECT_LE(velocity().x, 416);
        }
    }
}

TEST_F(PlayerIceTest, ASlideCarriedOffTheIceEndsOnTheNextLanding) {
    struct Case { const char* what; GameObject* landing; GameObject* passedThrough; };
    // Only the hole from this block set is used, in the last case.
    GameObject& hole = Blocks(SQUARE_BLOCK).hole;
    const Case cases[] = {
        {"onto a floor piece", &floor_piece("Level Floor 2", 2), nullptr},
        {"onto a breakable block", &block("Grass Block", 2), nullptr},
        {"onto a cloud", &cloud(11, 0), nullptr},
        {"onto a sliding block", &sliding_block(2, 0), nullptr},
        {"down a hole onto the floor below", &floor_piece("Level Floor 1", 1), &hole},
    };
    GameObject& ice = floor_piece("Ice Block", 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh_hero();
        heroObject->getComponent<RigidBody2D>().moveSpeed.x = 416;
        stand_at(100, 100);
        hold({RIGHT_KEY});
        step();
        // One walking contact is enough for the release to start a slide, which the ASSERT below
        // requires.
        touch(ice, UP_NORMAL);
        hold({});
        step();
        touch(ice, UP_NORMAL);
        ASSERT_TRUE(hero().iceSliding);
        if (c.passedThrough) touch(*c.passedThrough, UP_NORMAL);
        // A step off the ice, then a landing on something else.
        step();
        touch(*c.landing, UP_NORMAL);
        EXPECT_FALSE(hero().iceSliding);
        // Input answers again: the player walks.
        hold({LEFT_KEY});
        step();
        // The full 416 px/s leftward arrives in one step, so no slide speed is left working
        // against the new direction.
        EXPECT_EQ(velocity().x, -416);
    }
}

// --------------------------------------------------------------- hammer

// Real frames draw the animator, so the swing lasts its 0.3 s animation:
// three frames of 1/8 s.
TEST_F(PlayerTest, HammerWidensTheColliderUntilItsSwingHasFinished) {
    // Only a grounded player outside the bonus area swings.
    struct Case { const char* what; bool grounded; bool bonus; bool swings; };
    const Case cases[] = {
        {"on the ground", true, false, true},
        {"in the air", false, false, false},
        {"in the bonus area", true, true, false},
    };
    GameObject& playerPrefab = player_prefab();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case clears the scene and clones the prefab, so each one runs on a new player.
        GameSystem::DestroyAll();
        GameObject* kito = GameSystem::Instantiate(playerPrefab, GameObjectOptions{});
        Player& player = kito->getComponent<Script, Player>();
        Collider2D& box = kito->getComponent<Collider2D>();
        player.grounded = c.grounded;
        player.airborne = !c.grounded;
        player.bonusReached = c.bonus;
        // A moving start shows that the swing stops the player: its x velocity goes to 0.
        kito->getComponent<RigidBody2D>().velocity.x = 100;
        hold({ATTACK_KEY});
        // Three 0.125 s frames cover the 0.3 s swing with the key still down, and attacking must
        // hold through all three.
        for (int i = 0; i < 3; ++i) {
            Frame();
            EXPECT_EQ(player.attacking, c.swings);
            if (c.swings) {
                EXPECT_EQ(box.size, (Vector2{21 * SCALE, 72}));
                EXPECT_EQ(box.offset, (Vector2{0, 0}));
                EXPECT_EQ(kito->getComponent<RigidBody2D>().velocity.x, 0);
            } else {
                EXPECT_EQ(box.size, player.baseColliderSize);
            }
        }
        // With the key released and one more frame, size and offset both return to the saved base
        // values.
        hold({});
        Frame();
        EXPECT_FALSE(player.attacking);
        EXPECT_EQ(box.size, player.baseColliderSize);
        EXPECT_EQ(box.offset, player.baseColliderOffset);
    }
}

// ------------------------------------------------------------- crouching

TEST_F(PlayerTest, CrouchLowersTheColliderOnceFromItsBase) {
    GameObject& floor = floor_piece("Level Floor 1", 1);
    GameObject& morsk = mover("Morsk", "Enemy", Vector2{-50, 0}, "Walk");
    // The base values are taken once, from the first player; each fresh player is expected to
    // start with the same collider.
    const Vector2 baseSize = collider().size;
    const Vector2 baseOffset = collider().offset;
    // 72 px standing; crouching takes 45 off, leaving 27.
    ASSERT_EQ(baseSize.y, 72);

    // Each frame crouch stays held while something switches the state away
    // from "Crouch" and back.
    struct Case { const char* what; int frames; bool braking; bool hurt; bool bonus; };
    const Case cases[] = {
        {"crouching still", 3, false, false, false},
        {"crouching through a braking slide", 6, true, false, false},
        {"crouching when hurt, through the stun", 3, false, true, false},
        {"crouching on a bonus platform", 3, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh_hero();
        hero().bonusReached = c.bonus;
        stand_at(100, 100);
        // A landing first, so the player is grounded on a floor before it crouches.
        touch(floor, UP_NORMAL);
        hold({CROUCH_KEY});
        if (c.braking) {
            hero().braking = true;
            velocity().x = 288;
        }
        if (c.hurt) {
            step();
            touch(morsk, FROM_RIGHT);
            hero().stunFrames = 2;
        }
        for (int i = 0; i < c.frames; ++i) {
            step();
            touch(floor, UP_NORMAL);
            // Height and offset move by 45 together, so the feet stay put, and the 45 comes off
            // the base each frame rather than off the already lowered size.
            EXPECT_EQ(collider().size.y, baseSize.y - 45);
            EXPECT_EQ(collider().offset.y, baseOffset.y + 45);
            if (c.bonus) {
                EXPECT_TRUE(in_state("CrouchBonus"));
            }
        }
        // A step of walking ends any stun; standing still restores the base.
        hold({RIGHT_KEY});
        step();
        touch(floor, UP_NORMAL);
        hold({});
        step();
        touch(floor, UP_NORMAL);
        EXPECT_EQ(collider().size, baseSize);
        EXPECT_EQ(collider().offset, baseOffset);
    }
}

TEST_F(PlayerTest, CrouchColliderOfAShortCharacterKeepsItsFeetAndNoNegativeHeight) {
    // Both the live collider and the saved base are set to 30, because crouching is worked out
    // from the base.
    collider().size.y = 30;
    hero().baseColliderSize.y = 30;
    GameObject& floor = floor_piece("Level Floor 1", 1);
    stand_at(100, 100);
    touch(floor, UP_NORMAL);
    hold({CROUCH_KEY});
    for (int i = 0; i < 3; ++i) {
        step();
        touch(floor, UP_NORMAL);
    }
    // 30 − 45 would be −15; the height stops at 0 instead, and offset plus height stays 30, the
    // bottom edge of the 30 px collider.
    EXPECT_EQ(collider().size.y, 0);
    EXPECT_EQ(collider().offset.y + collider().size.y, 30);
}

// ---------------------------------------------------------------- walls

TEST_F(PlayerTest, SideContactWithAWallNeverLeavesTheVelocityIntoIt) {
    GameObject& wall = Prefab("Left Wall", "Wall");
    // Walking into the wall at 624 px/s leaves |624 x (1.05 x (1 - time) - 1)|
    // away from it: the push alone already points away at the earliest times.
    struct Case { float time; float away; };
    // At time 0.05, 1.05 × 0.95 = 0.9975, so the push alone gives −1.56 toward the wall, yet the
    // check expects 1.56 away. The push by itself points away only while 1.05 × (1 − time) > 1,
    // that is, for times below 1/21.
    for (const Case& c : {Case{0, 31.2f}, Case{0.01f, 24.648f}, Case{0.04f, 4.992f},
                          Case{0.05f, 1.56f}, Case{0.3f, 165.36f}, Case{0.9f, 558.48f}}) {
        for (Vector2 normal : {FROM_LEFT, FROM_RIGHT}) {
            SCOPED_TRACE(testing::Message() << "time " << c.time << ", normal " << normal.x);
            hero().grounded = true;
            // Moving into the wall: leftward when the wall is on the left (normal +1), rightward
            // otherwise.
            velocity() = Vector2{-normal.x * 624, 0};
            touch(wall, normal, c.time);
            // The sign of normal.x gives the away direction for both sides.
            EXPECT_NEAR(velocity().x, normal.x * c.away, 1e-3);
            // A grounded side contact is not a wall bounce.
            EXPECT_FALSE(hero().wallBounced);
        }
    }
}

// The real collision pass: a player dropping straight onto a wall's top.
TEST_F(PlayerTest, PlayerOnAWallTopCanStillLeaveIt) {
    GameObject& wallPrefab = Prefab("Wall", "Wall");
    // 48 px wide and 400 px tall, so only its top at y 200 can hold the player.
    wallPrefab.addComponent<Collider2D>(nullptr, Vector2{BLOCK_SIZE, 400}, Vector2{0, 0});
    GameObject& playerPrefab = player_prefab();
    GameObjectOptions at;
    at.position = Vector2{400, 200};
    GameSystem::Instantiate(wallPrefab, at);
    at.position = Vector2{400, 100};
    GameObject* kito = GameSystem::Instantiate(playerPrefab, at);
    Player& player = kito->getComponent<Script, Player>();
    // Airborne, so the drop onto the top counts as a landing from the air. With no horizontal
    // speed it is not a bounce, as the next test shows.
    player.airborne = true;
    for (int i = 0; i < 10; ++i) Frame();
    // Within 1 px of 128, where the feet of the 72 px tall player meet the top.
    ASSERT_LT(kito->getComponent<Transform2D>().position.y, 200 - 72 + 1);  // resting on top

    hold({RIGHT_KEY});
    // 40 frames is 5 s of holding right.
    for (int i = 0; i < 40; ++i) Frame();
    const Vector2 at_end = kito->getComponent<Transform2D>().position;
    // Off the top means past the wall's right edge at 448, past its left edge, or fallen below its
    // top.
    const bool offTheTop = at_end.x > 400 + BLOCK_SIZE || at_end.x + BLOCK_SIZE < 400 || at_end.y > 200;
    EXPECT_TRUE(offTheTop) << at_end;
}

TEST_F(PlayerTest, WallTopOrBottomMetInTheAirTakesAwayControlUntilTheNextLanding) {
    GameObject& wall = Prefab("Wall", "Wall");
    GameObject& floor = floor_piece("Level Floor 1", 1);
    struct Case { const char* what; Vector2 normal; float speed; bool bounced; };
    const Case cases[] = {
        {"rising into a wall's bottom", DOWN_NORMAL, 200, true},
        {"rising straight into a wall's bottom", DOWN_NORMAL, 0, true},
        {"dropping onto a wall's top", UP_NORMAL, 200, true},
        // Nothing to bounce: the player can still steer off the top.
        {"dropping straight onto a wall's top", UP_NORMAL, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh_hero();
        hero().airborne = true;
        // Rising at 300 px/s against the bottom normal, falling at 300 px/s against the top one.
        velocity() = Vector2{c.speed, -300 * c.normal.y};
        touch(wall, c.normal, 0.5f);
        EXPECT_EQ(hero().wallBounced, c.bounced);
        EXPECT_EQ(velocity().x, c.bounced ? -c.speed : c.speed);
        // A bounce reverses x, so a player moving at 200 ends up facing left; with no speed it
        // keeps the default right-facing.
        EXPECT_EQ(hero().facingRight, c.speed == 0);
        hold({RIGHT_KEY});
        step();
        if (c.bounced) {
            EXPECT_EQ(velocity().x, -c.speed);  // no air control
        } else {
            EXPECT_GT(velocity().x, 0);
        }
        // Any floor landing clears the bounce flag, which gives air control back.
        touch(floor, UP_NORMAL);
        EXPECT_FALSE(hero().wallBounced);
    }
}

// ---------------------------------------------------------- platforms

TEST_F(PlayerTest, SlidingBlocksAndCloudsCarryThePlayer) {
    struct Case { const char* what; bool slidingBlock; int dir; Vector2 normal; bool attacking; float speed; int floor; };
    // A sliding block adds its 150 to the 624 walking speed and sets floor 6 only from above. A
    // cloud sets floor 12 even from the side, and when walked on it leaves the plain 624 without
    // its −80.
    const Case cases[] = {
        {"standing on a sliding block", true, 0, UP_NORMAL, false, 150, 6},
        {"walking on a sliding block", true, 1, UP_NORMAL, false, 150 + 624, 6},
        {"beside a sliding block", true, 0, FROM_RIGHT, false, 150, 0},
        {"swinging on a sliding block stops", true, 0, UP_NORMAL, true, 0, 0},
        {"standing on a cloud", false, 0, UP_NORMAL, false, -80, 12},
        {"walking on a cloud", false, 1, UP_NORMAL, false, 624, 12},
        {"beside a cloud", false, 0, FROM_LEFT, false, -80, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh_hero();
        // Built per case, so each starts with the case's speed and with floor 6 or 12.
        GameObject& platform = c.slidingBlock ? sliding_block(6, 150) : cloud(12, -80);
        stand_at(100, 100);
        if (c.dir) {
            hold({RIGHT_KEY});
        } else {
            hold({});
        }
        step();
        // Set after the step, so only the contact sees the swing.
        hero().attacking = c.attacking;
        touch(platform, c.normal, 1.0f);  // time 1 leaves the push out
        EXPECT_FLOAT_EQ(velocity().x, c.speed);
        EXPECT_EQ(hero().floorNumber, c.floor);
        if (c.attacking) {
            // The swing stops the player and moves it 0.1 px left, and the floor number stays 0.
            EXPECT_FLOAT_EQ(position().x, 100 - 0.1f);
        } else if (c.normal.y < 0) {
            EXPECT_TRUE(hero().grounded);
        }
    }
}

// ---------------------------------------------------------------- harm

TEST_F(PlayerTest, HarmFromEnemiesIciclesAndStalactites) {
    struct Case {
        const char* what;
        const char* name;
        const char* tag;
        Vector2 speed;
        const char* state;
        bool attacking, grounded, stunned;
        Vector2 normal;
        bool hurt;
        int birdHits;
        bool icicleBroken;
    };
    // Lives drop from 3 to 2 only in the hurt cases. A bird met in the air is counted as a hit
    // rather than harm, and Fliss (1) counts like Fliss. A broken icicle loses its components and
    // raises icicleCount.
    const Case cases[] = {
        {"a walker meets the player", "Morsk", "Enemy", {-50, 0}, "Walk", false, true, false, FROM_RIGHT, true, 0, false},
        {"a stunned walker harms nobody", "Morsk", "Enemy", {0, 0}, "Stunned", false, true, false, FROM_RIGHT, false, 0, false},
        {"a stunned player is immune", "Morsk (2)", "Enemy", {-50, 0}, "Walk", false, true, true, FROM_RIGHT, false, 0, false},
        {"the hammer guards the face", "Morsk", "Enemy", {-50, 0}, "Walk", true, true, false, FROM_RIGHT, false, 0, false},
        {"the hammer does not guard the back", "Morsk", "Enemy", {50, 0}, "Walk", true, true, false, FROM_LEFT, true, 0, false},
        {"the hammer guards against a walker from above", "Osgar", "Enemy", {50, 0}, "Walk", true, true, false, DOWN_NORMAL, false, 0, false},
        {"an airborne player lands on the bird", "Fliss (1)", "Enemy", {80, 0}, "Walk", false, false, false, UP_NORMAL, false, 1, false},
        {"an airborne player hits the bird from below", "Fliss", "Enemy", {80, 0}, "Walk", false, false, false, DOWN_NORMAL, false, 1, false},
        {"a grounded player is hurt by the bird, uncounted", "Fliss", "Enemy", {80, 0}, "Walk", false, true, false, FROM_LEFT, true, 0, false},
        {"a stunned player's bird contact is uncounted", "Fliss", "Enemy", {80, 0}, "Walk", false, false, true, UP_NORMAL, false, 0, false},
        {"an icicle hits a player without the hammer", "Icicle", "Icicle", {-90, 0}, "", false, true, false, FROM_RIGHT, true, 0, false},
        {"the hammer breaks an icicle it faces", "Icicle", "Icicle", {-90, 0}, "", true, true, false, FROM_RIGHT, false, 0, true},
        {"the hammer breaks an icicle standing still", "Icicle", "Icicle", {0, 0}, "", true, true, false, FROM_RIGHT, false, 0, true},
        {"an icicle from behind hurts the swinging player", "Icicle", "Icicle", {90, 0}, "", true, true, false, FROM_LEFT, true, 0, false},
        {"an icicle from above during a swing does nothing", "Icicle", "Icicle", {0, 90}, "", true, true, false, DOWN_NORMAL, false, 0, false},
        {"a stunned player is immune to icicles", "Icicle", "Icicle", {-90, 0}, "", false, true, true, FROM_RIGHT, false, 0, false},
        {"a falling stalactite", "Stalactite", "Stalactite", {0, 120}, "FALLING", false, true, false, DOWN_NORMAL, true, 0, false},
        {"a breaking stalactite", "Stalactite", "Stalactite", {0, 0}, "BREAKING", false, true, false, DOWN_NORMAL, true, 0, false},
        {"a growing stalactite", "Stalactite", "Stalactite", {0, 0}, "BIG", false, true, false, DOWN_NORMAL, false, 0, false},
        {"a stunned player is immune to stalactites", "Stalactite", "Stalactite", {0, 120}, "FALLING", false, true, true, DOWN_NORMAL, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh_hero();
        // A new mover per case, told apart only by its name, tag, speed and state.
        GameObject& other = mover(c.name, c.tag, c.speed, c.state);
        hero().attacking = c.attacking;
        hero().grounded = c.grounded;
        hero().stunned = c.stunned;
        // A nonzero x speed, so the stop on being hurt is visible.
        velocity() = Vector2{120, 0};
        touch(other, c.normal);
        EXPECT_EQ(hero().lives, c.hurt ? 2 : 3);
        EXPECT_EQ(hero().stunned, c.hurt || c.stunned);
        if (c.hurt) {
            EXPECT_TRUE(in_state("Stunned"));
            EXPECT_EQ(velocity().x, 0);
        }
        EXPECT_EQ(hero().flissHitCount, c.birdHits);
        EXPECT_EQ(hero().icicleCount, c.icicleBroken ? 1 : 0);
        // An intact mover keeps its Animator and RigidBody2D, so an empty component list marks the
        // broken icicle.
        EXPECT_EQ(other.components.empty(), c.icicleBroken);
    }
}

TEST_F(PlayerTest, StunFreezesForItsUpdatesAndImmunityLastsUntilWalking) {
    GameObject& morsk = mover("Morsk", "Enemy", Vector2{-50, 0}, "Walk");
    stand_at(100, 100);
    // A downward speed that the stun must not turn into movement.
    velocity() = Vector2{0, 50};
    touch(morsk, FROM_RIGHT);
    ASSERT_TRUE(hero().stunned);
    // Walking and jumping held during the stun must not move the player either.
    hold({RIGHT_KEY, JUMP_KEY});
    for (int i = 1; i <= 100; ++i) {
        step();
        ASSERT_EQ(position(), (Vector2{100, 100})) << "update " << i;
        // stunCounter counts the frozen updates, from 1 up to 100.
        ASSERT_EQ(hero().stunCounter, i);
    }
    hold({});
    step();  // free to fall again, still immune
    // 100 + 50 × 0.125 = 106.25: the velocity kept through the stun now moves the player.
    EXPECT_EQ(position().y, 100 + 50 * FRAME_TIME);
    EXPECT_TRUE(hero().stunned);
    // Still immune, so this touch leaves lives at 2.
    touch(morsk, FROM_RIGHT);
    EXPECT_EQ(hero().lives, 2);
    hold({RIGHT_KEY});
    step();  // walking ends the immunity
    EXPECT_FALSE(hero().stunned);
    EXPECT_EQ(hero().stunCounter, 0);
    // The first hit after walking costs another life, 2 to 1.
    touch(morsk, FROM_RIGHT);
    EXPECT_EQ(hero().lives, 1);
}

TEST_F(PlayerTest, LosingTheLastLife) {
    GameObject& morsk = mover("Morsk", "Enemy", Vector2{-50, 0}, "Walk");
    struct Case { const char* what; bool hurt; bool bonus; int livesLeft; int updatesStillActive; };
    // updatesStillActive counts the updates before the one that deactivates the player.
    const Case cases[] = {
        {"hurt: frozen for the stun, inactive on the update after it", true, false, 0, 100},
        {"fall below the screen: inactive on the next update", false, false, 0, 0},
        {"fall in the bonus area takes every life", false, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh_hero();
        // One life normally; the bonus case starts with three to show that a fall there takes them
        // all.
        hero().lives = c.bonus ? 3 : 1;
        hero().bonusReached = c.bonus;
        if (c.hurt) {
            touch(morsk, FROM_RIGHT);
        } else {
            // 601 is past the bottom of the screen, and the step both detects it and sets the fall
            // state.
            position().y = 601;
            step();
            EXPECT_TRUE(in_state(c.bonus ? "FallBonus" : "Fall"));
        }
        EXPECT_EQ(hero().lives, c.livesLeft);
        // The hurt player stays active through the 100 frozen updates and is deactivated on the
        // one after, matching the stun length in the previous test.
        for (int i = 0; i < c.updatesStillActive; ++i) step();
        EXPECT_TRUE(heroObject->active);
        step();
        EXPECT_FALSE(heroObject->active);
    }
}

TEST_F(PlayerTest, FallBelowTheScreenRespawnsAboveTheLastLanding) {
    hero().respawnPoint = Vector2{300, 400};
    hero().airborne = true;
    // 590 + 200 × 0.125 = 615, so the player crosses the bottom on this step.
    position() = Vector2{250, 590};
    velocity() = Vector2{100, 200};
    step();
    EXPECT_EQ(hero().lives, 2);
    // Respawning keeps the recorded x and puts the player 150 px above the recorded y: 400 − 150 =
    // 250.
    EXPECT_EQ(position(), (Vector2{300, 250}));
    // Both velocity components are cleared and the player counts as standing.
    EXPECT_EQ(velocity(), (Vector2{0, 0}));
    EXPECT_TRUE(hero().grounded);
    EXPECT_FALSE(hero().airborne);
}

// --------------------------------------------------------- goal, fruit

TEST_F(PlayerTest, GoalCountsOnlyFromBelowOnTheGoalFloor) {
    struct Case { const char* what; int floor; Vector2 normal; bool active; bool reached; };
    const Case cases[] = {
        {"from below on the goal floor", 11, DOWN_NORMAL, true, true},
        {"from above on the goal floor", 11, UP_NORMAL, true, false},
        {"from below on another floor", 10, DOWN_NORMAL, true, false},
        // Out of lives, it is still touched by the bird's own pass.
        {"from below by a player out of the game", 11, DOWN_NORMAL, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh_hero();
        GameObject& condor = mover("Red Condor", "Goal", Vector2{200, 0}, "Fly");
        hero().goalFloor = 11;
        hero().floorNumber = c.floor;
        // An inactive player still gets the contact here but does not reach the goal.
        heroObject->active = c.active;
        velocity() = Vector2{100, -300};
        touch(condor, c.normal);
        EXPECT_EQ(hero().goalReached, c.reached);
        if (c.reached) {
            RigidBody2D& body = heroObject->getComponent<RigidBody2D>();
            EXPECT_EQ(body.velocity, (Vector2{0, 0}));
            EXPECT_EQ(body.moveSpeed, (Vector2{0, 0}));
            EXPECT_EQ(body.gravity, 0);
            // 700 is past the bottom that costs a life in the other tests; once the goal is
            // reached, the step takes none.
            position().y = 700;
            step();
            EXPECT_EQ(hero().lives, 3);  // no life lost below the screen now
        }
    }
}

TEST_F(PlayerTest, EveryFruitContactCounts) {
    GameObject& fruit = Prefab("Fruit", "Fruit");
    // No deduplication: touching the same fruit twice adds 2.
    touch(fruit, FROM_LEFT);
    touch(fruit, FROM_RIGHT);
    EXPECT_EQ(hero().fruitCount, 2);
    EXPECT_EQ(hero().lastTag, "Fruit");
}

// -------------------------------------------------------------- cloning

TEST_F(PlayerTest, AnOwnerWithoutAPartCannotCarryThePlayer) {
    // Given an animator, an audio player and a body, but no Collider2D.
    GameObject& crate = Prefab("Crate", "Player");
    crate.addComponent<Animator>("Idle", States{});
    crate.addComponent<AudioPlayer>(Sounds{});
    crate.addComponent<RigidBody2D>(1.0f, PLAYER_GRAVITY, MAX_VELOCITY, MOVE_SPEED);
    try {
        // Adding the Player script looks up the collider and throws when it is missing.
        crate.addComponent<Script, Player>(keys);
        FAIL() << "built without a collider";
    } catch (const std::runtime_error& e) {
        // The message starts with the object's name, so the owner that lacks the part is
        // identified.
        EXPECT_STREQ(e.what(), "Crate: Componente '10Collider2D' no encontrado.");
    }
}

TEST_F(PlayerTest, CloneKeepsTheSettingsAndStartsItsRunAfresh) {
    Player& prefab = hero();
    // Settings (lives, goal floor, controller, base collider) are copied, while run state
    // (momentum, respawn point, ice walk count) starts from zero in the copy.
    prefab.lives = 5;
    prefab.goalFloor = 11;
    prefab.momentum = 100;
    prefab.respawnPoint = Vector2{1, 2};
    prefab.iceWalkFrames = 7;
    // Default options, with the clone made straight from the live hero object.
    GameObject* clone = GameSystem::Instantiate(*heroObject, GameObjectOptions{});
    Player& copy = clone->getComponent<Script, Player>();
    EXPECT_EQ(copy.lives, 5);
    EXPECT_EQ(copy.goalFloor, 11);
    EXPECT_EQ(copy.controller, &keys);
    EXPECT_EQ(copy.baseColliderSize, prefab.baseColliderSize);
    EXPECT_EQ(copy.momentum, 0);
    EXPECT_EQ(copy.respawnPoint, (Vector2{0, 0}));
    EXPECT_EQ(copy.iceWalkFrames, 0);
    // The cached component pointers are bound to the clone's own parts, not to the original's.
    EXPECT_EQ(copy.rigidBody, &clone->getComponent<RigidBody2D>());
    EXPECT_EQ(copy.transform, &clone->getComponent<Transform2D>());
}

}  // namespace

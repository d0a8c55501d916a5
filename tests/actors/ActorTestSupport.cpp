/*
 * Builds the shared actor-test fixture: a 900 × 600 window and UI system set up once per suite, a
 * reset of frame time, window size globals and the AdvancedAI setting before each test, and
 * factories that assemble each actor prefab from audio, animation, body, collider and script
 * components. Prefabs live in a vector owned by the fixture and are destroyed in TearDown after
 * every scene object, and the millisecond clock override is cleared there too. SeedScript replaces
 * the global seed source with a queue of scripted seeds, and its search helpers probe seeds one by
 * one against a constant source before restoring the queue. The block, hole and stalactite prefabs
 * point at each other, so Blocks links them only after all three exist.
 */
#include "ActorTestSupport.h"

#include <unordered_map>
#include <utility>

#include "actors/BehaviorUtils.h"
#include "actors/Block.h"
#include "actors/Cloud.h"
#include "actors/Fliss.h"
#include "actors/Fruit.h"
#include "actors/Icicle.h"
#include "actors/Morsk.h"
#include "actors/Osgar.h"
#include "actors/Player.h"
#include "actors/RedCondor.h"
#include "actors/Stalactite.h"
#include "engine/VantelUI.h"
#include "input/Controllers.h"
#include "platform/testing.h"
#include "storage/settings.h"

namespace actortest {

namespace {

using Sounds = std::unordered_map<std::string, std::shared_ptr<AudioSource>>;
using Animations = std::unordered_map<std::string, Animation>;

// Each name gets its own CountingSound, so Plays can read a separate count per sound; a repeated
// name keeps only the last source, because the map assignment overwrites the earlier one.
Sounds counting(std::initializer_list<const char*> names) {
    Sounds sounds;
    for (const char* name : names) sounds[name] = std::make_shared<CountingSound>();
    return sounds;
}

// Every animation built here loops and is scaled by SCALE on both axes; only the file, frame size
// and duration vary.
Animation frames(const char* file, int width, int height, float duration) {
    return Animation(file, width, height, Vector2{SCALE, SCALE}, duration, true);
}

// "Kito"'s states and their bonus-area twins.
Animations player_states() {
    // Each row yields two entries, the plain state and its "Bonus" twin whose file adds "_Bonus"
    // before ".png". For example, "Jump" loads "Assets/Sprites/Kito/03_Jump.png" and "JumpBonus"
    // loads "Assets/Sprites/Kito/03_Jump_Bonus.png", so the 8 rows give 16 states.
    struct Row { const char* state; const char* file; int w, h; float duration; bool loop; };
    const Row rows[] = {
        {"Idle", "00_Idle", 16, 24, 0.75f, true},    {"Walk", "01_Walk", 16, 24, 0.135f, true},
        {"Brake", "02_Brake", 16, 24, 0.3f, true},   {"Jump", "03_Jump", 20, 25, 0.5f, false},
        {"Attack", "04_Attack", 21, 25, 0.3f, false}, {"Stunned", "05_Stunned", 16, 21, 0.5f, true},
        {"Fall", "06_Fall", 21, 25, 0.3f, false},    {"Crouch", "07_Crouch", 16, 24, 0.75f, true},
    };
    Animations states;
    const Vector2 scale{SCALE, SCALE};
    for (const Row& r : rows) {
        const std::string plain = std::string("Assets/Sprites/Kito/") + r.file;
        states.emplace(r.state, Animation((plain + ".png").c_str(), r.w, r.h, scale, r.duration, r.loop));
        states.emplace(std::string(r.state) + "Bonus",
                       Animation((plain + "_Bonus.png").c_str(), r.w, r.h, scale, r.duration, r.loop));
    }
    return states;
}

// A character collider: CHARACTER_WIDTH wide, as tall as the frame, centred on it.
void add_character_collider(GameObject& object) {
    // Requires an Animator already on the object, because the height and the centring offset come
    // from its view dimensions. For example, a view 48 px wide gives an offset of 48 / 2 − 43 / 2
    // = 2.5.
    const Vector2 view = object.getComponent<Animator>().GetViewDimensions();
    object.addComponent<Collider2D>(nullptr, Vector2{CHARACTER_WIDTH, view.y},
                                    Vector2{view.x / 2 - CHARACTER_WIDTH / 2, 0});
}

}  // namespace

// Installing in the constructor means every random draw during the test consumes scripted seeds
// from the start.
SeedScript::SeedScript() {
    install();
}

void SeedScript::install() {
    // The lambda captures this, so the source is only valid while this SeedScript lives, which is
    // why the destructor clears it. Seeds come out in push order, and an empty queue yields 0.
    set_seed_source([this] {
        if (seeds.empty()) return std::uint32_t{0};
        const std::uint32_t seed = seeds.front();
        seeds.pop_front();
        return seed;
    });
}

SeedScript::~SeedScript() {
    // Without this, later draws would call into the destroyed object's queue.
    set_seed_source(nullptr);
}

// Returns the smallest seed, counting up from 0, for which draw returns true. The queued seeds are
// neither consumed nor changed, and the found seed is not pushed: callers push it themselves, as
// in seeds.push(seeds.above(...)).
std::uint32_t SeedScript::find(const std::function<bool()>& draw) {
    // A constant source during the search, then the script again.
    std::uint32_t seed = 0;
    // Every fresh generator inside draw gets the current counter value, so the predicate sees
    // exactly what a draw seeded with that value produces. The reference to the local is only
    // valid inside find, so install runs before returning.
    set_seed_source([&seed] { return seed; });
    while (!draw()) ++seed;
    install();
    return seed;
}

std::uint32_t SeedScript::sense(int wanted) {
    // For example, sense(-1) returns the first seed whose random_sense gives −1.
    return find([wanted] { return random_sense() == wanted; });
}

std::uint32_t SeedScript::below(double limit) {
    // The comparison is strict, so a draw equal to limit is rejected; find with <= is needed to
    // include it.
    return find([limit] { return random_val() < limit; });
}

std::uint32_t SeedScript::above(double limit) {
    return find([limit] { return random_val() > limit; });
}

// Runs once per suite, at the same 900 × 600 size that SetUp restores before every test.
void ActorTest::SetUpTestSuite() {
    InitWindow(900, 600, "actors");
    UISystem::init_UI_system(900, 600);
}

// Undoes what a previous test may have changed: the window size, the WINDOW_WIDTH and
// WINDOW_HEIGHT globals, the frame time and the AdvancedAI flag.
void ActorTest::SetUp() {
    SetWindowSize(900, 600);
    SetFrameTime(frameTime);
    *WINDOW_WIDTH = 900;
    *WINDOW_HEIGHT = 600;
    SetAdvanced(false);
}

void ActorTest::TearDown() {
    // Scene objects go first, before the prefabs they were cloned from. Each prefab is destroyed
    // explicitly before clear releases it, and the millisecond clock that a test may have
    // installed is removed.
    GameSystem::DestroyAll();
    for (auto& prefab : prefabs) prefab->Destroy();
    prefabs.clear();
    set_millis_clock(nullptr);
}

void ActorTest::SetFrameTime(float seconds) {
    // The empty frame after setting the time makes the fixed length apply from the following frame
    // on.
    testing_control::SetFixedFrameTime(seconds);
    BeginDrawing();
    EndDrawing();
}

GameObject& ActorTest::Prefab(const std::string& name, const std::string& tag,
                              std::unordered_set<std::string> secondTags,
                              std::unordered_set<std::string> collisionTags) {
    // The vector holds unique_ptrs, so the returned reference stays valid when the vector grows
    // and ends only at TearDown.
    prefabs.push_back(std::make_unique<GameObject>(name, tag, std::move(secondTags),
                                                   std::move(collisionTags)));
    return *prefabs.back();
}

GameObject* ActorTest::Place(GameObject& prefab, Vector2 position) {
    // Only the position is set; every other option keeps its default.
    GameObjectOptions options;
    options.position = position;
    return GameSystem::Instantiate(prefab, options);
}

void ActorTest::Frame() {
    BeginDrawing();
    GameSystem::Update();
    EndDrawing();
}

void ActorTest::Step(Script& behaviour) {
    BeginDrawing();
    behaviour.Update();
    EndDrawing();
}

void ActorTest::SetAdvanced(bool on) {
    // Writes the flag into the shared ini settings; SetUp sets it back to false before every test.
    ini["Game"]["AdvancedAI"] = on;
}

int ActorTest::CountTag(const std::string& tag) {
    auto found = GameSystem::GameObjects.find(tag);
    // Uses find rather than operator[], so an unknown tag gives 0 without adding an empty entry.
    return found == GameSystem::GameObjects.end() ? 0 : static_cast<int>(found->second.size());
}

int ActorTest::Plays(GameObject& prefab, const std::string& sound) {
    auto& sources = prefab.getComponent<AudioPlayer>().sources;
    // at throws std::out_of_range for an unknown sound name, and the reference dynamic_cast throws
    // std::bad_cast if the source is not a CountingSound.
    return dynamic_cast<CountingSound&>(*sources.at(sound)).plays;
}

GameObject& ActorTest::IciclePrefab() {
    GameObject& icicle = Prefab("Icicle", "Icicle", {}, {"Hole", "Player", "Floor"});
    icicle.addComponent<AudioPlayer>(counting({"Rebuild"}));
    icicle.addComponent<Sprite>("Assets/Sprites/Icicle.png", ICICLE_SIZE);
    icicle.addComponent<Collider2D>(nullptr, ICICLE_SIZE, Vector2{0, 0});
    // Unlike the walkers, the icicle uses a Sprite and a fixed ICICLE_SIZE collider rather than a
    // character collider.
    icicle.addComponent<RigidBody2D>(1.0f, 98.0f, Vector2{0, 0}, Vector2{0, 0});
    icicle.addComponent<Script, IcicleBehavior>();
    return icicle;
}

GameObject& ActorTest::MorskPrefab(GameObject& icicle) {
    GameObject& walker = Prefab("Morsk", "Enemy", {"Morsk"},
                                {"Floor", "SlidingFloor", "Hole", "Player", "Icicle", "Wall"});
    walker.addComponent<AudioPlayer>(counting({"Hit"}));
    walker.addComponent<Animator>(
        "Walk", Animations{{"Walk", frames("Assets/Sprites/Morsk/01_Walk.png", 16, 16, 0.3f)},
                           {"Stunned", frames("Assets/Sprites/Morsk/02_Stunned.png", 16, 16, 0.5f)}});
    // 23 × 24 = 552 and 3 × 48 = 144, both tied to BLOCK_SIZE.
    walker.addComponent<RigidBody2D>(1.0f, 23 * BLOCK_SIZE.y, Vector2{0, 0}, Vector2{3 * BLOCK_SIZE.x, 0});
    add_character_collider(walker);
    // The behaviour keeps the given icicle prefab, which the fixture also owns, so both live until
    // TearDown.
    walker.addComponent<Script, MorskBehavior>(icicle);
    return walker;
}

GameObject& ActorTest::OsgarPrefab() {
    GameObject& walker =
        Prefab("Osgar", "Enemy", {"Osgar"}, {"Floor", "SlidingFloor", "Hole", "Player", "Wall"});
    walker.addComponent<Animator>(
        "Walk", Animations{{"Walk", frames("Assets/Sprites/Osgar/01_Walk.png", 16, 31, 0.3f)},
                           {"Stunned", frames("Assets/Sprites/Osgar/02_Stunned.png", 16, 31, 0.5f)},
                           {"Falling", frames("Assets/Sprites/Osgar/03_Basic.png", 16, 31, 0.5f)}});
    walker.addComponent<RigidBody2D>(1.0f, 23 * BLOCK_SIZE.y, Vector2{0, 0}, Vector2{3 * BLOCK_SIZE.x, 0});
    add_character_collider(walker);
    walker.addComponent<Script, OsgarBehavior>();
    return walker;
}

GameObject& ActorTest::FlissPrefab() {
    GameObject& bird = Prefab("Fliss", "Enemy", {}, {"Player", "Floor", "Wall"});
    bird.addComponent<AudioPlayer>(counting({"Hit"}));
    bird.addComponent<Animator>(
        "Idle",
        Animations{{"Idle", frames("Assets/Sprites/Fliss_Idle.png", 16, 16, 0.5f)},
                   {"Walk", frames("Assets/Sprites/Fliss - Spritesheet 01 - Fly.png", 16, 16, 0.3f)},
                   {"Stunned",
                    frames("Assets/Sprites/Fliss - Spritesheet 02 - Stunned.png", 16, 16, 0.5f)}});
    // 6 × 48 = 288, twice the walkers' horizontal value.
    bird.addComponent<RigidBody2D>(1.0f, 23 * BLOCK_SIZE.y, Vector2{0, 0}, Vector2{6 * BLOCK_SIZE.x, 0});
    add_character_collider(bird);
    bird.addComponent<Script, FlissBehavior>();
    return bird;
}

GameObject& ActorTest::CondorPrefab() {
    // Tagged "Goal", which is in the player's collision tags. Its only own collision tag is
    // "Player".
    GameObject& bird = Prefab("Red Condor", "Goal", {}, {"Player"});
    bird.addComponent<Animator>(
        "Fly", Animations{{"Fly", frames("Assets/Sprites/Red_condor_fly.png", 32, 16, 1.0f)}});
    // 32 × 3 by 16 × 3 gives 96 × 48, exactly its 32 × 16 frame at SCALE.
    bird.addComponent<Collider2D>(nullptr, Vector2{32 * SCALE, 16 * SCALE}, Vector2{0, 0}, ORANGE);
    bird.addComponent<RigidBody2D>(1.0f, 0.0f, Vector2{0, 0}, Vector2{200, 0});
    bird.addComponent<Script, RedCondorBehavior>();
    return bird;
}

GameObject& ActorTest::FruitPrefab() {
    // No collision tags of its own; contact comes through "Fruit" in the player's list.
    GameObject& fruit = Prefab("Fruit", "Fruit", {}, {});
    fruit.addComponent<AudioPlayer>(counting({"Pick"}));
    fruit.addComponent<Sprite>("Assets/Sprites/Fruit_Eggplant.png", Vector2{48, 48});
    fruit.addComponent<Collider2D>(nullptr, Vector2{48, 48}, Vector2{0, 0}, ORANGE);
    fruit.addComponent<RigidBody2D>(1.0f, 0.0f, Vector2{0, 0}, Vector2{100, 0});
    fruit.addComponent<Script, FruitBehavior>();
    return fruit;
}

GameObject& ActorTest::PlayerPrefab(Controller& binding, float unit) {
    GameObject& player = Prefab("Kito", "Player", {},
                                {"Floor", "Wall", "Cloud", "Enemy", "Goal", "Hole", "Fruit",
                                 "SlidingFloor", "Stalactite"});
    player.addComponent<AudioPlayer>(counting({"Jump", "Victory", "Hit"}));
    player.addComponent<Animator>("Idle", player_states());
    using namespace player_physics;
    // Each player_physics constant is multiplied by unit, 24 px by default, so
    // PlayerPrefab(binding, 48) doubles every speed and the gravity.
    player.addComponent<RigidBody2D>(1.0f, GRAVITY * unit, Vector2{TOP_SPEED * unit, 0},
                                     Vector2{WALK_SPEED * unit, JUMP_SPEED * unit});
    add_character_collider(player);
    // Components are added in order: animator before add_character_collider, which needs it, and
    // the Player script last.
    player.addComponent<Script, Player>(binding);
    return player;
}

GameObject& ActorTest::FloorPrefab(float width, int floorNumber, const std::string& name,
                                   float height) {
    // Only a collider and a script: there is no sprite or body, so the floor never moves.
    GameObject& floor = Prefab(name, "Floor");
    floor.addComponent<Collider2D>(nullptr, Vector2{width, height}, Vector2{0, 0});
    // floorNumber is set on the behaviour that addComponent returns, right after it is created.
    floor.addComponent<Script, FloorBehavior>().floorNumber = floorNumber;
    return floor;
}

// Hangs invisible in "NONE" until it grows; the collider is a character
// collider's width, centred on the 8-pixel-wide "BIG" frame.
GameObject& ActorTest::StalactitePrefab(float spawnChance) {
    GameObject& stalactite = Prefab("Stalactite", "Stalactite", {"Stalactite"},
                                    {"Floor", "SlidingFloor", "Player", "Wall", "Cloud"});
    stalactite.addComponent<AudioPlayer>(counting({"Fall"}));
    const std::string dir = "Assets/Sprites/Stalactite/";
    stalactite.addComponent<Animator>(
        "NONE", Animations{{"NONE", Animation()},
                           {"SMALL", frames((dir + "01_Small.png").c_str(), 6, 3, 0.5f)},
                           {"MEDIUM", frames((dir + "02_Medium.png").c_str(), 6, 8, 0.5f)},
                           {"BIG", frames((dir + "03_Big.png").c_str(), 8, 12, 0.5f)},
                           {"FALLING", frames((dir + "03_Big.png").c_str(), 8, 12, 0)},
                           {"BREAKING", frames((dir + "04_Breaking.png").c_str(), 8, 12, 0)},
                           {"BROKEN", frames((dir + "05_Broken.png").c_str(), 8, 15, 0.5f)}});
    // With BLOCK_SIZE: 50 × 24 = 1200, 70 × 24 = 1680 and 3 × 48 = 144.
    stalactite.addComponent<RigidBody2D>(1.0f, 50 * BLOCK_SIZE.y, Vector2{0, 70 * BLOCK_SIZE.y},
                                         Vector2{3 * BLOCK_SIZE.x, 0});
    // The BIG frame is 8 × 3 = 24 px wide, so 4 × 3 − 43 / 2 = −9.5 centres the 43 px collider on
    // it; its height is 8 × 3 = 24.
    stalactite.addComponent<Collider2D>(nullptr, Vector2{CHARACTER_WIDTH, 8 * SCALE},
                                        Vector2{4 * SCALE - CHARACTER_WIDTH / 2, 0});
    stalactite.addComponent<Script, StalactiteBehavior>().spawnChance = spawnChance;
    return stalactite;
}

ActorTest::BlockPrefabs ActorTest::Blocks(Vector2 size, float spawnChance, const std::string& name) {
    // Each call makes a new trio, so differently sized or named blocks can exist side by side in
    // one test.
    GameObject& stalactite = StalactitePrefab(spawnChance);
    GameObject& hole = Prefab("Grass Hole", "Hole");
    GameObject& block = Prefab(name, "Floor", {"Block"});
    block.addComponent<AudioPlayer>(counting({"Break"}));
    block.addComponent<Sprite>("Assets/Sprites/Blocks/Grass_block_large.png", size);
    block.addComponent<Collider2D>(nullptr, size, Vector2{0, 0});
    // The block needs the hole's and the stalactite's addresses, and the hole needs the block's,
    // so both links are set after all three prefabs exist.
    BlockBehavior& behaviour = block.addComponent<Script, BlockBehavior>();
    behaviour.holePrefab = &hole;
    behaviour.stalactitePrefab = &stalactite;
    // The hole's collider has the block's size, so it covers the same area.
    hole.addComponent<Collider2D>(nullptr, size, Vector2{0, 0});
    hole.addComponent<Script, HoleBehavior>().blockPrefab = &block;
    return {block, hole, stalactite};
}

GameObject& ActorTest::BlockPrefab() {
    // Builds the grass pair once per test and caches it; the stalactite made alongside is not
    // cached but stays owned in prefabs.
    if (grassBlock == nullptr) {
        const BlockPrefabs made = Blocks();
        // made holds references to objects owned by prefabs, so the stored addresses stay valid
        // after made goes out of scope.
        grassBlock = &made.block;
        grassHole = &made.hole;
    }
    return *grassBlock;
}

GameObject& ActorTest::HolePrefab() {
    // Called for its side effect, so the hole never exists without its block.
    BlockPrefab();
    return *grassHole;
}

GameObject& ActorTest::SlidingBlockPrefab(float slideSpeed) {
    GameObject& slidingHole = Prefab("Ice Sliding Hole", "Hole");
    slidingHole.addComponent<Collider2D>(nullptr, BLOCK_SIZE, Vector2{0, 0});
    // The hole is created before the block, so its blockPrefab link is filled in only after the
    // sliding block exists.
    slidingHole.addComponent<Script, HoleBehavior>();
    GameObject& sliding = Prefab("Ice Sliding Block", "SlidingFloor", {"Ice", "Block"});
    sliding.addComponent<AudioPlayer>(counting({"Break"}));
    sliding.addComponent<Sprite>("Assets/Sprites/Blocks/Ice_sliding_block.png", BLOCK_SIZE);
    // slideSpeed is passed as the body's first velocity argument; the second vector is zero.
    sliding.addComponent<RigidBody2D>(1.0f, 0.0f, Vector2{slideSpeed, 0}, Vector2{0, 0});
    sliding.addComponent<Collider2D>(nullptr, BLOCK_SIZE, Vector2{0, 0});
    sliding.addComponent<Script, SlidingBlockBehavior>().holePrefab = &slidingHole;
    slidingHole.getComponent<Script, HoleBehavior>().blockPrefab = &sliding;
    return sliding;
}

GameObject& ActorTest::CloudPrefab(CloudLength length, float speed) {
    const bool isLong = length == CloudLength::Long;
    // Long clouds are 200 × 20 and short ones 100 × 20; the sprite and the collider share this
    // size.
    const Vector2 size{isLong ? 200.0f : 100.0f, 20};
    GameObject& cloud = Prefab("Cloud", "Cloud");
    cloud.addComponent<Sprite>(isLong ? "Assets/Sprites/Cloud_Slow_Long.png"
                                      : "Assets/Sprites/Cloud_Slow_Short.png",
                               size);
    cloud.addComponent<RigidBody2D>(1.0f, 0.0f, Vector2{0, 0}, Vector2{speed, 0});
    cloud.addComponent<Collider2D>(nullptr, size, Vector2{0, 0});
    cloud.addComponent<Script, CloudBehavior>();
    return cloud;
}

}  // namespace actortest

// The prefabs that move and act: the four players, the enemies, the goal
// bird, the icicle and the fruit.
#include <string>
#include <vector>

#include "PrefabCatalogue.h"
#include "PrefabParts.h"
#include "actors/Fliss.h"
#include "actors/Fruit.h"
#include "actors/Icicle.h"
#include "actors/Morsk.h"
#include "actors/Osgar.h"
#include "actors/Player.h"
#include "actors/RedCondor.h"
#include "input/Controllers.h"

namespace {

// One animation state: its name in the Animator, the file stem in the character's folder, the
// frame width and height, and the duration and loop flag passed to sheet.
struct State {
    const char* name;
    const char* file;
    int w, h;
    float duration;
    bool loop;
};

// "Kito" and "Reva": every state has a bonus-area twin read from the file
// with "_Bonus", except that the stunned twin reads the plain picture with a
// taller frame.
AnimationMap leading_player_states(const std::string& dir, Vector2 scale) {
    // Frame sizes differ by state: the stunned frame is 16 by 21, and the jump, attack and fall
    // frames are wider.
    const State states[] = {
        {"Idle", "00_Idle", 16, 24, 0.75f, true},     {"Walk", "01_Walk", 16, 24, 0.135f, true},
        {"Brake", "02_Brake", 16, 24, 0.3f, true},    {"Jump", "03_Jump", 20, 25, 0.5f, false},
        {"Attack", "04_Attack", 21, 25, 0.3f, false}, {"Stunned", "05_Stunned", 16, 21, 0.5f, true},
        {"Fall", "06_Fall", 21, 25, 0.3f, false},     {"Crouch", "07_Crouch", 16, 24, 0.75f, true},
    };
    AnimationMap animations;
    for (const State& s : states) {
        const std::string plain = dir + s.file;
        // emplace keeps the first entry for a name, so each state name may appear only once.
        animations.emplace(s.name, sheet(plain + ".png", s.w, s.h, scale, s.duration, s.loop));
        // Each twin is named by adding "Bonus", so "Walk" becomes "WalkBonus" and is read from
        // "01_Walk_Bonus.png".
        const std::string twin = std::string(s.name) + "Bonus";
        if (twin == "StunnedBonus") {
            animations.emplace(twin, sheet(plain + ".png", 16, 24, scale, s.duration, s.loop));
        } else {
            animations.emplace(twin,
                               sheet(plain + "_Bonus.png", s.w, s.h, scale, s.duration, s.loop));
        }
    }
    return animations;
}

// "Tolve" and "Sefa": eight states, no bonus twins; their files skip 01.
AnimationMap other_player_states(const std::string& dir, Vector2 scale) {
    const State states[] = {
        {"Idle", "00_Idle", 16, 24, 0.75f, true},     {"Walk", "02_Walk", 16, 24, 0.135f, true},
        {"Brake", "03_Brake", 16, 24, 0.3f, true},    {"Jump", "04_Jump", 20, 25, 0.5f, false},
        {"Attack", "05_Attack", 21, 25, 0.3f, false}, {"Stunned", "06_Stunned", 16, 24, 0.5f, true},
        {"Fall", "07_Fall", 21, 25, 0.3f, false},     {"Crouch", "08_Crouch", 16, 24, 0.75f, true},
    };
    AnimationMap animations;
    for (const State& s : states) {
        animations.emplace(s.name,
                           sheet(dir + s.file + ".png", s.w, s.h, scale, s.duration, s.loop));
    }
    return animations;
}

}  // namespace

// Makes all four players first, then adds each kind of component to all of them in turn. The
// Animator must exist before playerViewSize is read from it, and that size must exist before the
// colliders are built.
void PrefabCatalogue::buildPlayers() {
    const char* const names[] = {"Kito", "Reva", "Tolve", "Sefa"};
    for (int i = 0; i < 4; ++i) {
        // All four share the tag Player, which the goal bird, the icicle and every enemy list in
        // turn.
        players[i] = &make(names[i], "Player", {},
                           {"Floor", "Wall", "Cloud", "Enemy", "Goal", "Hole", "Fruit",
                            "SlidingFloor", "Stalactite"});
    }
    for (int i = 0; i < 4; ++i) {
        const std::string dir = std::string("Assets/Sprites/") + names[i] + "/";
        // Kito and Reva, players 0 and 1, get the states with bonus twins; Tolve and Sefa get the
        // plain eight.
        players[i]->addComponent<Animator>("Idle", i < 2 ? leading_player_states(dir, units.bgScale)
                                                         : other_player_states(dir, units.bgScale));
    }
    const char* const jump = "Assets/Sounds/09-Jump.wav";
    for (int i = 0; i < 4; ++i) {
        // Only the first two players also get the Victory and Hit sounds.
        if (i < 2) {
            players[i]->addComponent<AudioPlayer>(
                load_sounds({{"Jump", jump},
                             {"Victory", "Assets/Sounds/04-Victory.mp3"},
                             {"Hit", "Assets/Sounds/10-Player-Hit.wav"}}));
        } else {
            // The other two get only the shared jump sound.
            players[i]->addComponent<AudioPlayer>(load_sounds({{"Jump", jump}}));
        }
    }
    using namespace player_physics;
    const float bh = units.blockSize.y;
    for (GameObject* player : players) {
        // The player_physics constants count in block heights and are multiplied by bh, so gravity
        // and speeds grow with the block size.
        player->addComponent<RigidBody2D>(1.0f, GRAVITY * bh, Vector2{TOP_SPEED * bh, 0},
                                          Vector2{WALK_SPEED * bh, JUMP_SPEED * bh});
    }
    // One frame size for all four: their idle frames are alike.
    units.playerViewSize = players[0]->getComponent<Animator>().GetViewDimensions();
    // Every player gets a collider of that one shared size.
    for (GameObject* player : players) characterCollider(*player, units.playerViewSize);
    Controller* const bindings[] = {&Controller_0, &Controller_1, &Controller_2, &Controller_3};
    // Player i is driven by Controller_i, so player 2 reads Controller_2's bindings.
    for (int i = 0; i < 4; ++i) players[i]->addComponent<Script, Player>(*bindings[i]);
}

// Must run before buildEnemies, because buildWalker hands *icicle to the walker's script.
void PrefabCatalogue::buildItems() {
    const Vector2 scale = units.bgScale;
    redCondor = &make("Red Condor", "Goal", {}, {"Player"});
    redCondor->addComponent<Animator>(
        "Fly",
        AnimationMap{{"Fly", sheet("Assets/Sprites/Red_condor_fly.png", 32, 16, scale, 1.0f)}});
    // The collider covers one 32 by 16 frame of the sheet, scaled like the picture.
    redCondor->addComponent<Collider2D>(nullptr, Vector2{32 * scale.x, 16 * scale.y},
                                        Vector2{0, 0}, ORANGE);
    // Plain pixels: the goal bird flies at the same speed at any window size.
    redCondor->addComponent<RigidBody2D>(1.0f, 0.0f, Vector2{0, 0}, Vector2{200, 0});
    redCondor->addComponent<Script, RedCondorBehavior>();

    icicle = &make("Icicle", "Icicle", {}, {"Hole", "Player", "Floor"});
    icicle->addComponent<AudioPlayer>(load_sounds({{"Rebuild", "Assets/Sounds/05-Rebuild.wav"}}));
    icicle->addComponent<Sprite>("Assets/Sprites/Icicle.png", scale.x, scale.y);
    imageCollider(*icicle, Collider2D::DEFAULT_COLOR);
    // This gravity is a plain number, not multiplied by block height as the players' and walkers'
    // gravity is.
    icicle->addComponent<RigidBody2D>(1.0f, 98.0f, Vector2{0, 0}, Vector2{0, 0});
    icicle->addComponent<Script, IcicleBehavior>();

    // fruit writes each prefab's picture height into the units field it is given.
    eggplantPrefab = &fruit("Assets/Sprites/Fruit_Eggplant.png", units.eggplantHeight);
    lettucePrefab = &fruit("Assets/Sprites/Fruit_Lettuce.png", units.lettuceHeight);
}

// Fills height from the Sprite's view size once the Sprite is added, and returns the object so the
// caller can keep a pointer to it.
GameObject& PrefabCatalogue::fruit(const char* image, float& height) {
    GameObject& object = make("Fruit", "Fruit");
    object.addComponent<AudioPlayer>(
        load_sounds({{"Pick", "Assets/Sounds/03-Pick-Vegetable.wav"}}));
    object.addComponent<Sprite>(image, units.bgScale.x, units.bgScale.y);
    imageCollider(object, ORANGE);
    // As with the goal bird, the fruit's speed is in plain pixels.
    object.addComponent<RigidBody2D>(1.0f, 0.0f, Vector2{0, 0}, Vector2{100, 0});
    object.addComponent<Script, FruitBehavior>();
    height = object.getComponent<Sprite>().GetViewDimensions().y;
    return object;
}

// Order matters: buildBird reuses units.walkerViewSize, which only buildWalker sets.
void PrefabCatalogue::buildEnemies() {
    buildWalker();
    buildLargeWalker();
    buildBird();
}

void PrefabCatalogue::buildWalker() {
    const Vector2 scale = units.bgScale;
    const float bw = units.blockSize.x;
    const float bh = units.blockSize.y;
    // The walker lists Icicle among the tags it is made with; the larger walker does not.
    morsk = &make("Morsk", "Enemy", {"Morsk"},
                  {"Floor", "SlidingFloor", "Hole", "Player", "Icicle", "Wall"});
    morsk->addComponent<AudioPlayer>(load_sounds({{"Hit", "Assets/Sounds/02-Morsk-Hit.wav"}}));
    morsk->addComponent<Animator>(
        "Walk", AnimationMap{{"Walk", sheet("Assets/Sprites/Morsk/01_Walk.png", 16, 16, scale, 0.3f)},
                             {"Stunned", sheet("Assets/Sprites/Morsk/02_Stunned.png", 16, 16,
                                               scale, 0.5f)}});
    // Gravity of 23 block heights and a horizontal value of three block widths, both growing with
    // the blocks.
    morsk->addComponent<RigidBody2D>(1.0f, 23 * bh, Vector2{0, 0}, Vector2{3 * bw, 0});
    // Read before the collider is made, and kept in units for the bird to reuse.
    units.walkerViewSize = morsk->getComponent<Animator>().GetViewDimensions();
    characterCollider(*morsk, units.walkerViewSize);
    morsk->addComponent<Script, MorskBehavior>(*icicle);
}

void PrefabCatalogue::buildLargeWalker() {
    const Vector2 scale = units.bgScale;
    const float bw = units.blockSize.x;
    const float bh = units.blockSize.y;
    osgar = &make("Osgar", "Enemy", {"Osgar"}, {"Floor", "SlidingFloor", "Hole", "Player", "Wall"});
    const std::string dir = "Assets/Sprites/Osgar/";
    // The Falling state reads the 03_Basic picture; all three states use 16 by 31 frames.
    osgar->addComponent<Animator>(
        "Walk", AnimationMap{{"Walk", sheet(dir + "01_Walk.png", 16, 31, scale, 0.3f)},
                             {"Stunned", sheet(dir + "02_Stunned.png", 16, 31, scale, 0.5f)},
                             {"Falling", sheet(dir + "03_Basic.png", 16, 31, scale, 0.5f)}});
    osgar->addComponent<RigidBody2D>(1.0f, 23 * bh, Vector2{0, 0}, Vector2{3 * bw, 0});
    units.largeWalkerViewSize = osgar->getComponent<Animator>().GetViewDimensions();
    characterCollider(*osgar, units.largeWalkerViewSize);
    osgar->addComponent<Script, OsgarBehavior>();
}

// The bird's frames are as large as the walker's, so it shares its collider.
void PrefabCatalogue::buildBird() {
    const Vector2 scale = units.bgScale;
    const float bw = units.blockSize.x;
    const float bh = units.blockSize.y;
    fliss = &make("Fliss", "Enemy", {}, {"Player", "Floor", "Wall"});
    fliss->addComponent<AudioPlayer>(load_sounds({{"Hit", "Assets/Sounds/14-Fliss-Hit.wav"}}));
    fliss->addComponent<Animator>(
        "Idle",
        AnimationMap{
            {"Idle", sheet("Assets/Sprites/Fliss_Idle.png", 16, 16, scale, 0.5f)},
            {"Walk", sheet("Assets/Sprites/Fliss - Spritesheet 01 - Fly.png", 16, 16, scale, 0.3f)},
            {"Stunned",
             sheet("Assets/Sprites/Fliss - Spritesheet 02 - Stunned.png", 16, 16, scale, 0.5f)}});
    // The same gravity as the walkers, but a horizontal value of six block widths, twice the
    // walker's.
    fliss->addComponent<RigidBody2D>(1.0f, 23 * bh, Vector2{0, 0}, Vector2{6 * bw, 0});
    characterCollider(*fliss, units.walkerViewSize);
    fliss->addComponent<Script, FlissBehavior>();
}

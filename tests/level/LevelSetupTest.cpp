// A level's set-up and prefab catalogue, built from the committed assets in a
// 900 × 600 window, and its teardown.
#include <climits>
#include <map>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "LevelTestSupport.h"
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
#include "level/Game.h"
#include "platform/testing.h"
#include "storage/settings.h"

using leveltest::LevelTest;

namespace {

using Tags = std::unordered_set<std::string>;

// Turns a colour into its four channels, so EXPECT_EQ can compare two colours and print them
// channel by channel.
std::array<int, 4> Rgba(Color c) { return {c.r, c.g, c.b, c.a}; }

// The collision tags expected on every player prefab in the table below.
const Tags PLAYER_TARGETS{"Floor", "Wall", "Cloud", "Enemy", "Goal", "Hole",
                          "Fruit", "SlidingFloor", "Stalactite"};

// The on-screen size of a picture drawn at scale.
Vector2 ViewOf(const char* file, Vector2 scale) {
    // Picture pixels times the scale; an 8 × 8 picture at scale (2, 3) gives 16 × 24.
    const Vector2 pixels = picture_size(file);
    return {pixels.x * scale.x, pixels.y * scale.y};
}

// Frames of a sound file as the platform loads it, to tell files apart.
unsigned int SoundFrames(const std::string& file) {
    // Loads the file on its own, reads its frame count and unloads it again. The count can then be
    // matched against a prefab's loaded sound to tell which file that sound came from.
    const Sound sound = LoadSound(file.c_str());
    const unsigned int frames = sound.frameCount;
    UnloadSound(sound);
    return frames;
}

unsigned int MusicFrames(const std::string& file) {
    // The same for streamed music.
    const Music music = LoadMusicStream(file.c_str());
    const unsigned int frames = music.frameCount;
    UnloadMusicStream(music);
    return frames;
}

}  // namespace

class LevelSetUpTest : public LevelTest {};

TEST_F(LevelSetUpTest, UnitsAreMeasuredFromTheImages) {
    const Vector2 mountain = picture_size("Assets/Sprites/00_Mountain.png");
    const Vector2 arena = picture_size("Assets/Sprites/02_Skirmo.png");
    const Vector2 grass = picture_size("Assets/Sprites/Blocks/Grass_block_large.png");
    const float eggplant = picture_size("Assets/Sprites/Fruit_Eggplant.png").y;
    const float lettuce = picture_size("Assets/Sprites/Fruit_Lettuce.png").y;
    // The mountains' background is scaled to the level width across and to 2.3 times that width in
    // height; the arena uses 0.7 times. Block size, collider width and view sizes all follow from
    // that scale.
    const Vector2 mountainScale{900 / mountain.x, 2.3f * 900 / mountain.y};
    const Vector2 arenaScale{900 / arena.x, 0.7f * 900 / arena.y};
    struct Case {
        int level;
        Vector2 scale;
    };
    for (const Case& c : {Case{0, mountainScale}, Case{1, mountainScale}, Case{2, arenaScale}}) {
        SCOPED_TRACE(c.level);
        // The level area is the 900 × 600 window on all three levels.
        const LevelUnits& u = SetUpLevel(1, c.level).units;
        const Vector2 s = c.scale;
        EXPECT_EQ(u.levelWidth, 900);
        EXPECT_EQ(u.levelHeight, 600);
        EXPECT_EQ(u.bgScale, s);
        // A block is the large grass picture at the background scale.
        const Vector2 block{grass.x * s.x, grass.y * s.y};
        EXPECT_EQ(u.blockSize, block);
        // Character colliders are five pixels narrower than a block.
        EXPECT_EQ(u.charColliderWidth, block.x - 5);
        // Five floor widths of 9, 6, 4, 3 and 7 blocks, in that order.
        EXPECT_EQ(u.floorWidths,
                  (std::array<float, 5>{9 * block.x, 6 * block.x, 4 * block.x, 3 * block.x,
                                        7 * block.x}));
        EXPECT_EQ(u.eggplantHeight, eggplant * s.y);
        EXPECT_EQ(u.lettuceHeight, lettuce * s.y);
        // Player, walker and large walker views are 16 × 24, 16 × 16 and 16 × 31 picture pixels,
        // scaled.
        EXPECT_EQ(u.playerViewSize, (Vector2{16 * s.x, 24 * s.y}));
        EXPECT_EQ(u.walkerViewSize, (Vector2{16 * s.x, 16 * s.y}));
        EXPECT_EQ(u.largeWalkerViewSize, (Vector2{16 * s.x, 31 * s.y}));
    }
    // The mountains' fixed right-hand columns need a level 32 blocks wide.
    EXPECT_EQ(900 / (grass.x * mountainScale.x), 32);
}

TEST_F(LevelSetUpTest, BackgroundsAndLifeIcons) {
    // The set-up is for two players on level 0, yet all three backgrounds and six life icons are
    // built.
    const Level& l = SetUpLevel(2, 0);
    const Vector2 s = l.units.bgScale;
    const float tall = 2.3f * 900;
    ASSERT_EQ(l.backgrounds.size(), 3u);
    for (int i : {0, 1}) {
        const Rectangle d = l.backgrounds[i].dest;
        // A mountain background is 2.3 × 900 = 2070 high and placed so its bottom meets the bottom
        // of the 600-high area: y = 600 − 2070.
        EXPECT_EQ((Vector2{d.x, d.y}), (Vector2{0, 600 - tall}));
        EXPECT_EQ((Vector2{d.width, d.height}), (Vector2{900, tall}));
    }
    const Rectangle arena = l.backgrounds[2].dest;
    // The arena background is 900 × 600 and starts 300 above the top.
    EXPECT_EQ((Vector2{arena.x, arena.y}), (Vector2{0, -300}));
    EXPECT_EQ((Vector2{arena.width, arena.height}), (Vector2{900, 600}));
    // Source rectangles take the picture's own size.
    EXPECT_EQ(l.backgrounds[0].source.width, picture_size("Assets/Sprites/00_Mountain.png").x);
    EXPECT_EQ(l.backgrounds[1].source.height, picture_size("Assets/Sprites/01_Mountain.png").y);

    ASSERT_EQ(l.lifeIcons.size(), 6u);
    // Icons come in two rows of three at x 750, 780 and 810. Icon i uses xs[i % 3] and row y
    // 16·s.y for i < 3, 25·s.y otherwise, and each is 8 × 8 picture pixels scaled; icon 4 sits at
    // (750, 25·s.y).
    const float xs[] = {750, 780, 810};
    for (int i = 0; i < 6; ++i) {
        const Rectangle d = l.lifeIcons[i].dest;
        EXPECT_EQ((Vector2{d.x, d.y}), (Vector2{xs[i % 3], (i < 3 ? 16 : 25) * s.y})) << i;
        EXPECT_EQ((Vector2{d.width, d.height}), (Vector2{8 * s.x, 8 * s.y})) << i;
    }
}

// Full-window mode keeps the configured size for the level area while the
// life icons follow the real window; fullscreen takes the real screen.
TEST_F(LevelSetUpTest, TheLevelAreaFollowsTheDisplayMode) {
    // The real window is 1000 × 700, and the full-window area is expected to keep 900 × 600.
    SetWindowSize(1000, 700);
    struct Case {
        int mode;
        Vector2 area;
    };
    for (const Case& c : {Case{FULLWINDOWED, {900, 600}}, Case{FULLSCREEN, {1000, 700}}}) {
        SCOPED_TRACE(c.mode);
        DISPLAY_MODE_OPTION = c.mode;
        const Level& l = SetUpLevel(1, 0);
        EXPECT_EQ((Vector2{l.units.levelWidth, l.units.levelHeight}), c.area);
        EXPECT_EQ(l.units.bgScale.x, c.area.x / picture_size("Assets/Sprites/00_Mountain.png").x);
        // The first life icon is at 850 in both modes, 100 right of the 750 a 900-wide window
        // gives, so the icons follow the real window's width.
        EXPECT_EQ(l.lifeIcons[0].dest.x, 850);
        // The mountain background keeps its bottom at the area's bottom; fullscreen gives 700 −
        // 2.3 × 1000 = −1600.
        EXPECT_EQ(l.backgrounds[0].dest.y, c.area.y - 2.3f * c.area.x);
    }
}

TEST_F(LevelSetUpTest, TheCatalogueHoldsItsPrefabsInOrder) {
    // The 46 prefabs in catalogue order, by name and tag. Several share a name: the four walls
    // tagged Wall, and the arena's last three pieces, named Wall but tagged Floor.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"Base Floor", "Floor"},     {"Stalactite", "Stalactite"},   {"Grass Block", "Floor"},
        {"Thin Grass Block", "Floor"}, {"Grass Hole", "Hole"},       {"Dirt Block", "Floor"},
        {"Thin Dirt Block", "Floor"}, {"Dirt Hole", "Hole"},         {"Ice Block", "Floor"},
        {"Thin Ice Block", "Floor"}, {"Ice Sliding Block", "SlidingFloor"},
        {"Ice Hole", "Hole"},        {"Ice Sliding Hole", "Hole"},   {"Wall", "Wall"},
        {"Wall", "Wall"},            {"Wall", "Wall"},               {"Wall", "Wall"},
        {"Level Floor 0", "Floor"},  {"Level Floor 0 Ice", "Floor"}, {"Level Floor 1", "Floor"},
        {"Level Floor 2", "Floor"},  {"Level Floor 3", "Floor"},     {"Level Floor 4", "Floor"},
        {"Bonus 0", "Floor"},        {"Bonus 1", "Floor"},           {"Level Wall 0", "Wall"},
        {"Level Wall 1", "Wall"},    {"Level Wall 2", "Wall"},       {"Death", "Death"},
        {"Kito", "Player"},          {"Reva", "Player"},             {"Tolve", "Player"},
        {"Sefa", "Player"},          {"Cloud", "Cloud"},             {"Small Cloud", "Cloud"},
        {"Red Condor", "Goal"},      {"Icicle", "Icicle"},           {"Fruit", "Fruit"},
        {"Fruit", "Fruit"},          {"Morsk", "Enemy"},             {"Osgar", "Enemy"},
        {"Fliss", "Enemy"},          {"Base Floor", "Floor"},        {"Wall", "Floor"},
        {"Wall", "Floor"},           {"Wall", "Floor"},
    };
    const auto& all = SetUpLevel(1, 0).prefabs.all();
    // Numbers in the messages and in the tables below are 1-based catalogue places.
    ASSERT_EQ(all.size(), 46u);
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i]->name, expected[i].first) << i + 1;
        EXPECT_EQ(all[i]->tag, expected[i].second) << i + 1;
        // A prefab's own prefab link is empty; clones point at their prefab, which CloneAt in
        // LayoutTest relies on.
        EXPECT_FALSE(all[i]->prefab) << "a prefab has no prefab";
    }
    // Set-up alone builds the prefabs and places nothing in the scene.
    EXPECT_TRUE(GameSystem::GameObjects.empty()) << "prefabs are never in the scene";
}

TEST_F(LevelSetUpTest, PrefabsCarryTheirTagsCollidersAndParts) {
    const Level& l = SetUpLevel(1, 0);
    const LevelUnits& u = l.units;
    const Vector2 s = u.bgScale;
    const float bw = u.blockSize.x;
    const float bh = u.blockSize.y;
    const float cw = u.charColliderWidth;
    const Color blockGreen{20, 200, 20, 255};
    struct Case {
        int number;  // place in the catalogue, from 1
        Tags secondTags;
        Tags collisionTags;
        Vector2 size;
        Vector2 offset;
        Color color;
        // image, animator, sounds and body say whether a Sprite, Animator, AudioPlayer and
        // RigidBody2D are present.
        bool image, animator, sounds, body;
    };
    // Characters get a collider cw wide, centred on their picture: the offset is half the picture
    // width less half of cw, i.e. 4·s.x for the 8-wide stalactite and 8·s.x for the 16-wide
    // characters. Blocks use blockGreen, floors PINK, walls YELLOW, holes and death RED, and the
    // goal and fruit ORANGE.
    const Case cases[] = {
        {1, {}, {}, {1.5f * 900, 16 * s.y}, {0, 0}, PINK, false, false, false, false},
        {2, {"Stalactite"}, {"Floor", "SlidingFloor", "Player", "Wall", "Cloud"},
         {cw, 8 * s.y}, {4 * s.x - cw / 2, 0}, Collider2D::DEFAULT_COLOR, false, true, true, true},
        {3, {"Block"}, {}, u.blockSize, {0, 0}, blockGreen, true, false, true, false},
        {4, {"Block"}, {}, ViewOf("Assets/Sprites/Blocks/Grass_block_thin.png", s), {0, 0},
         blockGreen, true, false, true, false},
        {5, {}, {}, u.blockSize, {0, 0}, RED, false, false, false, false},
        {10, {"Ice", "Block"}, {}, ViewOf("Assets/Sprites/Blocks/Ice_block_thin.png", s), {0, 0},
         blockGreen, true, false, true, false},
        {11, {"Ice", "Block"}, {}, u.blockSize, {0, 0}, blockGreen, true, false, true, true},
        {14, {}, {}, {bw, 6 * bh}, {0, 0}, YELLOW, false, false, false, false},
        {17, {}, {}, {6 * bw, 5 * bh}, {0, 0}, YELLOW, false, false, false, false},
        {18, {}, {}, {9 * bw, bh}, {0, 0}, PINK, false, false, false, false},
        {23, {}, {}, {7 * bw, bh}, {0, 0}, PINK, false, false, false, false},
        {25, {}, {}, {6 * bw, bh}, {0, 0}, PINK, false, false, false, false},
        {27, {}, {}, {3 * bw, 7 * bh}, {0, 0}, YELLOW, false, false, false, false},
        {29, {}, {}, {6 * bw, bh}, {0, 0}, RED, false, false, false, false},
        {30, {}, PLAYER_TARGETS, {cw, 24 * s.y}, {8 * s.x - cw / 2, 0},
         Collider2D::DEFAULT_COLOR, false, true, true, true},
        {33, {}, PLAYER_TARGETS, {cw, 24 * s.y}, {8 * s.x - cw / 2, 0},
         Collider2D::DEFAULT_COLOR, false, true, true, true},
        {34, {}, {}, ViewOf("Assets/Sprites/Cloud_Slow_Long.png", s), {0, 0},
         Collider2D::DEFAULT_COLOR, true, false, false, true},
        {35, {}, {}, ViewOf("Assets/Sprites/Cloud_Slow_Short.png", s), {0, 0},
         Collider2D::DEFAULT_COLOR, true, false, false, true},
        {36, {}, {"Player"}, {32 * s.x, 16 * s.y}, {0, 0}, ORANGE, false, true, false, true},
        {37, {}, {"Hole", "Player", "Floor"}, ViewOf("Assets/Sprites/Icicle.png", s), {0, 0},
         Collider2D::DEFAULT_COLOR, true, false, true, true},
        {38, {}, {}, ViewOf("Assets/Sprites/Fruit_Eggplant.png", s), {0, 0}, ORANGE, true, false,
         true, true},
        {39, {}, {}, ViewOf("Assets/Sprites/Fruit_Lettuce.png", s), {0, 0}, ORANGE, true, false,
         true, true},
        {40, {"Morsk"}, {"Floor", "SlidingFloor", "Hole", "Player", "Icicle", "Wall"},
         {cw, 16 * s.y}, {8 * s.x - cw / 2, 0}, Collider2D::DEFAULT_COLOR, false, true, true, true},
        {41, {"Osgar"}, {"Floor", "SlidingFloor", "Hole", "Player", "Wall"}, {cw, 31 * s.y},
         {8 * s.x - cw / 2, 0}, Collider2D::DEFAULT_COLOR, false, true, false, true},
        {42, {}, {"Player", "Floor", "Wall"}, {cw, 16 * s.y}, {8 * s.x - cw / 2, 0},
         Collider2D::DEFAULT_COLOR, false, true, true, true},
        {43, {}, {}, {1.5f * 900, bh}, {0, 0}, PINK, false, false, false, false},
        {46, {}, {}, {bw, 21 * bh}, {0, 0}, YELLOW, false, false, false, false},
    };
    for (const Case& c : cases) {
        // Case numbers are 1-based, hence the − 1.
        GameObject& prefab = *l.prefabs.all()[c.number - 1];
        SCOPED_TRACE(std::to_string(c.number) + " " + prefab.name);
        EXPECT_EQ(prefab.secondTags, c.secondTags);
        EXPECT_EQ(prefab.collisionTags, c.collisionTags);
        const Collider2D& collider = prefab.getComponent<Collider2D>();
        EXPECT_EQ(collider.size, c.size);
        EXPECT_EQ(collider.offset, c.offset);
        // The collider holds the address of its own prefab's transform position, so it follows the
        // object as it moves.
        EXPECT_EQ(collider.position, &prefab.getComponent<Transform2D>().position);
        // Colours are compared channel by channel through Rgba.
        EXPECT_EQ(Rgba(collider.color), Rgba(c.color));
        EXPECT_EQ(prefab.hasComponent<Sprite>(), c.image);
        EXPECT_EQ(prefab.hasComponent<Animator>(), c.animator);
        EXPECT_EQ(prefab.hasComponent<AudioPlayer>(), c.sounds);
        EXPECT_EQ(prefab.hasComponent<RigidBody2D>(), c.body);
    }
}

TEST_F(LevelSetUpTest, CharacterStatesSoundsAndBodies) {
    const Level& l = SetUpLevel(1, 0);
    const PrefabCatalogue& p = l.prefabs;
    const float bh = l.units.blockSize.y;
    const float bw = l.units.blockSize.x;

    // Kito has a bonus twin of each of its 8 states, so 16 animations.
    Animator& kito = p.players[0]->getComponent<Animator>();
    EXPECT_EQ(kito.state, "Idle");
    EXPECT_EQ(kito.animations.size(), 16u);
    // Kito's plain stunned frame is 16 × 21, but its bonus twin is 16 × 24. Tolve has no twins, so
    // 8 states, and stands stunned at 16 × 24.
    EXPECT_EQ(kito.animations.at("Stunned").GetDimensions(), (Vector2{16, 21}));
    EXPECT_EQ(kito.animations.at("StunnedBonus").GetDimensions(), (Vector2{16, 24}));
    EXPECT_FALSE(kito.animations.at("Jump").loop);
    EXPECT_EQ(kito.animations.at("WalkBonus").duration, 0.135f);
    Animator& tolve = p.players[2]->getComponent<Animator>();
    EXPECT_EQ(tolve.animations.size(), 8u);
    EXPECT_EQ(tolve.animations.at("Stunned").GetDimensions(), (Vector2{16, 24}));
    for (GameObject* player : p.players) {
        // A texture id of 0 means no texture was loaded.
        EXPECT_GT(player->getComponent<Animator>().animations.at("Walk").texture.id, 0u)
            << player->name << ": every state's picture exists";
    }

    // Gathers the names of a prefab's sound sources into a set.
    auto soundNames = [](GameObject* object) {
        Tags names;
        for (auto& entry : object->getComponent<AudioPlayer>().sources) names.insert(entry.first);
        return names;
    };
    EXPECT_EQ(soundNames(p.players[1]), (Tags{"Jump", "Victory", "Hit"}));
    EXPECT_EQ(soundNames(p.players[3]), (Tags{"Jump"}));
    // The two prefabs hold different Jump source objects, although both come from the same file.
    EXPECT_NE(p.players[0]->getComponent<AudioPlayer>().sources.at("Jump"),
              p.players[1]->getComponent<AudioPlayer>().sources.at("Jump"))
        << "every prefab loads its own sounds";
    // Osgar carries three states; Fliss starts in Idle.
    EXPECT_EQ(p.osgar->getComponent<Animator>().animations.size(), 3u);
    EXPECT_EQ(p.fliss->getComponent<Animator>().state, "Idle");

    struct Body {
        GameObject* prefab;
        float gravity;
        Vector2 maxVelocity, moveSpeed;
    };
    // Most speeds and gravities are counted in block heights or widths, so they scale with the
    // window. The icicle's gravity 98, the sliding block's maximum 100, and the goal bird's and
    // lettuce's speeds are plain numbers.
    for (const Body& b : {Body{p.players[0], 21.2f * bh, {6 * bh, 0}, {13 * bh, 17 * bh}},
                          Body{p.morsk, 23 * bh, {0, 0}, {3 * bw, 0}},
                          Body{p.fliss, 23 * bh, {0, 0}, {6 * bw, 0}},
                          Body{p.stalactite, 50 * bh, {0, 70 * bh}, {3 * bw, 0}},
                          Body{p.cloud, 0, {0, 0}, {4 * bw, 0}},
                          Body{p.iceSlidingBlock, 0, {100, 0}, {0, 0}},
                          Body{p.redCondor, 0, {0, 0}, {200, 0}},
                          Body{p.icicle, 98, {0, 0}, {0, 0}},
                          Body{p.lettucePrefab, 0, {0, 0}, {100, 0}}}) {
        SCOPED_TRACE(b.prefab->name);
        RigidBody2D& body = b.prefab->getComponent<RigidBody2D>();
        // Every body listed has mass 1.
        EXPECT_EQ(body.mass, 1);
        EXPECT_EQ(body.gravity, b.gravity);
        EXPECT_EQ(body.maxVelocity, b.maxVelocity);
        EXPECT_EQ(body.moveSpeed, b.moveSpeed);
    }
}

// Every player state's frame, duration and loop; "Kito" and "Reva" also have
// a bonus-area twin of each, whose stunned twin is a taller frame of the
// plain picture; "Tolve" and "Sefa" are stunned standing tall.
TEST_F(LevelSetUpTest, PlayerStatesFramesDurationsAndLoops) {
    struct State {
        const char* name;
        int w, h;
        float duration;
        bool loop;
    };
    const State states[] = {
        {"Idle", 16, 24, 0.75f, true}, {"Walk", 16, 24, 0.135f, true},
        {"Brake", 16, 24, 0.3f, true}, {"Jump", 20, 25, 0.5f, false},
        {"Attack", 21, 25, 0.3f, false}, {"Stunned", 16, 21, 0.5f, true},
        {"Fall", 21, 25, 0.3f, false}, {"Crouch", 16, 24, 0.75f, true},
    };
    // The state table below gives each plain state's frame, duration and loop.
    const PrefabCatalogue& p = SetUpLevel(1, 0).prefabs;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(p.players[i]->name);
        // The first two players, Kito and Reva, carry a Bonus twin of every state, so 16 states;
        // the other two carry 8.
        const bool leading = i < 2;
        Animator& animator = p.players[i]->getComponent<Animator>();
        EXPECT_EQ(animator.animations.size(), leading ? 16u : 8u);
        for (const State& s : states) {
            std::vector<std::string> names{s.name};
            if (leading) names.push_back(std::string(s.name) + "Bonus");
            for (const std::string& name : names) {
                SCOPED_TRACE(name);
                // Each expected name must be present exactly once before it is read.
                ASSERT_EQ(animator.animations.count(name), 1u);
                Animation& animation = animator.animations.at(name);
                // Only StunnedBonus, and Stunned for Tolve and Sefa, are 24 high instead of the
                // table's 21; every other frame matches the table.
                const bool tallStunned = name == "StunnedBonus" || (!leading && name == "Stunned");
                EXPECT_EQ(animation.GetDimensions(),
                          (Vector2{static_cast<float>(s.w), tallStunned ? 24.0f : s.h}));
                EXPECT_EQ(animation.duration, s.duration);
                EXPECT_EQ(animation.loop, s.loop);
            }
        }
    }
}

// The states of the stalactite, the goal bird and the enemies: each read from
// its own picture with its frame, duration and loop, and nothing more. A
// duration of 0 advances one frame on every drawn frame.
TEST_F(LevelSetUpTest, StatesOfTheStalactiteTheGoalBirdAndTheEnemies) {
    struct State {
        const char* name;
        const char* file;  // null: the empty state without a picture
        int w, h;
        float duration;
    };
    // Stalactite pictures share one folder, so their paths are built once and handed out as c_str
    // of these strings, which outlive the table.
    const Level& l = SetUpLevel(1, 0);
    const PrefabCatalogue& p = l.prefabs;
    const std::string stalactite = "Assets/Sprites/Stalactite/";
    const std::string big = stalactite + "03_Big.png";
    const std::string small = stalactite + "01_Small.png";
    const std::string medium = stalactite + "02_Medium.png";
    const std::string breaking = stalactite + "04_Breaking.png";
    const std::string broken = stalactite + "05_Broken.png";
    struct Prefab {
        GameObject* prefab;
        const char* initial;
        std::vector<State> states;
    };
    // The stalactite starts in NONE, which has no picture. FALLING and BREAKING reuse pictures
    // with duration 0, while the other prefabs' states each name their own file.
    const Prefab prefabs[] = {
        {p.stalactite, "NONE",
         {{"NONE", nullptr, 0, 0, 0}, {"SMALL", small.c_str(), 6, 3, 0.5f},
          {"MEDIUM", medium.c_str(), 6, 8, 0.5f}, {"BIG", big.c_str(), 8, 12, 0.5f},
          {"FALLING", big.c_str(), 8, 12, 0}, {"BREAKING", breaking.c_str(), 8, 12, 0},
          {"BROKEN", broken.c_str(), 8, 15, 0.5f}}},
        {p.redCondor, "Fly", {{"Fly", "Assets/Sprites/Red_condor_fly.png", 32, 16, 1}}},
        {p.morsk, "Walk",
         {{"Walk", "Assets/Sprites/Morsk/01_Walk.png", 16, 16, 0.3f},
          {"Stunned", "Assets/Sprites/Morsk/02_Stunned.png", 16, 16, 0.5f}}},
        {p.osgar, "Walk",
         {{"Walk", "Assets/Sprites/Osgar/01_Walk.png", 16, 31, 0.3f},
          {"Stunned", "Assets/Sprites/Osgar/02_Stunned.png", 16, 31, 0.5f},
          {"Falling", "Assets/Sprites/Osgar/03_Basic.png", 16, 31, 0.5f}}},
        {p.fliss, "Idle",
         {{"Idle", "Assets/Sprites/Fliss_Idle.png", 16, 16, 0.5f},
          {"Walk", "Assets/Sprites/Fliss - Spritesheet 01 - Fly.png", 16, 16, 0.3f},
          {"Stunned", "Assets/Sprites/Fliss - Spritesheet 02 - Stunned.png", 16, 16, 0.5f}}},
    };
    for (const Prefab& entry : prefabs) {
        SCOPED_TRACE(entry.prefab->name);
        // Each prefab must hold exactly the listed states and start in the listed one.
        Animator& animator = entry.prefab->getComponent<Animator>();
        EXPECT_EQ(animator.state, entry.initial);
        EXPECT_EQ(animator.animations.size(), entry.states.size());
        for (const State& state : entry.states) {
            SCOPED_TRACE(state.name);
            ASSERT_EQ(animator.animations.count(state.name), 1u);
            Animation& animation = animator.animations.at(state.name);
            // The empty state is checked only for having no texture, since it has no frame to
            // measure.
            if (state.file == nullptr) {
                EXPECT_EQ(animation.texture.id, 0u);
                continue;
            }
            // The whole texture must match its file, while GetDimensions gives the size of one
            // frame.
            EXPECT_EQ((Vector2{static_cast<float>(animation.texture.width),
                               static_cast<float>(animation.texture.height)}),
                      picture_size(state.file));
            EXPECT_EQ(animation.GetDimensions(),
                      (Vector2{static_cast<float>(state.w), static_cast<float>(state.h)}));
            // Each frame is drawn at the background scale, and every listed state loops.
            EXPECT_EQ(animation.scale, l.units.bgScale);
            EXPECT_EQ(animation.duration, state.duration);
            EXPECT_TRUE(animation.loop);
        }
    }
}

TEST_F(LevelSetUpTest, PrefabLinksAndBindings) {
    const PrefabCatalogue& p = SetUpLevel(1, 0).prefabs;
    struct BlockLink {
        GameObject* block;
        GameObject* hole;
    };
    // Each block, thin or large, turns into its material's hole and points at the stalactite
    // prefab.
    for (const BlockLink& link :
         {BlockLink{p.grassBlock, p.grassHole}, BlockLink{p.thinGrassBlock, p.grassHole},
          BlockLink{p.dirtBlock, p.dirtHole}, BlockLink{p.thinDirtBlock, p.dirtHole},
          BlockLink{p.iceBlock, p.iceHole}, BlockLink{p.thinIceBlock, p.iceHole}}) {
        SCOPED_TRACE(link.block->name);
        // The block's script is fetched by type from the prefab.
        auto& block = link.block->getComponent<Script, BlockBehavior>();
        EXPECT_EQ(block.holePrefab, link.hole);
        EXPECT_EQ(block.stalactitePrefab, p.stalactite);
    }
    // A refilled hole is always a large block.
    EXPECT_EQ((p.grassHole->getComponent<Script, HoleBehavior>().blockPrefab), p.grassBlock);
    // The sliding ice hole and block point at each other.
    EXPECT_EQ((p.dirtHole->getComponent<Script, HoleBehavior>().blockPrefab), p.dirtBlock);
    EXPECT_EQ((p.iceHole->getComponent<Script, HoleBehavior>().blockPrefab), p.iceBlock);
    EXPECT_EQ((p.iceSlidingHole->getComponent<Script, HoleBehavior>().blockPrefab),
              p.iceSlidingBlock);
    EXPECT_EQ((p.iceSlidingBlock->getComponent<Script, SlidingBlockBehavior>().holePrefab),
              p.iceSlidingHole);
    EXPECT_EQ((p.morsk->getComponent<Script, MorskBehavior>().iciclePrefab), p.icicle);
    // Player i's script must be bound to Controller_i, in order.
    Controller* const bindings[] = {&Controller_0, &Controller_1, &Controller_2, &Controller_3};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ((p.players[i]->getComponent<Script, Player>().controller), bindings[i]);
    }
}

// Every prefab in catalogue order with the one behaviour it carries; the
// walls, the death boxes and the arena's pieces carry none, so landing on an
// arena piece finds no floor behaviour.
TEST_F(LevelSetUpTest, EachPrefabCarriesItsBehaviour) {
    const std::type_index none = typeid(void);
    const std::type_index floor = typeid(FloorBehavior);
    const std::type_index block = typeid(BlockBehavior);
    const std::type_index hole = typeid(HoleBehavior);
    const std::type_index player = typeid(Player);
    // Catalogue order, one entry per prefab: floors, stalactite, the block kinds and holes, the
    // four plain walls, level floors and bonus pieces, then the characters, cloud, goal, icicle,
    // fruit and enemies.
    const std::vector<std::type_index> expected{
        floor, typeid(StalactiteBehavior), block, block, hole, block, block, hole, block, block,
        typeid(SlidingBlockBehavior), hole, hole,
        none, none, none, none,                                  // the four walls
        floor, floor, floor, floor, floor, floor, floor, floor,  // level floors and bonus
        none, none, none, none,                                  // level walls and death
        player, player, player, player, typeid(CloudBehavior), typeid(CloudBehavior),
        typeid(RedCondorBehavior), typeid(IcicleBehavior), typeid(FruitBehavior),
        typeid(FruitBehavior), typeid(MorskBehavior), typeid(OsgarBehavior),
        typeid(FlissBehavior),
        none, none, none, none,  // the arena's pieces
    };
    const auto& all = SetUpLevel(1, 0).prefabs.all();
    ASSERT_EQ(all.size(), expected.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(std::to_string(i + 1) + " " + all[i]->name);
        // Rows with typeid(void) expect an empty scripts table. The others expect exactly one
        // script, looked up by its type.
        if (expected[i] == none) {
            EXPECT_TRUE(all[i]->scripts.empty());
        } else {
            EXPECT_EQ(all[i]->scripts.size(), 1u);
            EXPECT_EQ(all[i]->scripts.count(expected[i]), 1u);
        }
    }
}

// Each prefab's sounds under their names, each loaded from its own file (told
// apart by length) and by that prefab alone; prefabs not listed have none.
// The level's own music and sounds come from their files too.
TEST_F(LevelSetUpTest, EachPrefabLoadsItsOwnSounds) {
    using Named = std::map<std::string, std::string>;
    const std::string dir = "Assets/Sounds/";
    const Named blockSounds{{"Break", dir + "04-Block_Break.wav"}};
    const Named leading{{"Jump", dir + "09-Jump.wav"},
                        {"Victory", dir + "04-Victory.mp3"},
                        {"Hit", dir + "10-Player-Hit.wav"}};
    const Named fruit{{"Pick", dir + "03-Pick-Vegetable.wav"}};
    // Keyed by 1-based catalogue place. The seven block prefabs share the Break file but must
    // still hold separate sources, and a prefab missing from this map must have no AudioPlayer at
    // all.
    const std::map<int, Named> expected{
        {2, {{"Fall", dir + "15-Icicle-Falling.wav"}}},
        {3, blockSounds}, {4, blockSounds}, {6, blockSounds}, {7, blockSounds},
        {9, blockSounds}, {10, blockSounds}, {11, blockSounds},
        {30, leading}, {31, leading},
        {32, {{"Jump", dir + "09-Jump.wav"}}}, {33, {{"Jump", dir + "09-Jump.wav"}}},
        {37, {{"Rebuild", dir + "05-Rebuild.wav"}}},
        {38, fruit}, {39, fruit},
        {40, {{"Hit", dir + "02-Morsk-Hit.wav"}}},
        {42, {{"Hit", dir + "14-Fliss-Hit.wav"}}},
    };
    const Level& l = SetUpLevel(1, 0);
    const auto& all = l.prefabs.all();
    // Every source's address goes in here; a repeat means two names or prefabs share one loaded
    // sound.
    std::set<const AudioSource*> seen;
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(std::to_string(i + 1) + " " + all[i]->name);
        // Catalogue places are 1-based, hence i + 1.
        auto found = expected.find(static_cast<int>(i + 1));
        if (found == expected.end()) {
            EXPECT_FALSE(all[i]->hasComponent<AudioPlayer>());
            continue;
        }
        const auto& sources = all[i]->getComponent<AudioPlayer>().sources;
        EXPECT_EQ(sources.size(), found->second.size());
        for (const auto& [name, file] : found->second) {
            SCOPED_TRACE(name);
            ASSERT_EQ(sources.count(name), 1u);
            // A source that is not a SoundSource fails here instead of being read as one.
            const auto* sound = dynamic_cast<const SoundSource*>(sources.at(name).get());
            ASSERT_NE(sound, nullptr);
            EXPECT_GT(sound->sound.frameCount, 0u);
            // Equal frame counts with the file loaded on its own show which file the sound came
            // from.
            EXPECT_EQ(sound->sound.frameCount, SoundFrames(file));
            EXPECT_TRUE(seen.insert(sound).second) << "a source of its own";
        }
    }

    struct Stream {
        const MusicSource& source;
        const char* file;
    };
    // The level's three music streams must loop and match their files by frame count.
    for (const Stream& s : {Stream{l.levelMusic, "03-Play-BGM.mp3"},
                            Stream{l.bonusMusic, "01-Main-Title.mp3"},
                            Stream{l.altMusic, "Orvanto - The Only Thing They Fear Is You.mp3"}}) {
        SCOPED_TRACE(s.file);
        EXPECT_GT(s.source.music.frameCount, 0u);
        EXPECT_EQ(s.source.music.frameCount, MusicFrames(dir + s.file));
        EXPECT_TRUE(s.source.music.looping);
    }
    // Pause and fly sounds are plain sounds, matched the same way.
    EXPECT_EQ(l.pauseSound.sound.frameCount, SoundFrames(dir + "08-Pause.wav"));
    EXPECT_EQ(l.flySound.sound.frameCount, SoundFrames(dir + "17-Fly.wav"));
}

// ESC pauses a level, so it must not close the window.
TEST_F(LevelSetUpTest, NoKeyClosesTheWindowDuringALevel) {
    // ESC is the exit key beforehand, yet a press held for one frame of the level must leave the
    // window open. The exit key is then set back to ESC for the tests after.
    SetExitKey(KEY_ESCAPE);
    SetUpLevel(1, 0);
    testing_control::SetKey(KEY_ESCAPE, true);
    Frame();
    testing_control::SetKey(KEY_ESCAPE, false);
    EXPECT_FALSE(WindowShouldClose());
    SetExitKey(KEY_ESCAPE);
}

TEST_F(LevelSetUpTest, TheStalactiteChanceGrowsWithTheLevel) {
    for (int levelIndex : {0, 1, 2}) {
        const PrefabCatalogue& p = SetUpLevel(1, levelIndex).prefabs;
        // 0.002 × (level + 1) is worked in double and then cast, giving the float nearest 0.002,
        // 0.004 and 0.006 for levels 0, 1 and 2. The behaviour's float must equal that exactly.
        EXPECT_EQ((p.stalactite->getComponent<Script, StalactiteBehavior>().spawnChance),
                  static_cast<float>(0.002 * (levelIndex + 1)))
            << levelIndex;
    }
}

TEST_F(LevelSetUpTest, GameRefusesALevelWithoutLayout) {
    // Indices outside 0 to 2 are refused, including the most negative int.
    for (int bad : {-1, 3, 7, INT_MIN}) {
        SCOPED_TRACE(bad);
        // Game's log goes to standard output, which is captured here to be searched.
        testing::internal::CaptureStdout();
        Game(1, bad, -1);
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_NE(log.find("ERROR: GAME: Level " + std::to_string(bad) + " does not exist\n"),
                  std::string::npos)
            << log;
        // A loaded texture would log a TEXTURE line, so its absence shows nothing was loaded
        // before the refusal.
        EXPECT_EQ(log.find("TEXTURE"), std::string::npos) << "nothing is loaded";
        // No records are left behind after a refused level.
        EXPECT_EQ(GameSystem::RecordCount(), 0u);
    }
}

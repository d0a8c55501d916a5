/*
 * Fixture methods for the level tests, built on the actor fixture: each suite loads the pixel font
 * once, and each test starts from default settings in windowed mode. A level lives in `level` and
 * is ended by resetting that pointer, both by new set-ups and at teardown. The query helpers read
 * `GameSystem::GameObjects`, a map from tag to a map from name to object.
 */
#include "LevelTestSupport.h"

#include "actors/BehaviorUtils.h"
#include "level/QTX.h"
#include "storage/settings.h"

namespace leveltest {

void LevelTest::SetUpTestSuite() {
    ActorTest::SetUpTestSuite();
    QTX = LoadFont("Assets/Fonts/Pixel_QTX.otf");
}

void LevelTest::TearDownTestSuite() {
    UnloadFont(QTX);
    QTX = Font{};
}

void LevelTest::SetUp() {
    default_config();
    DISPLAY_MODE_OPTION = WINDOWED;
    ActorTest::SetUp();
}

void LevelTest::TearDown() {
    // The level is ended before the base teardown runs.
    EndLevel();
    ActorTest::TearDown();
}

Level& LevelTest::SetUpLevel(int playerCount, int levelIndex, int modifier) {
    // The old level is destroyed before the new one is constructed, so their objects never
    // coexist.
    EndLevel();
    level = std::make_unique<Level>(playerCount, levelIndex, modifier);
    return *level;
}

Level& LevelTest::LayOutLevel(int playerCount, int levelIndex, int modifier) {
    SetUpLevel(playerCount, levelIndex, modifier).LayOut();
    return *level;
}

void LevelTest::EndLevel() { level.reset(); }

int LevelTest::CountAll() {
    int count = 0;
    for (auto& entry : GameSystem::GameObjects) count += static_cast<int>(entry.second.size());
    return count;
}

int LevelTest::CountNamed(const std::string& name) {
    int count = 0;
    for (auto& tagEntry : GameSystem::GameObjects) {
        for (auto& entry : tagEntry.second) {
            const std::string& n = entry.first;
            // A prefix test: for "Fruit", "Fruit (2)" counts but "Fruitbat" does not.
            if (n == name || n.rfind(name + " (", 0) == 0) ++count;
        }
    }
    return count;
}

GameObject* LevelTest::Find(const std::string& tag, const std::string& name) {
    auto tagEntry = GameSystem::GameObjects.find(tag);
    if (tagEntry == GameSystem::GameObjects.end()) return nullptr;
    auto found = tagEntry->second.find(name);
    return found == tagEntry->second.end() ? nullptr : found->second;
}

void LevelTest::UseSeed(std::uint32_t seed) {
    set_seed_source([seed] { return seed; });
}

}  // namespace leveltest

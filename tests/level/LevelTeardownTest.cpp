// A level's end: every texture, sound and stream it loaded is released once,
// nothing of it outlives it, and many levels in a row keep the heap flat.
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HeapInUse.h"
#include "LevelTestSupport.h"
#include "platform/render.h"

using leveltest::LevelTest;

namespace {

// Every texture the level holds: the prefabs' pictures and sheets, the
// backgrounds and the life icons.
std::vector<unsigned int> TexturesOf(const Level& level) {
    std::vector<unsigned int> ids;
    for (const auto& prefab : level.prefabs.all()) {
        if (prefab->hasComponent<Sprite>()) ids.push_back(prefab->getComponent<Sprite>().texture.id);
        if (prefab->hasComponent<Animator>()) {
            for (auto& entry : prefab->getComponent<Animator>().animations) {
                if (entry.second.texture.id != 0) ids.push_back(entry.second.texture.id);
            }
        }
    }
    for (const Canvas& canvas : level.backgrounds) ids.push_back(canvas.texture.id);
    for (const Canvas& canvas : level.lifeIcons) ids.push_back(canvas.texture.id);
    return ids;
}

}  // namespace

class LevelTeardownTest : public LevelTest {
protected:
    // A level laid out and played for a few frames, with some clones
    // destroyed on the way, then ended.
    void PlayBriefly(int levelIndex) {
        LayOutLevel(2, levelIndex);
        GameSystem::Start();
        for (int frame = 0; frame < 3; ++frame) Frame();
        GameObject* fruit = Find("Fruit", "Fruit");
        GameSystem::DestroyByTag("Fruit");
        if (fruit != nullptr) {
            EXPECT_EQ(fruit->name, "Fruit") << "a destroyed clone stays readable in its level";
        }
        EndLevel();
    }
};

TEST_F(LevelTeardownTest, EveryTextureIsReleasedAndNoCloneRecordOutlivesTheLevel) {
    for (int levelIndex : {0, 1, 2}) {
        SCOPED_TRACE(levelIndex);
        LayOutLevel(1, levelIndex);
        const std::vector<unsigned int> ids = TexturesOf(*level);
        ASSERT_EQ(ids.size(), 84u) << "75 pictures of the prefabs, 3 backgrounds, 6 life icons";
        for (unsigned int id : ids) ASSERT_NE(plat::FindTexture(id), nullptr) << id;
        EXPECT_GT(GameSystem::RecordCount(), 0u);

        EndLevel();
        for (unsigned int id : ids) EXPECT_EQ(plat::FindTexture(id), nullptr) << id;
        EXPECT_TRUE(GameSystem::GameObjects.empty());
        EXPECT_EQ(GameSystem::RecordCount(), 0u);
    }
}

// Run under AddressSanitizer this also shows that no sound or music stream
// is unloaded twice: clones share their prefab's sounds and never unload them.
TEST_F(LevelTeardownTest, TwentyLevelsInARowKeepTheHeapFlat) {
    PlayBriefly(0);
    const std::size_t afterFirst = HeapInUse();
    for (int round = 1; round < 20; ++round) PlayBriefly(round % 3);
    const std::size_t afterLast = HeapInUse();
    const std::size_t growth = afterLast > afterFirst ? afterLast - afterFirst : 0;
    EXPECT_LT(growth, 1u << 20) << afterFirst << " bytes after the first level, " << afterLast
                                << " after the twentieth";
}

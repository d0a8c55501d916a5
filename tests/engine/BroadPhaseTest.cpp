// The collision pass finds its candidates through an index of the scene; on
// random scenes whose behaviours move, turn, grow, make and destroy objects
// during the pass, and stop or destroy the partner of a contact, it must
// report what the full pairwise pass reports: the same contacts, in the same
// order, with the same values.
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "PairwisePass.h"
#include "engine/Vantel.h"

namespace {

// What a whole run heard, one line per OnCollision, floats to the bit.
std::vector<std::string> heard;
// Prefabs that behaviours clone during the pass, and the names they give.
GameObject* spawnPrefabs[2] = {nullptr, nullptr};
int spawned = 0;
// Where the scene lies: far from (0, 0) floats are coarse.
Vector2 origin{0, 0};

std::string Bits(float value) {
    char text[32];
    std::snprintf(text, sizeof(text), "%a", value);
    return text;
}

// A fixed choice per object and per event, the same in every run.
unsigned Roll(const std::string& name, int event) {
    return static_cast<unsigned>(std::hash<std::string>{}(name + "#" + std::to_string(event)) % 100);
}

void Spawn(Vector2 near, int event) {
    GameObjectOptions options;
    options.name = "spawn " + std::to_string(spawned++);
    // Now and then under a name in use: the old object leaves the registry
    // but keeps its parts.
    if (event % 5 == 4) options.name = "object " + std::to_string(event * 7 % 90);
    GameObject& prefab = *spawnPrefabs[event % 2];
    if (event % 3 == 0) {
        // Placed by its maker right after it is made, as the levels do.
        GameObject* made = GameSystem::Instantiate(prefab, options);
        made->getComponent<Transform2D>().position = near + Vector2{4, -6};
    } else {
        options.position = near + Vector2{-3, 5};
        GameSystem::Instantiate(prefab, options);
    }
}

// Moves by its velocity and reacts to contacts in one of many ways: to its
// own object or one it makes, or to the partner of the contact, whose box is
// re-read after the contact.
class Actor : public Script {
public:
    using Script::Script;
    Component* Clone(GameObject& newOwner) override { return new Actor(newOwner); }

    void Update() override {
        int event = events++;
        Transform2D& transform = gameObject.getComponent<Transform2D>();
        if (gameObject.hasComponent<RigidBody2D>()) {
            transform.position += gameObject.getComponent<RigidBody2D>().velocity * GetFrameTime();
        }
        unsigned roll = Roll(gameObject.name, event);
        if (roll < 3) Spawn(transform.position, event);
        if (roll == 99) gameObject.Destroy();
    }

    void OnCollision(Collision contact) override {
        int event = events++;
        heard.push_back(gameObject.name + " <- " + contact.other->name + " t " + Bits(contact.time) +
                        " p " + Bits(contact.point.x) + "," + Bits(contact.point.y) + " n " +
                        Bits(contact.normal.x) + "," + Bits(contact.normal.y));
        GameObject& self = gameObject;
        Transform2D& transform = self.getComponent<Transform2D>();
        unsigned roll = Roll(self.name, event);
        if (roll < 25 && self.hasComponent<RigidBody2D>()) {
            RigidBody2D& body = self.getComponent<RigidBody2D>();
            body.velocity += contact.normal * abs(body.velocity) * (1 - contact.time) * 1.05;
        } else if (roll < 35 && self.hasComponent<RigidBody2D>()) {
            self.getComponent<RigidBody2D>().velocity = -self.getComponent<RigidBody2D>().velocity;
        } else if (roll < 40) {
            transform.position += contact.normal * 7;
        } else if (roll < 45) {
            // A leap over several cells of any grid, within the crowd.
            const Vector2 at = transform.position - origin;
            transform.position = origin + Vector2{std::fmod(std::fabs(at.x) + 130, 240.0f),
                                                  std::fmod(std::fabs(at.y) + 90, 240.0f)};
        } else if (roll < 50) {
            self.getComponent<Collider2D>().size = self.getComponent<Collider2D>().size * 1.5f;
        } else if (roll < 53) {
            self.addComponent<Collider2D>(&transform.position, Vector2{12, 30});
        } else if (roll < 60) {
            Spawn(contact.point, event);
        } else if (roll < 65) {
            self.Destroy();
        } else if (roll < 72) {
            Stop(*contact.other);
        } else if (roll < 74) {
            contact.other->Destroy();
        } else if (roll < 76) {
            Refill(*contact.other, event);
        }
    }

    // The partner's fall stopped, as a block stops a player's jump.
    static void Stop(GameObject& partner) {
        if (partner.hasComponent<RigidBody2D>()) partner.getComponent<RigidBody2D>().velocity.y = 0;
    }

    // Something new in the partner's place, the partner and itself gone, as
    // an icicle refills a hole.
    void Refill(GameObject& partner, int event) {
        if (partner.hasComponent<Transform2D>()) Spawn(partner.getComponent<Transform2D>().position, event);
        partner.Destroy();
        gameObject.Destroy();
    }

private:
    int events = 0;
};

class BroadPhaseTest : public enginetest::SceneTest {
protected:
    void SetUp() override { enginetest::SetFrameTime(1.0f / 30); }

    GameObject& Maker(const std::string& name, const std::string& tag,
                      std::unordered_set<std::string> collisionTags, bool body) {
        GameObject& prefab = Prefab(name, tag, std::move(collisionTags));
        prefab.addComponent<Collider2D>(&prefab.getComponent<Transform2D>().position, Vector2{10, 10});
        if (body) enginetest::AddBody(prefab, Vector2{0, 0});
        prefab.addComponent<Script, Actor>();
        return prefab;
    }

    // A crowded random scene: still floors of every size (some far wider
    // than the rest, a few upside down), walkers and players moving at all speeds, a few odd
    // ones (no collider, inactive, far away, standing still).
    void BuildScene(unsigned seed) {
        std::mt19937 random(seed);
        std::uniform_real_distribution<float> place(0, 240);
        std::uniform_real_distribution<float> side(4, 40);
        std::uniform_real_distribution<float> speed(-600, 600);
        GameObject& floor = Maker("Floor", "Floor", {}, false);
        GameObject& walker = Maker("Walker", "Enemy", {"Floor", "Enemy", "Player"}, true);
        GameObject& player = Maker("Player", "Player", {"Floor", "Enemy"}, true);
        GameObject& ghost = Prefab("Ghost", "Floor");
        spawnPrefabs[0] = &walker;
        spawnPrefabs[1] = &floor;
        spawned = 0;
        GameObject* kinds[] = {&floor, &floor, &walker, &player, &ghost};
        for (int i = 0; i < 90; ++i) {
            GameObjectOptions options;
            options.name = "object " + std::to_string(i);
            options.position = origin + Vector2{place(random), place(random)};
            GameObject& object = *GameSystem::Instantiate(*kinds[random() % 5], options);
            if (object.hasComponent<Collider2D>()) {
                Vector2& size = object.getComponent<Collider2D>().size;
                size = Vector2{side(random), side(random)};
                if (i % 17 == 0) size.x = 900;
                if (i % 19 == 0) size.y = -size.y;
            }
            if (object.hasComponent<RigidBody2D>()) {
                Vector2& velocity = object.getComponent<RigidBody2D>().velocity;
                velocity = i % 11 == 0 ? Vector2{0, 0} : Vector2{speed(random), speed(random)};
            }
            if (i % 23 == 0) object.active = false;
            if (i == 40) object.getComponent<Transform2D>().position = Vector2{1e6f, -3e5f};
        }
    }

    // Heard in a few frames of a fresh registry built from seed.
    std::vector<std::string> Run(unsigned seed, const std::function<void()>& update) {
        GameSystem::DestroyAll();
        std::unordered_map<std::string, std::unordered_map<std::string, GameObject*>>().swap(
            GameSystem::GameObjects);
        heard.clear();
        BuildScene(seed);
        for (int frame = 0; frame < 6; ++frame) update();
        return heard;
    }
};

TEST_F(BroadPhaseTest, RandomScenesHearWhatThePairwisePassReports) {
    // Far from (0, 0) a float is a few units coarse, and the sweep's rounding
    // reaches beyond a pixel.
    const struct {
        Vector2 origin;
        unsigned seeds;
    } places[] = {{{0, 0}, 40}, {{4e7f, -3e7f}, 12}};
    for (const auto& place : places) {
        origin = place.origin;
        for (unsigned seed = 1; seed <= place.seeds; ++seed) {
            const std::string scene = "seed " + std::to_string(seed) + " at " + std::to_string(origin.x) + ", " +
                                      std::to_string(origin.y);
            std::vector<std::string> expected = Run(seed, pairwise::Update);
            std::vector<std::string> got = Run(seed, GameSystem::Update);
            ASSERT_GT(expected.size(), 50u) << scene << ": too quiet a scene";
            size_t same = 0;
            while (same < expected.size() && same < got.size() && expected[same] == got[same]) ++same;
            EXPECT_EQ(same, expected.size())
                << scene << ": first difference at contact " << same << ": expected "
                << (same < expected.size() ? expected[same] : "nothing") << ", got "
                << (same < got.size() ? got[same] : "nothing");
            EXPECT_EQ(got.size(), expected.size()) << scene;
        }
    }
}

}  // namespace

// One frame of the scene registry's pass (behaviours, collision, drawing) over
// a level-sized scene: 280 still blocks on seven floors and 20 walkers that
// fall onto them, walk and bump into each other. Headless by default.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Vantel.h"
#include "testing.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

const float FRAME = 1.0f / 60;
const int FLOORS = 7;
const int BLOCKS_PER_FLOOR = 40;
const int WALKERS = 20;
const Vector2 BLOCK{22, 20};
const Vector2 WALKER{16, 16};

// A block that does what a breakable block does each frame: nothing much.
class Still : public Script {
public:
    using Script::Script;
    Component* Clone(GameObject& newOwner) override { return new Still(newOwner); }
    void Update() override { ++frames; }
    int frames = 0;
};

// Falls, walks, lands on floors and turns round at walkers and screen edges.
class Walk : public Script {
public:
    explicit Walk(GameObject& owner)
        : Script(owner),
          body(owner.getComponent<RigidBody2D>()),
          transform(owner.getComponent<Transform2D>()) {}
    Component* Clone(GameObject& newOwner) override {
        Walk* copy = new Walk(newOwner);
        copy->body.velocity = body.velocity;
        return copy;
    }
    void Update() override {
        float dt = GetFrameTime();
        body.velocity.y += body.gravity * dt;
        transform.position += body.velocity * dt;
        if (transform.position.x < 0 || transform.position.x > 900 - WALKER.x) {
            body.velocity.x = -body.velocity.x;
        }
    }
    void OnCollision(Collision contact) override {
        if (contact.other->tag == "Floor") {
            body.velocity += contact.normal * abs(body.velocity) * (1 - contact.time) * 1.05;
        } else {
            body.velocity.x = -body.velocity.x;
        }
    }

private:
    RigidBody2D& body;
    Transform2D& transform;
};

std::string WriteTexture(const std::filesystem::path& folder) {
    std::vector<std::uint8_t> pixels(16 * 16 * 4, 200);
    std::string path = (folder / "bench-block.png").string();
    stbi_write_png(path.c_str(), 16, 16, 4, pixels.data(), 16 * 4);
    return path;
}

struct Scene {
    Scene() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_RENDER_DRIVER", "software", 0);
        InitWindow(900, 600, "engine bench");
        testing_control::SetFixedFrameTime(FRAME);
        std::string texture = WriteTexture(std::filesystem::temp_directory_path());

        block.addComponent<Collider2D>(&block.getComponent<Transform2D>().position, BLOCK);
        block.addComponent<Sprite>(texture.c_str(), BLOCK.x / 16, BLOCK.y / 16);
        block.addComponent<Script, Still>();

        walker.addComponent<Collider2D>(&walker.getComponent<Transform2D>().position, WALKER);
        walker.addComponent<RigidBody2D>(1, 900, Vector2{120, 600}, Vector2{120, 0});
        walker.addComponent<Animator>(
            "Walk", std::unordered_map<std::string, Animation>{
                        {"Walk", Animation(texture.c_str(), 4, 16, Vector2{4, 1}, 0.4f, true)}});
        walker.addComponent<Script, Walk>();

        for (int floor = 0; floor < FLOORS; ++floor) {
            for (int i = 0; i < BLOCKS_PER_FLOOR; ++i) {
                Place(block, Vector2{i * BLOCK.x, 80.0f * floor + 60});
            }
        }
        for (int i = 0; i < WALKERS; ++i) {
            GameObject* clone = Place(walker, Vector2{40.0f * i + 10, 80.0f * (i % FLOORS) + 30});
            clone->getComponent<RigidBody2D>().velocity.x = i % 2 == 0 ? 120.0f : -120.0f;
        }
    }

    static GameObject* Place(GameObject& prefab, Vector2 position) {
        GameObjectOptions options;
        options.position = position;
        return GameSystem::Instantiate(prefab, options);
    }

    GameObject block{"Block", "Floor", {"Block"}, {}};
    GameObject walker{"Walker", "Enemy", {}, {"Floor", "Enemy"}};
};

void BM_GameSystemUpdate(benchmark::State& state) {
    static Scene scene;
    for (auto _ : state) {
        state.PauseTiming();
        BeginDrawing();
        ClearBackground(BLACK);
        state.ResumeTiming();
        GameSystem::Update();
        state.PauseTiming();
        EndDrawing();
        state.ResumeTiming();
    }
    state.counters["objects"] = FLOORS * BLOCKS_PER_FLOOR + WALKERS;
}
BENCHMARK(BM_GameSystemUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

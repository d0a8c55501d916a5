// The scene registry's frame pass (behaviours, collision, drawing), timed
// against the pass as it was (every pair tested, every part looked up per
// pair, sprites scaled as drawn), the two interleaved frame by frame in one
// process; and the collision pass alone over growing scenes. Headless.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include <benchmark/benchmark.h>

#include "cpu_clock.h"
#include "engine/Vantel.h"
#include "platform/testing.h"
#include "tests/engine/PairwisePass.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

using Registry = std::unordered_map<std::string, std::unordered_map<std::string, GameObject*>>;

const float FRAME = 1.0f / 60;
const float WIDTH = 900;
const float HEIGHT = 600;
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

// Falls, walks, lands on floors and turns round at walkers and screen edges;
// one that falls off the bottom comes back at the top, so every frame meets
// and draws all of them.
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
        body.velocity.y = std::min(body.velocity.y + body.gravity * dt, body.maxVelocity.y);
        transform.position += body.velocity * dt;
        if (transform.position.x < 0 || transform.position.x > WIDTH - WALKER.x) {
            body.velocity.x = -body.velocity.x;
        }
        if (transform.position.y > HEIGHT) transform.position.y -= HEIGHT;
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

std::string WriteTexture() {
    std::vector<std::uint8_t> pixels(16 * 16 * 4, 200);
    std::string path = (std::filesystem::temp_directory_path() / "bench-block.png").string();
    stbi_write_png(path.c_str(), 16, 16, 4, pixels.data(), 16 * 4);
    return path;
}

void OpenWindow() {
    static bool open = false;
    if (open) return;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    InitWindow(static_cast<int>(WIDTH), static_cast<int>(HEIGHT), "engine bench");
    testing_control::SetFixedFrameTime(FRAME);
    BeginDrawing();
    EndDrawing();
    open = true;
}

GameObject* Place(GameObject& prefab, Vector2 position) {
    GameObjectOptions options;
    options.position = position;
    return GameSystem::Instantiate(prefab, options);
}

// Prefabs of still blocks and walkers; `drawn` gives them pictures.
struct Prefabs {
    explicit Prefabs(bool drawn) {
        block.addComponent<Collider2D>(&block.getComponent<Transform2D>().position, BLOCK);
        block.addComponent<Script, Still>();
        walker.addComponent<Collider2D>(&walker.getComponent<Transform2D>().position, WALKER);
        walker.addComponent<RigidBody2D>(1, 900, Vector2{120, 600}, Vector2{120, 0});
        walker.addComponent<Script, Walk>();
        if (!drawn) return;
        std::string texture = WriteTexture();
        block.addComponent<Sprite>(texture.c_str(), BLOCK.x / 16, BLOCK.y / 16);
        walker.addComponent<Animator>(
            "Walk", std::unordered_map<std::string, Animation>{
                        {"Walk", Animation(texture.c_str(), 4, 16, Vector2{4, 1}, 0.4f, true)}});
    }
    GameObject* Walker(Vector2 position, int i) {
        GameObject* clone = Place(walker, position);
        clone->getComponent<RigidBody2D>().velocity.x = i % 2 == 0 ? 120.0f : -120.0f;
        return clone;
    }
    GameObject block{"Block", "Floor", {"Block"}, {}};
    GameObject walker{"Walker", "Enemy", {}, {"Floor", "Enemy"}};
};

// Runs one frame of `update` with `registry` as the scene, adding the CPU
// time of `update` alone to `total`.
void Frame(Registry& registry, void (*update)(), double& total) {
    std::swap(registry, GameSystem::GameObjects);
    BeginDrawing();
    ClearBackground(BLACK);
    bench::Timed(total, update);
    EndDrawing();
    std::swap(registry, GameSystem::GameObjects);
}

// The level-sized scene: 280 blocks on seven floors, 20 walkers.
void BM_UpdateAgainstThePairwisePass(benchmark::State& state) {
    OpenWindow();
    static Prefabs prefabs(true);
    static Registry scene;
    if (scene.empty()) {
        for (int floor = 0; floor < FLOORS; ++floor) {
            for (int i = 0; i < BLOCKS_PER_FLOOR; ++i) {
                Place(prefabs.block, Vector2{i * BLOCK.x, 80.0f * floor + 60});
            }
        }
        for (int i = 0; i < WALKERS; ++i) prefabs.Walker(Vector2{40.0f * i + 10, 80.0f * (i % FLOORS) + 30}, i);
        std::swap(scene, GameSystem::GameObjects);
    }
    double today = 0;
    double now = 0;
    for (auto _ : state) {
        testing_control::UsePrescaledSprites(false);
        Frame(scene, pairwise::Update, today);
        testing_control::UsePrescaledSprites(true);
        Frame(scene, GameSystem::Update, now);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["today_us"] = today / frames * 1e6;
    state.counters["now_us"] = now / frames * 1e6;
    state.counters["now/today"] = now / today;
    state.counters["objects"] = FLOORS * BLOCKS_PER_FLOOR + WALKERS;
}
BENCHMARK(BM_UpdateAgainstThePairwisePass)->Unit(benchmark::kMillisecond)->Iterations(600);

// Blocks in rows over a field that grows with the count, one walker in 15,
// no pictures: the frame is the collision pass and the behaviours.
Registry CollisionScene(Prefabs& prefabs, int objects) {
    Registry scene;
    std::swap(scene, GameSystem::GameObjects);
    const int walkers = objects / 15;
    const int blocks = objects - walkers;
    const int rows = std::max(1, blocks / BLOCKS_PER_FLOOR);
    for (int i = 0; i < blocks; ++i) {
        Place(prefabs.block, Vector2{(i % BLOCKS_PER_FLOOR) * BLOCK.x, 80.0f * (i / BLOCKS_PER_FLOOR) + 60});
    }
    for (int i = 0; i < walkers; ++i) {
        prefabs.Walker(Vector2{(i * 97) % 860 + 10.0f, 80.0f * (i % rows) + 30}, i);
    }
    std::swap(scene, GameSystem::GameObjects);
    return scene;
}

void BM_CollisionPassGrowth(benchmark::State& state) {
    OpenWindow();
    static Prefabs prefabs(false);
    const int sizes[] = {100, 300, 1000, 3000};
    static std::vector<Registry> scenes;
    if (scenes.empty()) {
        for (int size : sizes) scenes.push_back(CollisionScene(prefabs, size));
    }
    double seconds[4] = {0, 0, 0, 0};
    double pairwiseSeconds[4] = {0, 0, 0, 0};
    const bool pairwise = state.range(0) != 0;
    for (auto _ : state) {
        for (size_t i = 0; i < scenes.size(); ++i) {
            Frame(scenes[i], GameSystem::Update, seconds[i]);
            if (pairwise) Frame(scenes[i], pairwise::Update, pairwiseSeconds[i]);
        }
    }
    const double frames = static_cast<double>(state.iterations());
    for (size_t i = 0; i < scenes.size(); ++i) {
        std::string size = std::to_string(sizes[i]);
        state.counters["ns/object@" + size] = seconds[i] / frames / sizes[i] * 1e9;
        if (pairwise) state.counters["pairwise_ns/object@" + size] = pairwiseSeconds[i] / frames / sizes[i] * 1e9;
    }
    state.counters["3000/300"] = (seconds[3] / 3000) / (seconds[1] / 300);
}
BENCHMARK(BM_CollisionPassGrowth)->Arg(0)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CollisionPassGrowth)->Arg(1)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

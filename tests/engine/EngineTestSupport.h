// Helpers shared by the engine tests: a headless window with a fixed frame
// time, a temporary folder with small image and sound files, and a probe
// behaviour whose steps each test fills in.
#ifndef KALVORA_TESTS_ENGINE_SUPPORT_H
#define KALVORA_TESTS_ENGINE_SUPPORT_H

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Vantel.h"

namespace enginetest {

// Opens the one window of the test process (900 × 600) if it is not open.
void OpenWindow();

// Makes GetFrameTime return seconds from now on (runs one frame to get there).
void SetFrameTime(float seconds);

// Runs one frame on a black screen with draw in it and returns the colour
// of the presented pixel (x, y).
Color PixelAfterFrame(const std::function<void()>& draw, int x, int y);

// Whether two colours agree in all four channels.
bool SameColor(Color a, Color b);

// A folder that lives as long as the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // An RGBA PNG of the given size filled with one colour.
    std::string Png(const std::string& name, int width, int height,
                    Color color = WHITE) const;
    // A short 16-bit mono PCM WAV.
    std::string Wav(const std::string& name) const;

private:
    std::filesystem::path root;
};

// A behaviour that records what the engine calls on it and runs the steps a
// test gives it. It touches its own fields after each step, so a step that
// frees the running probe shows up under AddressSanitizer.
class Probe : public Script {
public:
    std::function<void(Probe&)> onUpdate;
    std::function<void(Probe&, const Collision&)> onCollision;
    int starts = 0;
    int updates = 0;
    std::vector<Collision> contacts;

    explicit Probe(GameObject& owner);
    Probe(GameObject& newOwner, Probe& source);

    Component* Clone(GameObject& newOwner) override;
    void Start() override;
    void Update() override;
    void OnCollision(Collision collision) override;
};

// Adds a rigid body with the given velocity and no gravity.
void AddBody(GameObject& object, Vector2 velocity);

// A test that builds prefabs and clones them; at its end the scene is
// emptied and the prefabs destroyed, as a level does at its end.
class SceneTest : public ::testing::Test {
protected:
    // A prefab with the given names and tags at (0, 0).
    GameObject& Prefab(const std::string& name, const std::string& tag,
                       std::unordered_set<std::string> collisionTags = {});
    // A prefab with a collider of the given size at position.
    GameObject& Box(const std::string& name, const std::string& tag, Vector2 position,
                    Vector2 size, std::unordered_set<std::string> collisionTags = {});
    // A clone of prefab at its own position.
    static GameObject& Clone(GameObject& prefab);
    void TearDown() override;

private:
    std::vector<std::unique_ptr<GameObject>> prefabs;
};

}  // namespace enginetest

#endif  // KALVORA_TESTS_ENGINE_SUPPORT_H

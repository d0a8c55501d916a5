// The scene registry (tag, then name, to object) and its frame passes.
#ifndef KALVORA_ENGINE_GAMESYSTEM_H
#define KALVORA_ENGINE_GAMESYSTEM_H

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Collider2D.h"
#include "GameObject.h"
#include "raylib.h"

class GameSystem {
public:
    GameSystem() = delete;

    // The scene: clones only, never prefabs.
    static std::unordered_map<std::string, std::unordered_map<std::string, GameObject*>>
        GameObjects;
    // Number the next clone of a prefab name receives; never reset.
    static std::unordered_map<std::string, int> nGameObjects;

    // Clones prefab into the scene and returns the registered clone.
    static GameObject* Instantiate(GameObject& prefab, GameObjectOptions options);
    // Unregisters object if the registry holds that very object.
    static void Destroy(GameObject& object);
    static void DestroyAll();
    static void DestroyByTag(std::string tag);
    // Frees the records of every clone that has left the scene, with any
    // parts such a clone still holds. Links to a destroyed clone must not be
    // followed afterwards, so call it only when whatever held such links is
    // gone too (a level's end).
    static void ReleaseRecords();
    // How many clone records are kept, those in the scene included.
    static std::size_t RecordCount();

    static void Start();
    // Per active object: its scripts' Update, its collision pass, its drawing.
    static void Update();
    // One step of a simulation that draws once a frame, after its steps:
    // Update with each object's animation advanced instead of drawn.
    static void Step();
    // The drawing step alone (animations advance as they are drawn).
    static void Render();
    // Render without the drawing: a step of a scene that moves no object.
    static void Animate();
    // Draws every active object as it stands; no animation advances.
    static void Draw();
    // Shifts every registered object, active or not.
    static void Move(Vector2 delta);

    // A ray from origin along direction (parameter 0 to 1 over it) against box.
    static bool Collides(Vector2 origin, Vector2 direction, const Collider2D& box,
                         Vector2& point, Vector2& normal, float& time);
    // moving swept along its velocity for one frame against still; true only
    // for a contact with 0 <= time < 1.
    static bool Collides(const Collider2D& moving, const Collider2D& still, Vector2& point,
                         Vector2& normal, float& time);
    // Tests mover against its collision candidates and notifies both partners,
    // in the order of the full double loop over its collision tags; only
    // the candidates near its sweep are tested (see BroadPhase).
    static void Collisions(GameObject& mover);

    static void Printout();

private:
    // The swept test with the mover's displacement for the frame given.
    static bool sweep(const Collider2D& moving, Vector2 direction, const Collider2D& still,
                      Vector2& point, Vector2& normal, float& time);
    static std::vector<GameObject*> snapshot();
    static bool isRegistered(const GameObject& object);
    // The passes over the scene: Update and Step run every part of each
    // object; the others only what `show` does with its picture.
    using Show = void (*)(GameObject& object);
    static void updatePass(Show show);
    static void showPass(Show show);
    static void play(GameObject& object);
    static void advance(GameObject& object);
    static void draw(GameObject& object);
    // Every clone record ever made; records outlive Destroy so that links to
    // destroyed objects stay readable for the whole run.
    static std::vector<std::unique_ptr<GameObject>> records;
};

#endif  // KALVORA_ENGINE_GAMESYSTEM_H

// A named entity owning at most one component of each type and at most one
// behaviour of each behaviour type. Prefabs are GameObjects never registered
// in the scene; GameSystem::Instantiate clones them into it.
#ifndef KALVORA_ENGINE_GAMEOBJECT_H
#define KALVORA_ENGINE_GAMEOBJECT_H

#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Collision.h"
#include "Component.h"
#include "raylib.h"
#include "Script.h"

// What GameSystem::Instantiate takes. Empty entries fall back to the prefab's;
// a coordinate equal to -1 makes the clone take the prefab's position.
struct GameObjectOptions {
    std::string name;
    std::string tag;
    std::unordered_set<std::string> secondTags;
    std::unordered_set<std::string> collisionTags;
    Vector2 position{-1, -1};
};

class GameObject {
public:
    // The prefab this object was cloned from; null for a prefab.
    GameObject* prefab;
    std::string name;
    std::string tag;
    std::unordered_set<std::string> secondTags;
    // Tags of the objects the collision pass tests this object against.
    std::unordered_set<std::string> collisionTags;
    std::unordered_map<std::type_index, Component*> components;
    std::unordered_map<std::type_index, Script*> scripts;
    // Inactive objects are skipped by Start, Update and Render, not by Move.
    bool active;

    // A prefab, with a Transform2D at (0, 0).
    GameObject(std::string name, std::string tag,
               std::unordered_set<std::string> secondTags,
               std::unordered_set<std::string> collisionTags);
    // A scene clone of prefab; only GameSystem::Instantiate builds these.
    GameObject(GameObject& prefab, const GameObjectOptions& options);
    // A copy with clones of other's parts, not linked to any prefab.
    GameObject(GameObject& other);
    GameObject& operator=(const GameObject&) = delete;
    // Frees only the object's own members; the parts go in Destroy.
    ~GameObject() = default;

    // Fills this object's maps with clones of source's components and scripts.
    void Clone(GameObject& source);
    // Removes and releases every component and script, replaced ones
    // included, and unregisters the object; the record itself stays readable.
    void Destroy();
    bool hasSecondTag(std::string tag);
    void Start();
    void Update();
    void OnCollision(Collision collision);
    void Printout();

    // Creates T(*this, args...) under T's type. A previous T is replaced but
    // kept, so whatever is bound to it stays valid, and released with the
    // object's other parts by Destroy.
    template <typename T, typename... Args>
    std::enable_if_t<!std::is_same_v<T, Script>, T&> addComponent(Args&&... args) {
        T* component = new T(*this, std::forward<Args>(args)...);
        keepReplaced(components[std::type_index(typeid(T))], component);
        partsChanged();
        return *component;
    }

    // addComponent<Script, B>(args...): creates the behaviour B(*this, args...);
    // a previous B is kept as a replaced component is.
    template <typename S, typename B, typename... Args>
    std::enable_if_t<std::is_same_v<S, Script>, B&> addComponent(Args&&... args) {
        B* behaviour = new B(*this, std::forward<Args>(args)...);
        keepReplaced(scripts[std::type_index(typeid(B))], behaviour);
        return *behaviour;
    }

    // Throws std::runtime_error "<name>: Componente '<type>' no encontrado."
    // when the object has no T.
    template <typename T>
    std::enable_if_t<!std::is_same_v<T, Script>, T&> getComponent() {
        auto found = components.find(std::type_index(typeid(T)));
        if (found == components.end()) {
            throw std::runtime_error(missingMessage("Componente", typeid(T)));
        }
        return dynamic_cast<T&>(*found->second);
    }

    // getComponent<Script, B>(): the behaviour B, or std::runtime_error
    // "<name>: Script '<type>' no encontrado."
    template <typename S, typename B>
    std::enable_if_t<std::is_same_v<S, Script>, B&> getComponent() {
        auto found = scripts.find(std::type_index(typeid(B)));
        if (found == scripts.end()) {
            throw std::runtime_error(missingMessage("Script", typeid(B)));
        }
        return dynamic_cast<B&>(*found->second);
    }

    template <typename T>
    bool hasComponent() {
        return components.count(std::type_index(typeid(T))) > 0;
    }

private:
    // Parts pushed out of the maps by addComponent, released by Destroy.
    std::vector<Component*> replacedParts;

    // Puts part in slot, keeping what the slot held.
    template <typename Slot, typename Part>
    void keepReplaced(Slot*& slot, Part* part) {
        if (slot != nullptr) replacedParts.push_back(slot);
        slot = part;
    }
    // Tells the collision pass's index during a frame.
    void partsChanged();
    std::string missingMessage(const char* kind, const std::type_info& type) const;
};

#endif  // KALVORA_ENGINE_GAMEOBJECT_H

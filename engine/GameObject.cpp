/*
 * Implements how a GameObject is built, cloned, torn down and how its calls reach its scripts. The
 * constructors fill the component and script maps through addComponent or Clone. Start, Update and
 * OnCollision pass each call to the attached scripts inside a DeferredRelease scope. Destroy
 * empties the maps, hands every part to DeferredRelease, tells BroadPhase and then asks GameSystem
 * to unregister the object.
 */
#include "GameObject.h"

#include <iostream>
#include <vector>

#include "BroadPhase.h"
#include "DeferredRelease.h"
#include "GameSystem.h"
#include "Transform2D.h"

namespace {

// Runs call on each script of object that is still attached when its turn
// comes: a script removed by an earlier one (its object destroyed) is
// skipped, and none is freed while the fan-out runs.
template <typename Call>
void forEachScript(GameObject& object, Call call) {
    // While this scope is open, a part released by any call below is not deleted, even when it is
    // the script that is running.
    DeferredRelease::Scope scope;
    // Works from a copy of the map's entries, because a script may add or destroy parts and so
    // change the map during the loop. Behaviours added during the loop are not in the copy and
    // first run on the next pass.
    std::vector<std::pair<std::type_index, Script*>> running(object.scripts.begin(),
                                                             object.scripts.end());
    for (auto& [type, script] : running) {
        auto found = object.scripts.find(type);
        // Skips a type whose entry is gone, as after Destroy, or now holds another pointer, as
        // after addComponent replaced that behaviour.
        if (found == object.scripts.end() || found->second != script) continue;
        call(*script);
    }
}

}  // namespace

GameObject::GameObject(std::string name, std::string tag,
                       std::unordered_set<std::string> secondTags,
                       std::unordered_set<std::string> collisionTags)
    : prefab(nullptr),
      name(std::move(name)),
      tag(std::move(tag)),
      secondTags(std::move(secondTags)),
      collisionTags(std::move(collisionTags)),
      active(true) {
    // Every object starts with a transform, so getComponent<Transform2D> on a prefab does not
    // throw.
    addComponent<Transform2D>();
}

GameObject::GameObject(GameObject& prefab, const GameObjectOptions& options)
    : prefab(&prefab),
      name(options.name),
      tag(options.tag),
      secondTags(options.secondTags),
      collisionTags(options.collisionTags),
      active(true) {
    // Clone has already copied the prefab's transform. This overwrites its position with the one
    // in options, taken as given, so a -1 coordinate is resolved only by GameSystem::Instantiate.
    Clone(prefab);
    getComponent<Transform2D>().position = options.position;
}

GameObject::GameObject(GameObject& other)
    : prefab(nullptr),
      name(other.name),
      tag(other.tag),
      secondTags(other.secondTags),
      collisionTags(other.collisionTags),
      active(other.active) {
    // prefab stays null here, so Printout reports the copy as a prefab object.
    Clone(other);
}

void GameObject::Clone(GameObject& source) {
    // The transform first, so that colliders cloned next can follow it, and
    // the behaviours last, so that their cloning constructors find every
    // component of this object.
    const std::type_index transformType(typeid(Transform2D));
    // Throws std::runtime_error from getComponent when source has no Transform2D.
    components[transformType] = source.getComponent<Transform2D>().Clone(*this);
    for (auto& [type, component] : source.components) {
        if (type != transformType) components[type] = component->Clone(*this);
    }
    for (auto& [type, script] : source.scripts) {
        // Clone returns a Component*, and the cast recovers the Script* that the scripts map
        // holds.
        scripts[type] = dynamic_cast<Script*>(script->Clone(*this));
    }
}

void GameObject::Destroy() {
    std::unordered_map<std::type_index, Component*> oldComponents;
    std::unordered_map<std::type_index, Script*> oldScripts;
    std::vector<Component*> oldReplaced;
    // Swapping first leaves the object with empty maps before any part is released, so
    // partsChanged sees no parts. A second Destroy finds nothing and releases nothing.
    oldComponents.swap(components);
    oldScripts.swap(scripts);
    oldReplaced.swap(replacedParts);
    for (auto& entry : oldComponents) DeferredRelease::Release(entry.second);
    for (auto& entry : oldScripts) DeferredRelease::Release(entry.second);
    for (Component* part : oldReplaced) DeferredRelease::Release(part);
    partsChanged();
    // Has no effect unless the registry holds this very object. Name and tag are kept, so the
    // record stays readable.
    GameSystem::Destroy(*this);
}

bool GameObject::hasSecondTag(std::string tag) { return secondTags.count(tag) > 0; }

void GameObject::Start() {
    forEachScript(*this, [](Script& script) { script.Start(); });
}

void GameObject::Update() {
    forEachScript(*this, [](Script& script) { script.Update(); });
}

void GameObject::OnCollision(Collision collision) {
    forEachScript(*this, [&collision](Script& script) { script.OnCollision(collision); });
}

void GameObject::Printout() {
    std::cout << ">>>>> GameObject '" << name << "' info:\n";
    if (prefab != nullptr) {
        std::cout << "  Based on " << prefab->name << "\n";
    } else {
        std::cout << "  Is a prefab object\n";
    }
    std::cout << "  Tag: " << tag << "\n";
}

void GameObject::partsChanged() { BroadPhase::PartsChanged(*this); }

std::string GameObject::missingMessage(const char* kind, const std::type_info& type) const {
    // type.name() is implementation-defined, so the type text in the message depends on the
    // compiler.
    return name + ": " + kind + " '" + type.name() + "' no encontrado.";
}

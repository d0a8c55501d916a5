// An object's part or behaviour of a type, or null where it has none.
#ifndef KALVORA_ENGINE_PARTLOOKUP_H
#define KALVORA_ENGINE_PARTLOOKUP_H

#include <typeindex>
#include <typeinfo>

#include "GameObject.h"

// The component of type T: one lookup and no cast check, since an object's
// map holds each component under its own type.
template <typename T>
T* partOf(const GameObject& object) {
    auto found = object.components.find(std::type_index(typeid(T)));
    return found == object.components.end() ? nullptr : static_cast<T*>(found->second);
}

// The behaviour B.
template <typename B>
B* behaviourOf(const GameObject& object) {
    auto found = object.scripts.find(std::type_index(typeid(B)));
    return found == object.scripts.end() ? nullptr : dynamic_cast<B*>(found->second);
}

#endif  // KALVORA_ENGINE_PARTLOOKUP_H

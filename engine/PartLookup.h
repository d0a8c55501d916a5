// An object's component of type T, or null: one lookup and no cast check,
// since an object's map holds each component under its own type.
#ifndef KALVORA_ENGINE_PARTLOOKUP_H
#define KALVORA_ENGINE_PARTLOOKUP_H

#include <typeindex>
#include <typeinfo>

#include "GameObject.h"

template <typename T>
T* partOf(const GameObject& object) {
    auto found = object.components.find(std::type_index(typeid(T)));
    return found == object.components.end() ? nullptr : static_cast<T*>(found->second);
}

#endif  // KALVORA_ENGINE_PARTLOOKUP_H

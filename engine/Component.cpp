/*
 * Binds a component to its owner; the base Unload releases nothing.
 */
#include "Component.h"

Component::Component(GameObject& owner) : gameObject(owner) {}

void Component::Unload() {}

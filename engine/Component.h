// Base of every component, and of the behaviours through Script.
#ifndef KALVORA_ENGINE_COMPONENT_H
#define KALVORA_ENGINE_COMPONENT_H

class GameObject;

class Component {
public:
    // The owner, fixed for the component's life.
    GameObject& gameObject;

    explicit Component(GameObject& owner);
    Component(const Component& other) = default;
    Component& operator=(const Component&) = delete;

    // Releases nothing: textures and sounds go only through Unload.
    virtual ~Component() = default;
    // A new component of the same kind bound to newOwner.
    virtual Component* Clone(GameObject& newOwner) = 0;
    virtual void Unload();
};

#endif  // KALVORA_ENGINE_COMPONENT_H

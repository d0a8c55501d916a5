// Base of every behaviour: a component that the frame passes call.
#ifndef KALVORA_ENGINE_SCRIPT_H
#define KALVORA_ENGINE_SCRIPT_H

#include "Collision.h"
#include "Component.h"

class Script : public Component {
public:
    explicit Script(GameObject& owner);
    Script(const Script& other) = default;

    virtual void Start();
    virtual void OnCollision(Collision collision);
    virtual void Update();
};

#endif  // KALVORA_ENGINE_SCRIPT_H

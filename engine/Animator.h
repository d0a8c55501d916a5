// Named animations of an object and the name of the one being played.
#ifndef KALVORA_ENGINE_ANIMATOR_H
#define KALVORA_ENGINE_ANIMATOR_H

#include <string>
#include <unordered_map>

#include "Animation.h"
#include "Component.h"
#include "raylib.h"

class Animator : public Component {
public:
    // Current state, a key of animations. A name the map lacks acts as an
    // empty animation.
    std::string state;
    std::unordered_map<std::string, Animation> animations;

    Animator(GameObject& owner, std::string initialState,
             std::unordered_map<std::string, Animation> animations);
    // Copies every animation by value, with its frame, timers and flip.
    Animator(GameObject& newOwner, Animator& source);

    Component* Clone(GameObject& newOwner) override;
    void Unload() override;

    // Switches to name, rewinding it if it was not the current state, and
    // sets the owner's drawn size to its frame size on screen.
    Animation& operator[](std::string name);
    // The current animation at the owner's position: Play advances and
    // draws it, Advance only advances it, Draw only draws it.
    void Play();
    void Advance();
    void Draw();
    // True when name is not the current state.
    bool HasFinished(std::string name);
    bool InState(std::string name);
    // Only from state `from`: switches to `to` without rewinding or resizing.
    bool Trigger(std::string from, std::string to);
    // Mirrors every animation, so the facing survives state switches.
    void Flip();
    Vector2 GetScale();
    Vector2 GetDimensions();
    Vector2 GetViewDimensions();

private:
    Animation& current();
};

#endif  // KALVORA_ENGINE_ANIMATOR_H

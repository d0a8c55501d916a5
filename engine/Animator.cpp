/*
 * Keeps an object's animations by name and the name of the current one; Play, Advance, Draw and
 * the getters all act on the animation stored under state. Switching through operator[], and
 * building the component, copies that animation's on-screen frame size into the owner's
 * Transform2D size. Trigger only renames the state.
 */
#include "Animator.h"

#include "GameObject.h"
#include "Transform2D.h"

Animator::Animator(GameObject& owner, std::string initialState,
                   std::unordered_map<std::string, Animation> animations)
    : Component(owner), state(std::move(initialState)), animations(std::move(animations)) {
    owner.getComponent<Transform2D>().size = current().GetViewDimensions();
}

Animator::Animator(GameObject& newOwner, Animator& source)
    : Component(newOwner), state(source.state), animations(source.animations) {
    newOwner.getComponent<Transform2D>().size = current().GetViewDimensions();
}

Component* Animator::Clone(GameObject& newOwner) { return new Animator(newOwner, *this); }

void Animator::Unload() {
    for (auto& entry : animations) entry.second.Unload();
}

Animation& Animator::operator[](std::string name) {
    Animation& animation = animations[name];
    // Rewinding only on a real switch lets a caller request the current state every frame without
    // restarting it.
    if (name != state) animation.Stop();
    state = std::move(name);
    gameObject.getComponent<Transform2D>().size = animation.GetViewDimensions();
    return animation;
}

void Animator::Play() { current().Play(gameObject.getComponent<Transform2D>().position); }

void Animator::Advance() {
    current().Advance();
}

void Animator::Draw() {
    current().Draw(gameObject.getComponent<Transform2D>().position);
}

bool Animator::HasFinished(std::string name) {
    // Any other state counts as finished, so a wait on one state ends once something has switched
    // away from it.
    if (state != name) return true;
    return current().HasFinished();
}

bool Animator::InState(std::string name) { return state == name; }

bool Animator::Trigger(std::string from, std::string to) {
    if (state != from) return false;
    // The target keeps whatever frame and timers it was left with.
    state = std::move(to);
    return true;
}

void Animator::Flip() {
    for (auto& entry : animations) entry.second.Flip();
}

Vector2 Animator::GetScale() { return current().GetScale(); }

Vector2 Animator::GetDimensions() { return current().GetDimensions(); }

Vector2 Animator::GetViewDimensions() { return current().GetViewDimensions(); }

// A state the map lacks gets the empty animation, stored under its name.
Animation& Animator::current() { return animations[state]; }

/*
 * On contact with a Player-tagged object, the fruit plays its Pick sound and destroys itself;
 * other contacts do nothing. A clone is built afresh for its new owner.
 */
#include "Fruit.h"

FruitBehavior::FruitBehavior(GameObject& owner)
    : Script(owner), audioPlayer(&owner.getComponent<AudioPlayer>()) {
    owner.getComponent<RigidBody2D>();
    owner.getComponent<Sprite>();
    owner.getComponent<Transform2D>();
    owner.getComponent<Collider2D>();
}

Component* FruitBehavior::Clone(GameObject& newOwner) {
    return new FruitBehavior(newOwner);
}

void FruitBehavior::OnCollision(Collision c) {
    if (c.other->tag != "Player") return;
    (*audioPlayer)["Pick"];
    // Destroying the fruit deletes this behaviour: nothing may follow.
    gameObject.Destroy();
}

/*
 * The default hooks do nothing, so a behaviour overrides only the ones it needs.
 */
#include "Script.h"

Script::Script(GameObject& owner) : Component(owner) {}

void Script::Start() {}

void Script::OnCollision(Collision) {}

void Script::Update() {}

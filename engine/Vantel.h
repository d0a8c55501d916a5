// The game's entity-component engine: entities, components, behaviours, the
// scene registry with its passes and collision, drawing and audio sources.
#ifndef KALVORA_ENGINE_VANTEL_H
#define KALVORA_ENGINE_VANTEL_H

#include <string>

#include "Animation.h"
#include "Animator.h"
#include "AudioPlayer.h"
#include "AudioSource.h"
#include "Canvas.h"
#include "Collider2D.h"
#include "Collision.h"
#include "Component.h"
#include "GameObject.h"
#include "GameSystem.h"
#include "raylib.h"
#include "raylibx.h"
#include "RigidBody2D.h"
#include "Script.h"
#include "Sprite.h"
#include "Transform2D.h"

// Keyboard axis: -1, 0 or +1 for "Horizontal" (A/Left, D/Right) or
// "Vertical" (S/Down, W/Up); any other name gives 0.
int GetAxis(std::string name);

#endif  // KALVORA_ENGINE_VANTEL_H

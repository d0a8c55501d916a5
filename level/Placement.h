// Putting clones of the level's prefabs into the scene.
#ifndef KALVORA_LEVEL_PLACEMENT_H
#define KALVORA_LEVEL_PLACEMENT_H

#include <string>
#include <vector>

#include "engine/Vantel.h"

class Level;

// A clone of prefab with the prefab's name and tags, standing exactly at
// position, even where that position is the engine's "keep the prefab's
// position" marker.
GameObject* place(GameObject& prefab, Vector2 position);

// Players 1 to playerCount (at least one, at most four) at their columns,
// standing on a floor whose top is at floorTop; each is stored in the
// level's playerObjects. Returns their transforms in player order.
std::vector<Transform2D*> place_players(Level& level, float floorTop);

// Block columns written as "4 5 9-11": single columns and inclusive ranges.
std::vector<int> columns(const std::string& list);

#endif  // KALVORA_LEVEL_PLACEMENT_H

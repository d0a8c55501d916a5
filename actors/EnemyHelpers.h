// Rules the enemies, the icicle and the goal bird share: the screen-height
// scale, the player tests they make, and aiming
// at a point.
#ifndef KALVORA_ACTORS_ENEMY_HELPERS_H
#define KALVORA_ACTORS_ENEMY_HELPERS_H

#include <vector>

#include "Player.h"
#include "engine/Vantel.h"

// Screen height over the reference height: the scale of the enemies' own
// speeds and distances.
float screen_scale();

// The player is on the given floor, or in the air from or towards a
// neighbouring one.
bool near_floor(const Player& player, int floorNumber);

// The player faces the receiver of the contact: it stands on the receiver's
// right looking left, or on its left looking right.
bool faces_receiver(const Player& player, const Collision& c);

// The non-null player whose position is nearest to `from` (the first of
// equals), or null for a list without players. `distance` receives its
// distance.
GameObject* nearest_player(const std::vector<GameObject*>& players, Vector2 from,
                           float& distance);

// Sets velocity to the direction from `from` to `to` at the given speed.
// A point on top of `from` gives no direction: the velocity is left alone
// and the result is false.
bool aim(Vector2 from, Vector2 to, float speed, Vector2& velocity);

#endif  // KALVORA_ACTORS_ENEMY_HELPERS_H

/*
 * Free functions the enemies share: a scale factor from the current screen height, player tests
 * read from Player fields, a linear nearest-player search and a velocity setter aimed at a point.
 */
#include "EnemyHelpers.h"

#include "engine/VantelUI.h"

float screen_scale() {
    return GetScreenHeight() / UISystem::WINDOW_HEIGHT_REF;
}

bool near_floor(const Player& player, int floorNumber) {
    if (player.floorNumber == floorNumber) return true;
    const bool nextFloor =
        player.floorNumber == floorNumber - 1 || player.floorNumber == floorNumber + 1;
    // A player one floor away counts only while not grounded; for example, floor 3 with a player
    // grounded on floor 4 gives false.
    return nextFloor && !player.grounded;
}

bool faces_receiver(const Player& player, const Collision& c) {
    return (c.normal.x < 0 && !player.facingRight) || (c.normal.x > 0 && player.facingRight);
}

GameObject* nearest_player(const std::vector<GameObject*>& players, Vector2 from,
                           float& distance) {
    GameObject* nearest = nullptr;
    for (GameObject* player : players) {
        if (player == nullptr) continue;
        const float d = mod(player->getComponent<Transform2D>().position - from);
        // distance is read only after the first non-null player has set it, so its value on entry
        // does not matter.
        if (nearest == nullptr || d < distance) {
            nearest = player;
            distance = d;
        }
    }
    return nearest;
}

bool aim(Vector2 from, Vector2 to, float speed, Vector2& velocity) {
    const Vector2 direction = to - from;
    if (direction.x == 0 && direction.y == 0) return false;
    velocity = nor(direction, speed);
    return true;
}

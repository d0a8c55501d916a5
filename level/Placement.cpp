#include "Placement.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "Level.h"
#include "actors/Player.h"

GameObject* place(GameObject& prefab, Vector2 position) {
    GameObjectOptions options;
    options.position = position;
    GameObject* clone = GameSystem::Instantiate(prefab, options);
    clone->getComponent<Transform2D>().position = position;
    return clone;
}

namespace {

// The top of a box of `height` standing on a surface at `top`. The exact
// difference can round so that the box starts a hair inside the surface
// (it does at 1024 x 768 and 1920 x 1080), where the collision sweep, which
// ignores a box already inside another, would let it fall through; such a
// box is raised by the smallest step that keeps it out, measured as the
// sweep measures it, from the box's centre.
float standing_top(float top, float height) {
    float y = top - height;
    while (y + height / 2 > top - height / 2) y = std::nextafter(y, -INFINITY);
    return y;
}

}  // namespace

std::vector<Transform2D*> place_players(Level& level, float floorTop) {
    const LevelUnits& units = level.units;
    const int count = std::clamp(level.playerCount, 1, 4);
    std::vector<Transform2D*> transforms;
    for (int i = 0; i < count; ++i) {
        GameObject* player = place(*level.prefabs.players[i],
                                   Vector2{units.column(8 + 5 * i), standing_top(floorTop, units.playerViewSize.y)});
        level.playerObjects[i] = player;
        transforms.push_back(player->getComponent<Script, Player>().transform);
    }
    return transforms;
}

std::vector<int> columns(const std::string& list) {
    std::vector<int> result;
    std::istringstream words(list);
    std::string word;
    while (words >> word) {
        const auto dash = word.find('-');
        const int first = std::stoi(word.substr(0, dash));
        const int last = dash == std::string::npos ? first : std::stoi(word.substr(dash + 1));
        for (int c = first; c <= last; ++c) result.push_back(c);
    }
    return result;
}

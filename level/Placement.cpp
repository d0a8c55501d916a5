#include "Placement.h"

#include <algorithm>
#include <sstream>

#include "Level.h"
#include "Player.h"

GameObject* place(GameObject& prefab, Vector2 position) {
    GameObjectOptions options;
    options.position = position;
    GameObject* clone = GameSystem::Instantiate(prefab, options);
    clone->getComponent<Transform2D>().position = position;
    return clone;
}

std::vector<Transform2D*> place_players(Level& level, float floorTop) {
    const LevelUnits& units = level.units;
    const int count = std::clamp(level.playerCount, 1, 4);
    std::vector<Transform2D*> transforms;
    for (int i = 0; i < count; ++i) {
        GameObject* player = place(*level.prefabs.players[i],
                                   Vector2{units.column(8 + 5 * i), floorTop - units.playerViewSize.y});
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

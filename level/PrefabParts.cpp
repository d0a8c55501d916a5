/*
 * Builds sound maps from name and file pairs, and sprite-sheet animations, for the level's
 * prefabs.
 */
#include "PrefabParts.h"

SoundMap load_sounds(std::initializer_list<std::pair<const char*, const char*>> namedFiles) {
    SoundMap sounds;
    // A repeated name replaces the earlier sound.
    for (const auto& [name, file] : namedFiles) sounds[name] = std::make_shared<SoundSource>(file);
    return sounds;
}

Animation sheet(const std::string& file, int w, int h, Vector2 scale, float duration, bool loop) {
    return Animation(file.c_str(), w, h, scale, duration, loop);
}

// Small builders for the parts of the level's prefabs: sound maps and
// animations drawn at the level's image scale.
#ifndef KALVORA_LEVEL_PREFABPARTS_H
#define KALVORA_LEVEL_PREFABPARTS_H

#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/Vantel.h"

using SoundMap = std::unordered_map<std::string, std::shared_ptr<AudioSource>>;
using AnimationMap = std::unordered_map<std::string, Animation>;

// Each name gets its own sound loaded from its file.
SoundMap load_sounds(std::initializer_list<std::pair<const char*, const char*>> namedFiles);

// A sprite-sheet animation of frames w × h at `scale`.
Animation sheet(const std::string& file, int w, int h, Vector2 scale, float duration,
                bool loop = true);

#endif  // KALVORA_LEVEL_PREFABPARTS_H

// Plays an object's sounds by name; a prefab and its clones share the sources.
#ifndef KALVORA_ENGINE_AUDIOPLAYER_H
#define KALVORA_ENGINE_AUDIOPLAYER_H

#include <memory>
#include <string>
#include <unordered_map>

#include "AudioSource.h"
#include "Component.h"

class AudioPlayer : public Component {
public:
    std::unordered_map<std::string, std::shared_ptr<AudioSource>> sources;

    AudioPlayer(GameObject& owner,
                std::unordered_map<std::string, std::shared_ptr<AudioSource>> sources);
    AudioPlayer(GameObject& newOwner, AudioPlayer& source);

    Component* Clone(GameObject& newOwner) override;
    void Unload() override;

    // Plays the source stored under name; a missing name plays nothing.
    void operator[](std::string name);
};

#endif  // KALVORA_ENGINE_AUDIOPLAYER_H

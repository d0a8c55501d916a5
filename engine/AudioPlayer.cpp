/*
 * Maps names to audio sources and plays one on request; Unload releases the audio behind every
 * entry, which clones also reach through their copied pointers.
 */
#include "AudioPlayer.h"

AudioPlayer::AudioPlayer(GameObject& owner,
                         std::unordered_map<std::string, std::shared_ptr<AudioSource>> sources)
    : Component(owner), sources(std::move(sources)) {}

AudioPlayer::AudioPlayer(GameObject& newOwner, AudioPlayer& source)
    : Component(newOwner), sources(source.sources) {}

Component* AudioPlayer::Clone(GameObject& newOwner) { return new AudioPlayer(newOwner, *this); }

void AudioPlayer::Unload() {
    for (auto& entry : sources) entry.second->Unload();
}

void AudioPlayer::operator[](std::string name) {
    // find, unlike operator[], keeps unknown names out of the map.
    auto found = sources.find(name);
    if (found != sources.end()) found->second->Play();
}

// Playable sounds behind one interface: sound effects and streamed music.
#ifndef KALVORA_ENGINE_AUDIOSOURCE_H
#define KALVORA_ENGINE_AUDIOSOURCE_H

#include "raylib.h"

class AudioSource {
public:
    AudioSource() = default;
    AudioSource(const AudioSource&) = default;
    // Releases nothing: audio data goes only through Unload.
    virtual ~AudioSource() = default;
    virtual void Play() = 0;
    virtual void Unload() = 0;
};

class SoundSource : public AudioSource {
public:
    Sound sound;

    explicit SoundSource(const char* file);

    // Restarts the sound when it is already playing.
    void Play() override;
    void Unload() override;
};

class MusicSource : public AudioSource {
public:
    Music music;

    MusicSource(const char* file, bool loop);

    // Starts the stream.
    void Init();
    // Refills the stream; call it every frame while the music plays.
    void Play() override;
    void Unload() override;
};

#endif  // KALVORA_ENGINE_AUDIOSOURCE_H

/*
 * Thin wrappers over raylib audio: a loaded sound is played whole, while a music stream is started
 * once by Init and refilled by Play.
 */
#include "AudioSource.h"

SoundSource::SoundSource(const char* file) : sound(LoadSound(file)) {}

void SoundSource::Play() { PlaySound(sound); }

void SoundSource::Unload() { UnloadSound(sound); }

MusicSource::MusicSource(const char* file, bool loop) : music(LoadMusicStream(file)) {
    music.looping = loop;
}

void MusicSource::Init() { PlayMusicStream(music); }

void MusicSource::Play() { UpdateMusicStream(music); }

void MusicSource::Unload() { UnloadMusicStream(music); }

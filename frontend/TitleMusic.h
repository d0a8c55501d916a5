// The two looping title tunes: the modern one, and the retro one that the
// old-fashioned look plays instead.
#ifndef KALVORA_FRONTEND_TITLEMUSIC_H
#define KALVORA_FRONTEND_TITLEMUSIC_H

#include "raylib.h"

class TitleMusic {
public:
    TitleMusic();
    TitleMusic(const TitleMusic&) = delete;
    TitleMusic& operator=(const TitleMusic&) = delete;

    // Starts the tune the current look asks for.
    void Play();
    // Keeps the current tune playing and its stream filled; once a frame.
    void Feed();
    void Unload();

    Music modern;
    Music retro;

private:
    Music& current();
};

#endif  // KALVORA_FRONTEND_TITLEMUSIC_H

// A one-row sprite-sheet animation; only the sheet's first row is played.
#ifndef KALVORA_ENGINE_ANIMATION_H
#define KALVORA_ENGINE_ANIMATION_H

#include "raylib.h"

class Animation {
public:
    Texture texture;
    // Size of one frame in texture pixels.
    int frameWidth;
    int frameHeight;
    int columns;
    int rows;
    int frameCount;
    int column;
    int row;
    Vector2 scale;
    // Current frame in the sheet; a negative width mirrors it.
    Rectangle source;
    Rectangle dest;
    // Seconds of one cycle.
    float duration;
    // Seconds per frame: duration / frameCount.
    float frameTime;
    float frameTimer;
    // Seconds played since the last Stop.
    float elapsed;
    bool loop;

    Animation(const char* file, int frameWidth, int frameHeight, Vector2 scale,
              float duration, bool loop);
    Animation(const char* file, int frameWidth, int frameHeight, float scale,
              float duration, bool loop);
    // The empty animation: no texture, every number 0; finished at once.
    Animation();

    // Advances at most one frame, draws the current one at position and
    // counts the last frame time: Advance, then Draw, in one.
    void Play(Vector2 position);
    // Play without the drawing: a simulation step that shows nothing.
    void Advance();
    // Draws the current frame at position; no time is counted.
    void Draw(Vector2 position);
    // Rewinds to the first frame.
    void Stop();
    bool HasFinished();
    // Mirrors every frame horizontally; a second Flip undoes it.
    void Flip();
    Vector2 GetScale();
    // Frame size in texture pixels.
    Vector2 GetDimensions();
    // Frame size on screen.
    Vector2 GetViewDimensions();
    void Unload();

private:
    // Moves to the next frame once the current one has had its time.
    void turnPage();
    void countFrameTime();
};

#endif  // KALVORA_ENGINE_ANIMATION_H

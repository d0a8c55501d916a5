/*
 * Plays a sprite-sheet animation. The constructor cuts the texture into a grid of frameWidth x
 * frameHeight cells and spreads `duration` evenly over them. Each Play or Advance call turns to
 * the next column once the frame timer reaches frameTime, then adds GetFrameTime to the timers;
 * Play also draws the current cell scaled to `dest`. Stop rewinds to the first cell, and the
 * texture is freed only by Unload.
 */
#include "Animation.h"

#include <cmath>

// A 64 x 16 sheet cut into 16 x 16 frames gives 4 columns, 1 row and 4 frames; a 0.4 s duration
// then makes frameTime 0.1 s.
Animation::Animation(const char* file, int frameWidth, int frameHeight, Vector2 scale,
                     float duration, bool loop)
    : texture(LoadTexture(file)),
      frameWidth(frameWidth),
      frameHeight(frameHeight),
      columns(texture.width / frameWidth),
      rows(texture.height / frameHeight),
      frameCount(columns * rows),
      column(0),
      row(0),
      scale(scale),
      source{0, 0, static_cast<float>(frameWidth), static_cast<float>(frameHeight)},
      dest{0, 0, frameWidth * scale.x, frameHeight * scale.y},
      duration(duration),
      frameTime(duration / frameCount),
      frameTimer(0),
      elapsed(0),
      loop(loop) {}

Animation::Animation(const char* file, int frameWidth, int frameHeight, float scale,
                     float duration, bool loop)
    : Animation(file, frameWidth, frameHeight, Vector2{scale, scale}, duration, loop) {}

Animation::Animation()
    : texture{},
      frameWidth(0),
      frameHeight(0),
      columns(0),
      rows(0),
      frameCount(0),
      column(0),
      row(0),
      scale{0, 0},
      source{0, 0, 0, 0},
      dest{0, 0, 0, 0},
      duration(0),
      frameTime(0),
      frameTimer(0),
      elapsed(0),
      loop(false) {}

void Animation::Play(Vector2 position) {
    // Turning before counting means the page changes on the call after the timer reaches
    // frameTime.
    turnPage();
    Draw(position);
    countFrameTime();
}

void Animation::Advance() {
    turnPage();
    countFrameTime();
}

void Animation::Draw(Vector2 position) {
    dest.x = position.x;
    dest.y = position.y;
    DrawTexturePro(texture, source, dest, Vector2{0, 0}, 0, WHITE);
}

// The timer restarts from 0 instead of keeping the excess, so every frame
// stays on screen for at least frameTime.
void Animation::turnPage() {
    if (frameTimer < frameTime) return;
    frameTimer = 0;
    if (loop) {
        column = (column + 1) % columns;
    } else if (column + 1 < columns) {
        ++column;
    }
    source.x = static_cast<float>(column * frameWidth);
    source.y = static_cast<float>(row * frameHeight);
}

void Animation::countFrameTime() {
    frameTimer += GetFrameTime();
    elapsed += GetFrameTime();
}

void Animation::Stop() {
    column = 0;
    row = 0;
    frameTimer = 0;
    elapsed = 0;
    source.x = 0;
    source.y = 0;
}

bool Animation::HasFinished() { return elapsed >= duration; }

// A negative source width makes DrawTexturePro mirror the cell, and a second call restores it;
// GetDimensions takes absolute values for this reason.
void Animation::Flip() { source.width = -source.width; }

Vector2 Animation::GetScale() { return scale; }

Vector2 Animation::GetDimensions() {
    return Vector2{std::fabs(source.width), std::fabs(source.height)};
}

Vector2 Animation::GetViewDimensions() {
    return Vector2{std::fabs(dest.width), std::fabs(dest.height)};
}

void Animation::Unload() { UnloadTexture(texture); }

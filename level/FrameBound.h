// The most time one frame simulates. A longer frame (a stall, a busy
// machine, a dragged or restored window) is read as this long: the game's
// timers then run slower than the wall clock, but nothing moves further in
// one frame than the collision pass, which looks one frame ahead, can
// follow. It is one frame of the lowest frame-rate cap the settings offer,
// so every cap runs exactly as chosen. Measured by the stall table's
// LargestSafeFrame runs (one unbounded frame after frames of a 64th of a
// second, every scene of the table): the windowed sizes keep to the rules
// up to 0.3 s, fullscreen at 3840 x 2160, where speeds in pixels are
// largest, up to 0.1 s; this bound leaves half as much again to spare.
#ifndef KALVORA_LEVEL_FRAMEBOUND_H
#define KALVORA_LEVEL_FRAMEBOUND_H

constexpr float MAX_FRAME_SECONDS = 1.0f / 15;

#endif  // KALVORA_LEVEL_FRAMEBOUND_H

// The three level layouts: the two mountains on their shared frame, and the
// arena.
#ifndef KALVORA_LEVEL_LAYOUTS_H
#define KALVORA_LEVEL_LAYOUTS_H

#include "Mountain.h"

class Level;

void lay_out_first_mountain(Mountain& mountain);
void lay_out_second_mountain(Mountain& mountain);
void lay_out_arena(Level& level);

#endif  // KALVORA_LEVEL_LAYOUTS_H

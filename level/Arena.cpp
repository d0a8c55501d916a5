// The arena: one screen with a bottom floor, stepped walls at both edges and
// seven small platforms; the players are its only actors.
#include "Layouts.h"
#include "Level.h"
#include "Placement.h"

void lay_out_arena(Level& level) {
    const LevelUnits& units = level.units;
    const PrefabCatalogue& p = level.prefabs;
    const float w = units.levelWidth;
    const float bw = units.blockSize.x;
    // Five heights: the floor, two wall steps, the top row of platforms and the base of the tall
    // walls.
    const float arenaY[] = {units.FromBottom(1), units.FromBottom(6), units.FromBottom(11),
                            units.FromBottom(16), units.FromBottom(32)};

    // The floor starts a quarter of the level width to the left of the left edge.
    place(*p.arenaBaseFloor, Vector2{-w / 4, arenaY[0]});
    place_players(level, arenaY[0]);
    place(*p.arenaWall4x5, Vector2{0, arenaY[1]});
    // Each right-hand wall starts its own width in from w, so the 4-block wall sits at w - 4 * bw
    // and ends at the edge.
    place(*p.arenaWall4x5, Vector2{w - 4 * bw, arenaY[1]});
    place(*p.arenaWall2x5, Vector2{0, arenaY[2]});
    place(*p.arenaWall2x5, Vector2{w - 2 * bw, arenaY[2]});
    place(*p.arenaWall1x21, Vector2{0, arenaY[4]});
    place(*p.arenaWall1x21, Vector2{w - bw, arenaY[4]});

    struct Platform {
        int column;
        float y;
    };
    // Seven platforms on three rows, two, then three, then two, with their columns staggered from
    // row to row.
    for (const Platform& platform : {Platform{9, arenaY[1]}, Platform{19, arenaY[1]},
                                     Platform{4, arenaY[2]}, Platform{14, arenaY[2]},
                                     Platform{24, arenaY[2]}, Platform{9, arenaY[3]},
                                     Platform{19, arenaY[3]}}) {
        place(*p.levelFloors[2], Vector2{units.column(platform.column), platform.y});
    }
}

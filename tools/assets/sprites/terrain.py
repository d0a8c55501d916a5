"""Blocks, stalactites, the pushed icicle, clouds and fruit.

A large block fills one cell of the level grid: 12 x 8 pixels (see the
README for why). Thin blocks are slabs of the same width, 4 pixels tall.
"""
from art import palette as P
from art.grid import parse
from art.image import Image, strip

BLOCK_W, BLOCK_H = 12, 8

COLORS = {
    "L": P.GRASS_LIGHT, "G": P.GRASS, "g": P.GRASS_DARK,
    "d": P.DIRT_LIGHT, "D": P.DIRT, "k": P.DIRT_DARK, "K": P.DIRT_DEEP,
    "W": P.ICE_LIGHT, "I": P.ICE, "M": P.ICE_MID, "m": P.ICE_DARK, "O": P.INK,
    "w": P.WHITE, "s": P.ROCK_LIGHT,
}

GRASS_LARGE = """
LLGLLLGLLLGL
GGgGGGGgGGGg
gDgddDgDDgDg
DDDDDdDDDDDD
DdDDkDDDDDdD
DDDDDDDdDkDD
DkDDDDkDDDDD
KKKKKKKKKKKK
"""
GRASS_THIN = """
LLGLLLGLLLGL
GgGGgGGgGGgG
DgDDdgDDgDDg
KKKKKKKKKKKK
"""
DIRT_LARGE = """
dddddkdddddk
dDDDDkdDDDDk
DDDDDkDDDDDk
kkkkkkkkkkkk
ddkdddddkddd
DDkdDDDDkdDD
DDkDDDDDkDDD
KKKKKKKKKKKK
"""
DIRT_THIN = """
dddkddddddkd
DDDkdDDDDDkD
DDDkDDDDDDkD
KKKKKKKKKKKK
"""
ICE_LARGE = """
wWWWWWWWWWWM
WIIIIIIIIIIm
WIwIIIIIIIIm
WIIwIIIIMIIm
WIIIIIIMIIIm
WIIIIIIIIIIm
WIIIIIIIIIIm
mmmmmmmmmmmm
"""
ICE_THIN = """
wWWWWWWWWWWM
WIwIIIIIMIIm
WIIIIIIMIIIm
mmmmmmmmmmmm
"""
# Darker, with chevrons that show the way it carries a climber.
ICE_SLIDING = """
WWWWWWWWWWWm
WMMMMMMMMMMm
MMwMMMMwMMMm
MMMwMMMMwMMm
MMMMwMMMMwMm
MMMwMMMMwMMm
MMwMMMMwMMMm
mmmmmmmmmmmm
"""


def blocks():
    base = "Assets/Sprites/Blocks/"
    grids = {"Grass_block_large": GRASS_LARGE, "Grass_block_thin": GRASS_THIN,
             "Dirt_block_large": DIRT_LARGE, "Dirt_block_thin": DIRT_THIN,
             "Ice_block_large": ICE_LARGE, "Ice_block_thin": ICE_THIN,
             "Ice_sliding_block": ICE_SLIDING}
    return {base + name + ".png": parse(grid, COLORS) for name, grid in grids.items()}


# -- stalactites -------------------------------------------------------------
def _cone(w, h, length, glint):
    """An icy spike hanging from the top edge, its tip `length` rows down,
    one pixel narrower than the frame on each side for its outline."""
    img = Image(w, h)
    inner = w - 2
    cx = (w - 1) / 2
    for y in range(length - 1):
        half = (inner / 2) * (1 - y / (length - 1))
        x0, x1 = round(cx - half + 0.5), round(cx + half - 0.5)
        for x in range(x0, x1 + 1):
            shade = P.ICE_LIGHT if x == x0 else (P.ICE_MID if x == x1 and x1 > x0 else P.ICE)
            img.set(x, y, shade)
    gy = glint % max(1, length - 2)
    for x in range(w):
        if img.opaque(x, gy):
            img.set(x + 1 if img.opaque(x + 1, gy) else x, gy, P.WHITE)
            break
    return img.outline(P.ICE_DARK)


def _shards(w, h, spread, pile=False, glint=0):
    """Broken ice: pieces flying apart, or lying in a heap at the bottom."""
    img = Image(w, h)
    if pile:
        heap = [(1, h - 2), (3, h - 3), (4, h - 2), (6, h - 2), (2, h - 4)]
        for x, y in heap:
            img.rect(x, y, 2, 1, P.ICE)
            img.set(x, y, P.ICE_LIGHT)
        img.rect(1, h - 1, w - 2, 1, P.ICE_MID)
        img.set(1 + (glint * 3) % (w - 3), h - 2, P.WHITE)
        return img
    pieces = [(-3, -3), (2, -2), (-2, 2), (3, 3), (0, 0)]
    cx, cy = w // 2 - 1, 4 + spread
    for dx, dy in pieces:
        x, y = cx + dx * (2 + spread) // 3, cy + dy * (2 + spread) // 3
        img.rect(x, y, 2, 2, P.ICE)
        img.set(x, y, P.ICE_LIGHT)
    return img.outline(P.ICE_DARK)


def stalactites():
    base = "Assets/Sprites/Stalactite/"
    return {
        base + "01_Small.png": strip([_cone(6, 3, 3, g) for g in range(2)]),
        base + "02_Medium.png": strip([_cone(6, 8, 7, g) for g in (0, 2, 4)]),
        base + "03_Big.png": strip([_cone(8, 12, 11, g) for g in (0, 3, 6, 9)]),
        base + "04_Breaking.png": strip([_shards(8, 12, s) for s in (0, 1, 2)]),
        base + "05_Broken.png": strip([_shards(8, 15, 0, pile=True, glint=g) for g in range(2)]),
    }


# -- the icicle the walking enemy pushes ---------------------------------------
ICICLE = """
...OOOOOO...
..OwWWWWMO..
.OwWWIIIMmO.
OWWIIIIIIMmO
OWIIwIIIIMmO
OWIIIwIIIMmO
.OWIIIIIMmO.
..OWIIIMmO..
...OWIMmO...
....OMmO....
.....OO.....
"""


# -- clouds ------------------------------------------------------------------
def _cloud(w, h, bumps):
    """A flat-topped cloud: puffs along the top edge, flat underside."""
    img = Image(w, h)
    for cx, r in bumps:
        img.disc(cx, r, r, P.SNOW_SHADE)
    img.rect(2, h // 2, w - 4, h - h // 2 - 1, P.SNOW_SHADE)
    for cx, r in bumps:
        img.disc(cx - 0.5, r - 0.3, r - 1.2, P.WHITE)
    img.rect(3, h // 2, w - 6, h - h // 2 - 3, P.WHITE)
    img.rect(3, h - 3, w - 6, 1, P.SNOW)
    return img.outline(P.SNOW_DEEP)


# -- fruit -------------------------------------------------------------------
EGGPLANT = """
....OOO.....
...OgGgO....
..OLGGGgO...
..OgOOOgO...
.OpPPPPPqO..
.OPpPPPPqO..
OPpPPPPPPqO.
OPpPPPPPPqO.
OPPPPPPPPqO.
OPPPPPPPqqO.
.OPPPPPqqO..
.OqPPPqqqO..
..OqqqqqO...
...OOOOO....
"""
LETTUCE = """
.....OOOO.....
...OOLLLLOO...
..OLLlLLlLLO..
.OGLLLlLLLLGO.
.OGLLlLLlLLGO.
OGGGLLLlLLGGGO
OGgGGLLlLGGgGO
OGGgGGGlGGgGGO
OgGGgGGlGgGGgO
.OgGGgGlGGgGO.
.OggGGglGGggO.
..OOggWWWggOO.
....OOOOOOO...
"""
FRUIT_COLORS = dict(COLORS, P=P.PURPLE, p=(178, 120, 214), q=P.PURPLE_DARK, W=(232, 246, 200),
                    L=P.LEAF_LIGHT, l=P.WHITE, G=P.LEAF, g=P.LEAF_DARK)


def images():
    out = {}
    out.update(blocks())
    out.update(stalactites())
    out["Assets/Sprites/Icicle.png"] = parse(ICICLE, COLORS)
    out["Assets/Sprites/Cloud_Slow_Long.png"] = _cloud(48, 12, [(6, 5), (14, 6), (23, 6), (32, 6), (41, 5)])
    out["Assets/Sprites/Cloud_Slow_Short.png"] = _cloud(28, 10, [(6, 5), (14, 5), (22, 5)])
    out["Assets/Sprites/Fruit_Eggplant.png"] = parse(EGGPLANT, dict(FRUIT_COLORS, L=P.GRASS_LIGHT, G=P.GRASS, g=P.GRASS_DARK))
    out["Assets/Sprites/Fruit_Lettuce.png"] = parse(LETTUCE, FRUIT_COLORS)
    return out

"""Menu, HUD and results pictures: cursor, arrows, check cross, timer,
stamps, result panels and icons, level previews."""
from art import palette as P
from art.grid import parse
from art.image import Image
from font import text
from sprites import creatures, terrain

UI = {"O": P.INK, "W": P.WHITE, "w": P.SNOW_SHADE, "T": P.WOOD, "t": P.WOOD_DARK,
      "M": P.STEEL_LIGHT, "N": P.STEEL, "n": P.STEEL_DARK, "R": P.SCARLET, "r": P.SCARLET_DARK,
      "Y": P.GOLD_LIGHT, "G": P.GOLD, "g": P.GOLD_DARK, "I": P.ICE, "i": P.ICE_MID, "J": P.ICE_LIGHT,
      "j": P.ICE_DARK, "S": P.SNOW}

# The cursor: a hammer whose head points at the chosen line, on its right.
HAMMER = """
.......OOOO.
......OMMNnO
......OMNNnO
OOOOOOOMNNnO
OTTTTTTMNNnO
OtttttOMNNnO
OOOOOOOMNNnO
......OMNNnO
......ONnnnO
.......OOOO.
"""
ARROW_RIGHT = """
OO...
OYO..
OGYO.
OGGYO
OGGgO
OGgO.
OgO..
OO...
"""
CROSS = """
OOO.......OOO
ORROO...OORRO
ORRRRO.ORRRRO
.OrRRROORRRrO
..OrRRRRRRrO.
...OrRRRRrO..
....ORRRRO...
...ORRRRRRO..
..ORRRrrRRRO.
.ORRRrOOrRRRO
ORRRrO..OrRRO
ORRrO....ORRO
OrrO......ORO
OOO.......OOO
.............
"""
TIMER = """
...OOOO...
...OGGO...
..OOOOOO..
.OWWWWWWO.
OWWWOWWWwO
OWWWOWWWwO
OWWWOOOWwO
OWWWWWWWwO
.OWWWWWwO.
..OOOOOO..
"""
ICICLE_ICON = """
OOOOOOOOOO
OJJJJJJIiO
.OJIIIIiO.
.OJIIIIiO.
..OJIIiO..
..OJIIiO..
..OJIiO...
...OJiO...
...OJiO...
...OJO....
....OO....
"""


def hammer_cursor():
    return parse(HAMMER, UI)


def arrows():
    right = parse(ARROW_RIGHT, UI).scaled(3)
    return right.flipped(), right


def cross():
    return parse(CROSS, UI)


def timer():
    return parse(TIMER, UI)


def _badge(w, h, color, rim, light):
    img = Image(w, h)
    cx, cy, r = (w - 1) / 2, (h - 1) / 2, min(w, h) / 2
    img.disc(cx + 0.5, cy + 0.5, r, P.INK)
    img.disc(cx + 0.5, cy + 0.5, r - 1, rim)
    img.disc(cx + 0.5, cy + 0.5, r - 3, color)
    img.disc(cx - r / 4, cy - r / 4, r / 3, light)
    return img


def cleared_stamp():
    """A gold medal on two ribbons; the game writes CLEARED! over its lower half."""
    img = Image(44, 40)
    for x0, color in ((12, P.SCARLET), (24, P.FACE_BLUE)):
        img.polygon([(x0, 14), (x0 + 8, 14), (x0 + 10, 39), (x0 + 4, 35), (x0 - 2, 39)], color)
    img = img.outline(P.INK)
    medal = _badge(28, 28, P.GOLD, P.GOLD_DARK, P.GOLD_LIGHT)
    star = [(14, 5), (16.5, 11), (23, 11), (18, 15), (20, 22), (14, 18), (8, 22), (10, 15), (5, 11), (11.5, 11)]
    medal.polygon(star, P.WHITE)
    medal.polygon([(x + 0.6, y + 0.8) for x, y in star], P.GOLD_LIGHT)
    img.blit(medal, 8, 0)
    return img


def old_cleared_stamp():
    """The retro stamp: a square-cornered red rubber stamp with a star."""
    img = Image(44, 40)
    red = (200, 24, 24)
    img.frame(1, 1, 42, 38, red)
    img.frame(3, 3, 38, 34, red)
    star = [(22, 5), (24.5, 12), (32, 12), (26, 16.5), (28, 24), (22, 19.5), (16, 24), (18, 16.5), (12, 12), (19.5, 12)]
    img.polygon(star, red)
    for x in range(5, 39, 7):
        img.set(x, 2, (0, 0, 0, 0))
        img.set(x + 3, 37, (0, 0, 0, 0))
    return img


def record_panel(color):
    """The results panel behind one player's column, stretched to 5:7."""
    w, h = 80, 112
    light, mid, dark = color
    img = Image(w, h)
    img.rect(1, 1, w - 2, h - 2, P.INK)
    img.rect(3, 3, w - 6, h - 6, dark)
    img.rect(5, 5, w - 10, h - 10, (30, 28, 52))
    img.rect(5, 5, w - 10, 16, P.mix(dark, (30, 28, 52), 0.4))
    img.rect(3, 3, w - 6, 1, light)
    img.rect(3, 3, 1, h - 6, mid)
    for x, y in ((3, 3), (w - 6, 3), (3, h - 6), (w - 6, h - 6)):
        img.rect(x, y, 3, 3, P.GOLD)
        img.set(x + 1, y + 1, P.GOLD_LIGHT)
    for y in range(24, h - 8, 10):
        img.rect(9, y, w - 18, 1, P.mix(dark, (30, 28, 52), 0.6))
    return img


def score_frame(color):
    """The frame round the six-digit score."""
    light, mid, dark = color
    img = Image(60, 14)
    img.rect(0, 0, 60, 14, P.INK)
    img.rect(1, 1, 58, 12, mid)
    img.rect(1, 1, 58, 1, light)
    img.rect(3, 3, 54, 8, (20, 18, 36))
    img.rect(3, 10, 54, 1, dark)
    return img


def ranking_block():
    block = parse(terrain.GRASS_LARGE, terrain.COLORS)
    img = Image(14, 10)
    img.blit(block, 1, 1)
    img = img.outline(P.INK)
    for x, y in ((6, 4), (7, 5), (6, 6), (8, 6)):          # a crack from the bump
        img.set(x, y, P.DIRT_DEEP)
    return img


def ranking_fliss():
    sheet = creatures.fliss_idle()
    return sheet.crop(0, 0, 16, 16)


def ranking_icicle():
    return parse(ICICLE_ICON, UI)


def preview(floor_colors, sky, snow_cap, clouds):
    """A miniature of a level: the climb seen from afar."""
    w, h = 120, 80
    img = Image(w, h)
    for y in range(h):
        img.rect(0, y, w, 1, P.mix(sky[0], sky[1], y / (h - 1)))
    for x in range(w):
        d = abs(x - 60) / 60
        top = round(14 + 60 * d ** 1.5)
        img.rect(x, top, 1, h - top, P.mix((170, 176, 210), (120, 126, 170), d))
        img.rect(x, top, 1, 4, snow_cap)
    for i, (mat, gap) in enumerate(floor_colors):
        y = h - 6 - i * 9
        reach = 10 + i * 2
        img.rect(0, y, w, 3, mat)
        img.rect(0, y, w, 1, P.lighter(mat, 0.4))
        for gx in gap:
            img.rect(gx, y, 6, 3, P.CAVE)
    for cx, cy in clouds:
        img.disc(cx, cy, 3, P.WHITE)
        img.disc(cx + 4, cy, 4, P.WHITE)
        img.disc(cx + 8, cy, 3, P.WHITE)
    img.polygon([(58, 6), (62, 6), (60, 2)], P.SCARLET)        # the goal bird's summit flag
    img.rect(59, 6, 1, 8, P.WOOD_DARK)
    return img.outline(P.INK)


def images():
    left, right = arrows()
    level1_floors = [(P.GRASS, ()), (P.GRASS, (40,)), (P.DIRT, (70,)), (P.DIRT, (30, 90)), (P.DIRT, ()),
                     (P.ICE_MID, (52,)), (P.ICE_MID, (20, 80))]
    level2_floors = [(P.GRASS, ()), (P.GRASS, (20, 40, 60, 80)), (P.DIRT, (56,)), (P.DIRT, (30,)),
                     (P.ROCK, (0, 30, 60, 90)), (P.ICE_MID, (44,)), (P.ICE_DARK, (10, 40, 70, 100))]
    return {
        "Assets/Sprites/UI_Old_Hammer.png": hammer_cursor(),
        "Assets/Sprites/UI_Arrow_left.png": left,
        "Assets/Sprites/UI_Arrow_right.png": right,
        "Assets/Sprites/UI_Cross.png": cross(),
        "Assets/Sprites/timer.png": timer(),
        "Assets/Sprites/Cleared-stamp.png": cleared_stamp(),
        "Assets/Sprites/Old-Cleared-stamp.png": old_cleared_stamp(),
        "Assets/Sprites/Record-frame1.png": record_panel(P.BLUE),
        "Assets/Sprites/Record-frame2.png": record_panel(P.RED),
        "Assets/Sprites/Record-frames1.png": score_frame(P.BLUE),
        "Assets/Sprites/Record-frames2.png": score_frame(P.RED),
        "Assets/Sprites/Ranking-icicle.png": ranking_icicle(),
        "Assets/Sprites/Ranking-fliss.png": ranking_fliss(),
        "Assets/Sprites/Ranking-block.png": ranking_block(),
        "Assets/Sprites/Level1_preview.png": preview(level1_floors, ((90, 150, 230), (200, 226, 246)), P.WHITE, [(16, 10), (88, 18)]),
        "Assets/Sprites/Level2_preview.png": preview(level2_floors, ((40, 40, 100), P.DUSK), P.SNOW, [(12, 22), (70, 40), (96, 12)]),
    }

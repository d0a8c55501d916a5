"""Menu, HUD and results pictures: cursor, arrows, check cross, timer,
stamps, result panels and icons, level previews."""
import math

from art import palette as P
from art.grid import parse
from art.image import Image
from font import text
from sprites import characters, creatures, mountains, terrain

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
# The small stars along the plaque's top, above the word.
STUD = """
..Y..
YYYYY
.YGY.
.G.G.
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


# Both stamps, one size: wide enough that "CLEARED!", written by the game over
# the lower half, stays on the stamp with a margin, narrow enough that the
# stamp, 30 px after the time title, stays inside windows as narrow as 5:4.
STAMP_W, STAMP_H = 122, 44


def _star_points(cx, cy, outer, inner):
    """A five-pointed star, pointing up."""
    points = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        a = math.pi * (i / 5 - 0.5)
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


def _banner(inset, notch):
    """The plaque's outline with a notch cut into each end, `inset` pixels in."""
    top, bottom, left, right = 13 + inset, STAMP_H - 1 - inset, 1 + inset, STAMP_W - 1 - inset
    middle = (top + bottom) / 2
    return [(left, top), (right, top), (right - notch, middle), (right, bottom), (left, bottom),
            (left + notch, middle)]


def _medal(size):
    """A gold medal with a light star on it."""
    medal = _badge(size, size, P.GOLD, P.GOLD_DARK, P.GOLD_LIGHT)
    c = size / 2
    medal.polygon(_star_points(c, c + 0.5, c * 0.62, c * 0.26), P.GOLD_LIGHT)
    medal.polygon(_star_points(c + 0.5, c + 1, c * 0.45, c * 0.19), P.WHITE)
    return medal


def _laurel(img, cx, cy, side):
    """A branch of leaves curving up round the medal on one side."""
    for i, degrees in enumerate(range(100, 40, -12)):
        a = math.radians(degrees)
        x, y = round(cx + side * 14 * math.sin(a)), round(cy - 14 * math.cos(a))
        img.rect(x - (1 if side < 0 else 0), y, 2, 2, P.LEAF_LIGHT if i % 2 else P.LEAF)
        img.set(x + side * 2 - (1 if side < 0 else 0), y + 1, P.LEAF_DARK)


def cleared_stamp():
    """A red plaque with notched ends and a gold rim, a medal in laurels on
    its top edge; the game writes CLEARED! over the plaque's lower half."""
    img = Image(STAMP_W, STAMP_H)
    img.polygon(_banner(0, 6), P.GOLD)
    img.polygon(_banner(2, 6), P.SCARLET)
    for y in range(STAMP_H - 7, STAMP_H - 3):
        for x in range(STAMP_W):
            if img.get(x, y)[:3] == P.SCARLET:
                img.set(x, y, P.SCARLET_DARK)
    img.rect(3, 13, STAMP_W - 6, 1, P.GOLD_LIGHT)
    img.rect(3, STAMP_H - 2, STAMP_W - 6, 1, P.GOLD_DARK)
    stud = parse(STUD, UI)
    for x in (20, 34, STAMP_W - 39, STAMP_W - 25):
        img.blit(stud, x, 16)
    cx = STAMP_W // 2
    for side in (-1, 1):
        _laurel(img, cx, 11, side)
    img = img.outline(P.INK)
    img.blit(_medal(22), cx - 11, 0)
    return img


def old_cleared_stamp():
    """The retro stamp: a square-cornered red rubber stamp with stars, worn
    in places."""
    img = Image(STAMP_W, STAMP_H)
    red = (200, 24, 24)
    img.frame(1, 1, STAMP_W - 2, STAMP_H - 2, red)
    img.frame(3, 3, STAMP_W - 6, STAMP_H - 6, red)
    cx = STAMP_W / 2
    img.polygon(_star_points(cx, 12.5, 9, 3.8), red)
    for dx in (-24, 24):
        img.polygon(_star_points(cx + dx, 13, 5, 2.1), red)
    for x in range(5, STAMP_W - 5, 7):
        img.set(x, 2, (0, 0, 0, 0))
        img.set(x + 3, STAMP_H - 3, (0, 0, 0, 0))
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
    return img


def score_frame(color):
    """The frame round the six-digit score: a tray open at the top. The score
    is centred on the frame, and the font's capitals stand in the upper six
    of its eight rows, so they reach 20 px above the middle at size 40; ten
    rows of well (35 px at the 3.5 vertical scale) under a one-row rim hold
    them clear of the border, and 14 rows keep it inside the results panel
    at 640 x 480."""
    light, mid, dark = color
    img = Image(60, 14)
    img.rect(0, 0, 60, 14, P.INK)
    img.rect(1, 1, 58, 12, mid)
    img.rect(1, 11, 58, 1, light)
    img.rect(3, 1, 54, 10, (20, 18, 36))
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


PREVIEW_W, PREVIEW_H = 120, 62


def _scene(mountain, blocks, x0, rows_up, actors):
    """A 120 x 62 window onto a level, at the level's own pixel size:
    the painted mountain, its blocks (image, column, rows above the bottom)
    and a few actors (image, x, rows above the bottom of their feet)."""
    full = mountain.copy()
    bottom = full.height
    for img, col, rows in blocks:
        full.blit(img, col * 12, bottom - 8 * rows)
    for img, x, rows in actors:
        full.blit(img, x, round(bottom - 8 * rows) - img.height)
    view = full.crop(x0, bottom - 8 * rows_up - PREVIEW_H, PREVIEW_W, PREVIEW_H)
    view.frame(0, 0, PREVIEW_W, PREVIEW_H, P.INK)
    return view


def _band(kind, floor, top, large, thin):
    """The blocks of one floor's two rows, by column lists."""
    sheets = terrain.blocks()
    big = sheets[f"Assets/Sprites/Blocks/{kind}_block_large.png"]
    small = sheets[f"Assets/Sprites/Blocks/{kind}_block_thin.png"]
    rows = mountains.floor_top(floor)
    return ([(big, c, rows) for c in top] + [(big, c, rows - 1) for c in large] +
            [(small, c, rows - 1) for c in thin])


def level1_preview():
    """The first mountain's foot: Kito below the grass floor, a walker coming."""
    art = mountains.images()["Assets/Sprites/00_Mountain.png"]
    blocks = _band("Grass", 2, range(4, 28), [4, 5, 9, 10] + list(range(16, 25)), [6, 8, 11, 15, 25])
    blocks = [b for b in blocks if not (b[1] in (7, 8) and b[2] == mountains.floor_top(2))]
    climbers = characters.images()
    actors = [(climbers["Assets/Sprites/Kito/03_Jump.png"].crop(40, 0, 20, 25), 84, 3),
              (climbers["Assets/Sprites/Reva/00_Idle.png"].crop(0, 0, 16, 24), 130, 2),
              (creatures.morsk_walk().crop(0, 0, 16, 16).flipped(), 54, 2)]
    return _scene(art, blocks, 36, 0, actors)


def level2_preview():
    """The second mountain: a row of holes, a narrow wall, a cloud and a bird."""
    art = mountains.images()["Assets/Sprites/01_Mountain.png"]
    blocks = _band("Dirt", 3, list(range(5, 10)) + list(range(18, 27)), [8, 9, 10, 11, 16, 20, 21, 22],
                   [5, 7, 17, 19, 23])
    cloud = terrain.images()["Assets/Sprites/Cloud_Slow_Long.png"]
    climbers = characters.images()
    actors = [(cloud, 150, mountains.floor_top(2) - 1.5),
              (climbers["Assets/Sprites/Reva/01_Walk.png"].crop(16, 0, 16, 24), 160, mountains.floor_top(2)),
              (climbers["Assets/Sprites/Kito/04_Attack.png"].crop(42, 0, 21, 25), 126, mountains.floor_top(2)),
              (creatures.fliss_fly().crop(0, 0, 16, 16).flipped(), 100, mountains.floor_top(2) + 2.5)]
    return _scene(art, blocks, 90, 5, actors)


def images():
    left, right = arrows()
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
        "Assets/Sprites/Level1_preview.png": level1_preview(),
        "Assets/Sprites/Level2_preview.png": level2_preview(),
    }

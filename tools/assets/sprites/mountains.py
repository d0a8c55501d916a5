"""The two mountain backgrounds and the arena backdrop.

The level draws no image for its fixed floors, walls and bonus platforms:
they are painted into the mountain picture at the places the layouts put
their colliders. One column of the level grid is 12 picture pixels and one
row 8, so column c starts at x = 12c and a height of n rows above the
bottom edge is y = MOUNTAIN_H - 8n.
"""
import math
import random

from art import palette as P
from art.image import Image

COL, ROW = 12, 8
COLUMNS = 32
MOUNTAIN_W = COLUMNS * COL        # 32 grass-block widths
MOUNTAIN_H = 883                  # see README: crouch, goal floor and square pixels
ARENA_W, ARENA_H = MOUNTAIN_W, 269


def floor_top(f):
    """Rows above the bottom edge of the top of floor f (1 to 9)."""
    return 2 + 6 * (f - 1)


def wall_rows(j):
    return (56, 63, 70, 77, 84, 91, 94)[j]


# What every floor is made of, for the ledges painted at its sides.
MATERIAL = {1: "grass", 2: "grass", 3: "dirt", 4: "dirt", 5: "dirt", 6: "ice", 7: "ice", 8: "ice", 9: "snow"}
SIDE_REACH = {2: 4, 3: 5, 4: 5, 5: 5, 6: 6, 7: 6, 8: 6}   # side floor f ends at this column

# Bonus platforms: (floor top in rows above the bottom, first column, width in columns).
BONUS_FIRST = [(55, 6, 4), (55, 13, 6), (55, 22, 4), (60, 10, 4), (65, 18, 4), (66, 5, 7), (70, 21, 3),
               (71, 12, 6), (81, 16, 4), (82, 8, 3), (85, 19, 3), (87, 12, 3), (90, 14, 4),
               (95, 6, 7), (95, 20, 6)]
BONUS_SECOND = [(55, 6, 4), (55, 13, 6), (55, 22, 4), (65, 18, 4), (66, 5, 7), (70, 21, 3),
                (71, 12, 6), (85, 10, 3), (85, 17, 4), (90, 14, 4), (95, 6, 7), (95, 20, 6)]
# Walls of the second mountain: (first column, width, top in rows above the bottom, height in rows).
WALLS_SECOND = [(0, 4, floor_top(3) - 1, 5), (28, 4, floor_top(3) - 1, 5),
                (0, 5, floor_top(6) - 1, 5), (27, 5, floor_top(6) - 1, 5),
                (0, 6, floor_top(8) - 1, 5), (26, 6, floor_top(8) - 1, 5),
                (11, 1, floor_top(2), 6), (11, 1, floor_top(4), 6), (16, 1, floor_top(4), 6)]
# Fixed three-column platforms inside floor 3's block row of the second mountain.
INSET_SECOND = [(10, 3, floor_top(3)), (15, 3, floor_top(3))]

LEDGE_COLORS = {
    # The painted ledges' turf a shade deeper than the blocks' in the sun:
    # the pause menu's white words stand on the ground floor in a full
    # window wider than the level.
    "grass": (P.GRASS_LIGHT, (76, 156, 56), P.GRASS_DARK, P.DIRT, P.DIRT_DARK),
    "dirt": (P.DIRT_LIGHT, P.DIRT, P.DIRT_DARK, P.DIRT_DARK, P.DIRT_DEEP),
    "ice": (P.ICE_LIGHT, P.ICE, P.ICE_MID, P.ICE_DARK, P.ROCK_DARK),
    "snow": (P.WHITE, P.SNOW, P.SNOW_SHADE, P.ROCK, P.ROCK_DARK),
}


def _y(rows_above_bottom):
    return MOUNTAIN_H - ROW * rows_above_bottom


# -- backdrop ------------------------------------------------------------------
def _sky(img, top, bottom, rng, stars=True):
    h = img.height
    for y in range(h):
        t = y / (h - 1)
        c = P.mix(top, bottom, t)
        img.rect(0, y, img.width, 1, c)
    for _ in range(img.width * h // 900 if stars else 0):
        x, y = rng.randrange(img.width), rng.randrange(h // 3)
        img.blend(x, y, P.WHITE, 0.5 + rng.random() * 0.4)


def _ridge(img, base, amplitude, color, rng, step=6, snow=None):
    """A jagged range of hills with its crest about `base` px down."""
    x, heights = 0, []
    level = base
    while x <= img.width + step:
        level += rng.randint(-amplitude, amplitude)
        level = max(base - amplitude * 3, min(base + amplitude * 3, level))
        heights.append(level)
        x += step
    for px in range(img.width):
        i, frac = divmod(px, step)
        crest = round(heights[i] + (heights[i + 1] - heights[i]) * frac / step)
        img.rect(px, crest, 1, img.height - crest, color)
        if snow:
            img.rect(px, crest, 1, 2 + (px * 7 % 3), snow)


def _cloud_puff(img, cx, cy, w, color, shade):
    for k in range(w // 6):
        img.disc(cx + k * 6 - w / 2 + 3, cy - (k % 2) * 2, 4 + (k % 3), shade)
    for k in range(w // 6):
        img.disc(cx + k * 6 - w / 2 + 3, cy - 1 - (k % 2) * 2, 3 + (k % 3), color)


# Tints of the rock face by height: (rows above the bottom where it starts, colour).
# Kept a shade below mid-grey: the paused level shows only this picture, and
# the pause menu's white words must read on any part of it.
FACE_ZONES = [(0, (90, 110, 86)), (14, (136, 108, 94)), (32, (114, 132, 174)), (50, (146, 158, 192))]


def _zone_color(rows, tint):
    color = FACE_ZONES[0][1]
    for start, zone in FACE_ZONES:
        if rows >= start - 3:
            t = min(1.0, (rows - start + 3) / 6)
            color = P.mix(color, zone, t)
    return P.mix(color, tint, 0.25)


def _profile(width, rng, base_rows, peak_rows):
    """Crest height (in rows) of the mountain at each x: a jagged summit."""
    points, x = [], 0
    while x <= width + 16:
        d = abs(x - width / 2) / (width / 2)
        crest = peak_rows - (peak_rows - base_rows) * d ** 1.4 + rng.uniform(-1.5, 1.5)
        points.append(crest)
        x += 16
    return [points[x // 16] + (points[x // 16 + 1] - points[x // 16]) * (x % 16) / 16 for x in range(width)]


def _mountain_face(img, rng, tint):
    """The great rock face the climb happens in front of, its summit above floor 9."""
    crest = _profile(img.width, rng, floor_top(9) + 2, floor_top(9) + 14)
    for x in range(img.width):
        top = round(_y(crest[x]))
        for y in range(top, img.height):
            rows = (MOUNTAIN_H - y) / ROW
            img.set(x, y, _zone_color(rows, tint))
        img.rect(x, top, 1, 5 + (x * 7) % 4, P.SNOW)
        img.set(x, top, P.WHITE)
    # strata: ledges of rock with a lit top and a shadowed underside, on the face only
    on_face = lambda x, y: 0 <= x < img.width and y > round(_y(crest[x])) + 8
    for y in range(_y(floor_top(9) + 14), img.height, 5):
        x = rng.randrange(-20, 0)
        while x < img.width:
            w = rng.randint(8, 30)
            yy = y + rng.randint(-1, 1)
            for xx in range(x, x + w):
                if on_face(xx, yy) and on_face(xx, yy + 1):
                    base = img.get(xx, yy)
                    img.set(xx, yy, P.lighter(base, 0.14))
                    img.set(xx + 1, yy + 1, P.darker(img.get(xx + 1, yy + 1), 0.88))
            x += w + rng.randint(3, 12)
    _face_details(img, rng)
    # snow lying in the cracks of the upper face
    for _ in range(120):
        x, y = rng.randrange(img.width), rng.randrange(_y(floor_top(9)), _y(floor_top(6)))
        if img.get(x, y)[:3] != P.SNOW:
            img.rect(x, y, rng.randint(2, 5), 1, P.SNOW)


def _face_details(img, rng):
    """Moss low down, roots and pebbles in the earth zone, ice crystals high up."""
    def spots(first_floor, last_floor, count):
        for _ in range(count):
            yield rng.randrange(img.width), rng.randrange(_y(floor_top(last_floor)), _y(floor_top(first_floor)))
    for x, y in spots(1, 3, 90):
        for k in range(rng.randint(2, 5)):
            img.set(x + k, y - (k % 2), P.mix(P.GRASS_DARK, img.get(x, y), 0.45))
    for x, y in spots(3, 6, 70):
        img.rect(x, y, 2, 1, P.mix(P.DIRT_DEEP, img.get(x, y), 0.5))
        img.set(x, y - 1, P.mix(P.DIRT_LIGHT, img.get(x, y), 0.5))
    for x, y in spots(6, 9, 60):
        img.set(x, y, P.ICE_LIGHT)
        img.set(x, y + 1, P.ICE_MID)
        img.set(x - 1, y + 1, P.ICE)
        img.set(x + 1, y + 1, P.ICE_DARK)
        img.set(x, y + 2, P.ICE_DARK)


def _band_shadows(img):
    """Each floor throws a soft shadow onto the face just below it."""
    for f in range(1, 10):
        below = _y(floor_top(f)) + 2 * ROW
        for k in range(5):
            for x in range(img.width):
                img.blend(x, below + k, P.ROCK_DEEP, 0.32 * (1 - k / 5))


def _pines(img, rng, base_y, color):
    """A row of small dark pines standing on the ground at base_y."""
    x = rng.randrange(0, 6)
    while x < img.width:
        h = rng.randint(10, 18)
        for k in range(h):
            half = (k * 4) // h + (k % 3 == 2)
            img.rect(x - half, base_y - h + k, 2 * half + 1, 1, color)
        img.rect(x, base_y, 1, 2, P.DIRT_DEEP)
        x += rng.randint(7, 14)


# -- painted terrain -------------------------------------------------------------
def _ledge(img, x, top, w, material, depth=2 * ROW, rng=None):
    """A floor piece: a walkable top row and a solid underside."""
    light, mid, dark, under, deep = LEDGE_COLORS[material]
    img.rect(x, top, w, depth, under)
    img.rect(x, top + ROW, w, depth - ROW, deep)
    for xx in range(x, x + w):
        if (xx * 5) % 7 == 0:
            img.rect(xx, top + ROW, 1, depth - ROW - 1, under)
    img.rect(x, top, w, 3, mid)
    img.rect(x, top, w, 1, light)
    for xx in range(x, x + w, 3):
        img.set(xx, top + 3, dark)
        img.set(xx + 1, top + 1, light)
    img.rect(x, top + depth - 1, w, 1, P.INK_SOFT)


def _recess(img, x, top, w, rng):
    """The dark hollow behind a row of breakable blocks: holes show it."""
    img.rect(x, top, w, 2 * ROW, P.CAVE)
    for _ in range(w // 3):
        img.set(rng.randrange(x, x + w), rng.randrange(top + 2, top + 2 * ROW), P.ROCK_DEEP)
    img.rect(x, top + 2 * ROW - 1, w, 1, P.ROCK_DEEP)


def _platform(img, x, top, w):
    """A floating bonus platform of packed snow with icicles under it."""
    img.rect(x, top, w, ROW, P.SNOW_SHADE)
    img.rect(x, top, w, 3, P.WHITE)
    img.rect(x, top + ROW - 2, w, 2, P.SNOW_DEEP)
    img.frame(x, top, w, ROW, P.INK_SOFT)
    for xx in range(x + 3, x + w - 2, 5):
        img.rect(xx, top + ROW, 2, 2, P.ICE)
        img.set(xx, top + ROW + 2, P.ICE_MID)


def _pillar(img, x, top, w, h, rng):
    """A rock wall with a cap of snow."""
    img.rect(x, top, w, h, P.ROCK)
    img.rect(x, top, 2, h, P.ROCK_LIGHT)
    img.rect(x + w - 2, top, 2, h, P.ROCK_DARK)
    for yy in range(top + 5, top + h, 7):
        img.rect(x + 2, yy, w - 4, 1, P.ROCK_DARK)
        off = 4 + (yy * 3) % 7
        img.rect(x + min(off, w - 3), yy - 6, 1, 5, P.ROCK_DARK)
    img.rect(x, top, w, 3, P.SNOW)
    img.rect(x, top, w, 1, P.WHITE)
    img.frame(x, top, w, h, P.INK_SOFT)


def _side_floors(img, rng):
    _ledge(img, 0, _y(2), MOUNTAIN_W, "grass", depth=2 * ROW, rng=rng)   # the base floor
    for f, k in SIDE_REACH.items():
        top = _y(floor_top(f))
        _ledge(img, 0, top, k * COL, MATERIAL[f], rng=rng)
        _ledge(img, (COLUMNS - k) * COL, top, k * COL, MATERIAL[f], rng=rng)
        _recess(img, k * COL, top, (COLUMNS - 2 * k) * COL, rng)
    top9 = _y(floor_top(9))
    _ledge(img, 0, top9, 7 * COL, "snow", rng=rng)
    _ledge(img, 25 * COL, top9, 7 * COL, "snow", rng=rng)
    for c in (9, 17):
        _ledge(img, c * COL, top9, 6 * COL, "snow", depth=ROW + 4, rng=rng)


def _bonus_walls(img, rng):
    _pillar(img, 0, _y(wall_rows(0)), 3 * COL, 6 * ROW, rng)
    _pillar(img, 29 * COL, _y(wall_rows(0)), 3 * COL, 6 * ROW, rng)
    for j in range(1, 6):
        for c in (j, 29 - j):
            _pillar(img, c * COL, _y(wall_rows(j)), 3 * COL, 7 * ROW, rng)
    for c in (6, 23):
        _pillar(img, c * COL, _y(wall_rows(6)), 3 * COL, 3 * ROW, rng)


def _sky_clouds(img, rng):
    for k in range(7):
        cx = rng.randrange(20, MOUNTAIN_W - 20)
        cy = rng.randrange(20, _y(floor_top(9) + 16))
        _cloud_puff(img, cx, cy, rng.randrange(24, 60), P.lighter(P.SKY_LOW, 0.5), P.SKY_LOW)


def mountain(seed, sky, face, bonus, extra=None, stars=False):
    rng = random.Random(seed)
    img = Image(MOUNTAIN_W, MOUNTAIN_H)
    _sky(img, sky[0], sky[1], rng, stars)
    _sky_clouds(img, rng)
    _ridge(img, _y(floor_top(9) + 4), 3, P.mix(sky[1], P.ROCK_LIGHT, 0.5), rng, snow=P.lighter(sky[1], 0.5))
    _mountain_face(img, rng, face)
    _pines(img, rng, _y(2) - 1, P.mix(P.PINE, face, 0.3))
    _band_shadows(img)
    _bonus_walls(img, rng)
    _side_floors(img, rng)
    if extra:
        extra(img, rng)
    for rows, c, w in bonus:
        _platform(img, c * COL, _y(rows), w * COL)
    return img


def _second_mountain_pieces(img, rng):
    for c, w, rows, h in WALLS_SECOND:
        _pillar(img, c * COL, _y(rows), w * COL, h * ROW, rng)
    for c, w, rows in INSET_SECOND:
        _ledge(img, c * COL, _y(rows), w * COL, "dirt", depth=ROW, rng=rng)


def arena():
    """The arena: a frozen plateau under a night sky with a green aurora."""
    rng = random.Random(7)
    img = Image(ARENA_W, ARENA_H)
    _sky(img, (16, 18, 52), (70, 60, 120), rng)
    for x in range(ARENA_W):
        wave = 52 + 16 * math.sin(x / 34) + 6 * math.sin(x / 9)
        curtain = 0.55 + 0.45 * math.sin(x / 4.5) * math.sin(x / 17)
        for k in range(40):
            glow = curtain * (1 - k / 40) ** 2
            img.blend(x, round(wave) - 10 + k, (110, 240, 170) if k > 6 else (190, 255, 220), 0.5 * glow)
    for peak_x, peak_y, half, color in ((60, 110, 110, (64, 58, 112)), (300, 96, 130, (64, 58, 112)),
                                        (180, 140, 120, (48, 46, 92))):
        img.polygon([(peak_x - half, 240), (peak_x, peak_y), (peak_x + half, 240)], color)
        cap = 22
        img.polygon([(peak_x - half * cap / 130, peak_y + cap), (peak_x, peak_y),
                     (peak_x + half * cap / 130, peak_y + cap), (peak_x + 3, peak_y + cap - 5),
                     (peak_x - 4, peak_y + cap - 3)], (200, 200, 236))
    _ridge(img, 205, 3, (36, 36, 74), rng, snow=(110, 120, 170))
    img.rect(0, 236, ARENA_W, ARENA_H - 236, P.ICE_MID)
    img.rect(0, 236, ARENA_W, 3, P.ICE_LIGHT)
    for x in range(0, ARENA_W, 24):
        img.line(x, 240, x + 10, ARENA_H - 1, P.ICE)
    return img


def images():
    first = mountain(11, (P.SKY_TOP, P.SKY_LOW), (150, 160, 200), BONUS_FIRST)
    second = mountain(23, ((34, 40, 96), P.DUSK), (200, 140, 150), BONUS_SECOND,
                      extra=_second_mountain_pieces, stars=True)
    return {
        "Assets/Sprites/00_Mountain.png": first,
        "Assets/Sprites/01_Mountain.png": second,
        "Assets/Sprites/02_Skirmo.png": arena(),
    }

"""The title screen: sky backgrounds, the drifting mountain, two rows of
pines that wrap round seamlessly, the sign, the notice line, the prompt, the
two intro logos and the retro variants."""
import math
import random

from art import palette as P
from art.image import Image
from font import text
from sprites import characters

TITLE = "KALVORA"
BASE = "Assets/Sprites/Titlescreen/"


def _gradient(img, stops):
    """Vertical gradient through (position 0..1, colour) stops."""
    for y in range(img.height):
        t = y / (img.height - 1)
        for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
            if t0 <= t <= t1:
                img.rect(0, y, img.width, 1, P.mix(c0, c1, (t - t0) / (t1 - t0)))
                break


def _clouds(img, rng, count, color, shade, band):
    """Soft clouds: a row of round puffs, biggest in the middle, flat below."""
    for _ in range(count):
        cx, cy = rng.randrange(img.width), rng.randrange(*band)
        w = rng.randrange(24, 60)
        puffs = []
        for k in range(0, w, 7):
            bulge = math.sin(math.pi * (k + 3) / (w + 6))
            puffs.append((cx - w / 2 + k, cy - bulge * 4, 3 + bulge * 5))
        for x, y, r in puffs:
            img.disc(x, y + 1, r, shade)
        img.rect(round(cx - w / 2), cy, w, 4, shade)
        for x, y, r in puffs:
            img.disc(x - 0.5, y, r - 1, color)
        img.rect(round(cx - w / 2) + 1, cy, w - 2, 2, color)


def sky_day():
    """Title background 0: early morning, the sun still low and the clouds
    lit from below the horizon. The sky and clouds stay deep enough for the
    menus' white, blue and red words to read on them, darkened or not."""
    rng = random.Random(3)
    img = Image(300, 200)
    _gradient(img, [(0, (34, 56, 132)), (0.55, (74, 116, 190)), (1, (150, 176, 220))])
    img.disc(232, 70, 16, (255, 226, 170))
    img.disc(232, 70, 12, (255, 244, 214))
    _clouds(img, rng, 9, (106, 118, 162), (82, 92, 136), (20, 110))
    return img


def sky_dusk():
    """Title background 1: dusk, with stars and the first light of an aurora.
    The afterglow stays low and deep, so the menus' white words read on the
    sky wherever the mountain has drifted away from them."""
    rng = random.Random(5)
    img = Image(300, 200)
    _gradient(img, [(0, (22, 20, 60)), (0.45, (92, 66, 140)), (0.8, (196, 110, 128)), (1, (236, 164, 140))])
    for _ in range(90):
        x, y = rng.randrange(300), rng.randrange(90)
        img.blend(x, y, P.WHITE, 0.4 + rng.random() * 0.6)
    for x in range(300):
        mid = 34 + 10 * math.sin(x / 23) + 4 * math.sin(x / 7)
        for k in range(24):
            img.blend(x, round(mid) + k - 8, (120, 250, 180), 0.3 * (1 - k / 24) * (0.6 + 0.4 * math.sin(x / 5)))
    # The clouds are lit from below the horizon but stay deeper than the
    # sky behind them: the mountain drifts away from the menus' words and
    # leaves them on the clouds.
    _clouds(img, rng, 5, (156, 88, 136), (120, 66, 118), (110, 150))
    return img


# The low sun stands behind the mountain, so the face we see lies in its own
# shadow: blue-grey snow and slate rock, dark enough that the menus' white
# words read on any part of it, and their blue and red ones once the screens
# darken it.
ROCK_LIT, ROCK_SHADE, ROCK_STREAK = (94, 102, 148), (68, 74, 120), (82, 88, 134)
SNOW_LIT, SNOW_SHADE = (116, 128, 172), (92, 102, 148)


def mountain_backdrop():
    """The big mountain of the title screen, transparent around it."""
    rng = random.Random(9)
    w, h = 250, 120
    img = Image(w, h)
    ridge = []
    for x in range(w):
        d = abs(x - 125) / 125
        ridge.append(8 + 100 * d ** 1.2 + 6 * math.sin(x / 7) * d + rng.uniform(-1, 1))
    for x in range(w):
        top = round(ridge[x])
        for y in range(top, h):
            lit = x < 125 - (y - top) * 0.15
            img.set(x, y, ROCK_LIT if lit else ROCK_SHADE)
        snow_line = top + round(14 + 10 * math.sin(x / 5) ** 2)
        for y in range(top, min(h, snow_line)):
            img.set(x, y, SNOW_LIT if x < 125 else SNOW_SHADE)
    for _ in range(60):
        x, y = rng.randrange(w), rng.randrange(30, h)
        if img.opaque(x, y) and img.get(x, y)[:3] not in (SNOW_LIT, SNOW_SHADE):
            img.rect(x, y, rng.randint(2, 6), 1, ROCK_STREAK)
    return img.outline((40, 42, 80))


def pines(width, height, colors, seed, min_h, max_h, step, wood=None):
    """A strip of pines that continues across its left and right edges; from
    row `wood` down the forest is unbroken shade between the trunks."""
    rng = random.Random(seed)
    img = Image(width, height)
    dark, mid, light = colors
    if wood is None:
        img.rect(0, height - 3, width, 3, dark)
    else:
        # the far trees' tips, a jagged edge rather than a ruled line
        for x in range(width):
            tip = wood - 3 + abs(x % 6 - 3) + (x // 6 * 7 % 3 == 0)
            img.rect(x, tip, 1, height - tip, dark)
    x = 0
    trees = []
    while x < width - step // 2:
        trees.append((x, rng.randint(min_h, max_h)))
        x += rng.randint(step // 2, step)
    for tx, th in sorted(trees, key=lambda t: t[1]):
        for shift in (-width, 0, width):           # wrap round the edges
            _pine(img, tx + shift, height - 2, th, dark, mid, light)
    return img


def _pine(img, x, base, h, dark, mid, light):
    tiers = 4
    for k in range(h):
        t = k / h
        tier = int(t * tiers)
        local = t * tiers - tier
        half = round((1.5 + 2.2 * tier) * (0.45 + 0.55 * local))
        y = base - h + k
        img.rect(x - half, y, 2 * half + 1, 1, mid)
        img.rect(x - half, y, max(1, half), 1, light)
        img.set(x + half, y, dark)
        if local > 0.8:
            img.rect(x - half, y, 2 * half + 1, 1, dark)
        if k < 2:
            img.set(x, y, P.SNOW)
    img.rect(x - 1, base - 1, 3, 2, P.DIRT_DEEP)


def _title_letters(img, x, y, scale, face, shadow, edge):
    """The word KALVORA in the pixel font, with a drop shadow and an edge."""
    word = Image(text.measure(TITLE, scale) + 4, 8 * scale + 4)
    text.draw(word, TITLE, 2, 2 + scale, shadow, scale)   # shadow one font pixel down
    text.draw(word, TITLE, 2, 2, face, scale)
    word = word.outline(edge, diagonal=True)
    # a lighter band across the top of each letter
    for yy in range(word.height):
        for xx in range(word.width):
            if word.get(xx, yy)[:3] == face and yy < 2 + scale * 2:
                word.set(xx, yy, P.lighter(face, 0.45))
    img.blit(word, x, y)
    return word.width


def sign():
    """The title sign: a wooden board with snow on top and the game's name."""
    w, h = 150, 66
    img = Image(w, h)
    # posts
    for px in (22, 124):
        img.rect(px, 44, 5, 22, P.WOOD_DARK)
        img.rect(px + 1, 44, 2, 22, P.WOOD)
    # board
    img.rect(2, 10, w - 4, 40, P.WOOD_DARK)
    img.rect(4, 12, w - 8, 36, P.WOOD)
    for y in range(14, 48, 6):
        img.rect(4, y, w - 8, 1, P.mix(P.WOOD, P.WOOD_DARK, 0.5))
    for x in (6, w - 8):
        for y in (14, 44):
            img.rect(x, y, 2, 2, P.STEEL)
    # snow cap
    for x in range(0, w):
        depth = 3 + round(2 * math.sin(x / 6) + math.sin(x / 2.3))
        img.rect(x, 8, 1, depth, P.WHITE)
        img.set(x, 8 + depth, P.SNOW_SHADE)
    img.rect(30, 50, 4, 3, P.WHITE)
    width = text.measure(TITLE, 3) + 6
    _title_letters(img, (w - width) // 2, 17, 3, P.ICE, P.ICE_DARK, P.INK)
    img = img.outline(P.INK)
    # hanging icicles under the board
    for x in range(10, w - 10, 9):
        img.rect(x, 51, 2, 3 + (x % 4), P.ICE)
        img.set(x, 51, P.ICE_LIGHT)
    return img


def old_sign():
    """The retro sign: flat colours and hard edges, like an early home console."""
    w, h = 150, 66
    img = Image(w, h)
    img.rect(4, 6, w - 8, 50, (0, 0, 0))
    img.frame(4, 6, w - 8, 50, (252, 252, 252))
    img.frame(6, 8, w - 12, 46, (228, 92, 16))
    width = text.measure(TITLE, 3)
    text.draw(img, TITLE, (w - width) // 2 + 2, 20, (168, 16, 0), 3)
    text.draw(img, TITLE, (w - width) // 2, 18, (252, 160, 68), 3)
    for x in range(10, w - 10, 8):
        img.rect(x, 48, 6, 3, (0, 120, 248) if (x // 8) % 2 else (252, 252, 252))
    return img


OLD_GROUND, OLD_BRICK, OLD_ICE = (0, 120, 0), (168, 76, 0), (0, 88, 248)


def old_background():
    """The retro backdrop: black night sky over a grass ground between two
    stepped brick mountains. The menus' column and the intro's logos stand
    in the black valley between them, where white, blue and red words read;
    the bricks and ice are deep enough for those words once a menu darkens
    them."""
    img = Image(300, 200, (0, 0, 0))
    rng = random.Random(12)
    for _ in range(50):
        img.set(rng.randrange(300), rng.randrange(100), (252, 252, 252))
    _old_bricks(img, 0, 186, 300, OLD_GROUND, 0)
    for step in range(1, 7):
        w = 100 - (step - 1) * 14
        y = 200 - (step + 1) * 14
        color = OLD_ICE if step >= 5 else OLD_BRICK
        _old_bricks(img, 0, y, w, color, step)
        _old_bricks(img, 300 - w, y, w, color, step)
    return img


def _old_bricks(img, x, y, w, color, step):
    """One 14-row step of bricks, every other step's joints shifted."""
    img.rect(x, y, w, 14, color)
    for bx in range(x, x + w, 8):
        img.rect(bx + (4 if step % 2 else 0), y, 1, 14, (0, 0, 0))
    img.rect(x, y + 6, w, 1, (0, 0, 0))
    img.rect(x, y + 13, w, 1, (0, 0, 0))


def notice():
    """The line under the title: who made the game."""
    line = "(C) 2026 ZORVIK  -  TEAM KALVORA"
    img = Image(text.measure(line) + 4, 12)
    text.draw(img, line, 2, 2, P.WHITE)
    return img.outline(P.INK_SOFT)


def press_key():
    """The blinking prompt, drawn big: the menu shows it at half size."""
    line = "PRESS ANY KEY"
    scale = 6
    img = Image(text.measure(line, scale) + 4 * scale, 8 * scale + 2 * scale)
    text.draw(img, line, 2 * scale, 2 * scale, P.GOLD_DARK, scale)
    text.draw(img, line, 2 * scale, scale, P.GOLD_LIGHT, scale)
    return _thick_outline(img, P.INK, scale)


def _thick_outline(img, color, width):
    for _ in range(width):
        img = img.outline(color, diagonal=True)
    return img


def zorvik_logo():
    """The studio's logo, drawn on a coarse grid and enlarged: the menu shows it at 0.3."""
    g = Image(125, 75)
    # emblem: a gem-like peak in a ring
    g.disc(62, 26, 20, P.INK)
    g.disc(62, 26, 18, (60, 40, 110))
    g.polygon([(46, 36), (62, 10), (78, 36)], (140, 110, 230))
    g.polygon([(62, 10), (70, 23), (62, 36), (54, 23)], (200, 180, 255))
    g.polygon([(52, 26), (62, 10), (62, 26)], P.WHITE)
    g.rect(46, 36, 33, 3, (90, 70, 170))
    word = "ZORVIK"
    text.draw_centered(g, word, 63, 52, (80, 56, 140), 2)
    text.draw_centered(g, word, 62, 51, P.WHITE, 2)
    sub = "GAMES"
    text.draw_centered(g, sub, 62, 68, (190, 170, 240))
    return g.scaled(8)


def team_logo():
    """The team's logo: a hammer over a peak, with the team's name."""
    img = Image(100, 64)
    img.polygon([(20, 40), (50, 8), (80, 40)], (88, 110, 180))
    img.polygon([(38, 21), (50, 8), (62, 21), (56, 18), (50, 22), (44, 18)], P.WHITE)
    img.rect(48, 14, 4, 26, P.WOOD)
    img.rect(49, 14, 1, 26, P.lighter(P.WOOD, 0.3))
    img.rect(40, 8, 20, 8, P.STEEL)
    img.rect(40, 8, 20, 2, P.STEEL_LIGHT)
    img.rect(40, 14, 20, 2, P.STEEL_DARK)
    img = img.outline(P.INK)
    text.draw_centered(img, "TEAM", 50, 44, P.GOLD)
    text.draw_centered(img, "KALVORA", 50, 53, P.WHITE)
    return img.outline(P.INK)


def images():
    return {
        "Assets/Sprites/bg00.png": sky_day(),
        "Assets/Sprites/bg01.png": sky_dusk(),
        BASE + "Old_background.png": old_background(),
        BASE + "03_Mountain.png": mountain_backdrop(),
        # The pines stand against the low sun as dark silhouettes: blue words
        # read on them even where no overlay darkens them.
        BASE + "02_Mid_Pines.png": pines(225, 50, ((12, 28, 38), (18, 42, 48), (26, 54, 56)), 31, 22, 44, 12, 14),
        BASE + "01_Fore_Pines.png": pines(180, 30, ((8, 22, 26), (14, 36, 36), (24, 52, 46)), 37, 16, 28, 14),
        BASE + "06_Sign.png": sign(),
        BASE + "Old_03_Sign.png": old_sign(),
        BASE + "07_Copyright.png": notice(),
        "Assets/Sprites/press_key.png": press_key(),
        "Assets/Sprites/Zorvik_logo.png": zorvik_logo(),
        "Assets/Sprites/Team_logo.png": team_logo(),
        "Assets/Sprites/kalvora.png": window_icon(),
    }


def window_icon():
    """32 x 32: the blue climber's hooded face in front of a snowy peak."""
    img = Image(32, 32)
    img.disc(16, 16, 16, (70, 120, 210))
    img.polygon([(0, 30), (16, 4), (32, 30)], (150, 160, 206))
    img.polygon([(10.5, 13), (16, 4), (21.5, 13), (18, 11), (16, 14), (14, 11)], P.WHITE)
    look = characters.Look(P.BLUE, P.HAIR_BROWN)
    head = characters.render(look, characters.STAND, characters.FRAME).crop(1, 0, 14, 13)
    img.blit(head.scaled(2), 2, 6)
    return img

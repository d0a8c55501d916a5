"""The mountain's creatures: the walking enemy (Morsk), the large walking
enemy (Osgar), the flying bird (Fliss) and the goal bird.

Bodies are built from filled shapes with a light from the upper left, then
outlined, so each animation frame is a small change of a few numbers.
All face right; the game mirrors them.
"""
from art import palette as P
from art.image import Image, strip

FUR = ((190, 150, 232), (142, 96, 196), (92, 58, 140))      # Morsk: light, mid, dark
YETI = ((250, 252, 255), (206, 220, 240), (150, 168, 206))  # Osgar fur
YETI_SKIN = ((120, 170, 230), (70, 118, 190))
FLISS = ((140, 236, 220), (50, 188, 180), (24, 118, 130))
CONDOR = ((250, 110, 90), (214, 48, 52), (130, 22, 42))


def _shaded_disc(img, cx, cy, r, colors):
    light, mid, dark = colors
    img.disc(cx, cy, r, dark)
    img.disc(cx - 0.4, cy - 0.5, r - 0.8, mid)
    img.disc(cx - r * 0.35, cy - r * 0.4, r * 0.45, light)


def _stars(img, spots):
    for x, y in spots:
        for dx, dy in ((0, 0), (-1, 0), (1, 0), (0, -1), (0, 1)):
            img.set(x + dx, y + dy, P.GOLD_LIGHT)
        img.set(x, y, P.WHITE)


def _eye(img, x, y, shut=False, dizzy=False):
    if dizzy:
        for dx, dy in ((0, 0), (1, 1), (2, 0), (0, 2), (2, 2)):
            img.set(x + dx, y + dy, P.INK)
        return
    if shut:
        img.rect(x, y + 1, 3, 1, P.INK)
        return
    img.rect(x, y, 3, 3, P.WHITE)
    img.rect(x + 1, y, 2, 2, P.INK)
    img.set(x + 2, y, P.WHITE)


# -- Morsk: a round, horned fur ball on two stubby feet ----------------------
def _morsk(bob=0, step=0, stunned=False, star_phase=0):
    img = Image(16, 16)
    y = 8 + bob
    feet = [(4, 13), (9, 13)] if step == 0 else ([(3, 13), (10, 12)] if step == 1 else [(5, 12), (8, 13)])
    for fx, fy in feet:
        img.rect(fx, fy, 3, 2, P.GOLD_DARK)
        img.rect(fx, fy, 2, 1, P.ORANGE)
    # horns
    img.line(4, y - 5, 3, y - 7, P.SNOW)
    img.line(10, y - 6, 11, y - 7, P.SNOW)
    _shaded_disc(img, 7.5, y + 0.5, 6.2, FUR)
    # tufts of fur along the back
    for tx in (2, 4, 6):
        img.set(tx, y - 5 + (tx % 3 == 0), FUR[1])
    # the face: a pale muzzle, one eye, small fangs
    img.disc(10.5, y + 1.5, 3.0, P.SNOW)
    _eye(img, 9, y - 2, dizzy=stunned)
    img.set(11, y + 3, P.INK)
    img.set(12, y + 3, P.INK)
    img.set(11, y + 4, P.WHITE)
    img = img.outline(P.INK)
    if stunned:
        _stars(img, [((3 + 5 * star_phase) % 14 + 1, 1), ((10 + 5 * star_phase) % 14 + 1, 2)])
    return img


def morsk_walk():
    return strip([_morsk(0, 0), _morsk(-1, 1), _morsk(0, 0), _morsk(-1, 2)])


def morsk_stunned():
    return strip([_morsk(1, 0, stunned=True, star_phase=k) for k in range(3)])


# -- Osgar: a tall snow yeti ------------------------------------------------
def _osgar(step=0, arms="down", face="angry", stars=None):
    img = Image(16, 31)
    light, mid, dark = YETI
    # legs
    legs = {0: [(4, 24, 30), (9, 24, 30)], 1: [(3, 24, 29), (10, 24, 30)], 2: [(5, 24, 30), (8, 24, 29)],
            "dangle": [(4, 24, 30), (10, 24, 29)]}[step]
    for lx, top, bottom in legs:
        img.rect(lx, top, 3, bottom - top + 1, dark)
        img.rect(lx - 1, bottom - 1, 4, 2, YETI_SKIN[1])
    # body: a tall rounded block
    img.rect(2, 9, 12, 16, dark)
    img.rect(3, 8, 10, 18, mid)
    img.rect(3, 9, 6, 14, light)
    img.disc(8, 18, 4.5, mid)
    img.disc(7.2, 17, 3, light)
    # head
    _shaded_disc(img, 8, 5.5, 5.2, YETI)
    img.rect(6, 4, 7, 5, YETI_SKIN[0])
    img.rect(6, 8, 7, 1, YETI_SKIN[1])
    if face == "dizzy":
        for x in (7, 10):
            _eye(img, x - 1, 4, dizzy=True)
    else:
        img.set(8, 5, P.INK)
        img.set(11, 5, P.INK)
        if face == "angry":
            img.line(7, 3, 8, 4, YETI_SKIN[1])
            img.line(11, 3, 10, 4, YETI_SKIN[1])
        img.rect(8, 7, 4, 1, P.INK)
        img.set(9, 7, P.WHITE)
        img.set(11, 7, P.WHITE)
    # arms
    if arms == "down":
        img.rect(1, 11, 3, 11, dark)
        img.rect(12, 11, 3, 11, mid)
        img.rect(12, 21, 3, 2, YETI_SKIN[1])
        img.rect(1, 21, 3, 2, YETI_SKIN[1])
    else:  # raised
        img.rect(1, 4, 2, 9, dark)
        img.rect(13, 4, 2, 9, mid)
        img.rect(0, 2, 3, 2, YETI_SKIN[1])
        img.rect(13, 2, 3, 2, YETI_SKIN[1])
    img = img.outline(P.INK)
    if stars:
        _stars(img, stars)
    return img


def osgar_walk():
    return strip([_osgar(0), _osgar(1), _osgar(0), _osgar(2)])


def osgar_stunned():
    return strip([_osgar(0, face="dizzy", stars=[(2, 1), (13, 2)]),
                  _osgar(0, face="dizzy", stars=[(7, 0), (4, 2)]),
                  _osgar(0, face="dizzy", stars=[(13, 1), (9, 0)])])


def osgar_falling():
    return strip([_osgar("dangle", arms="up", face="shock"), _osgar(0, arms="up", face="shock")])


# -- Fliss: a small round bird ------------------------------------------------
def _fliss(wing="mid", perched=False, blink=False, upside_down=False, stars=None):
    img = Image(16, 16)
    light, mid, dark = FLISS
    cy = 9 if perched else 8
    if perched:
        img.rect(6, 14, 1, 2, P.ORANGE)
        img.rect(9, 14, 1, 2, P.ORANGE)
    # tail
    img.polygon([(1, cy - 2), (5, cy), (1, cy + 2)], dark)
    _shaded_disc(img, 8, cy, 5.0, FLISS)
    img.disc(9.5, cy + 2, 2.6, P.SNOW)
    # beak
    img.polygon([(12, cy - 2), (15.5, cy - 0.5), (12, cy + 1)], P.ORANGE)
    img.set(12, cy, P.GOLD_DARK)
    if blink:
        img.rect(9, cy - 2, 2, 1, P.INK)
    else:
        img.rect(9, cy - 3, 2, 2, P.INK)
        img.set(9, cy - 3, P.WHITE)
    # crest
    img.line(7, cy - 6, 8, cy - 5, dark)
    img.set(6, cy - 6, dark)
    # wing
    wings = {
        "up": [(5, cy + 1), (10, cy + 1), (7, cy - 8), (1, cy - 7)],
        "mid": [(4, cy + 2), (10, cy + 1), (4, cy - 3), (0, cy - 1)],
        "down": [(5, cy), (10, cy), (7, cy + 7), (2, cy + 6)],
        "fold": [(3, cy - 1), (10, cy), (8, cy + 3), (4, cy + 3)],
    }[wing]
    img.polygon(wings, dark)
    inner = [wings[0], wings[1], ((wings[1][0] + wings[2][0]) / 2, (wings[1][1] + wings[2][1]) / 2),
             ((wings[0][0] + wings[3][0]) / 2, (wings[0][1] + wings[3][1]) / 2)]
    img.polygon(inner, light)
    img = img.outline(P.INK)
    if upside_down:
        flipped = Image(16, 16)
        for y in range(16):
            for x in range(16):
                c = img.get(x, 15 - y)
                if c[3]:
                    flipped.set(x, y, c)
        img = flipped
    if stars:
        _stars(img, stars)
    return img


def fliss_idle():
    return strip([_fliss("fold", perched=True), _fliss("fold", perched=True),
                  _fliss("fold", perched=True, blink=True), _fliss("mid", perched=True)])


def fliss_fly():
    return strip([_fliss("up"), _fliss("mid"), _fliss("down"), _fliss("mid")])


def fliss_stunned():
    return strip([_fliss("down", upside_down=True, stars=[(3, 2), (12, 3)]),
                  _fliss("up", upside_down=True, stars=[(8, 1), (5, 3)])])


# -- the goal bird: a great red condor, 32 x 16 ------------------------------
def _condor(wing):
    img = Image(32, 16)
    light, mid, dark = CONDOR
    # wings behind the body
    spans = {
        "up": [(8, 8), (20, 7), (24, 0), (14, 1), (6, 2)],
        "mid": [(6, 8), (20, 8), (30, 5), (18, 4), (2, 5)],
        "down": [(8, 7), (20, 7), (26, 14), (14, 15), (5, 12)],
    }[wing]
    img.polygon(spans, dark)
    img.polygon([(x * 0.85 + 14 * 0.15, y * 0.85 + 7 * 0.15) for x, y in spans], mid)
    # feather tips
    for x, y in spans[2:]:
        img.set(round(x), round(y), P.WHITE if wing != "down" else dark)
    # tail
    img.polygon([(1, 6), (9, 8), (1, 11)], dark)
    # body and head
    img.disc(14, 9, 5.0, mid)
    img.disc(13, 8, 3, light)
    img.rect(18, 6, 6, 3, P.WHITE)         # ruff
    img.disc(25, 5.5, 3.0, P.PINK)         # bare head
    img.polygon([(27, 4), (31.5, 6), (27, 7.5)], P.GOLD)
    img.set(30, 6, P.GOLD_DARK)
    img.set(25, 4, P.INK)
    # feet tucked under
    img.rect(13, 14, 2, 1, P.GOLD_DARK)
    img.rect(16, 14, 2, 1, P.GOLD_DARK)
    return img.outline(P.INK)


def condor_fly():
    return strip([_condor("up"), _condor("mid"), _condor("down"), _condor("mid")])


def images():
    return {
        "Assets/Sprites/Morsk/01_Walk.png": morsk_walk(),
        "Assets/Sprites/Morsk/02_Stunned.png": morsk_stunned(),
        "Assets/Sprites/Osgar/01_Walk.png": osgar_walk(),
        "Assets/Sprites/Osgar/02_Stunned.png": osgar_stunned(),
        "Assets/Sprites/Osgar/03_Basic.png": osgar_falling(),
        "Assets/Sprites/Fliss_Idle.png": fliss_idle(),
        "Assets/Sprites/Fliss - Spritesheet 01 - Fly.png": fliss_fly(),
        "Assets/Sprites/Fliss - Spritesheet 02 - Stunned.png": fliss_stunned(),
        "Assets/Sprites/Red_condor_fly.png": condor_fly(),
    }

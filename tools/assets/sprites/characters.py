"""The four climbers, drawn as paper dolls: a hand-drawn head and torso
(text grids) with arms, legs and hammer placed by the pose of each frame.

Every frame faces right; the game mirrors it for the other direction.
Coordinates in a pose are pixels of the frame, top-left origin.
"""
from art import palette as P
from art.grid import parse
from art.image import Image, strip

# -- hand-drawn parts ------------------------------------------------------
# Letters: A/B/C parka light/mid/dark, W fur trim, w trim shade, S/s/k skin
# light/mid/shade, E eyes, r blush, Y/y hair light/dark, G/g scarf.
HOOD_HEAD = """
...BBBBB...
.BBAAAAABB.
BBAAWWWWWWw
BAAWSSSSSSW
BABWSSSSSSW
BABWSSSSSSW
BBBWsSSSSSW
CBBWsrSSSSW
CCBBwWWWWWw
.CCCBBBBBB.
"""

HAIR_HEAD = """
...YYYYY...
.YYYYYYYYY.
YYYYYYYYYYY
YYyYSSYSSYY
YyYSSSSSSSY
YyYSSSSSSSS
YyySsSSSSSS
.yysSrSSSS.
..yGGGGGGG.
..gGGGGGGGg
"""

TORSO = """
.CBBBBBC.
BBAAWAABB
BAABWBAAB
BABBWBBAB
BBBBWBBBB
CCCCCCCCC
"""

TORSO_SCARF = """
.gGGGGGg.
BBAGGAABB
BAAGgBAAB
BABBWBBAB
BBBBWBBBB
CCCCCCCCC
"""

# Face details: pixels relative to the head's top-left.
EYES = {
    "open": [(7, 4), (7, 5), (9, 4), (9, 5)],
    "blink": [(7, 5), (9, 5)],
    "happy": [(6, 5), (7, 4), (8, 5), (9, 4), (10, 5)],
    "dizzy": [(6, 4), (7, 5), (6, 6), (9, 4), (9, 6), (10, 5)],
    "shut": [(6, 5), (7, 5), (9, 5), (10, 5)],
}
MOUTHS = {
    "none": [],
    "smile": [(8, 7), (9, 7)],
    "open": [(8, 7), (8, 6)],
    "wail": [(7, 7), (8, 7), (9, 7), (8, 6)],
}
TEARS = [(7, 6), (7, 7), (6, 8), (10, 6), (10, 7)]


class Look:
    """The colours of one climber in one outfit."""

    def __init__(self, parka, hair, bonus=False):
        light, mid, dark = parka
        self.bonus = bonus
        self.colors = {
            "A": light, "B": mid, "C": dark, "W": P.WHITE, "w": P.SNOW_SHADE,
            "S": P.SKIN_LIGHT, "s": P.SKIN, "k": P.SKIN_SHADE, "E": P.INK, "r": P.PINK,
            "Y": hair[0], "y": hair[1], "G": P.GOLD, "g": P.GOLD_DARK,
        }
        self.mitten = dark
        self.back = P.darker(mid, 0.78)
        self.pants = (74, 66, 108)
        self.pants_back = (52, 46, 80)
        self.boot = P.WOOD_DARK
        self.boot_light = P.WOOD
        self.sole = P.DIRT_DEEP


# -- drawing helpers ---------------------------------------------------------
def _thick_line(img, a, b, color, width=2):
    for dx in range(width):
        img.line(a[0] + dx, a[1], b[0] + dx, b[1], color)


def _boot(img, look, x, y, toe=1):
    """A boot whose heel is at (x, y), toes pointing right (toe=1)."""
    img.rect(x, y - 1, 3, 2, look.boot)
    img.set(x + (3 if toe > 0 else -1), y, look.boot)
    img.set(x + 1, y - 1, look.boot_light)
    img.rect(x, y, 3, 1, look.sole)


def _leg(img, look, hip, foot, back=False):
    color = look.pants_back if back else look.pants
    _thick_line(img, hip, (foot[0], foot[1] - 2), color, 3 if not back else 2)
    _boot(img, look, foot[0], foot[1])


def _arm(img, look, shoulder, hand, back=False):
    color = look.back if back else look.colors["B"]
    _thick_line(img, shoulder, hand, color)
    img.rect(hand[0], hand[1], 2, 2, look.mitten)


def _hammer(img, hand, tip):
    """Handle from the hand to the tip, a wide steel head across the tip."""
    _thick_line(img, hand, tip, P.WOOD_DARK, 2)
    _thick_line(img, hand, tip, P.WOOD, 1)
    dx, dy = tip[0] - hand[0], tip[1] - hand[1]
    length = max(1.0, (dx * dx + dy * dy) ** 0.5)
    ux, uy = dx / length, dy / length          # along the handle
    px, py = -uy, ux                           # across it
    cx, cy = tip[0] + 0.5 + ux * 1.5, tip[1] + 0.5 + uy * 1.5

    def quad(across, along, shift=0.0):
        return [(cx + px * (a * across + shift) + ux * b * along, cy + py * (a * across + shift) + uy * b * along)
                for a, b in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
    img.polygon(quad(4.0, 2.6), P.STEEL_DARK)
    img.polygon(quad(3.2, 1.6, -0.4), P.STEEL)
    img.polygon(quad(2.0, 0.8, -1.0), P.STEEL_LIGHT)


def _head(img, look, x, y, eyes="open", mouth="none", tears=False):
    grid = HAIR_HEAD if look.bonus else HOOD_HEAD
    img.blit(parse(grid, look.colors), x, y)
    for ex, ey in EYES[eyes]:
        img.set(x + ex, y + ey, P.INK)
    for mx, my in MOUTHS[mouth]:
        img.set(x + mx, y + my, P.SKIN_SHADE if mouth == "smile" else P.SCARLET_DARK)
    if tears:
        for tx, ty in TEARS:
            img.set(x + tx, y + ty, P.ICE_MID)


def _star(img, x, y, color=P.GOLD_LIGHT):
    for dx, dy in ((0, 0), (-1, 0), (1, 0), (0, -1), (0, 1)):
        img.set(x + dx, y + dy, color)
    img.set(x, y, P.WHITE)


class Pose:
    """Where each part of the doll goes. Limbs are (start, end) points."""

    def __init__(self, head=(2, 1), torso=(3, 11), arms=(((4, 12), (2, 15)), ((10, 12), (12, 15))),
                 legs=(((5, 17), (4, 23)), ((8, 17), (9, 23))), eyes="open", mouth="none",
                 hammer=None, tears=False, stars=(), extra=None):
        self.head, self.torso, self.arms, self.legs = head, torso, arms, legs
        self.eyes, self.mouth, self.hammer, self.tears = eyes, mouth, hammer, tears
        self.stars, self.extra = stars, extra

    def moved(self, dx, dy, **changes):
        """The same pose shifted, with some fields replaced."""
        shift = lambda p: (p[0] + dx, p[1] + dy)
        limb = lambda pair: (shift(pair[0]), shift(pair[1]))
        fields = dict(head=shift(self.head), torso=shift(self.torso),
                      arms=tuple(limb(a) for a in self.arms), legs=tuple(limb(l) for l in self.legs),
                      eyes=self.eyes, mouth=self.mouth,
                      hammer=limb(self.hammer) if self.hammer else None,
                      tears=self.tears, stars=self.stars, extra=self.extra)
        fields.update(changes)
        return Pose(**fields)


def render(look, pose, size):
    img = Image(*size)
    (back_arm, front_arm), (back_leg, front_leg) = pose.arms, pose.legs
    _leg(img, look, *back_leg, back=True)
    _arm(img, look, *back_arm, back=True)
    _leg(img, look, *front_leg)
    torso = TORSO_SCARF if look.bonus else TORSO
    img.blit(parse(torso, look.colors), *pose.torso)
    _head(img, look, *pose.head, eyes=pose.eyes, mouth=pose.mouth, tears=pose.tears)
    if pose.hammer:
        _hammer(img, *pose.hammer)
    _arm(img, look, *front_arm)
    if pose.extra:
        pose.extra(img)
    img = img.outline(P.INK)
    for s in pose.stars:
        _star(img, *s)
    return img


# -- poses -------------------------------------------------------------------
STAND = Pose()
FRAME = (16, 24)
WIDE = {"jump": (20, 25), "attack": (21, 25), "fall": (21, 25)}


def idle_frames():
    breathe = STAND.moved(0, 1, legs=STAND.legs)
    return [STAND, STAND, breathe, STAND.moved(0, 0, eyes="blink")]


def walk_frames():
    base = STAND
    frames = []
    # (back leg, front leg, back arm, front arm) per step: contact, passing, contact, passing
    strides = [
        (((5, 17), (2, 23)), ((8, 17), (11, 23)), ((4, 12), (6, 15)), ((10, 12), (8, 15))),
        (((5, 17), (6, 21)), ((8, 17), (7, 23)), ((4, 12), (4, 16)), ((10, 12), (10, 16))),
        (((5, 17), (9, 23)), ((8, 17), (3, 23)), ((4, 12), (2, 15)), ((10, 12), (12, 15))),
        (((5, 17), (5, 23)), ((8, 17), (9, 21)), ((4, 12), (4, 16)), ((10, 12), (10, 16))),
    ]
    for i, (bl, fl, ba, fa) in enumerate(strides):
        bob = 1 if i % 2 else 0
        p = base.moved(0, bob, legs=(bl, fl), arms=(ba, fa))
        frames.append(p)
    return frames


def brake_frames():
    lean = STAND.moved(-1, 0, head=(1, 2), torso=(2, 11),
                       legs=(((4, 17), (1, 23)), ((7, 17), (11, 23))),
                       arms=(((3, 12), (0, 13)), ((9, 12), (12, 11))), mouth="open")

    def dust(offset):
        def draw(img):
            for i, (x, y) in enumerate(((13, 22), (14, 21), (15, 23))):
                if (i + offset) % 3:
                    img.set(x, y, P.SNOW_SHADE)
        return draw
    return [lean.moved(0, 0, extra=dust(0)), lean.moved(0, 0, extra=dust(1))]


def crouch_frames():
    low = STAND.moved(0, 6, legs=(((5, 22), (3, 23)), ((8, 22), (10, 23))),
                      arms=(((4, 18), (2, 21)), ((10, 18), (12, 21))))
    return [low, low, low.moved(0, 0, eyes="blink")]


def jump_frames():
    rise = STAND.moved(1, 0, arms=(((5, 12), (3, 15)), ((11, 12), (14, 4))),
                       legs=(((6, 17), (5, 22)), ((9, 17), (11, 21))), mouth="open")
    launch = STAND.moved(1, 1, legs=(((6, 18), (4, 24)), ((9, 18), (10, 24))),
                         arms=(((5, 13), (3, 16)), ((11, 13), (13, 11))))
    top = rise.moved(0, 0, arms=(((5, 12), (3, 14)), ((11, 12), (14, 3))),
                     legs=(((6, 17), (4, 21)), ((9, 17), (10, 20))))
    return [launch, rise, top, top]


def attack_frames():
    wind = STAND.moved(0, 1, arms=(((4, 12), (3, 9)), ((10, 12), (8, 8))),
                       hammer=((8, 9), (3, 4)), mouth="open",
                       legs=(((5, 17), (3, 24)), ((8, 17), (10, 24))))
    over = STAND.moved(0, 1, arms=(((4, 12), (6, 7)), ((10, 12), (10, 7))),
                       hammer=((10, 8), (13, 4)), mouth="open",
                       legs=(((5, 17), (3, 24)), ((8, 17), (10, 24))))
    smash = STAND.moved(0, 1, head=(3, 2), torso=(4, 11),
                        arms=(((5, 12), (9, 14)), ((11, 12), (13, 14))),
                        hammer=((13, 14), (17, 19)), mouth="open",
                        legs=(((6, 17), (3, 24)), ((9, 17), (11, 24))))
    return [wind, over, smash, smash]


def fall_frames():
    flail = STAND.moved(2, 1, arms=(((4, 12), (1, 6)), ((10, 12), (14, 6))),
                        legs=(((5, 17), (2, 22)), ((8, 17), (12, 22))), eyes="shut", mouth="open")
    flap = flail.moved(0, 0, arms=(((4, 12), (0, 9)), ((10, 12), (15, 8))),
                       legs=(((5, 17), (3, 23)), ((8, 17), (11, 21))))
    return [flail, flap]


def stunned_frames():
    """Sat down in a daze, within 21 rows: the sheet is also read 16 x 21."""
    seat = STAND.moved(0, 1, head=(2, 4), torso=(3, 13),
                       legs=(((5, 19), (2, 20)), ((8, 19), (12, 20))),
                       arms=(((4, 14), (1, 17)), ((10, 14), (13, 17))), eyes="dizzy", mouth="open")
    orbit = [((2, 2), (13, 3)), ((7, 1), (8, 3)), ((12, 2), (3, 3))]
    return [seat.moved(0, 0, stars=o) for o in orbit]


def celebrate_pose():
    return STAND.moved(1, 0, arms=(((4, 12), (1, 4)), ((10, 12), (13, 4))),
                       eyes="happy", mouth="open", legs=(((5, 17), (3, 22)), ((8, 17), (10, 22))))


def cry_pose():
    return STAND.moved(0, 0, head=(2, 2), torso=(3, 12),
                       legs=(((5, 17), (2, 20)), ((8, 17), (11, 20))),
                       arms=(((4, 13), (5, 8)), ((10, 13), (9, 8))), eyes="shut", mouth="wail", tears=True)


STATES = {
    "idle": (idle_frames, FRAME),
    "walk": (walk_frames, FRAME),
    "brake": (brake_frames, FRAME),
    "jump": (jump_frames, WIDE["jump"]),
    "attack": (attack_frames, WIDE["attack"]),
    "stunned": (stunned_frames, FRAME),
    "fall": (fall_frames, WIDE["fall"]),
    "crouch": (crouch_frames, FRAME),
}


def sheet(look, state):
    poses, size = STATES[state]
    return strip([render(look, p, size) for p in poses()])


def still(look, pose, size):
    return render(look, pose, size)


LIFE = """
..OOOO..
.OBAABO.
OBAWWWBO
OBWSSSWO
OBWESEWO
OCWsSSWO
.OCWWWO.
..OOOO..
"""


def life_icon(look):
    """8 x 8 hooded head for the lives counter."""
    return parse(LIFE, dict(look.colors, O=P.INK))


def portrait(look):
    """The join-screen picture: the climber waving in a rounded badge, no
    taller than the climber and its rim, so that on the wide windows, where
    it grows faster than the gap below it, it stays above "CONTINUE"."""
    light, mid, dark = (look.colors[k] for k in "ABC")
    img = Image(24, 28)
    img.rect(1, 0, 22, 28, P.INK)
    img.rect(0, 1, 24, 26, P.INK)
    img.rect(1, 1, 22, 26, dark)
    img.rect(2, 2, 20, 24, P.mix(mid, P.SKY_LOW, 0.55))
    img.rect(2, 20, 20, 6, P.SNOW)
    img.rect(2, 20, 20, 1, P.SNOW_SHADE)
    wave = STAND.moved(0, 0, arms=(((4, 12), (2, 15)), ((10, 12), (13, 5))), mouth="smile")
    img.blit(render(look, wave, FRAME), 4, 2)
    return img


LOOKS = {
    "Kito": (P.BLUE, P.HAIR_BROWN),
    "Reva": (P.RED, P.HAIR_GINGER),
    "Tolve": (P.GREEN, P.HAIR_BLACK),
    "Sefa": (P.VIOLET, P.HAIR_BLOND),
}
# File names of the two main climbers, by state.
MAIN_FILES = {"idle": "00_Idle", "walk": "01_Walk", "brake": "02_Brake", "jump": "03_Jump",
              "attack": "04_Attack", "stunned": "05_Stunned", "fall": "06_Fall", "crouch": "07_Crouch"}
# The two other climbers number their files from 00 with 01 left out.
EXTRA_FILES = {"idle": "00_Idle", "walk": "02_Walk", "brake": "03_Brake", "jump": "04_Jump",
               "attack": "05_Attack", "stunned": "06_Stunned", "fall": "07_Fall", "crouch": "08_Crouch"}


def _main_climber(name):
    parka, hair = LOOKS[name]
    look, bonus = Look(parka, hair), Look(parka, hair, bonus=True)
    base = f"Assets/Sprites/{name}/"
    out = {}
    for state, stem in MAIN_FILES.items():
        out[base + stem + ".png"] = sheet(look, state)
        if state != "stunned":      # the dazed sheet has no bonus twin file
            out[base + stem + "_Bonus.png"] = sheet(bonus, state)
    out[base + "08_Cry_Single.png"] = render(look, cry_pose(), (16, 21))
    out[base + "09_Celebrate_Single.png"] = render(look, celebrate_pose(), (16, 23))
    out[base + "Life.png"] = life_icon(look)
    out[f"Assets/Sprites/{name.lower()}.png"] = portrait(look)
    return out


def _extra_climber(name):
    look = Look(*LOOKS[name])
    stunned = STATES["stunned"][0]
    out = {}
    for state, stem in EXTRA_FILES.items():
        out[f"Assets/Sprites/{name}/{stem}.png"] = sheet(look, state)
    # This sheet is read with 24-row frames: the daze is drawn lower.
    out[f"Assets/Sprites/{name}/06_Stunned.png"] = strip(
        [render(look, p.moved(0, 2), FRAME) for p in stunned()])
    return out


def images():
    out = {}
    for name in ("Kito", "Reva"):
        out.update(_main_climber(name))
    for name in ("Tolve", "Sefa"):
        out.update(_extra_climber(name))
    return out

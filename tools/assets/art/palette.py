"""The game's palette. Every sprite picks its colours from here, so the
characters, terrain and menus share one look."""

INK = (26, 20, 38)          # outlines
INK_SOFT = (58, 46, 74)
WHITE = (246, 246, 250)
SNOW = (222, 234, 246)
SNOW_SHADE = (170, 190, 220)
SNOW_DEEP = (120, 140, 182)

SKIN_LIGHT = (255, 214, 170)
SKIN = (236, 168, 120)
SKIN_SHADE = (186, 110, 82)

# Parkas of the four climbers: light, mid, dark.
BLUE = ((116, 176, 246), (60, 112, 214), (36, 60, 140))
RED = ((246, 128, 134), (214, 58, 82), (132, 28, 60))
GREEN = ((146, 222, 112), (66, 160, 74), (30, 92, 58))
VIOLET = ((206, 146, 240), (140, 82, 196), (80, 42, 124))

HAIR_BROWN = ((140, 84, 46), (92, 52, 30))
HAIR_BLACK = ((76, 64, 92), (44, 36, 56))
HAIR_BLOND = ((246, 210, 102), (196, 142, 56))
HAIR_GINGER = ((232, 118, 56), (164, 66, 36))

WOOD = (168, 108, 58)
WOOD_DARK = (108, 64, 36)
STEEL_LIGHT = (222, 228, 236)
STEEL = (160, 170, 186)
STEEL_DARK = (96, 104, 124)

GOLD_LIGHT = (255, 236, 130)
GOLD = (248, 192, 48)
GOLD_DARK = (190, 120, 30)
ORANGE = (240, 132, 42)
SCARLET = (220, 46, 52)
SCARLET_DARK = (140, 24, 40)

GRASS_LIGHT = (160, 224, 88)
GRASS = (88, 176, 64)
GRASS_DARK = (40, 112, 60)
DIRT_LIGHT = (206, 144, 88)
DIRT = (166, 102, 60)
DIRT_DARK = (112, 64, 42)
DIRT_DEEP = (76, 42, 36)
ICE_LIGHT = (226, 248, 255)
ICE = (150, 216, 246)
ICE_MID = (104, 176, 232)
ICE_DARK = (62, 120, 196)

ROCK_LIGHT = (156, 148, 176)
ROCK = (112, 104, 136)
ROCK_DARK = (74, 66, 98)
ROCK_DEEP = (46, 40, 66)
CAVE = (32, 26, 48)

SKY_TOP = (40, 72, 150)
SKY = (94, 152, 224)
SKY_LOW = (170, 208, 240)
DUSK = (246, 176, 134)

PINE_LIGHT = (72, 140, 96)
PINE = (40, 98, 80)
PINE_DARK = (22, 60, 60)
PINE_FAR = (70, 112, 138)

PURPLE = (118, 66, 156)
PURPLE_DARK = (70, 36, 104)
PINK = (244, 136, 182)
LEAF_LIGHT = (190, 240, 120)
LEAF = (110, 196, 70)
LEAF_DARK = (50, 130, 60)

PAPER = (246, 232, 196)
PAPER_SHADE = (214, 190, 144)
BROWN_FRAME = (186, 143, 80)
BROWN_FRAME_DARK = (120, 84, 44)

# Keys and buttons.
KEY_TOP = (236, 238, 244)
KEY_SIDE = (176, 182, 198)
KEY_EDGE = (60, 62, 80)
PAD_BODY = (58, 60, 76)
PAD_LIGHT = (100, 104, 126)
FACE_GREEN = (86, 216, 176)
FACE_RED = (246, 104, 112)
FACE_BLUE = (120, 166, 246)
FACE_PINK = (232, 144, 214)


def darker(color, f=0.7):
    return tuple(round(c * f) for c in color[:3])


def lighter(color, f=0.35):
    return tuple(round(c + (255 - c) * f) for c in color[:3])


def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))

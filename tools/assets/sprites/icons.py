"""Key and gamepad-button icons for the key bindings screen and the hints.

Keys are keycaps drawn on a coarse grid with their label in the pixel font
and then doubled, so they share the chunky look of the other menu art.
Buttons are drawn at their own size: face buttons show which of the four
is meant, shoulder buttons carry their names.
"""
from art import palette as P
from art.image import Image
from font import text

KEY_ROWS = 16          # grid rows of a keycap, 32 pixels once doubled
KEY_SCALE = 2
DARK_CAP = ((104, 110, 134), (70, 74, 96), P.WHITE)       # numeric keypad
LIGHT_CAP = (P.KEY_TOP, P.KEY_SIDE, P.INK_SOFT)

ARROWS = {  # triangle points on a 7 x 7 box, pointing the key's way
    "pader": [(1, 0), (6, 3.5), (1, 7)],
    "paizq": [(6, 0), (1, 3.5), (6, 7)],
    "pabajo": [(0, 1), (7, 1), (3.5, 6)],
    "parriba": [(0, 6), (7, 6), (3.5, 1)],
}


def keycap(label, min_width=14, cap=LIGHT_CAP, symbol=None):
    top, side, ink = cap
    label_w = text.measure(label) if label else 7
    w = max(min_width, label_w + 8)
    img = Image(w, KEY_ROWS)
    img.rect(1, 0, w - 2, KEY_ROWS, P.KEY_EDGE)
    img.rect(0, 1, w, KEY_ROWS - 2, P.KEY_EDGE)
    img.rect(1, 1, w - 2, KEY_ROWS - 2, side)
    img.rect(2, 1, w - 4, KEY_ROWS - 5, top)
    img.rect(2, 1, w - 4, 1, P.lighter(top, 0.5))
    img.rect(1, KEY_ROWS - 4, w - 2, 1, P.darker(side, 0.85))
    if symbol:
        symbol(img, (w - 7) // 2, 3, ink)
    else:
        text.draw(img, label, (w - label_w + 1) // 2, 3, ink)
    return img.scaled(KEY_SCALE)


def _arrow(points):
    def draw(img, x, y, ink):
        img.polygon([(x + px, y + py) for px, py in points], ink)
    return draw


def _backspace(img, x, y, ink):
    img.polygon([(x - 2, y + 3.5), (x + 2, y), (x + 2, y + 7)], ink)
    img.rect(x + 2, y + 2, 8, 3, ink)


KEY_LABELS = {
    ",": ",", "-": "-", "space": "SPACE", "tab": "TAB", "bloqmayus": "CAPS",
    "leftshift": "L SHIFT", "leftctrl": "L CTRL", "alt": "ALT", "rightshift": "R SHIFT",
    "altgr": "ALT GR", "enter": "ENTER", "esc": "ESC",
}


def keys():
    out = {}
    base = "Assets/Sprites/Keys/"
    for ch in "0123456789":
        out[base + ch + ".png"] = keycap(ch)
        out[base + "kp" + ch + ".png"] = keycap(ch, cap=DARK_CAP)
    for ch in "abcdefghijklmnopqrstuvwxyz":
        out[base + ch + ".png"] = keycap(ch.upper())
    for name, label in KEY_LABELS.items():
        wide = 40 if name == "space" else 14
        out[base + name + ".png"] = keycap(label, min_width=wide,
                                           cap=DARK_CAP if name == "enter" else LIGHT_CAP)
    for name, points in ARROWS.items():
        out[base + name + ".png"] = keycap("", symbol=_arrow(points))
    out[base + "backspace.png"] = keycap("", min_width=18, symbol=_backspace)
    return out


# -- gamepad buttons ---------------------------------------------------------
FACE_POSITIONS = {"Up": (7.5, 3.5), "Right": (11.5, 7.5), "Down": (7.5, 11.5), "Left": (3.5, 7.5)}


def face_buttons(which):
    """The four right-hand face buttons in their diamond, one lit."""
    img = Image(16, 16)
    img.disc(8, 8, 8, P.PAD_BODY)
    for name, (x, y) in FACE_POSITIONS.items():
        lit = name == which
        if lit:
            img.disc(x + 0.5, y + 0.5, 3.8, P.INK)
            img.disc(x + 0.5, y + 0.5, 2.9, P.GOLD)
            img.rect(round(x - 1), round(y - 1), 2, 1, P.GOLD_LIGHT)
        else:
            img.disc(x + 0.5, y + 0.5, 2.4, P.PAD_LIGHT)
    return img.outline(P.INK)


def dpad(which):
    """The direction pad with one arm pressed."""
    img = Image(16, 16)
    img.rect(5, 0, 6, 16, P.PAD_BODY)
    img.rect(0, 5, 16, 6, P.PAD_BODY)
    arms = {"Up": (5, 0, 6, 5), "Down": (5, 11, 6, 5), "Left": (0, 5, 5, 6), "Right": (11, 5, 5, 6)}
    x, y, w, h = arms[which]
    img.rect(x, y, w, h, P.GOLD)
    img.rect(x, y, w, 1, P.GOLD_LIGHT)
    arrow = {"Up": [(6.5, 4), (9.5, 4), (8, 1.5)], "Down": [(6.5, 12), (9.5, 12), (8, 14.5)],
             "Left": [(4, 6.5), (4, 9.5), (1.5, 8)], "Right": [(12, 6.5), (12, 9.5), (14.5, 8)]}[which]
    img.polygon(arrow, P.INK)
    img.disc(8, 8, 1.6, P.PAD_LIGHT)
    return img.outline(P.INK)


def shoulder(label, trigger):
    """A shoulder button (flat) or trigger (taller, rounded top) with its name."""
    w, h = 16, 14 if trigger else 11
    img = Image(w, h)
    img.rect(0, 2 if trigger else 1, w, h - (2 if trigger else 1), P.PAD_BODY)
    if trigger:
        img.rect(2, 0, w - 4, 2, P.PAD_BODY)
    img.rect(1, 3 if trigger else 2, w - 2, 1, P.PAD_LIGHT)
    text.draw_centered(img, label, w // 2, (h - 6) // 2 + 1, P.WHITE)
    return img.outline(P.INK)


def pill(symbol):
    img = Image(16, 9)
    img.rect(1, 0, 14, 9, P.PAD_BODY)
    img.rect(0, 1, 16, 7, P.PAD_BODY)
    symbol(img)
    return img.outline(P.INK)


def _lines(img):
    for y in (2, 4, 6):
        img.rect(5, y, 6, 1, P.WHITE)


def _dots(img):
    for x in (4, 7, 10):
        img.rect(x, 3, 2, 2, P.WHITE)


def middle_button():
    img = Image(14, 14)
    img.disc(7, 7, 7, P.PAD_BODY)
    img.disc(7, 7, 4.5, P.PAD_LIGHT)
    img.polygon([(7, 3.5), (10.5, 9.5), (3.5, 9.5)], P.WHITE)   # a small peak
    return img.outline(P.INK)


def thumb_stick():
    img = Image(16, 16)
    img.disc(8, 8, 8, P.PAD_BODY)
    img.disc(8, 8, 6, P.PAD_LIGHT)
    img.disc(8, 8, 4.5, (130, 134, 156))
    text.draw_centered(img, "L", 8, 5, P.WHITE)
    return img.outline(P.INK)


def buttons():
    base = "Assets/Sprites/Buttons/"
    out = {}
    for d in FACE_POSITIONS:
        out[f"{base}LF{d}(PS4).png"] = dpad(d)
        out[f"{base}RF{d}(PS4).png"] = face_buttons(d)
    for name, label, trigger in (("LT1", "L1", False), ("LT2", "L2", True), ("RT1", "R1", False), ("RT2", "R2", True)):
        out[f"{base}{name}(PS4).png"] = shoulder(label, trigger)
    out[base + "ML(PS4).png"] = pill(_dots)
    out[base + "M(PS4).png"] = middle_button()
    out[base + "MR(PS4).png"] = pill(_lines)
    out[base + "LTh(PS4).png"] = thumb_stick()
    return out


def images():
    out = keys()
    out.update(buttons())
    return out

"""Builds the pixel font as an OpenType file with CFF outlines.

One glyph pixel is 125 font units and the line box is 8 pixels (ascent 6,
descent 2), so ascent - descent equals the 1000-unit em. Rasterised at a
pixel height of 32, each glyph pixel becomes exactly 4 screen pixels and
every edge falls on a pixel boundary: the glyphs come out crisp.
"""
from fontTools.fontBuilder import FontBuilder
from fontTools.pens.t2CharStringPen import T2CharStringPen

from . import glyphs as glyph_grids

UNIT = 125
ASCENT = glyph_grids.BASELINE * UNIT
DESCENT = -(glyph_grids.ROWS - glyph_grids.BASELINE) * UNIT
FAMILY = "Pixel QTX"
PS_NAME = "PixelQTX-Regular"
# Fixed dates (seconds since 1904) keep the file the same on every build.
FIXED_TIME = 3_800_000_000


def _glyph_name(char):
    return "space" if char == " " else f"uni{ord(char):04X}"


def _runs(glyph, y):
    """Horizontal runs of ink on row y, as (start, end) column pairs."""
    runs, start = [], None
    for x in range(glyph.width + 1):
        on = x < glyph.width and glyph.ink(x, y)
        if on and start is None:
            start = x
        elif not on and start is not None:
            runs.append((start, x))
            start = None
    return runs


def _charstring(glyph):
    pen = T2CharStringPen(glyph.advance * UNIT, None)
    for y in range(glyph_grids.ROWS):
        top = (glyph_grids.BASELINE - y) * UNIT
        bottom = top - UNIT
        for x0, x1 in _runs(glyph, y):
            # Counter-clockwise rectangles, one per run of ink.
            pen.moveTo((x0 * UNIT, bottom))
            pen.lineTo((x1 * UNIT, bottom))
            pen.lineTo((x1 * UNIT, top))
            pen.lineTo((x0 * UNIT, top))
            pen.closePath()
    return pen.getCharString()


def build(path):
    grids = glyph_grids.load()
    order = [".notdef"] + [_glyph_name(c) for c in grids]
    fb = FontBuilder(unitsPerEm=UNIT * glyph_grids.ROWS, isTTF=False)
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap({ord(c): _glyph_name(c) for c in grids})
    notdef = T2CharStringPen(4 * UNIT, None).getCharString()
    charstrings = {".notdef": notdef}
    metrics = {".notdef": (4 * UNIT, 0)}
    for char, glyph in grids.items():
        charstrings[_glyph_name(char)] = _charstring(glyph)
        metrics[_glyph_name(char)] = (glyph.advance * UNIT, 0)
    fb.setupCFF(PS_NAME, {"FullName": FAMILY, "FamilyName": FAMILY}, charstrings, {})
    fb.setupHorizontalMetrics(metrics)
    fb.setupHorizontalHeader(ascent=ASCENT, descent=DESCENT, lineGap=0)
    fb.setupNameTable({"familyName": FAMILY, "styleName": "Regular",
                       "uniqueFontIdentifier": PS_NAME, "version": "Version 1.000"})
    fb.setupOS2(sTypoAscender=ASCENT, sTypoDescender=DESCENT, sTypoLineGap=0,
                usWinAscent=ASCENT, usWinDescent=-DESCENT, sxHeight=4 * UNIT, sCapHeight=6 * UNIT)
    fb.setupPost()
    head = fb.font["head"]
    head.created = head.modified = FIXED_TIME
    fb.font.recalcTimestamp = False
    fb.save(path)

"""Draws text with the pixel font's grids into images (signs, keys, logos)."""
from . import glyphs as glyph_grids

_GLYPHS = None


def _glyphs():
    global _GLYPHS
    if _GLYPHS is None:
        _GLYPHS = glyph_grids.load()
    return _GLYPHS


def measure(text, scale=1, spacing=1):
    """Width in pixels of text drawn at a whole-number scale."""
    g = _glyphs()
    if not text:
        return 0
    return sum((g[c].width + spacing) * scale for c in text) - spacing * scale


def draw(img, text, x, y, color, scale=1, spacing=1):
    """Draws text with its cell's top-left at (x, y); returns the width."""
    g = _glyphs()
    cx = x
    for c in text:
        glyph = g[c]
        for gy in range(glyph_grids.ROWS):
            for gx in range(glyph.width):
                if glyph.ink(gx, gy):
                    img.rect(cx + gx * scale, y + gy * scale, scale, scale, color)
        cx += (glyph.width + spacing) * scale
    return cx - x - spacing * scale


def draw_centered(img, text, cx, y, color, scale=1, spacing=1):
    return draw(img, text, cx - measure(text, scale, spacing) // 2, y, color, scale, spacing)

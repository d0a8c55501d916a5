"""Pixel art written as text: one character per pixel, looked up in a palette.

'.' and ' ' are transparent. Grids are given as multi-line strings; leading
and trailing blank lines are ignored and every row is padded to the widest.
"""
from .image import Image


def rows_of(text):
    lines = text.split("\n")
    while lines and not lines[0].strip():
        lines.pop(0)
    while lines and not lines[-1].strip():
        lines.pop()
    return lines


def parse(text, palette, width=None, height=None):
    lines = rows_of(text)
    w = width or max(len(line) for line in lines)
    h = height or len(lines)
    img = Image(w, h)
    for y, line in enumerate(lines[:h]):
        for x, ch in enumerate(line[:w]):
            if ch in ". ":
                continue
            if ch not in palette:
                raise KeyError(f"colour {ch!r} is not in the palette (row {y}: {line!r})")
            img.set(x, y, palette[ch])
    return img

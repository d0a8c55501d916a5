"""Reads the glyph grids of glyphs.txt."""
import os

ROWS = 8        # lines of a glyph cell: 6 above the baseline, 2 below
BASELINE = 6
_PATH = os.path.join(os.path.dirname(__file__), "glyphs.txt")


class Glyph:
    def __init__(self, char, rows):
        self.char = char
        self.width = max(len(r) for r in rows)
        self.rows = [r.ljust(self.width, ".") for r in rows] + ["." * self.width] * (ROWS - len(rows))

    def ink(self, x, y):
        return self.rows[y][x] == "#"

    @property
    def advance(self):
        return self.width + 1


def load():
    """Every glyph by its character, in file order."""
    glyphs, name, rows = {}, None, []

    def flush():
        if name is not None:
            char = " " if name == "space" else name
            glyphs[char] = Glyph(char, rows)

    with open(_PATH, encoding="ascii") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("#") and not name:
                continue
            if line.startswith("== "):
                flush()
                name, rows = line[3:], []
            elif line:
                rows.append(line)
    flush()
    return glyphs

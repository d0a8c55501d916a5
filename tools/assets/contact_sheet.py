"""docs/contact-sheet.png: every sprite and icon at three times its size,
with its file name, grouped by folder."""
import os

from art import palette as P
from art.image import Image
from font import text

ZOOM = 3
WIDTH = 1800
PAD = 12
LABEL_H = 10
BACKDROP = (72, 84, 118)
PANEL = (96, 110, 150)
# Large pictures are shown at their own size so the sheet stays readable.
MAX_ZOOMED = 420


def _zoom_for(img):
    return ZOOM if max(img.width, img.height) * ZOOM <= MAX_ZOOMED else 1


def _tiles(images):
    tiles = []
    for path, img in sorted(images.items(), key=lambda kv: (os.path.dirname(kv[0]), kv[0])):
        z = _zoom_for(img)
        shown = img.scaled(z) if z > 1 else img
        name = os.path.basename(path)
        label_w = text.measure(name)
        tiles.append((os.path.dirname(path), name, shown, max(shown.width, label_w)))
    return tiles


def _layout(tiles):
    """Places tiles left to right, a new row per folder or when full."""
    placed, x, y, row_h, folder = [], PAD, PAD, 0, None
    for tile in tiles:
        if tile[0] != folder:
            y += row_h + (PAD * 2 if folder else 0)
            placed.append(("heading", tile[0], PAD, y))
            y += LABEL_H * 2
            x, row_h, folder = PAD, 0, tile[0]
        w, h = tile[3], tile[2].height + LABEL_H + 4
        if x + w > WIDTH - PAD:
            x, y, row_h = PAD, y + row_h + PAD, 0
        placed.append(("tile", tile, x, y))
        x += w + PAD
        row_h = max(row_h, h)
    return placed, y + row_h + PAD


def build(images):
    placed, height = _layout(_tiles(images))
    sheet = Image(WIDTH, height, BACKDROP)
    for kind, item, x, y in placed:
        if kind == "heading":
            text.draw(sheet, item + "/", x, y, P.WHITE, scale=2)
            continue
        _, name, shown, w = item
        sheet.rect(x - 2, y - 2, w + 4, shown.height + 4, PANEL)
        sheet.blit(shown, x, y)
        text.draw(sheet, name, x, y + shown.height + 3, P.SNOW)
    return sheet

"""An RGBA pixel image with the few operations pixel art needs."""
from . import png

CLEAR = (0, 0, 0, 0)


def rgba(color):
    """A colour as a 4-tuple; 3-tuples are opaque."""
    return tuple(color) if len(color) == 4 else (color[0], color[1], color[2], 255)


class Image:
    def __init__(self, width, height, fill=CLEAR):
        self.width = width
        self.height = height
        self.px = bytearray(bytes(rgba(fill)) * (width * height))

    # -- pixels -----------------------------------------------------------
    def inside(self, x, y):
        return 0 <= x < self.width and 0 <= y < self.height

    def get(self, x, y):
        i = (y * self.width + x) * 4
        return tuple(self.px[i:i + 4])

    def set(self, x, y, color):
        if self.inside(x, y):
            i = (y * self.width + x) * 4
            self.px[i:i + 4] = bytes(rgba(color))

    def blend(self, x, y, color, alpha):
        """Mixes an opaque colour over the pixel with weight alpha (0..1)."""
        if not self.inside(x, y):
            return
        r, g, b, a = self.get(x, y)
        c = rgba(color)
        if a == 0:
            self.set(x, y, (c[0], c[1], c[2], round(255 * alpha)))
            return
        mix = lambda p, q: round(p + (q - p) * alpha)
        self.set(x, y, (mix(r, c[0]), mix(g, c[1]), mix(b, c[2]), max(a, round(255 * alpha))))

    def opaque(self, x, y):
        return self.inside(x, y) and self.px[(y * self.width + x) * 4 + 3] > 0

    # -- shapes -----------------------------------------------------------
    def rect(self, x, y, w, h, color):
        for yy in range(max(0, y), min(self.height, y + h)):
            for xx in range(max(0, x), min(self.width, x + w)):
                self.set(xx, yy, color)

    def frame(self, x, y, w, h, color):
        self.rect(x, y, w, 1, color)
        self.rect(x, y + h - 1, w, 1, color)
        self.rect(x, y, 1, h, color)
        self.rect(x + w - 1, y, 1, h, color)

    def line(self, x0, y0, x1, y1, color):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.set(x0, y0, color)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def disc(self, cx, cy, r, color):
        for y in range(int(cy - r) - 1, int(cy + r) + 2):
            for x in range(int(cx - r) - 1, int(cx + r) + 2):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    self.set(x, y, color)

    def polygon(self, points, color):
        """Fills a polygon by the even-odd rule, sampling pixel centres."""
        ys = [p[1] for p in points]
        n = len(points)
        for y in range(max(0, int(min(ys))), min(self.height, int(max(ys)) + 1)):
            cy = y + 0.5
            xs = []
            for i in range(n):
                (x0, y0), (x1, y1) = points[i], points[(i + 1) % n]
                if (y0 <= cy < y1) or (y1 <= cy < y0):
                    xs.append(x0 + (cy - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for a, b in zip(xs[::2], xs[1::2]):
                for x in range(max(0, int(round(a))), min(self.width, int(round(b)))):
                    self.set(x, y, color)

    # -- composition ------------------------------------------------------
    def blit(self, src, x, y, flip=False):
        """Copies the opaque pixels of src with its top-left at (x, y)."""
        for sy in range(src.height):
            for sx in range(src.width):
                c = src.get(src.width - 1 - sx if flip else sx, sy)
                if c[3]:
                    self.set(x + sx, y + sy, c)

    def copy(self):
        out = Image(self.width, self.height)
        out.px[:] = self.px
        return out

    def crop(self, x, y, w, h):
        out = Image(w, h)
        for yy in range(h):
            for xx in range(w):
                if self.inside(x + xx, y + yy):
                    out.set(xx, yy, self.get(x + xx, y + yy))
        return out

    def flipped(self):
        out = Image(self.width, self.height)
        out.blit(self, 0, 0, flip=True)
        return out

    def scaled(self, factor):
        """Nearest-neighbour enlargement by a whole factor."""
        out = Image(self.width * factor, self.height * factor)
        stride = out.width * 4
        for y in range(self.height):
            row = bytearray()
            for x in range(self.width):
                row += bytes(self.get(x, y)) * factor
            for k in range(factor):
                start = (y * factor + k) * stride
                out.px[start:start + stride] = row
        return out

    def recolored(self, mapping):
        """A copy with each colour in mapping (rgb -> rgb) replaced."""
        out = self.copy()
        table = {rgba(k)[:3]: rgba(v) for k, v in mapping.items()}
        for i in range(0, len(out.px), 4):
            if out.px[i + 3]:
                hit = table.get(tuple(out.px[i:i + 3]))
                if hit:
                    out.px[i:i + 4] = bytes(hit)
        return out

    def outline(self, color, diagonal=False):
        """Adds a one-pixel border of color round every opaque shape."""
        out = self.copy()
        steps = [(1, 0), (-1, 0), (0, 1), (0, -1)]
        if diagonal:
            steps += [(1, 1), (1, -1), (-1, 1), (-1, -1)]
        for y in range(self.height):
            for x in range(self.width):
                if not self.opaque(x, y) and any(self.opaque(x + dx, y + dy) for dx, dy in steps):
                    out.set(x, y, color)
        return out

    def to_png(self):
        return png.encode_rgba(self.width, self.height, self.px)


def strip(frames):
    """One-row sprite sheet: the frames side by side, all the same size."""
    w, h = frames[0].width, frames[0].height
    if any(f.width != w or f.height != h for f in frames):
        raise ValueError("frames of a sheet differ in size")
    sheet = Image(w * len(frames), h)
    for i, f in enumerate(frames):
        sheet.blit(f, i * w, 0)
    return sheet

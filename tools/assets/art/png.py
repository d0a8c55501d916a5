"""A minimal, deterministic PNG writer: 8-bit RGBA, no ancillary chunks.

Nothing time- or machine-dependent goes into the file, so the same pixels
always give the same bytes.
"""
import struct
import zlib


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def _filtered_rows(width, height, rgba):
    """Each row with the 'Sub' filter: small and quick to compute, and
    always the same choice, so the output never depends on heuristics."""
    stride = width * 4
    out = bytearray()
    for y in range(height):
        row = rgba[y * stride:(y + 1) * stride]
        out.append(1)
        out += row[:4]
        out += bytes((row[i] - row[i - 4]) & 0xFF for i in range(4, stride))
    return bytes(out)


def encode_rgba(width, height, rgba):
    """PNG bytes of a width x height RGBA pixel buffer (row-major)."""
    if len(rgba) != width * height * 4:
        raise ValueError("pixel buffer does not match the size")
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    data = zlib.compress(_filtered_rows(width, height, bytes(rgba)), 9)
    return b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) + _chunk(b"IDAT", data) + _chunk(b"IEND", b"")

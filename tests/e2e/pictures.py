"""Pixels for the e2e checks: the generated BMP pictures of the build, and
rectangles of a screenshot, both as rows of (r, g, b)."""
import struct
import subprocess


def read_bmp(path):
    """Rows top to bottom of an uncompressed 24- or 32-bit BMP."""
    data = path.read_bytes()
    offset, = struct.unpack_from("<I", data, 10)
    width, height, _, bits = struct.unpack_from("<iiHH", data, 18)
    step = bits // 8
    stride = (width * step + 3) & ~3
    rows = []
    for y in range(abs(height)):
        row_start = offset + (abs(height) - 1 - y if height > 0 else y) * stride
        rows.append([tuple(data[row_start + x * step + i] for i in (2, 1, 0))
                     for x in range(width)])
    return rows


def screen_rect(png, x, y, width, height):
    """Rows of the width x height rectangle at (x, y) of a screenshot."""
    raw = subprocess.run(["convert", str(png), "-crop", f"{width}x{height}+{x}+{y}", "+repage",
                          "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
    return [[tuple(raw[(r * width + c) * 3:(r * width + c) * 3 + 3]) for c in range(width)]
            for r in range(height)]


def differences(a, b):
    """How many pixels of two pictures of one size differ."""
    return sum(pa != pb for ra, rb in zip(a, b) for pa, pb in zip(ra, rb))


def key_pixels_around(png, window, key, margin=2):
    """How many pixels of the key colour show in a screenshot over a window
    (a row of Desktop.windows) and the margin around it."""
    around = screen_rect(png, window["x"] - margin, window["y"] - margin,
                         window["w"] + 2 * margin, window["h"] + 2 * margin)
    return sum(pixel == key for row in around for pixel in row)

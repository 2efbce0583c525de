#!/usr/bin/python3
"""Draws the building kit's and the plants' pictures into assets/textures/ (seeded, so the same
every run): clay roof tiles, a door, a shop's open front with its shelves, and leaves with alpha.

Run: /usr/bin/python3 tools/make_kit_textures.py   (Debian: python3-pil, python3-numpy)
It shares the noise and writing of tools/make_textures.py.
"""
import os
import sys
import zlib

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_textures import noise, save  # noqa: E402


def roof_tiles(rng, n=128):
    """Clay tiles in rows down the slope (v), four rows and eight tiles a picture; each row's
    lower edge in shadow so the rows read from the street."""
    img = np.zeros((n, n, 3))
    row = n // 4
    width = n // 8
    grain = noise(rng, n, 1.0)
    for r in range(4):
        shift = (width // 2) * (r % 2)
        for k in range(-1, 9):
            col = np.array((0.74, 0.36, 0.24)) * rng.uniform(0.82, 1.12)
            xs = np.arange(k * width + shift, (k + 1) * width + shift) % n
            for y in range(row):
                # Each tile rounded across: lighter on its crown.
                bulge = 0.8 + 0.25 * np.sin(np.pi * (np.arange(width) + 0.5) / width)
                shade = 1.0 - 0.45 * (y / row) ** 3
                img[r * row + y, xs] = col * bulge[:, None] * shade
        img[r * row + row - 2:r * row + row, :] *= 0.45
    return img * (0.85 + 0.25 * grain)[..., None]


def door(rng, w=64, h=128):
    """A panelled wooden door with a light frame, its handle on the right."""
    grain = noise(rng, h, 0.9)[:, :w]
    wood = np.array((0.45, 0.26, 0.13))
    img = np.ones((h, w, 3)) * wood * (0.8 + 0.35 * grain)[..., None]
    img[:, :4] = img[:, -4:] = img[:4, :] = (0.93, 0.91, 0.86)
    for y0, y1 in ((12, 56), (68, 118)):
        for x0, x1 in ((10, 29), (35, 54)):
            img[y0:y1, x0:x1] *= 0.78
            img[y0:y0 + 2, x0:x1] *= 0.6
            img[y0:y1, x0:x0 + 2] *= 0.6
            img[y1 - 2:y1, x0:x1] *= 1.3
    img[60:66, 46:52] = (0.8, 0.7, 0.3)
    return img


def shop_front(rng, w=256, h=128):
    """The open front of a shop seen from the street: a dark room, shelves of goods in bright
    packets, the rolled-up shutter's slats at the top."""
    img = np.ones((h, w, 3)) * np.array((0.16, 0.14, 0.12))
    img *= (0.8 + 0.4 * noise(rng, w, 1.2)[:h, :])[..., None]
    # The shutter rolled up under the lintel: grey slats.
    for y in range(0, 18):
        img[y, :] = (0.55, 0.56, 0.58) if y % 4 else (0.3, 0.3, 0.32)
    colours = np.array(((0.9, 0.2, 0.15), (0.95, 0.75, 0.1), (0.15, 0.45, 0.8),
                        (0.2, 0.65, 0.3), (0.95, 0.95, 0.9), (0.85, 0.45, 0.1)))
    for shelf in (44, 72, 100):
        img[shelf:shelf + 3, 8:w - 8] = (0.5, 0.36, 0.22)
        x = 10
        while x < w - 16:
            pw = int(rng.integers(5, 12))
            ph = int(rng.integers(8, 20))
            col = colours[rng.integers(0, len(colours))] * rng.uniform(0.7, 1.0)
            img[shelf - ph:shelf, x:x + pw] = col
            img[shelf - ph:shelf - ph + 2, x:x + pw] *= 1.2
            x += pw + int(rng.integers(1, 4))
    return img


def leaves(rng, n=128):
    """Overlapping leaves over the dark of the crown behind them, near white in hue so the
    plant's vertex colours tint them: every kind of tree and bush takes this one picture."""
    shade = 0.28 + 0.12 * noise(rng, n, 1.2)
    img = np.stack([shade * 0.9, shade, shade * 0.75], -1)
    yy, xx = np.mgrid[0:n, 0:n]
    for _ in range(230):
        cx, cy = rng.uniform(0, n, 2)
        length = rng.uniform(9, 16)
        half = length * rng.uniform(0.28, 0.4)
        ang = rng.uniform(0, 2 * np.pi)
        # Wrapped, so the picture tiles.
        dx = (xx - cx + n / 2) % n - n / 2
        dy = (yy - cy + n / 2) % n - n / 2
        u = dx * np.cos(ang) + dy * np.sin(ang)
        v = -dx * np.sin(ang) + dy * np.cos(ang)
        t = u / length
        inside = (t > 0) & (t < 1) & (np.abs(v) < half * np.sin(np.pi * np.clip(t, 0, 1)) ** 0.8)
        lum = rng.uniform(0.7, 1.05)
        vein = np.where(np.abs(v) < 0.7, 0.82, 1.0)
        side = 0.9 + 0.1 * np.sign(v)
        col = lum * vein * side
        img[inside, 0] = col[inside] * 0.92
        img[inside, 1] = col[inside]
        img[inside, 2] = col[inside] * 0.8
    return img


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "textures")
    os.makedirs(out, exist_ok=True)
    pictures = {"roof-tiles.png": roof_tiles, "door-wood.png": door,
                "shop-front.png": shop_front, "leaves.png": leaves}
    for name, draw in sorted(pictures.items()):
        save(name, draw(np.random.default_rng(zlib.crc32(name.encode()))))
        print(os.path.join("assets", "textures", name))


if __name__ == "__main__":
    main()

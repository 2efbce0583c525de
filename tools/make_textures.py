#!/usr/bin/python3
"""Draws the world's textures into assets/textures/ (seeded, so the same every run).

Run: /usr/bin/python3 tools/make_textures.py   (Debian: python3-pil, python3-numpy)
Every picture tiles: its noise is made periodic through the FFT. The renderer makes the mip
levels when it uploads a picture. The ground's pictures hold four layers' detail (grass, earth,
the zone's floor, rock), a channel each: the terrain's data gives each layer its colour.
"""
import os
import zlib
import numpy as np
from PIL import Image

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "textures")


def noise(rng, n, beta, lo=1.0):
    """Periodic fractal noise of size n x n in 0..1; beta sets how rough (higher: smoother)."""
    white = rng.standard_normal((n, n))
    fy = np.fft.fftfreq(n)[:, None]
    fx = np.fft.fftfreq(n)[None, :]
    f = np.sqrt(fx * fx + fy * fy) * n
    f[0, 0] = 1
    amp = 1.0 / np.maximum(f, lo) ** beta
    amp[0, 0] = 0
    out = np.real(np.fft.ifft2(np.fft.fft2(white) * amp))
    out -= out.min()
    return out / max(out.max(), 1e-9)


def save(name, pixels):
    pixels = np.clip(pixels * 255 + 0.5, 0, 255).astype(np.uint8)
    mode = "RGBA" if pixels.shape[-1] == 4 else "RGB"
    Image.fromarray(pixels, mode).save(os.path.join(OUT, name), optimize=True)


def speckle(rng, n, count, radius, img, colours, alpha=1.0):
    """Small round spots (blades, leaves, grains) of random colours, wrapped at the edges."""
    yy, xx = np.mgrid[-radius:radius + 1, -radius:radius + 1]
    for _ in range(count):
        cx, cy = rng.integers(0, n, 2)
        r = rng.uniform(0.4, 1.0) * radius
        ang = rng.uniform(0, np.pi)
        u = xx * np.cos(ang) + yy * np.sin(ang)
        v = -xx * np.sin(ang) + yy * np.cos(ang)
        stretch = rng.uniform(1.0, 2.5)
        m = ((u / r) ** 2 + (v * stretch / r) ** 2) <= 1
        col = colours[rng.integers(0, len(colours))] * rng.uniform(0.85, 1.15)
        ys = (cy + yy[m]) % n
        xs = (cx + xx[m]) % n
        img[ys, xs] = img[ys, xs] * (1 - alpha) + col * alpha


def grass(rng, n=256):
    big = noise(rng, n, 1.6)
    fine = noise(rng, n, 0.6)
    lum = 0.8 + 0.1 * big + 0.3 * (fine - 0.5)
    img = np.stack([lum * 0.98, lum * 1.02, lum * 0.9], -1)
    dry = noise(rng, n, 1.8)[..., None]
    img = img * (1 - 0.15 * dry) + np.array([1.15, 1.0, 0.62]) * lum[..., None] * 0.15 * dry
    speckle(rng, n, 5200, 2, img, [np.array(c) for c in
            [(0.7, 0.82, 0.55), (1.1, 1.12, 0.8), (0.55, 0.62, 0.42), (1.0, 0.95, 0.7)]], 0.55)
    return img


def jungle(rng, n=256):
    soil = 0.62 + 0.3 * noise(rng, n, 1.4)
    img = np.stack([soil, soil * 0.92, soil * 0.8], -1)
    leaves = [np.array(c) for c in [(1.1, 0.85, 0.6), (0.95, 0.72, 0.5), (0.75, 0.62, 0.45),
                                    (1.1, 0.95, 0.65), (0.65, 0.72, 0.5), (0.5, 0.42, 0.34)]]
    speckle(rng, n, 700, 6, img, leaves, 0.7)
    speckle(rng, n, 700, 3, img, leaves, 0.6)
    shade = 0.85 + 0.15 * noise(rng, n, 1.2)
    return img * shade[..., None]


def sand(rng, n=256):
    grain = rng.uniform(-1, 1, (n, n))
    y = np.arange(n)[:, None] / n
    x = np.arange(n)[None, :] / n
    warp = noise(rng, n, 2.0)
    ripples = 0.5 + 0.5 * np.sin(2 * np.pi * (6 * y + 2 * x + 1.5 * warp))
    lum = 0.86 + 0.08 * ripples + 0.06 * grain + 0.1 * (noise(rng, n, 1.5) - 0.5)
    img = np.stack([lum, lum * 0.98, lum * 0.93], -1)
    speckle(rng, n, 500, 1, img, [np.array((0.6, 0.55, 0.5)), np.array((1.1, 1.08, 1.0))], 0.6)
    return img


def road(rng, w=256, h=256):
    """Across: kerb, worn edge, edge line, asphalt, centre dash, mirrored; along: 8 m."""
    base = 0.24 + 0.08 * noise(rng, w, 1.2)[:h, :w] + 0.05 * rng.uniform(-1, 1, (h, w))
    img = np.stack([base, base, base * 1.05], -1)
    speckle(rng, w, 1800, 1, img, [np.array((0.4, 0.4, 0.42)), np.array((0.14, 0.14, 0.15))], 0.7)
    # Tyre wear: two lighter bands in each lane.
    u = (np.arange(w) + 0.5) / w
    for c in (0.22, 0.36, 0.64, 0.78):
        img *= (1 + 0.08 * np.exp(-((u - c) / 0.035) ** 2))[None, :, None]
    # Patches of newer, darker asphalt.
    patch = noise(rng, w, 2.2)[:h, :w] > 0.72
    img[patch] *= 0.78
    v = (np.arange(h) + 0.5) / h
    paint = np.array((0.9, 0.88, 0.8))
    # Centre dashes: 3 m painted of every 8 m.
    dash = (np.abs(u - 0.5) < 0.012)[None, :] & (v < 3 / 8)[:, None]
    # Edge lines, solid.
    edge = ((np.abs(u - 0.08) < 0.008) | (np.abs(u - 0.92) < 0.008))[None, :] & (v >= 0)[:, None]
    worn = noise(rng, w, 0.8)[:h, :w] > 0.25
    img[(dash | edge) & worn] = paint * 0.95
    # Kerb stones, black and white by the metre, and dust on the worn edges.
    kerb = (u < 0.043) | (u > 0.957)
    stripe = (np.floor(v * 8) % 2 == 0)[:, None]
    kerbcol = np.where(stripe[..., None], np.array((0.86, 0.84, 0.78)), np.array((0.3, 0.29, 0.28)))
    img = np.where(kerb[None, :, None], kerbcol * (0.9 + 0.1 * rng.uniform(0, 1, (h, w, 1))), img)
    dust = np.clip(1 - np.minimum(u - 0.043, 0.957 - u) / 0.05, 0, 1)[None, :, None]
    dust = dust * (~kerb)[None, :, None]
    img = img * (1 - 0.5 * dust) + np.array((0.55, 0.48, 0.38)) * 0.5 * dust
    return img


def facade(rng, n=128):
    """One bay of a plastered wall, one storey tall: a framed window with a sunshade over it."""
    img = np.ones((n, n, 3)) * (0.92 + 0.06 * noise(rng, n, 1.5))[..., None]
    stains = noise(rng, n, 1.2)
    y = (np.arange(n) + 0.5) / n
    img *= (1 - 0.12 * stains * (y[:, None] ** 2))[..., None]
    x0, x1, y0, y1 = int(0.3 * n), int(0.7 * n), int(0.28 * n), int(0.72 * n)
    frame = 5
    # A dark painted frame (the wall's colour tints everything, so the frame must be darker
    # than the plaster to read as one), its outer edge catching the light.
    img[y0 - frame:y1 + frame, x0 - frame:x1 + frame] = (0.42, 0.36, 0.3)
    img[y0 - frame:y1 + frame, x0 - frame:x0 - frame + 1] = (0.6, 0.55, 0.48)
    img[y0 - frame:y0 - frame + 1, x0 - frame:x1 + frame] = (0.6, 0.55, 0.48)
    glass = np.linspace(0.5, 0.2, y1 - y0)[:, None, None] * np.array((0.55, 0.7, 0.8))
    img[y0:y1, x0:x1] = glass
    # The reveal's shadow inside the frame's top and left, so the glass sits back in the wall.
    img[y0:y0 + 4, x0:x1] *= 0.55
    img[y0:y1, x0:x0 + 3] *= 0.7
    # Window bars and a centre mullion.
    for bx in range(x0 + 8, x1, 10):
        img[y0:y1, bx:bx + 1] = (0.25, 0.25, 0.27)
    img[y0:y1, (x0 + x1) // 2 - 2:(x0 + x1) // 2 + 2] = (0.42, 0.36, 0.3)
    # Sunshade (chajja) with its shadow, and a sill.
    img[y0 - frame - 8:y0 - frame, x0 - 12:x1 + 12] = (0.78, 0.76, 0.72)
    img[y0 - frame:y0 - frame + 6, x0 - frame:x1 + frame] *= 0.55
    img[y1 + frame:y1 + frame + 4, x0 - 8:x1 + 8] = (0.8, 0.78, 0.74)
    # A band at the floor line.
    img[n - 6:n] *= 0.8
    return img


def concrete(rng, n=128):
    lum = 0.78 + 0.16 * noise(rng, n, 1.3) + 0.05 * rng.uniform(-1, 1, (n, n))
    img = np.stack([lum, lum * 0.98, lum * 0.95], -1)
    # Slab joints every half picture.
    img[::64, :] *= 0.7
    img[:, ::64] *= 0.7
    return img


def brick(rng, n=256):
    """Exposed brick, 8 courses a picture, half-bond; mortar lighter; one picture is 1 m."""
    img = np.zeros((n, n, 3))
    course = n // 8
    length = n // 4
    mortar = np.array((0.82, 0.8, 0.74))
    grain = noise(rng, n, 0.7)
    for row in range(8):
        shift = (length // 2) * (row % 2)
        for k in range(-1, 5):
            x0 = k * length + shift
            col = np.array((0.72, 0.4, 0.3)) * rng.uniform(0.8, 1.15) + rng.uniform(-0.04, 0.04, 3)
            ys = slice(row * course, (row + 1) * course)
            xs = np.arange(x0, x0 + length) % n
            img[ys, xs] = col
        img[row * course:row * course + 3, :] = mortar
    for row in range(8):
        shift = (length // 2) * (row % 2)
        for k in range(0, 5):
            x = (k * length + shift) % n
            img[row * course:(row + 1) * course, x:x + 3] = mortar
    return img * (0.85 + 0.3 * grain)[..., None]


def tin(rng, n=128):
    """Corrugated tin sheets: ridges along v, rust streaks."""
    u = (np.arange(n) + 0.5) / n
    ridge = 0.78 + 0.2 * np.sin(2 * np.pi * 8 * u)
    img = np.ones((n, n, 3)) * ridge[None, :, None] * np.array((0.86, 0.88, 0.9))
    rust = noise(rng, n, 1.4)
    streak = np.clip((rust - 0.6) / 0.3, 0, 1)[..., None]
    return img * (1 - streak) + streak * np.array((0.62, 0.4, 0.26)) * ridge[None, :, None]


def planks(rng, n=128):
    """Weathered deck planks across u, four to a picture, dark gaps and grain."""
    v = np.arange(n)
    img = np.zeros((n, n, 3))
    grain = noise(rng, n, 0.9)
    for k in range(4):
        col = np.array((0.62, 0.47, 0.32)) * rng.uniform(0.8, 1.1)
        img[k * n // 4:(k + 1) * n // 4] = col
    img *= (0.8 + 0.35 * grain)[..., None]
    img[(v % (n // 4)) < 3] *= 0.35
    return img


def earth(rng, n=256):
    """Bare trodden earth: clods, pebbles and the dry cracks between them."""
    lum = 0.72 + 0.22 * noise(rng, n, 1.5) + 0.06 * rng.uniform(-1, 1, (n, n))
    cracks = np.abs(noise(rng, n, 1.9) - 0.5) < 0.018
    lum[cracks] *= 0.7
    img = np.stack([lum] * 3, -1)
    speckle(rng, n, 900, 2, img, [np.array((1.15,) * 3), np.array((0.6,) * 3)], 0.7)
    return img[..., 0]


def rock(rng, n=256):
    """Weathered stone: broad blotches, strata and sharp fissures."""
    y = np.arange(n)[:, None] / n
    strata = 0.5 + 0.5 * np.sin(2 * np.pi * (4 * y + 0.8 * noise(rng, n, 2.2)))
    lum = 0.62 + 0.25 * noise(rng, n, 1.1) + 0.1 * strata + 0.05 * rng.uniform(-1, 1, (n, n))
    lum[np.abs(noise(rng, n, 1.7) - 0.5) < 0.012] *= 0.55
    return lum


def luminance(img):
    return img @ np.array((0.3, 0.55, 0.15)) if img.ndim == 3 else img


def layers(rng, floor, n=256):
    """Four ground layers' detail, a channel each: grass, earth, the zone's floor, rock.
    Each channel's mean is the same, so a layer's colour is what it shows on average; the
    terrain shader weighs each layer by its own detail, so contrast draws the borders."""
    out = []
    for draw in (grass, earth, floor, rock):
        lum = luminance(draw(rng, n))
        lum = 0.82 + (lum - lum.mean()) * (0.16 / max(lum.std(), 1e-6))
        out.append(lum)
    return np.stack(out, -1)


def main():
    os.makedirs(OUT, exist_ok=True)
    pictures = {
        "road-asphalt.png": road, "wall-facade.png": facade, "concrete.png": concrete,
        "wall-brick.png": brick, "roof-tin.png": tin, "wood-planks.png": planks,
    }
    pictures["ground-layers-open.png"] = lambda rng: layers(rng, sand)
    pictures["ground-layers-jungle.png"] = lambda rng: layers(rng, jungle)
    for name, draw in sorted(pictures.items()):
        # Seeded by the name, so adding a picture leaves the others as they were.
        save(name, draw(np.random.default_rng(zlib.crc32(name.encode()))))
        print(os.path.join("assets", "textures", name))


if __name__ == "__main__":
    main()

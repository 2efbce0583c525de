#!/usr/bin/env python3
"""Writes the character's body parts: assets/models/character.gltf (+ .bin).

Run from the repository root: python3 tools/models/make_character.py
Each mesh is made in the frame of the bone that carries it (the skeleton's rest pose has
every bone unrotated: +Y up the body, limbs hanging along -Y from their joint, +Z the way the
figure faces), so a part is placed at its bone's origin. Colours come from the figure's look
(skin, shirt, trousers, shoes, hair), so the materials only name which look colour a part takes.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from meshkit import Material, Mesh, sweep, tube, write_gltf  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "models")

SKIN = Material("Skin", (0.78, 0.58, 0.44))
SHIRT = Material("Shirt", (0.85, 0.25, 0.2))
TROUSERS = Material("Trousers", (0.2, 0.26, 0.42))
SHOES = Material("Shoes", (0.12, 0.1, 0.09))
HAIR = Material("Hair", (0.1, 0.07, 0.05))
EYE_WHITE = Material("EyeWhite", (0.93, 0.92, 0.9))
IRIS = Material("Iris", (0.12, 0.08, 0.05))
LIPS = Material("Lips", (0.55, 0.3, 0.27))
BELT = Material("Belt", (0.09, 0.07, 0.05))
SOLE = Material("Sole", (0.85, 0.83, 0.78))

UPPER_ARM, LOWER_ARM = 0.29, 0.26
UPPER_LEG, LOWER_LEG = 0.43, 0.42
ANKLE = 0.08


def column(y0, y1, widths, depths, exponent=2.2, steps=8, z=None):
    """A body section stacked along +Y: widths and depths are functions of t in [0, 1]."""
    path, sizes = [], []
    for i in range(steps + 1):
        t = i / steps
        path.append((0.0, y0 + (y1 - y0) * t, z(t) if z else 0.0))
        sizes.append((widths(t), depths(t)))
    return sweep(path, sizes, exponent, up=(0, 0, 1), segments=18)


def lerp(a, b, t):
    return a + (b - a) * t


def ellipsoid(centre, size, segments=14, rings=8):
    path, sizes = [], []
    for i in range(rings + 1):
        a = math.pi * i / rings
        path.append((centre[0], centre[1] - size[1] * 0.5 * math.cos(a), centre[2]))
        s = max(math.sin(a), 0.02)
        sizes.append((size[0] * s, size[2] * s))
    return sweep(path, sizes, 2.0, up=(0, 0, 1), segments=segments)


def pelvis():
    return column(-0.1, 0.1, lambda t: lerp(0.33, 0.3, t), lambda t: lerp(0.21, 0.19, t))


def belt():
    return column(0.055, 0.085, lambda t: 0.315, lambda t: 0.2, steps=1)


def abdomen():
    return column(-0.02, 0.22, lambda t: lerp(0.3, 0.32, t), lambda t: lerp(0.19, 0.205, t),
                  z=lambda t: 0.005 * t)


def chest():
    # Widening to the shoulders, then rounding into the neck.
    def width(t):
        return lerp(0.32, 0.42, min(1.0, t / 0.75)) * (1 - 0.45 * max(0.0, (t - 0.8) / 0.2) ** 1.5)

    def depth(t):
        return lerp(0.205, 0.22, math.sin(math.pi * t * 0.8)) * (1 - 0.35 * max(0.0, (t - 0.8) / 0.2))

    return column(-0.02, 0.25, width, depth, exponent=2.4, steps=12, z=lambda t: 0.01 * math.sin(math.pi * t))


def collar():
    return column(0.215, 0.245, lambda t: lerp(0.17, 0.125, t), lambda t: lerp(0.14, 0.115, t),
                  steps=2)


def neck():
    return column(-0.03, 0.12, lambda t: lerp(0.1, 0.09, t), lambda t: lerp(0.1, 0.095, t),
                  steps=3, z=lambda t: 0.005)


def head_width(t):  # t from the chin (0) to the crown (1)
    return 0.18 * math.sin(math.pi * (0.1 + 0.9 * t)) ** 0.45 * lerp(0.8, 1.0, min(1.0, t * 2.2))


def head_depth(t):
    return 0.215 * math.sin(math.pi * (0.08 + 0.92 * t)) ** 0.42


def head_z(t):
    return 0.012 + 0.012 * (1 - t)


HEAD_Y0, HEAD_Y1 = -0.045, 0.18


def face_z(y, x=0.0):
    """The front of the head at height y (and across by x), where features sit."""
    t = min(max((y - HEAD_Y0) / (HEAD_Y1 - HEAD_Y0), 0.0), 1.0)
    half_w, half_d = head_width(t) * 0.5, head_depth(t) * 0.5
    u = min(abs(x) / max(half_w, 1e-4), 1.0)
    return head_z(t) + half_d * (1 - u ** 2.1) ** (1 / 2.1)


def head():
    return column(HEAD_Y0, HEAD_Y1, head_width, head_depth, exponent=2.1, steps=14, z=head_z)


def hair():
    # A cap over the crown down to the hairline, and the back of the head to the nape.
    t0 = (0.11 - HEAD_Y0) / (HEAD_Y1 - HEAD_Y0)

    def cap(f):
        return lambda t: f(lerp(t0, 1.0, t)) * 1.08 + 0.004

    m = column(0.11, HEAD_Y1 + 0.012, cap(head_width), cap(head_depth), exponent=2.1, steps=6,
               z=lambda t: head_z(lerp(t0, 1.0, t)) - 0.004)
    m.extend(column(-0.01, 0.125, lambda t: lerp(0.16, 0.196, t), lambda t: lerp(0.1, 0.17, t),
                    exponent=2.1, steps=4, z=lambda t: -0.045 + 0.02 * t))
    return m


def eyes():
    m = Mesh()
    for x in (-0.036, 0.036):
        m.extend(ellipsoid((x, 0.075, face_z(0.075, x) - 0.006), (0.03, 0.016, 0.014), 10, 5))
    return m


def irises():
    m = Mesh()
    for x in (-0.036, 0.036):
        m.extend(ellipsoid((x, 0.075, face_z(0.075, x) + 0.0), (0.013, 0.013, 0.007), 8, 4))
    return m


def brows():
    m = Mesh()
    for x in (-1, 1):
        pts = [(x * xx, yy, face_z(yy, xx) + 0.001) for xx, yy in ((0.018, 0.097), (0.036, 0.1), (0.054, 0.096))]
        m.extend(tube(pts, 0.0042, 5))
    return m


def nose():
    z0, z1 = face_z(0.078), face_z(0.04)
    return sweep([(0.0, 0.078, z0 - 0.008), (0.0, 0.04, z1 + 0.012)], [(0.018, 0.014), (0.032, 0.026)],
                 2.0, segments=10)


def mouth():
    pts = [(x, y, face_z(y, x) - 0.001) for x, y in ((-0.02, 0.016), (0.0, 0.0135), (0.02, 0.016))]
    return sweep(pts, [(0.006, 0.009)] * 3, 2.0, segments=8)


def ears():
    m = Mesh()
    for x in (-0.09, 0.09):
        m.extend(ellipsoid((x, 0.065, 0.0), (0.025, 0.06, 0.04), 8, 5))
    return m


def sleeve():
    # Rounded over the shoulder so the arm's top meets the chest.
    def r(t):
        return 0.104 * (1 - max(0.0, (t - 0.6) / 0.4) ** 2 * 0.85) ** 0.5

    return column(-0.16, 0.05, r, r, steps=8)


def upper_arm():
    return column(-UPPER_ARM - 0.01, -0.12, lambda t: lerp(0.082, 0.094, t),
                  lambda t: lerp(0.08, 0.092, t), steps=4)


def lower_arm():
    return column(-LOWER_ARM + 0.01, 0.02, lambda t: lerp(0.06, 0.08, t),
                  lambda t: lerp(0.055, 0.075, t), steps=5)


def hand(side):
    """A relaxed hand hanging down, palm toward the body, thumb forward; side -1 left, +1 right."""
    m = column(-0.11, 0.0, lambda t: lerp(0.03, 0.035, t), lambda t: lerp(0.085, 0.075, t),
               exponent=2.6, steps=4)
    for k in range(4):  # fingers, slightly curled toward the palm
        z = -0.027 + 0.018 * k
        length = 0.075 if k in (1, 2) else 0.065
        m.extend(tube([(0.0, -0.105, z), (-side * 0.006, -0.105 - length * 0.7, z),
                       (-side * 0.016, -0.105 - length, z)], 0.0085, 6))
    m.extend(tube([(-side * 0.008, -0.03, 0.035), (-side * 0.016, -0.07, 0.05),
                   (-side * 0.022, -0.095, 0.052)], 0.01, 6))
    return m


def upper_leg():
    return column(-UPPER_LEG - 0.02, 0.06, lambda t: lerp(0.12, 0.165, t),
                  lambda t: lerp(0.125, 0.17, t), steps=6)


def lower_leg():
    return column(-LOWER_LEG + 0.02, 0.02, lambda t: lerp(0.095, 0.12, min(1.0, t * 1.2)),
                  lambda t: lerp(0.1, 0.125, min(1.0, t * 1.2)), steps=6)


def shoe():
    path, sizes, offs = [], [], []
    for i in range(11):
        t = i / 10
        z = -0.055 + 0.27 * t
        h = 0.085 * (1 - 0.55 * t ** 1.6) if t > 0.3 else 0.085 + 0.03 * (0.3 - t) / 0.3
        path.append((0.0, -ANKLE + 0.022 + h * 0.5, z))
        sizes.append((0.1 * (0.9 + 0.1 * math.sin(math.pi * t)) * (1 - 0.35 * max(0, t - 0.85) / 0.15),
                      h))
        offs.append((0.0, 0.0))
    return sweep(path, sizes, 2.8, up=(0, 1, 0), segments=16, offsets=offs)


def sole():
    path, sizes = [], []
    for i in range(9):
        t = i / 8
        path.append((0.0, -ANKLE + 0.011, -0.06 + 0.28 * t))
        sizes.append((0.105 * (1 - 0.4 * max(0, t - 0.85) / 0.15), 0.022))
    return sweep(path, sizes, 4.0, up=(0, 1, 0), segments=14)


def parts():
    return [
        ("Pelvis", pelvis(), TROUSERS, (0, 0, 0)),
        ("Belt", belt(), BELT, (0, 0, 0)),
        ("Abdomen", abdomen(), SHIRT, (0, 0, 0)),
        ("Chest", chest(), SHIRT, (0, 0, 0)),
        ("Collar", collar(), SHIRT, (0, 0, 0)),
        ("Neck", neck(), SKIN, (0, 0, 0)),
        ("Head", head(), SKIN, (0, 0, 0)),
        ("Hair", hair(), HAIR, (0, 0, 0)),
        ("Eyes", eyes(), EYE_WHITE, (0, 0, 0)),
        ("Irises", irises(), IRIS, (0, 0, 0)),
        ("Brows", brows(), HAIR, (0, 0, 0)),
        ("Nose", nose(), SKIN, (0, 0, 0)),
        ("Mouth", mouth(), LIPS, (0, 0, 0)),
        ("Ears", ears(), SKIN, (0, 0, 0)),
        ("Sleeve", sleeve(), SHIRT, (0, 0, 0)),
        ("UpperArm", upper_arm(), SKIN, (0, 0, 0)),
        ("LowerArm", lower_arm(), SKIN, (0, 0, 0)),
        ("LeftHand", hand(-1), SKIN, (0, 0, 0)),
        ("RightHand", hand(1), SKIN, (0, 0, 0)),
        ("UpperLeg", upper_leg(), TROUSERS, (0, 0, 0)),
        ("LowerLeg", lower_leg(), TROUSERS, (0, 0, 0)),
        ("Shoe", shoe(), SHOES, (0, 0, 0)),
        ("Sole", sole(), SOLE, (0, 0, 0)),
    ]


def main():
    os.makedirs(OUT, exist_ok=True)
    p = parts()
    count = write_gltf(os.path.join(OUT, "character.gltf"), p)
    print(f"character.gltf: {len(p)} parts, {count} triangles")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the vehicles' models: assets/models/{motorcycle,car,cart,boat}.gltf (+ .bin).

Run from the repository root: python3 tools/models/make_vehicles.py
Plain Python, no packages. Each part is one named mesh; the prefabs place them under the
objects the game drives (wheels, handlebar, swing arm, doors, lamps), so a part's mesh is made
in that object's own frame, noted beside it.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from meshkit import (Material, Mesh, arc, box, grid, lathe_x, sweep, tube,  # noqa: E402
                     v_add, write_gltf)

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "models")

PAINT_RED = Material("Paint", (0.62, 0.06, 0.05), metallic=0.3, roughness=0.35)
PAINT_BLUE = Material("Paint", (0.1, 0.28, 0.66), metallic=0.3, roughness=0.35)
CHROME = Material("Chrome", (0.78, 0.79, 0.82), metallic=1.0, roughness=0.15)
DARK_METAL = Material("DarkMetal", (0.16, 0.16, 0.17), metallic=0.6, roughness=0.5)
ALLOY = Material("Alloy", (0.55, 0.56, 0.58), metallic=0.8, roughness=0.35)
RUBBER = Material("Rubber", (0.06, 0.06, 0.065), roughness=0.95)
LEATHER = Material("Leather", (0.09, 0.07, 0.06), roughness=0.7)
ENGINE = Material("Engine", (0.42, 0.42, 0.44), metallic=0.6, roughness=0.5)
GLASS = Material("Glass", (0.32, 0.42, 0.5), metallic=0.0, roughness=0.05, alpha=0.45)
LAMP = Material("HeadLamp", (1.0, 0.98, 0.9), roughness=0.1, emissive=(0.2, 0.2, 0.18))
TAIL = Material("TailLamp", (0.75, 0.05, 0.04), roughness=0.2, emissive=(0.15, 0.0, 0.0))
INDICATOR = Material("Indicator", (0.95, 0.55, 0.05), roughness=0.2)
PLATE = Material("NumberPlate", (0.95, 0.95, 0.9), roughness=0.6)
TRIM = Material("Trim", (0.12, 0.12, 0.13), roughness=0.7)
INTERIOR = Material("Interior", (0.2, 0.19, 0.18), roughness=0.9)


def rounded_profile(inner, outer, width, bulge=0.35, steps=6):
    """A tyre's cross-section, (axial x, radius) from the inner rim edge round the tread."""
    pts = [(-width * 0.42, inner)]
    for i in range(steps + 1):
        a = math.pi * (1 - i / steps)
        pts.append((width * 0.5 * math.cos(a), outer - (outer - inner) * bulge * (1 - math.sin(a))))
    pts.append((width * 0.42, inner))
    return pts


def tyre(radius, width, segments=32):
    return lathe_x(rounded_profile(radius * 0.76, radius, width), segments)


def spoked_rim(radius, width, spokes=24, hub_r=0.05):
    rim_r = radius * 0.76
    m = lathe_x([(-width * 0.4, rim_r - 0.012), (-width * 0.4, rim_r + 0.004),
                 (width * 0.4, rim_r + 0.004), (width * 0.4, rim_r - 0.012),
                 (-width * 0.4, rim_r - 0.012)], 32)
    m.extend(lathe_x([(-0.07, hub_r * 0.6), (-0.07, hub_r), (0.07, hub_r), (0.07, hub_r * 0.6)], 16))
    for i in range(spokes):
        a = 2 * math.pi * i / spokes
        side = 0.05 if i % 2 else -0.05
        inner = (side, hub_r * 0.9 * math.sin(a + 0.2), hub_r * 0.9 * math.cos(a + 0.2))
        outer = (side * 0.3, (rim_r - 0.01) * math.sin(a), (rim_r - 0.01) * math.cos(a))
        m.extend(tube([inner, outer], 0.0035, 4, caps=False))
    return m


def alloy_rim(radius, width, spokes=5):
    rim_r = radius * 0.74
    m = lathe_x([(-width * 0.45, rim_r - 0.02), (-width * 0.45, rim_r + 0.005),
                 (width * 0.45, rim_r + 0.005), (width * 0.45, rim_r - 0.02),
                 (-width * 0.45, rim_r - 0.02)], 32)
    m.extend(lathe_x([(-0.06, 0.03), (-0.06, 0.07), (0.09, 0.07), (0.11, 0.03)], 16))
    for i in range(spokes):
        a = 2 * math.pi * i / spokes
        for da in (-0.09, 0.09):
            inner = (0.09, 0.06 * math.sin(a + da), 0.06 * math.cos(a + da))
            outer = (0.06, (rim_r - 0.015) * math.sin(a + da * 1.6),
                     (rim_r - 0.015) * math.cos(a + da * 1.6))
            m.extend(sweep([inner, outer], [(0.028, 0.02), (0.02, 0.016)], 2.5,
                           up=(1, 0, 0), segments=6))
    return m


def brake_disc(radius):
    return lathe_x([(-0.004, radius * 0.3), (-0.004, radius), (0.004, radius),
                    (0.004, radius * 0.3), (-0.004, radius * 0.3)], 24).moved((-0.06, 0, 0))


# -- the motorcycle ------------------------------------------------------------------------
# Frames: "Body" = the machine's root (ground under the wheels' midpoint, +Z forward);
# "Handlebar" = the steering pivot at (0, 1.0, 0.55) of the root; "Wheel" = the wheel's
# centre, axle along X; "SwingArm" = the pivot at (0, 0.45, -0.1).

BIKE_WHEEL = 0.32
BAR_PIVOT = (0.0, 1.0, 0.55)


def bike_tank():
    path, sizes, offs = [], [], []
    for i in range(13):
        t = i / 12
        z = 0.42 - 0.62 * t
        bulge = math.sin(math.pi * min(1.0, t * 1.15)) ** 0.6
        path.append((0.0, 0.84 + 0.06 * math.sin(math.pi * t) - 0.05 * t, z))
        sizes.append((0.12 + 0.24 * bulge, 0.1 + 0.17 * bulge))
        offs.append((0.0, 0.0))
    return sweep(path, sizes, 2.6, segments=20, offsets=offs)


def bike_seat():
    path, sizes = [], []
    for i in range(10):
        t = i / 9
        z = -0.18 - 0.62 * t
        path.append((0.0, 0.82 + 0.02 * t + 0.012 * math.sin(math.pi * t), z))
        w = 0.26 - 0.08 * t * t
        sizes.append((w, 0.075 + 0.02 * math.sin(math.pi * t)))
    return sweep(path, sizes, 3.0, segments=18)


def bike_tail():
    path, sizes = [], []
    for i in range(8):
        t = i / 7
        path.append((0.0, 0.76 + 0.06 * t, -0.35 - 0.55 * t))
        sizes.append((0.28 - 0.12 * t, 0.12 - 0.04 * t))
    return sweep(path, sizes, 3.0, segments=16)


def bike_side_covers():
    m = box((0.04, 0.16, 0.22), (0.15, 0.62, -0.22))
    return m.extend(box((0.04, 0.16, 0.22), (-0.15, 0.62, -0.22)))


def bike_frame():
    m = Mesh()
    head = (0.0, 0.97, 0.53)
    for path in (
        [head, (0.0, 0.86, 0.1), (0.0, 0.8, -0.2)],  # backbone under the tank
        [head, (0.0, 0.6, 0.42), (0.0, 0.33, 0.28)],  # down tube
    ):
        m.extend(tube(path, 0.022, 10))
    for x in (-0.11, 0.11):
        m.extend(tube([(0.0, 0.33, 0.28), (x, 0.26, 0.15), (x, 0.26, -0.12), (x, 0.45, -0.12),
                       (x, 0.8, -0.2), (x, 0.8, -0.8)], 0.016, 8))
    m.extend(lathe_x([(-0.03, 0.045), (0.03, 0.045)], 12).moved((0, 0.45, -0.1)))
    steer = tube([(0.0, 1.02, 0.5), (0.0, 0.9, 0.56)], 0.035, 12)
    return m.extend(steer)


def bike_engine():
    m = lathe_x([(-0.13, 0.0), (-0.13, 0.12), (0.13, 0.12), (0.13, 0.0)], 20)
    m.moved((0.0, 0.38, 0.02))
    m.extend(box((0.2, 0.12, 0.2), (0.0, 0.34, -0.1)))
    # The cylinder leans forward; its fins stack along the bore.
    base, top = (0.0, 0.45, 0.1), (0.0, 0.66, 0.2)
    steps = 7
    for i in range(steps):
        t = i / (steps - 1)
        c = v_add(base, ((top[0] - base[0]) * t, (top[1] - base[1]) * t, (top[2] - base[2]) * t))
        m.extend(box((0.2, 0.014, 0.16), c))
    m.extend(tube([base, top], 0.055, 12))
    m.extend(lathe_x([(-0.02, 0.0), (-0.02, 0.07), (0.02, 0.07), (0.02, 0.0)], 14)
             .moved((0.14, 0.38, 0.02)))
    return m


def bike_exhaust():
    m = tube([(0.0, 0.55, 0.26), (0.05, 0.4, 0.33), (0.12, 0.27, 0.25), (0.15, 0.26, 0.0),
              (0.17, 0.32, -0.35)], 0.022, 10, caps=False)
    path, sizes = [], []
    for i in range(6):
        t = i / 5
        path.append((0.18, 0.33 + 0.14 * t, -0.35 - 0.55 * t))
        r = 0.045 + 0.02 * math.sin(math.pi * min(1, t * 1.3))
        sizes.append((2 * r, 2 * r))
    m.extend(sweep(path, sizes, 2.0, segments=14))
    return m.extend(m.mirrored_x())  # twin pipes


def bike_rear_fender():
    pts = arc((0.0, BIKE_WHEEL, -0.7), BIKE_WHEEL + 0.05, 160, 60, 10)
    return sweep(pts, [(0.012, 0.16)] * len(pts), 4.0, up=(1, 0, 0), segments=10)


def bike_plate():
    return box((0.2, 0.12, 0.01), (0.0, 0.62, -1.02)).extend(box((0.02, 0.12, 0.06), (0, 0.7, -0.98)))


def bike_tail_lamp():
    return box((0.12, 0.05, 0.04), (0.0, 0.77, -0.91))


def bike_pegs():
    m = Mesh()
    for x in (-1, 1):
        m.extend(lathe_x([(0.0, 0.014), (0.0, 0.018), (0.1, 0.018), (0.1, 0.014)], 8)
                 .moved((x * 0.14 if x > 0 else -0.24, 0.3, -0.15)))
    return m


def bike_forks():
    axle = (0.0, BIKE_WHEEL - BAR_PIVOT[1], 0.7 - BAR_PIVOT[2])
    m = Mesh()
    for x in (-0.085, 0.085):
        m.extend(tube([(x, 0.02, -0.05), (x, -0.3, 0.03)], 0.022, 10))
        m.extend(tube([(x, -0.3, 0.03), (x, axle[1] + 0.03, axle[2])], 0.016, 10))
    m.extend(box((0.22, 0.04, 0.07), (0.0, -0.02, -0.04)))  # triple clamp
    m.extend(box((0.22, 0.035, 0.06), (0.0, -0.14, -0.01)))
    return m


def bike_handlebar():
    return tube([(-0.34, 0.05, -0.06), (-0.22, 0.04, -0.05), (-0.1, 0.0, -0.02), (0.1, 0.0, -0.02),
                 (0.22, 0.04, -0.05), (0.34, 0.05, -0.06)], 0.011, 8)


def bike_grips():
    m = Mesh()
    for x0, x1 in ((-0.36, -0.24), (0.24, 0.36)):
        m.extend(tube([(x0, 0.05, -0.06), (x1, 0.048, -0.058)], 0.018, 10))
    return m


def bike_mirrors():
    m = Mesh()
    for x in (-0.2, 0.2):
        m.extend(tube([(x, 0.03, -0.04), (x * 1.15, 0.19, -0.08)], 0.006, 6))
        m.extend(sweep([(x * 1.2, 0.21, -0.08), (x * 1.2, 0.21, -0.095)], [(0.09, 0.05)] * 2, 2.2,
                       segments=12))
    return m


def _lamp_shell():
    m = Mesh()
    path = [(0.0, -0.12, 0.02), (0.0, -0.12, 0.12)]
    m.extend(sweep(path, [(0.1, 0.1), (0.17, 0.17)], 2.0, segments=18, caps=False))
    m.extend(sweep([(0.0, -0.12, 0.0), (0.0, -0.12, 0.02)], [(0.06, 0.06), (0.1, 0.1)], 2.0,
                   segments=18))
    return m


def bike_headlamp_lens():
    return sweep([(0.0, -0.12, 0.118), (0.0, -0.12, 0.13)], [(0.16, 0.16), (0.12, 0.12)], 2.0,
                 segments=18)


def bike_front_fender():
    axle = (0.0, BIKE_WHEEL - BAR_PIVOT[1], 0.7 - BAR_PIVOT[2])
    pts = arc(axle, BIKE_WHEEL + 0.05, 150, 40, 10)
    return sweep(pts, [(0.012, 0.13)] * len(pts), 4.0, up=(1, 0, 0), segments=10)


def bike_indicators():
    m = Mesh()
    for x in (-0.13, 0.13):
        m.extend(tube([(x, -0.1, 0.06), (x * 1.3, -0.1, 0.08)], 0.006, 6))
        m.extend(box((0.04, 0.03, 0.03), (x * 1.45, -0.1, 0.085)))
    return m


def swing_arm():
    m = Mesh()
    axle = (0.0, BIKE_WHEEL - 0.45, -0.7 + 0.1)
    for x in (-0.1, 0.1):
        m.extend(sweep([(x, 0.0, 0.0), (x, axle[1], axle[2])], [(0.025, 0.045)] * 2, 3.0,
                       segments=10))
    m.extend(tube([(-0.1, -0.01, -0.08), (0.1, -0.01, -0.08)], 0.02, 8))
    return m


def motorcycle_parts():
    return [
        # Body frame
        ("Tank", bike_tank(), PAINT_RED, (0, 0, 0)),
        ("Seat", bike_seat(), LEATHER, (0, 0, 0)),
        ("Tail", bike_tail(), PAINT_RED, (0, 0, 0)),
        ("SideCovers", bike_side_covers(), PAINT_RED, (0, 0, 0)),
        ("Frame", bike_frame(), DARK_METAL, (0, 0, 0)),
        ("Engine", bike_engine(), ENGINE, (0, 0, 0)),
        ("ExhaustPipes", bike_exhaust(), CHROME, (0, 0, 0)),
        ("RearFender", bike_rear_fender(), PAINT_RED, (0, 0, 0)),
        ("TailLamp", bike_tail_lamp(), TAIL, (0, 0, 0)),
        ("NumberPlate", bike_plate(), PLATE, (0, 0, 0)),
        ("Pegs", bike_pegs(), RUBBER, (0, 0, 0)),
        # Handlebar frame
        ("Forks", bike_forks(), CHROME, (0, 0, 0)),
        ("Handlebar", bike_handlebar(), CHROME, (0, 0, 0)),
        ("Grips", bike_grips(), RUBBER, (0, 0, 0)),
        ("Mirrors", bike_mirrors(), DARK_METAL, (0, 0, 0)),
        ("HeadlampShell", _lamp_shell(), DARK_METAL, (0, 0, 0)),
        ("HeadlampLens", bike_headlamp_lens(), LAMP, (0, 0, 0)),
        ("FrontFender", bike_front_fender(), PAINT_RED, (0, 0, 0)),
        ("Indicators", bike_indicators(), INDICATOR, (0, 0, 0)),
        # Wheel frame
        ("Tyre", tyre(BIKE_WHEEL, 0.12), RUBBER, (0, 0, 0)),
        ("RearTyre", tyre(BIKE_WHEEL, 0.14), RUBBER, (0, 0, 0)),
        ("SpokedRim", spoked_rim(BIKE_WHEEL, 0.1), CHROME, (0, 0, 0)),
        ("BrakeDisc", brake_disc(0.13), ALLOY, (0, 0, 0)),
        # Swing arm frame
        ("SwingArm", swing_arm(), DARK_METAL, (0, 0, 0)),
    ]


# -- the car --------------------------------------------------------------------------------
# Frames: "Car" = the root (ground under the body's middle, +Z forward); "Wheel" = the
# wheel's centre, axle along X; "Door" = the door's hinge (its front edge), the panel running
# back along -Z; "Lamp" = the lamp object, facing +Z (head) or -Z (tail);
# "SteeringWheel" = its column axis along +Z.

CAR_WHEEL = 0.31
AXLE = 1.225


def car_bottom(z):
    """Height of the body's lower edge at z: raised in arches over the wheels."""
    y = 0.3
    for az in (AXLE, -AXLE):
        d = abs(z - az)
        if d < 0.42:
            y = max(y, 0.31 + math.sqrt(0.42 * 0.42 - d * d) * 0.9)
    return y


def car_top(z):
    """The belt line: bonnet at the front rising to the windscreen, flat along the doors."""
    if z > 0.85:
        t = (z - 0.85) / 1.1
        return 1.0 - 0.18 * t * t
    if z < -1.7:
        t = (-1.7 - z) / 0.25
        return 1.04 - 0.12 * t * t
    return 1.0 + 0.04 * (0.85 - z) / 2.55


def car_half_width(z):
    end = min(1.0, (1.95 - abs(z)) / 0.35)
    return 0.85 * (0.86 + 0.14 * math.sqrt(max(0.0, end)))


def car_body():
    path, sizes, offs = [], [], []
    n = 60
    for i in range(n + 1):
        z = -1.95 + 3.9 * i / n
        # Over the wheels the whole section lifts, which reads as the arch from the side.
        bottom, top = car_bottom(z), car_top(z)
        path.append((0.0, (bottom + top) * 0.5, z))
        sizes.append((2 * car_half_width(z), top - bottom))
        offs.append((0.0, 0.0))
    return sweep(path, sizes, 5.0, up=(0, 1, 0), segments=28, offsets=offs)


def car_arches():
    m = Mesh()
    for az in (AXLE, -AXLE):
        for x in (-0.86, 0.86):
            pts = arc((x, CAR_WHEEL + 0.02, az), 0.4, 5, 175, 12)
            m.extend(sweep(pts, [(0.05, 0.06)] * len(pts), 2.5, up=(1, 0, 0), segments=8))
    return m


def greenhouse(inset):
    path, sizes = [], []
    z0, z1 = -1.78, 0.88
    n = 26
    for i in range(n + 1):
        z = z0 + (z1 - z0) * i / n
        base = car_top(z) - 0.02
        if z > 0.1:  # windscreen
            roof = 1.56 - (z - 0.1) / 0.78 * 0.52
        elif z < -1.25:  # hatch
            roof = 1.56 - (-1.25 - z) / 0.53 * 0.46
        else:
            roof = 1.56
        roof -= inset
        path.append((0.0, (base + roof) * 0.5, z))
        w = 1.5 - 0.1 * max(0.0, (z - 0.3)) - inset * 2
        sizes.append((w, max(0.02, roof - base)))
    return sweep(path, sizes, 6.0, segments=24)


def car_roof():
    path, sizes = [], []
    for i in range(12):
        z = -1.22 + 1.3 * i / 11
        path.append((0.0, 1.565, z))
        sizes.append((1.42, 0.03))
    return sweep(path, sizes, 6.0, segments=16)


def car_pillars():
    m = Mesh()
    for x in (-0.74, 0.74):
        m.extend(tube([(x, 1.0, 0.9), (x * 0.95, 1.56, 0.08)], 0.025, 6))   # A
        m.extend(tube([(x, 1.02, -0.32), (x * 0.95, 1.56, -0.32)], 0.04, 6))  # B
        m.extend(tube([(x, 1.05, -1.72), (x * 0.95, 1.56, -1.2)], 0.06, 6))  # C
    return m


def car_bumpers():
    m = Mesh()
    for z, s in ((1.96, 1), (-1.96, -1)):
        path = [(-0.86, 0.45, z - s * 0.12), (-0.6, 0.45, z), (0.6, 0.45, z), (0.86, 0.45, z - s * 0.12)]
        m.extend(sweep(path, [(0.12, 0.2)] * 4, 3.0, up=(0, 1, 0), segments=12))
    return m


def car_grille():
    m = box((0.7, 0.14, 0.03), (0.0, 0.7, 1.955))
    for i in range(3):
        m.extend(box((0.66, 0.012, 0.035), (0.0, 0.66 + 0.04 * i, 1.965)))
    return m


def car_plates():
    return box((0.52, 0.12, 0.012), (0.0, 0.45, 2.03)).extend(box((0.52, 0.12, 0.012), (0.0, 0.62, -1.97)))


def car_interior():
    m = Mesh()
    for x in (-0.38, 0.38):
        m.extend(box((0.5, 0.14, 0.5), (x, 0.62, 0.1)))    # front seat cushion
        m.extend(box((0.5, 0.6, 0.12), (x, 0.95, -0.18)))  # back rest
    m.extend(box((1.4, 0.14, 0.5), (0.0, 0.62, -0.85)))   # rear bench
    m.extend(box((1.4, 0.5, 0.12), (0.0, 0.9, -1.1)))
    m.extend(box((1.5, 0.2, 0.35), (0.0, 1.02, 0.72)))   # dashboard
    return m


def car_mirrors():
    m = Mesh()
    for x in (-0.9, 0.9):
        m.extend(sweep([(x, 1.08, 0.72), (x, 1.08, 0.62)], [(0.14, 0.1), (0.12, 0.08)], 2.5,
                       segments=12))
    return m


def door_panel(length):
    """Hinge frame: the panel from z=0 back to -length, 0.62 tall about the hinge's height."""
    path, sizes = [], []
    for i in range(9):
        t = i / 8
        path.append((0.0, 0.0, -length * t))
        sizes.append((0.035, 0.6))
    m = sweep(path, sizes, 6.0, segments=16)
    return m


def door_handle(length):
    return sweep([(0.0, 0.18, -length + 0.22), (0.0, 0.18, -length + 0.1)], [(0.05, 0.03)] * 2,
                 2.5, segments=10)


def head_lens():
    return sweep([(0.0, 0.0, -0.02), (0.0, 0.0, 0.02)], [(0.32, 0.13), (0.3, 0.11)], 4.0,
                 segments=16)


def tail_lens():
    return sweep([(0.0, 0.0, 0.02), (0.0, 0.0, -0.02)], [(0.3, 0.14), (0.28, 0.12)], 4.0,
                 segments=16)


def steering_wheel():
    m = Mesh()
    ring = []
    for i in range(25):
        a = 2 * math.pi * i / 24
        ring.append((0.19 * math.cos(a), 0.19 * math.sin(a), 0.0))
    m.extend(tube(ring, 0.016, 8, caps=False))
    for a in (0.0, math.pi, 1.5 * math.pi):
        m.extend(tube([(0.0, 0.0, 0.0), (0.18 * math.cos(a), 0.18 * math.sin(a), 0.0)], 0.012, 6))
    m.extend(tube([(0.0, 0.0, -0.02), (0.0, 0.0, 0.03)], 0.05, 12))
    return m


def car_parts():
    return [
        ("Body", car_body(), PAINT_BLUE, (0, 0, 0)),
        ("WheelArches", car_arches(), TRIM, (0, 0, 0)),
        ("Glass", greenhouse(0.0), GLASS, (0, 0, 0)),
        ("Roof", car_roof(), PAINT_BLUE, (0, 0, 0)),
        ("Pillars", car_pillars(), TRIM, (0, 0, 0)),
        ("Bumpers", car_bumpers(), TRIM, (0, 0, 0)),
        ("Grille", car_grille(), DARK_METAL, (0, 0, 0)),
        ("NumberPlates", car_plates(), PLATE, (0, 0, 0)),
        ("Interior", car_interior(), INTERIOR, (0, 0, 0)),
        ("Mirrors", car_mirrors(), PAINT_BLUE, (0, 0, 0)),
        # Door frame
        ("DoorFront", door_panel(1.0), PAINT_BLUE, (0, 0, 0)),
        ("DoorRear", door_panel(0.8), PAINT_BLUE, (0, 0, 0)),
        ("DoorHandleFront", door_handle(1.0), CHROME, (0, 0, 0)),
        ("DoorHandleRear", door_handle(0.8), CHROME, (0, 0, 0)),
        # Lamp frames
        ("HeadLens", head_lens(), LAMP, (0, 0, 0)),
        ("TailLens", tail_lens(), TAIL, (0, 0, 0)),
        # Wheel frame
        ("Tyre", tyre(CAR_WHEEL, 0.2), RUBBER, (0, 0, 0)),
        ("AlloyRim", alloy_rim(CAR_WHEEL, 0.19), ALLOY, (0, 0, 0)),
        ("SteeringWheel", steering_wheel(), TRIM, (0, 0, 0)),
    ]


# -- the hand cart --------------------------------------------------------------------------
# Frames: "Cart" = the root (the axle's midpoint on the ground, the drawbar along +Z);
# "Wheel" = the wheel's centre, axle along X.

CART_RED = Material("CartPaint", (0.66, 0.1, 0.08), roughness=0.8)
WOOD = Material("Wood", (0.5, 0.32, 0.16), roughness=0.9)
IRON = Material("Iron", (0.2, 0.2, 0.21), metallic=0.7, roughness=0.6)


def cart_bed():
    m = Mesh()
    for i in range(6):  # floor planks across, small gaps between
        z = -0.8 + 0.135 + 0.266 * i
        m.extend(box((1.3, 0.04, 0.25), (0.0, 0.52, z)))
    for x in (-0.63, 0.63):  # side boards, two planks high
        for y in (0.64, 0.88):
            m.extend(box((0.04, 0.2, 1.6), (x, y, 0.0)))
    for z in (-0.78, 0.78):
        for y in (0.64, 0.88):
            m.extend(box((1.22, 0.2, 0.04), (0.0, y, z)))
    return m


def cart_frame():
    m = Mesh()
    for x in (-0.45, 0.45):
        m.extend(box((0.08, 0.08, 1.7), (x, 0.46, 0.0)))
    m.extend(tube([(-0.78, 0.3, 0.0), (0.78, 0.3, 0.0)], 0.025, 8))  # the axle
    for x in (-0.45, 0.45):
        m.extend(box((0.06, 0.2, 0.06), (x, 0.36, 0.0)))
    for x, z in ((-0.6, -0.78), (0.6, -0.78), (-0.6, 0.78), (0.6, 0.78)):
        m.extend(box((0.05, 0.5, 0.05), (x, 0.76, z)))  # corner posts
    return m


def cart_drawbar():
    m = Mesh()
    for x in (-0.3, 0.3):
        m.extend(tube([(x, 0.46, 0.8), (x * 0.2, 0.46, 1.32)], 0.03, 8))
    m.extend(tube([(0.0, 0.46, 1.3), (0.0, 0.45, 1.45)], 0.03, 8))
    m.extend(tube([(-0.25, 0.48, 1.38), (0.25, 0.48, 1.38)], 0.022, 8))  # the handle
    return m


def cart_wheel_rim():
    m = lathe_x([(-0.045, 0.24), (-0.045, 0.265), (0.045, 0.265), (0.045, 0.24), (-0.045, 0.24)], 24)
    m.extend(lathe_x([(-0.07, 0.03), (-0.07, 0.06), (0.07, 0.06), (0.07, 0.03)], 12))
    for i in range(10):
        a = 2 * math.pi * i / 10
        m.extend(tube([(0.0, 0.05 * math.sin(a), 0.05 * math.cos(a)),
                       (0.0, 0.245 * math.sin(a), 0.245 * math.cos(a))], 0.014, 6, caps=False))
    return m


def cart_parts():
    return [
        ("CartBed", cart_bed(), CART_RED, (0, 0, 0)),
        ("CartFrame", cart_frame(), WOOD, (0, 0, 0)),
        ("CartDrawbar", cart_drawbar(), WOOD, (0, 0, 0)),
        ("CartTyre", lathe_x([(-0.05, 0.262), (-0.05, 0.29), (-0.03, 0.3), (0.03, 0.3),
                              (0.05, 0.29), (0.05, 0.262)], 28), IRON, (0, 0, 0)),
        ("CartWheel", cart_wheel_rim(), WOOD, (0, 0, 0)),
    ]


# -- the boat -------------------------------------------------------------------------------
# Frames: "Boat" = the hull's centre (the deck 0.3 m above, the keel 0.3 m below, +Z to the
# bow); "Seat" = the bench's centre; "Motor" = the outboard's swivel, 0.25 m above the root
# behind the transom.

HULL_BLUE = Material("HullPaint", (0.08, 0.27, 0.55), roughness=0.4)
HULL_WHITE = Material("Topsides", (0.92, 0.92, 0.88), roughness=0.5)
DECK = Material("Deck", (0.72, 0.6, 0.42), roughness=0.85)
MOTOR = Material("Motor", (0.14, 0.14, 0.15), metallic=0.3, roughness=0.4)


def hull_shape(z):
    """Half-beam, keel height and gunwale height at z (the bow at +2, the transom at -2)."""
    t = (z + 2.0) / 4.0
    bow = max(0.0, (t - 0.55) / 0.45)
    half = 0.8 * (1 - bow ** 1.8) * (0.93 + 0.07 * math.sin(math.pi * min(1.0, t * 1.4)))
    keel = -0.3 + 0.35 * bow ** 2
    gunwale = 0.3 + 0.16 * bow ** 2
    return max(half, 0.005), keel, gunwale


def hull_points(lift=0.0, steps=9, zs=None):
    rows = []
    for z in zs:
        half, keel, gunwale = hull_shape(z)
        row = []
        for k in range(-steps, steps + 1):
            s = abs(k) / steps
            x = math.copysign(half * s ** 0.55, k) if k else 0.0
            y = keel + (gunwale - keel) * s ** 1.7 + lift
            row.append((x, y, z))
        rows.append(row)
    return rows


def boat_hull():
    zs = [-2.0 + 4.0 * i / 40 for i in range(41)]
    rows = hull_points(zs=zs)
    lower = [[(x, min(y, 0.08), z) for x, y, z in row] for row in rows]
    m = grid(lower, lambda p: (p[0], p[1] + 0.1, 0.0))
    # The transom: a flat stern plate from keel to deck.
    half, keel, gunwale = hull_shape(-2.0)
    m.extend(box((2 * half, gunwale - keel, 0.03), (0.0, (gunwale + keel) * 0.5, -2.0)))
    return m


def boat_topsides():
    zs = [-2.0 + 4.0 * i / 40 for i in range(41)]
    rows = hull_points(zs=zs)
    upper = [[(x, max(y, 0.08), z) for x, y, z in row] for row in rows]
    return grid(upper, lambda p: (p[0], 0.0, 0.0))


def boat_deck():
    zs = [-1.98 + 3.9 * i / 30 for i in range(31)]
    rows = []
    for z in zs:
        half, _, gunwale = hull_shape(z)
        rows.append([(-half * 0.97, gunwale - 0.02, z), (0.0, gunwale - 0.02, z),
                     (half * 0.97, gunwale - 0.02, z)])
    return grid(rows, lambda p: (0.0, 1.0, 0.0))


def boat_rub_rails():
    m = Mesh()
    for side in (-1, 1):
        pts = []
        for i in range(31):
            z = -2.0 + 3.98 * i / 30
            half, _, gunwale = hull_shape(z)
            pts.append((side * (half + 0.015), gunwale, z))
        m.extend(tube(pts, 0.025, 6))
    return m


def boat_bow_rail():
    m = Mesh()
    pts = []
    for i in range(13):
        z = 0.6 + 1.3 * i / 12
        half, _, gunwale = hull_shape(z)
        pts.append((half * 0.8, gunwale + 0.25, z))
    pts += [(-x, y, z) for x, y, z in reversed(pts)]
    m.extend(tube(pts, 0.012, 6))
    for z in (0.7, 1.2, 1.6):
        half, _, gunwale = hull_shape(z)
        for x in (-half * 0.8, half * 0.8):
            m.extend(tube([(x, gunwale, z), (x, gunwale + 0.25, z)], 0.012, 6))
    return m


def boat_bench():
    m = box((1.4, 0.06, 0.45), (0.0, 0.0, 0.0))
    for x in (-0.55, 0.55):
        m.extend(box((0.06, 0.15, 0.4), (x, -0.1, 0.0)))
    return m


def boat_console():
    m = sweep([(0.0, 0.3, -0.4), (0.0, 0.62, -0.4)], [(0.5, 0.32), (0.42, 0.26)], 4.0,
              up=(0, 0, 1), segments=16)
    return m


def boat_windscreen():
    return sweep([(0.0, 0.62, -0.28), (0.0, 0.82, -0.36)], [(0.46, 0.02), (0.4, 0.02)], 4.0,
                 up=(0, 0, 1), segments=12)


def outboard_cowling():
    path, sizes = [], []
    for i in range(8):
        t = i / 7
        path.append((0.0, -0.07 + 0.35 * t, -0.05))
        w = 0.3 * (0.75 + 0.25 * math.sin(math.pi * min(1.0, 0.2 + t)))
        sizes.append((w, 0.4 * (0.8 + 0.2 * math.sin(math.pi * min(1.0, 0.2 + t)))))
    return sweep([(0.0, 0.1, 0.15), (0.0, 0.1, -0.25)], [(0.3, 0.35), (0.26, 0.3)], 3.0,
                 segments=18)


def outboard_leg():
    m = sweep([(0.0, -0.05, 0.0), (0.0, -0.72, 0.0)], [(0.07, 0.14), (0.06, 0.12)], 2.5,
              up=(0, 0, 1), segments=12)
    m.extend(sweep([(0.0, -0.72, 0.1), (0.0, -0.72, -0.12)], [(0.08, 0.08), (0.05, 0.05)], 2.0,
                   segments=12))
    for i in range(3):  # propeller blades
        a = 2 * math.pi * i / 3
        m.extend(box((0.02, 0.12, 0.05), (0.0, -0.72 + 0.07 * math.sin(a), -0.14)))
    return m


def boat_parts():
    return [
        ("Hull", boat_hull(), HULL_BLUE, (0, 0, 0)),
        ("Topsides", boat_topsides(), HULL_WHITE, (0, 0, 0)),
        ("Deck", boat_deck(), DECK, (0, 0, 0)),
        ("RubRails", boat_rub_rails(), TRIM, (0, 0, 0)),
        ("BowRail", boat_bow_rail(), CHROME, (0, 0, 0)),
        ("Console", boat_console(), HULL_WHITE, (0, 0, 0)),
        ("Windscreen", boat_windscreen(), GLASS, (0, 0, 0)),
        ("SeatBench", boat_bench(), WOOD, (0, 0, 0)),
        ("MotorCowling", outboard_cowling(), MOTOR, (0, 0, 0)),
        ("MotorLeg", outboard_leg(), MOTOR, (0, 0, 0)),
    ]


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, parts in (("motorcycle", motorcycle_parts()), ("car", car_parts()),
                        ("cart", cart_parts()), ("boat", boat_parts())):
        count = write_gltf(os.path.join(OUT, name + ".gltf"), parts)
        print(f"{name}.gltf: {len(parts)} parts, {count} triangles")


if __name__ == "__main__":
    main()

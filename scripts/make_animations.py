#!/usr/bin/env python3
"""Writes the humanoid's clips and blend trees to assets/animations/.

Deterministic: the same script writes the same files. Poses are built from a few body
measures and smooth curves, then sampled into keys. Angles are local Euler degrees of each
bone away from standing straight with the arms hanging (Z, then X, then Y):
  X: positive swings a hanging limb backward and tips an upright bone forward;
     on the feet, positive points the toes down.
  Z: positive moves a hanging limb toward the figure's right (+X), tips an upright bone left.
  Y: positive turns the facing toward the right.
Run: python3 scripts/make_animations.py
"""
import json
import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "animations")

# Body measures, m (must match src/platform/animation/HumanoidBones.cpp).
HIP_JOINT = 0.93      # hip joints above the root at rest
UPPER_LEG = 0.43
LOWER_LEG = 0.42
ANKLE = 0.08
HIPS_REST = 0.95      # the Hips bone above the root at rest
SEAT_HIPS = 0.10      # Hips above the root when seated (the root is on the seat)

BONES = ["Hips", "Spine", "Chest", "Neck", "Head",
         "LeftUpperArm", "LeftLowerArm", "LeftHand",
         "RightUpperArm", "RightLowerArm", "RightHand",
         "LeftUpperLeg", "LeftLowerLeg", "LeftFoot",
         "RightUpperLeg", "RightLowerLeg", "RightFoot"]


def smooth(t):
    t = min(1.0, max(0.0, t))
    return t * t * (3 - 2 * t)


def ramp(t, a, b):
    """0 before a, 1 after b, smooth between."""
    return smooth((t - a) / (b - a)) if b > a else (1.0 if t >= b else 0.0)


def bump(t, a, b):
    """0 outside a..b, a smooth hill peaking at 1 in the middle."""
    if t <= a or t >= b:
        return 0.0
    return math.sin(math.pi * (t - a) / (b - a)) ** 2


def lerp(a, b, t):
    return a + (b - a) * t


def mix(p, q, t):
    """Blends two poses (dicts of bone -> [x, y, z])."""
    out = {}
    for k in set(p) | set(q):
        a = p.get(k, [0, 0, 0])
        b = q.get(k, [0, 0, 0])
        out[k] = [lerp(a[i], b[i], t) for i in range(3)]
    return out


def leg_drop(thigh_fwd, knee):
    """Height of the hip joint above the ankle for a thigh swung forward and a knee bent."""
    a = math.radians(thigh_fwd)
    s = math.radians(thigh_fwd - knee)
    return UPPER_LEG * math.cos(a) + LOWER_LEG * math.cos(s)


def leg(side, thigh_fwd, knee, toes_down=0.0, spread=0.0, twist=0.0):
    """Leg angles: thigh forward swing and knee bend in degrees; the foot kept level plus
    toes_down. spread moves the leg outward."""
    name = "Left" if side < 0 else "Right"
    return {
        name + "UpperLeg": [-thigh_fwd, twist * -side, spread * side],
        name + "LowerLeg": [knee, 0, 0],
        name + "Foot": [thigh_fwd - knee + toes_down, 0, 0],
    }


def arm(side, fwd, elbow, out=7.0, twist=0.0, hand=0.0):
    """Arm angles: upper arm forward swing, elbow bend (forearm forward), outward lift."""
    name = "Left" if side < 0 else "Right"
    return {
        name + "UpperArm": [-fwd, twist * -side, out * side],
        name + "LowerArm": [-elbow, 0, 0],
        name + "Hand": [hand, 0, 0],
    }


def torso(lean=0.0, chest=0.0, twist=0.0, roll=0.0, head=None, hips=(0.0, 0.0, 0.0)):
    """Upper body: spine and chest lean forward, twist of the chest, sideways roll; the head
    holds the gaze level unless told."""
    if head is None:
        head = -(lean + chest) * 0.8
    return {
        "Hips": list(hips),
        "Spine": [lean, twist * 0.4, roll * 0.6],
        "Chest": [chest, twist * 0.6, roll * 0.4],
        "Neck": [head * 0.4, -twist * 0.4, -roll * 0.4],
        "Head": [head * 0.6, -twist * 0.4, -roll * 0.4],
    }


def merge(*parts):
    out = {}
    for p in parts:
        out.update(p)
    return out


# ---- leg kinematics, to keep a standing foot planted while the body moves over it

def q_mul(a, b):
    aw, ax, ay, az = a
    bw, bx, by, bz = b
    return (aw * bw - ax * bx - ay * by - az * bz, aw * bx + ax * bw + ay * bz - az * by,
            aw * by - ax * bz + ay * bw + az * bx, aw * bz + ax * by - ay * bx + az * bw)


def q_axis(axis, degrees):
    h = math.radians(degrees) / 2
    s = math.sin(h)
    return (math.cos(h), axis[0] * s, axis[1] * s, axis[2] * s)


def q_euler(e):
    """The engine's Euler order: Z first, then X, then Y."""
    return q_mul(q_axis((0, 1, 0), e[1]), q_mul(q_axis((1, 0, 0), e[0]), q_axis((0, 0, 1), e[2])))


def q_rotate(q, v):
    p = q_mul(q_mul(q, (0.0, v[0], v[1], v[2])), (q[0], -q[1], -q[2], -q[3]))
    return (p[1], p[2], p[3])


def add(a, b):
    return tuple(x + y for x, y in zip(a, b))


def ankle_of(pose, side, root):
    """Where a pose puts an ankle, in the root's frame at time 0 (the root turns not)."""
    name = "Left" if side < 0 else "Right"
    hips_q = q_euler(pose.get("Hips", [0, 0, 0]))
    hips_p = add(add(root, (0, HIPS_REST, 0)), pose.get("_hips", [0, 0, 0]))
    thigh_q = q_mul(hips_q, q_euler(pose[name + "UpperLeg"]))
    thigh_p = add(hips_p, q_rotate(hips_q, (side * 0.095, HIP_JOINT - HIPS_REST, 0)))
    knee_q = q_mul(thigh_q, q_euler(pose[name + "LowerLeg"]))
    knee_p = add(thigh_p, q_rotate(thigh_q, (0, -UPPER_LEG, 0)))
    return add(knee_p, q_rotate(knee_q, (0, -LOWER_LEG, 0)))


def plant(pose, side, root, target, weight):
    """Bends one leg so its ankle reaches `target` (weight 0..1 of the way), by a small search
    over the thigh's swing and spread and the knee; the foot stays level."""
    if weight <= 0:
        return
    name = "Left" if side < 0 else "Right"
    up, low = list(pose[name + "UpperLeg"]), list(pose[name + "LowerLeg"])
    start = (up[0], up[2], low[0])

    def cost(x):
        trial = dict(pose)
        trial[name + "UpperLeg"] = [x[0], up[1], x[1]]
        trial[name + "LowerLeg"] = [x[2], low[1], low[2]]
        a = ankle_of(trial, side, root)
        miss = sum((p - q) ** 2 for p, q in zip(a, target))
        drift = sum((p - q) ** 2 for p, q in zip(x, start)) * 1e-7
        knee = 0.0 if x[2] >= 0 else x[2] ** 2  # a knee never bends backward
        return miss + drift + knee

    x = list(start)
    step = 8.0
    best = cost(x)
    while step > 0.05:
        moved = False
        for i in range(3):
            for d in (step, -step):
                y = list(x)
                y[i] += d
                c = cost(y)
                if c < best:
                    x, best, moved = y, c, True
        if not moved:
            step /= 2
    solved = [lerp(a, b, weight) for a, b in zip(start, x)]
    pose[name + "UpperLeg"] = [solved[0], up[1], solved[1]]
    pose[name + "LowerLeg"] = [solved[2], low[1], low[2]]
    foot = pose.get(name + "Foot", [0, 0, 0])
    hips_x = pose.get("Hips", [0, 0, 0])[0]
    level = -(hips_x + solved[0] + solved[2])
    pose[name + "Foot"] = [lerp(foot[0], level, weight), foot[1], foot[2]]


# ---- standing and locomotion

def idle(t, length=3.0):
    breath = math.sin(2 * math.pi * t / length)
    sway = math.sin(2 * math.pi * t / length + 0.7)
    pose = merge(torso(lean=1 + breath * 1.0, chest=breath * 1.2, roll=sway * 0.8,
                       hips=(0, 0, -sway * 1.5)),
                 arm(-1, 3 + breath * 1.5, 10), arm(1, 3 + breath * 1.5, 10),
                 leg(-1, 2, 4, spread=2 - sway * 1.5), leg(1, 2, 4, spread=2 + sway * 1.5))
    pose["_hips"] = [sway * 0.01, ANKLE + leg_drop(2, 4) - HIP_JOINT + breath * 0.002, 0]
    return pose


# The body speeds are the character motor's (walk, run, sprint, crouch), m/s: the clips are
# made for them, so a foot on the ground stays where it was put down.
GAITS = {
    "walk": dict(speed=2.0, length=0.8, heel=0.06, flat=0.34, toe=0.10, roll=3, heel_up=6,
                 toe_down=20, centre=0.0, knee_min=5, knee_mid=16, lift=0.07, kick=1.0,
                 flight=0.0, arm=16, elbow=18, lean=3),
    "run": dict(speed=4.0, length=0.65, heel=0.03, flat=0.28, toe=0.10, roll=2, heel_up=6,
                toe_down=32, centre=0.02, knee_min=14, knee_mid=40, lift=0.24, kick=0.55,
                flight=0.03, arm=34, elbow=82, lean=10),
    "sprint": dict(speed=6.0, length=0.55, heel=0.03, flat=0.22, toe=0.10, roll=1, heel_up=6,
                   toe_down=20, centre=0.05, knee_min=16, knee_mid=48, lift=0.32, kick=0.5,
                   flight=0.02, arm=50, elbow=90, lean=16),
    "crouchwalk": dict(speed=1.5, length=1.2, heel=0.06, flat=0.40, toe=0.12, roll=2, heel_up=8,
                       toe_down=20, centre=0.04, knee_min=60, knee_mid=100, lift=0.08,
                       kick=1.0, flight=0.0, arm=10, elbow=30, lean=22, pitch=8),
}

HEEL = (0.0, -ANKLE, -0.05)  # the sole's heel and ball from the ankle, m (y up, z forward)
BALL = (0.0, -ANKLE, 0.15)


def pitched(v, degrees):
    """A point of the foot (from the ankle) with the foot pitched toes-down by `degrees`."""
    return q_rotate(q_axis((1, 0, 0), degrees), v)


def reach_of(knee):
    """Hip joint to ankle with the knee bent `knee` degrees."""
    return math.sqrt(UPPER_LEG ** 2 + LOWER_LEG ** 2 +
                     2 * UPPER_LEG * LOWER_LEG * math.cos(math.radians(knee)))


def foot_path(p, g):
    """Ankle height, ankle forward of the hip joint and toes-down pitch, in the body's frame,
    at phase p of one foot's cycle (0: its heel touches down). On the ground the heel, then the
    sole, then the ball stays put while the body passes over at its speed."""
    step = g["speed"] * g["length"]  # m the body moves in one cycle
    h, f, r = g["heel"], g["flat"], g["toe"]
    front = g["centre"] + step * f / 2  # the ankle where the sole comes down flat
    if p < h + f + r:
        if p < h:
            u = smooth(p / h)
            pitch = -g["heel_up"] * (1 - u)
            pivot = add((0, 0, front + step * (h - p)), HEEL)
            rel = pitched((-HEEL[0], -HEEL[1], -HEEL[2]), pitch)
        elif p < h + f:
            return ANKLE, front - step * (p - h), 0.0
        else:
            # The heel rises slowly until the other foot is down, then the toes push off.
            pitch = g["toe_down"] * ((p - h - f) / r) ** g["roll"]
            pivot = add((0, 0, front - step * (p - h)), BALL)
            rel = pitched((-BALL[0], -BALL[1], -BALL[2]), pitch)
        y = ANKLE + pivot[1] + rel[1]
        return y, pivot[2] + rel[2], pitch
    # Swinging forward from the push-off to the next touch-down, lifted on the way.
    y0, z0, a0 = foot_path(h + f + r - 1e-9, g)
    y1, z1, a1 = foot_path(0.0, g)
    s = max(0.0, (p - h - f - r) / (1 - h - f - r))
    lift = g["lift"] * math.sin(math.pi * s ** g["kick"]) ** 2
    return lerp(y0, y1, s) + lift, lerp(z0, z1, smooth(s)), lerp(a0, a1, smooth(s))


def grounded(p, g):
    return p < g["heel"] + g["flat"] + g["toe"]


def hip_heights(g, samples=240):
    """The hip joints' height above the ground through the cycle: as high as a bent knee
    carries them, never higher than a foot on the ground lets them reach, raised between
    running steps; eased so it never changes faster than the body can move."""
    reach = reach_of(g["knee_min"])
    top = ANKLE + reach_of(g["knee_mid"])
    raw = []
    for i in range(samples):
        n = i / samples
        cap = top
        down = False
        for offset in (0.0, 0.5):
            p = (n + offset) % 1.0
            if grounded(p, g):
                down = True
                y, z, _ = foot_path(p, g)
                cap = min(cap, y + math.sqrt(max(0.0, reach ** 2 - z * z)))
        if not down:
            cap = top + g["flight"]
        raw.append(cap)
    slope = 0.9 / samples  # m per sample at most: a lower envelope of the caps
    out = []
    for i in range(samples):
        out.append(min(raw[j] + slope * min(abs(i - j), samples - abs(i - j))
                       for j in range(samples)))
    return out


_HIPS = {}


def hip_height(n, g):
    key = id(g)
    if key not in _HIPS:
        _HIPS[key] = hip_heights(g)
    table = _HIPS[key]
    x = (n % 1.0) * len(table)
    i = int(x)
    return lerp(table[i], table[(i + 1) % len(table)], x - i)


def leg_to(side, hip, ankle, pitch, spread=2.0):
    """Leg angles that put the ankle at (height, forward) from a hip joint at (height, 0)."""
    drop = hip[0] - ankle[0]
    fwd = ankle[1] - hip[1]
    r = min(math.hypot(drop, fwd), UPPER_LEG + LOWER_LEG - 1e-6)
    line = math.degrees(math.atan2(fwd, drop))
    at_hip = math.degrees(math.acos((UPPER_LEG ** 2 + r * r - LOWER_LEG ** 2) /
                                    (2 * UPPER_LEG * r)))
    knee = 180 - math.degrees(math.acos((UPPER_LEG ** 2 + LOWER_LEG ** 2 - r * r) /
                                        (2 * UPPER_LEG * LOWER_LEG)))
    return leg(side, line + at_hip, knee, toes_down=pitch, spread=spread)


def gait(t, length, g):
    n = t / length
    tilt = g.get("pitch", 0)
    hip = hip_height(n, g)
    # A pelvis tipped forward carries the hip joints back a little.
    hip_z = (HIP_JOINT - HIPS_REST) * math.sin(math.radians(tilt))
    pose = {}
    for side, offset in ((-1, 0.0), (1, 0.5)):
        p = (n + offset) % 1.0
        y, z, pitch = foot_path(p, g)
        pose.update(leg_to(side, (hip, hip_z), (y, z), pitch))
        if tilt:
            pose[("Left" if side < 0 else "Right") + "UpperLeg"][0] -= tilt
        # The arm on the other side swings with this leg, forward as its heel comes down.
        swing = math.cos(2 * math.pi * (p - 0.05))
        pose.update(arm(-side, g["arm"] * swing + 4, g["elbow"] + 0.25 * g["elbow"] * swing,
                        out=6))
    twist = 6 * math.cos(2 * math.pi * n)
    pose.update(torso(lean=g["lean"] * 0.6, chest=g["lean"] * 0.4, twist=-twist,
                      hips=(tilt, 0, 0)))
    pose["_hips"] = [0, hip - HIP_JOINT, 0]
    return pose


def crouch_idle(t, length=2.5):
    breath = math.sin(2 * math.pi * t / length)
    thigh, knee = 62, 112
    pose = merge(torso(lean=16 + breath, chest=8, hips=(8, 0, 0)),
                 arm(-1, 22, 40), arm(1, 22, 40),
                 leg(-1, thigh, knee, spread=6), leg(1, thigh, knee, spread=6))
    # The pelvis tips forward 8 degrees; the thighs turn back by as much to keep their swing.
    pose["LeftUpperLeg"][0] -= 8
    pose["RightUpperLeg"][0] -= 8
    pose["_hips"] = [0, ANKLE + leg_drop(thigh, knee) - HIP_JOINT + breath * 0.003, 0]
    return pose


def crouch_walk(t, length):
    return gait(t, length, GAITS["crouchwalk"])


# ---- air

def jump(t, length=0.6):
    # Crouch, spring, tuck: the motor lifts the body, the clip only poses it.
    load = bump(t, 0.0, 0.3)
    tuck = ramp(t, 0.3, 0.55)
    thigh = 35 * load + 40 * tuck
    knee = 60 * load + 70 * tuck
    pose = merge(torso(lean=12 * load + 6 * tuck),
                 arm(-1, -25 * load + 60 * ramp(t, 0.12, 0.35), 20 + 20 * tuck, out=12),
                 arm(1, -25 * load + 60 * ramp(t, 0.12, 0.35), 20 + 20 * tuck, out=12),
                 leg(-1, thigh + 10 * tuck, knee, toes_down=25 * ramp(t, 0.15, 0.3) * (1 - tuck)),
                 leg(1, thigh - 5 * tuck, knee - 15 * tuck,
                     toes_down=25 * ramp(t, 0.15, 0.3) * (1 - tuck)))
    pose["_hips"] = [0, (ANKLE + leg_drop(35 * load, 60 * load) - HIP_JOINT) * (1 - tuck), 0]
    return pose


def fall(t, length=1.0):
    w = math.sin(2 * math.pi * t / length)
    pose = merge(torso(lean=-4, head=8),
                 arm(-1, 30 + 10 * w, 30, out=55 + 8 * w), arm(1, 30 - 10 * w, 30, out=55 - 8 * w),
                 leg(-1, 25 + 8 * w, 40, toes_down=15), leg(1, 10 - 8 * w, 30, toes_down=15))
    return pose


def land(t, length=0.5):
    # Absorbs the impact in the knees, then stands.
    k = 1 - ramp(t, 0.12, 0.5) if t > 0.12 else ramp(t, 0.0, 0.12)
    k = max(k, 0.0)
    thigh, knee = 55 * k + 2, 95 * k + 4
    pose = merge(torso(lean=20 * k + 1), arm(-1, 25 * k + 3, 30 * k + 10, out=7 + 15 * k),
                 arm(1, 25 * k + 3, 30 * k + 10, out=7 + 15 * k),
                 leg(-1, thigh, knee, spread=2 + 6 * k), leg(1, thigh, knee, spread=2 + 6 * k))
    pose["_hips"] = [0, ANKLE + leg_drop(thigh, knee) - HIP_JOINT, 0]
    return pose


# ---- riding (the root is on the seat; the hips just above it)

def riding(lean=0.0, tuck=0.0, t=0.0):
    """Seated with hands forward on the grips. lean -1..1: toward the figure's left..right;
    tuck -1..1: sitting up braking..crouched over the tank."""
    breath = math.sin(2 * math.pi * t / 2.0) * 0.6
    # Leaning 28..48 degrees from sitting up to tucked keeps the shoulders within an arm's
    # reach of grips some 0.65 m ahead of the seat point and 0.26 m above it.
    spine = 28 + 10 * tuck + breath
    arm_fwd = 62 + 10 * tuck
    elbow = 28 + 20 * max(tuck, 0) - 10 * max(-tuck, 0)
    roll = -8 * lean  # negative Z tips the torso toward the figure's right
    pose = merge(torso(lean=spine * 0.6, chest=spine * 0.4, roll=roll, twist=8 * lean,
                       head=-(spine * 0.75) - 4, hips=(10, 0, roll * 0.5)),
                 arm(-1, arm_fwd + 6 * lean, elbow + 8 * max(lean, 0), out=14, twist=0),
                 arm(1, arm_fwd - 6 * lean, elbow + 8 * max(-lean, 0), out=14, twist=0),
                 # Feet on pegs some 0.44 m below and 0.15 m ahead of the seat point even
                 # without IK, so a foot goal switched on or off barely moves it.
                 leg(-1, 62, 100 - 6 * tuck, spread=14 + 6 * max(-lean, 0), toes_down=10),
                 leg(1, 62, 100 - 6 * tuck, spread=14 + 6 * max(lean, 0), toes_down=10))
    pose["LeftUpperLeg"][0] -= 10
    pose["RightUpperLeg"][0] -= 10
    pose["_hips"] = [0.02 * lean, SEAT_HIPS - HIPS_REST - 0.01 * abs(lean), -0.03 * tuck]
    return pose


def standing():
    pose = idle(0)
    return pose


def mount(t, length, side, far, planted=True):
    """Getting on from the ground point beside the seat. side -1: from the left (the seat is
    to the figure's right), +1: from the right. Far mounts take a step and a small hop first.
    The root goes 0.5 m sideways toward the seat and 0.8 m up."""
    n = t / length
    s = -side  # +1: the seat is toward +X
    start = 0.25 if far else 0.0
    span = 1 - start
    u = max(0.0, (n - start) / span)  # progress of the climb itself
    # Root: sideways early (reaching over), up while the leg swings over.
    root_x = s * 0.5 * ramp(u, 0.15, 0.7)
    root_y = 0.8 * ramp(u, 0.25, 0.8)
    root_z = 0.25 * ramp(n, 0.0, start) if far else 0.0
    # Hips above the ground: up on the toes of the standing leg while the other swings over,
    # then across and down onto the seat. They stay over the standing foot until the leg is
    # over, so the root (already moving toward the seat) runs ahead of them.
    seat_h = 0.8 + SEAT_HIPS
    hips_h = lerp(HIPS_REST, 0.97, ramp(u, 0.1, 0.4))
    hips_h = lerp(hips_h, seat_h, ramp(u, 0.55, 0.85))
    hips_x = s * 0.5 * ramp(u, 0.45, 0.85)
    if far:
        hips_h += 0.05 * bump(n, 0.05, start)
    ride = riding(t=0)
    stand = standing()
    stand = mix(stand, merge(stand, arm(-1, 50, 20), arm(1, 50, 20)), ramp(u, 0.0, 0.3))
    swing_leg = "Right" if s > 0 else "Left"
    pose = mix(stand, ride, ramp(u, 0.6, 0.95))
    # The far leg swings up behind and over the seat.
    over = bump(u, 0.2, 0.8)
    up = pose[swing_leg + "UpperLeg"]
    pose[swing_leg + "UpperLeg"] = [up[0] + 35 * over, up[1], up[2] + s * 45 * over]
    pose[swing_leg + "LowerLeg"][0] += 50 * over
    pose["Spine"][0] += 20 * bump(u, 0.1, 0.8)
    pose["Spine"][2] += -s * 8 * bump(u, 0.2, 0.7)
    if far:
        # The step toward the bike before the climb.
        step = bump(n, 0.0, start)
        pose["LeftUpperLeg"][0] -= 20 * step
        pose["LeftLowerLeg"][0] += 30 * step
    pose["_hips"] = [hips_x - root_x, hips_h - root_y - HIPS_REST, 0]
    pose["_root"] = [root_x, root_y, root_z]
    # The standing foot stays where it was put down while the body climbs over it.
    stance = -s
    if planted and n >= (start if far else 0):
        if far:  # where the step toward the bike put the foot down
            at = mount(start * length, length, side, far, planted=False)
            target = ankle_of(at, stance, at["_root"])
        else:
            target = (stance * 0.095, ANKLE, 0.0)
        plant(pose, stance, pose["_root"], target, 1 - ramp(u, 0.5, 0.75))
    return pose


def dismount(t, length, side):
    """Getting off toward one side (-1 left, +1 right): the root goes from the seat 0.5 m to
    that side and 0.8 m down to the ground point."""
    n = t / length
    s = side
    root_x = s * 0.5 * ramp(n, 0.25, 0.8)
    root_y = -0.8 * ramp(n, 0.2, 0.85)
    seat_h = 0.8 + SEAT_HIPS
    hips_h = lerp(seat_h, 1.02, ramp(n, 0.1, 0.45))
    hips_h = lerp(hips_h, HIPS_REST, ramp(n, 0.6, 0.95))
    ride = riding(t=0)
    stand = standing()
    pose = mix(ride, stand, ramp(n, 0.15, 0.5))
    near_leg = "Left" if s < 0 else "Right"
    far_leg = "Right" if s < 0 else "Left"
    over = bump(n, 0.3, 0.9)
    up = pose[far_leg + "UpperLeg"]
    pose[far_leg + "UpperLeg"] = [up[0] + 35 * over, up[1], up[2] + s * 45 * over]
    pose[far_leg + "LowerLeg"][0] += 50 * over
    reach = 1 - ramp(n, 0.55, 0.95)
    pose = mix(pose, merge(pose, arm(-1, 50, 20), arm(1, 50, 20)), reach)
    pose["Spine"][0] += 18 * bump(n, 0.15, 0.85)
    lean_out = math.degrees(math.atan2(0.5 - abs(root_x), max(0.3, hips_h - ANKLE))) * (
        ramp(n, 0.2, 0.4))
    st = pose[near_leg + "UpperLeg"]
    pose[near_leg + "UpperLeg"] = [st[0], st[1], st[2] + s * lean_out * (1 - ramp(n, 0.8, 1))]
    pose["_hips"] = [0, hips_h - (0.8 + root_y) - HIPS_REST, 0]
    pose["_root"] = [root_x, root_y, 0]
    return pose


# ---- the car seat (the root is on the seat; the hips just above it)

def car_seated(t=0.0):
    """Sitting upright in a car seat with both hands forward on the wheel (the IK goals take
    them the last few centimetres) and the legs out to the pedals under the dashboard."""
    breath = math.sin(2 * math.pi * t / 3.0) * 0.5
    pose = merge(torso(lean=4 + breath, chest=2, head=-6),
                 # The rim some 0.52 m ahead of the seat point and 0.53 m above it: elbows
                 # bent and low, as a driver holds a wheel.
                 arm(-1, 58, 54, out=2, twist=0),
                 arm(1, 58, 54, out=2, twist=0),
                 # The pedals some 0.8 m ahead of the hips and 0.25 m below the seat point.
                 leg(-1, 80, 18, spread=6, toes_down=-10),
                 leg(1, 78, 14, spread=4, toes_down=-6))
    pose["_hips"] = [0, SEAT_HIPS - HIPS_REST, 0]
    return pose


def car_enter(t, length):
    """Getting in through a low door: duck the head under the roof, swing in, sit. The rider
    moves the root along the seat's path, so the clip has no root track."""
    n = t / length
    stand = standing()
    seat = car_seated(0)
    pose = mix(stand, seat, ramp(n, 0.2, 0.75))
    duck = bump(n, 0.05, 0.9)
    pose["Spine"][0] += 36 * duck
    pose["Chest"][0] += 16 * duck
    pose["Head"][0] += 18 * duck
    # The leading leg lifts over the sill first.
    pose["LeftUpperLeg"][0] -= 30 * bump(n, 0.15, 0.55)
    pose["LeftLowerLeg"][0] += 40 * bump(n, 0.15, 0.55)
    return pose


def car_exit(t, length):
    return car_enter(length - t, length)


def car_shift(t, length, up):
    """The right hand leaves the wheel for the gear lever and comes back."""
    k = bump(t / length, 0.0, 1.0)
    pose = car_seated(t)
    pose = mix(pose, merge(pose, arm(1, 35, 45, out=-4, twist=-10)), k)
    pose["Chest"][1] += (4 if up else -4) * k
    return pose


def car_knock(t, length):
    """A knock from a hit: thrown forward against the belt, then back."""
    n = t / length
    k = bump(n, 0.0, 0.6) - 0.3 * bump(n, 0.5, 1.0)
    pose = car_seated(t)
    pose["Spine"][0] += 14 * k
    pose["Chest"][0] += 6 * k
    pose["Head"][0] += 18 * k
    return pose


# ---- the errands

def accept_call(t, length=3.0):
    raise_ = ramp(t, 0.0, 0.5) * (1 - ramp(t, 2.5, 3.0))
    nod = math.sin(2 * math.pi * t / 1.1) * raise_
    pose = idle(t)
    phone = merge(arm(1, 30, 145, out=30, twist=20, hand=-20))
    pose = mix(pose, merge(pose, phone), raise_)
    pose["Head"][0] += 4 * nod
    pose["Head"][2] += -8 * raise_
    pose["Neck"][2] += -4 * raise_
    return pose


def handshake(t, length=2.5):
    reach = ramp(t, 0.0, 0.5) * (1 - ramp(t, 2.0, 2.5))
    pump = math.sin(2 * math.pi * (t - 0.5) / 0.45) * ramp(t, 0.5, 0.6) * (1 - ramp(t, 1.7, 1.9))
    pose = idle(t)
    shake = arm(1, 42 + 7 * pump, 35 + 5 * pump, out=4, twist=-20)
    pose = mix(pose, merge(pose, shake), reach)
    pose["Spine"][0] += 8 * reach
    pose["Head"][0] += 10 * bump(t, 0.4, 1.4)
    return pose


def cutanim(t, length=1.2):
    # Both hands on the handle: raised over the right shoulder, swung down and across at
    # 0.85 s (when the blow lands), then back up to the start.
    up = ramp(t, 0.0, 0.55)
    down = ramp(t, 0.6, 0.85)
    back = ramp(t, 0.95, 1.2)
    swing = up * (1 - down) + back * down  # 1 raised, 0 struck
    struck = down * (1 - back)
    pose = idle(0)
    pose = merge(pose,
                 arm(-1, 40 + 110 * swing + 20 * struck, 30 + 20 * swing, out=-10 + 25 * swing),
                 arm(1, 40 + 110 * swing + 20 * struck, 40 + 30 * swing, out=20 + 10 * swing))
    pose["Spine"][0] = 3 - 6 * swing + 22 * struck
    pose["Chest"][1] = 18 * swing - 14 * struck
    pose["Spine"][1] = 10 * swing - 8 * struck
    pose["Head"][0] = 5 + 10 * struck
    pose.update(leg(-1, 12, 16, spread=8))
    pose.update(leg(1, -6, 8, spread=8))
    pose["_hips"] = [0, ANKLE + leg_drop(12, 16) - HIP_JOINT - 0.02 * struck, 0]
    return pose


# ---- the arms for fighting: laid over whatever the legs do, so they key only the upper body.
# The stick is held in the left hand, the pistol in the right.

def upper(spine=(0.0, 0.0, 0.0), chest=(0.0, 0.0, 0.0)):
    return {"Spine": list(spine), "Chest": list(chest)}


STICK_READY = arm(-1, 30, 45, out=-5)
PISTOL_READY = arm(1, 35, 55, out=5)
PISTOL_AIM = arm(1, 85, 4, out=-2, twist=5)
SUPPORT_AIM = arm(-1, 72, 38, out=-28, twist=-10)


def weak_attack(t, length=0.6):
    # A chop: the stick raised over the shoulder by 0.18 s, brought down in front of the body
    # at 0.2..0.36 s (when it lands), then back to the ready hold.
    raise_ = ramp(t, 0.0, 0.18)
    chop = ramp(t, 0.2, 0.36)
    recover = ramp(t, 0.42, 0.6)
    fwd = lerp(lerp(lerp(30, 150, raise_), 15, chop), 30, recover)
    elbow = lerp(lerp(lerp(45, 75, raise_), 10, chop), 45, recover)
    lean = chop * (1 - recover)
    return merge(upper(spine=(6 * lean, -8 * raise_ * (1 - chop) + 8 * lean, 0),
                       chest=(8 * lean - 6 * raise_ * (1 - chop), 10 * lean, 0)),
                 arm(-1, fwd, elbow, out=-5 + 15 * raise_ * (1 - chop)))


def strong_attack(t, length=1.0):
    # Both hands on the stick: raised overhead, brought down hard at 0.4..0.55 s.
    up = ramp(t, 0.0, 0.35)
    down = ramp(t, 0.4, 0.55)
    recover = ramp(t, 0.75, 1.0)
    fwd = lerp(lerp(lerp(30, 165, up), 10, down), 30, recover)
    elbow = lerp(lerp(lerp(45, 60, up), 5, down), 45, recover)
    lean = down * (1 - recover)
    return merge(upper(spine=(-6 * up * (1 - down) + 16 * lean, 0, 0),
                       chest=(-4 * up * (1 - down) + 10 * lean, 0, 0)),
                 arm(-1, fwd, elbow, out=-8),
                 arm(1, fwd - 5, elbow + 5, out=-12))


def riding_attack(t, length=0.7):
    # From the saddle: the left hand leaves the grip, the arm swings out to the side at about
    # shoulder height with the stick carried on along the forearm, and sweeps from behind to
    # ahead, clear of the handlebar; then back to the grip. Only the arm is keyed, so the
    # riding lean underneath holds.
    wind = ramp(t, 0.0, 0.2)
    sweep = ramp(t, 0.22, 0.45)
    recover = ramp(t, 0.5, 0.7)
    # The rider leans well forward, so a swing about the chest would dip as it comes round;
    # lifting the arm as it sweeps keeps the stick level.
    out = lerp(lerp(lerp(14, 55, wind), 120, sweep), 14, recover)
    twist = lerp(lerp(0, -45, wind), 50, sweep) * (1 - recover)
    elbow = lerp(lerp(lerp(28, 25, wind), 10, sweep), 28, recover)
    fwd = lerp(lerp(62, 0, wind), 62, recover)
    hand = lerp(0, 85, wind) * (1 - recover)
    return arm(-1, fwd, elbow, out=out, twist=twist, hand=hand)


def block(t, length=1.0):
    sway = math.sin(2 * math.pi * t / length)
    return merge(upper(chest=(0, -8, 0)), arm(-1, 75 + 2 * sway, 80, out=-35),
                 arm(1, 50, 100, out=-20))


def draw_stick(t, length=0.5, hide=False):
    # The left hand reaches over the right shoulder to the back and brings the stick round.
    u = t / length
    if hide:
        u = 1 - u
    back = bump(u, 0.0, 1.0)
    ready = ramp(u, 0.5, 1.0)
    return merge(upper(chest=(0, 12 * back, 0)),
                 arm(-1, 30 * ready + 150 * back, 45 * ready + 110 * back, out=-5 * ready - 35 * back))


def draw_pistol(t, length=0.5, hide=False):
    # The right hand goes down to the hip and comes up with the pistol.
    u = t / length
    if hide:
        u = 1 - u
    hip = bump(u, 0.0, 1.0)
    ready = ramp(u, 0.5, 1.0)
    return merge(upper(chest=(0, -6 * hip, 0)),
                 arm(1, 35 * ready - 12 * hip, 55 * ready + 25 * hip, out=5 * ready + 15 * hip))


def aim(t, length=1.0):
    breathe = math.sin(2 * math.pi * t / length)
    pose = merge(upper(spine=(2, 8, 0), chest=(0.5 * breathe, 10, 0)), PISTOL_AIM, SUPPORT_AIM)
    return pose


def shoot(t, length=0.25):
    kick = bump(t, 0.0, length * 0.8)
    pose = aim(0)
    pose["RightUpperArm"][0] -= 12 * kick
    pose["RightLowerArm"][0] -= 18 * kick
    pose["LeftUpperArm"][0] -= 8 * kick
    pose["Chest"][0] -= 3 * kick
    return pose


def reload(t, length=1.2):
    # The gun held up in front; the left hand drops to the belt for a clip and slaps it in.
    belt = bump(t, 0.15, 0.65)
    push = bump(t, 0.6, 0.95)
    return merge(upper(chest=(4, 6, 0)), arm(1, 45, 75, out=-10, twist=10),
                 arm(-1, 40 - 50 * belt + 10 * push, 70 - 50 * belt + 10 * push,
                     out=-25 + 30 * belt))


def hit_recoil(t, length=0.4):
    # The stick thrown back by a wall: the arm knocked back and up, then ready again.
    knock = bump(t, 0.0, length)
    return merge(upper(chest=(-8 * knock, -10 * knock, 0)),
                 arm(-1, 30 + 60 * knock, 45 + 40 * knock, out=-5 + 20 * knock))


# ---- writing

def r(v):
    x = round(v, 3)
    return 0.0 if x == 0 else x


def clip(name, length, loop, fn, keys=12, comment=None):
    times = [length * i / keys for i in range(keys + 1)]
    poses = [fn(t) for t in times]
    bones = {}
    for b in BONES:
        rot = [[r(t)] + [r(v) for v in p.get(b, [0, 0, 0])] for t, p in zip(times, poses)]
        if all(k[1:] == rot[0][1:] for k in rot):
            rot = [rot[0]] if rot[0][1:] != [0.0, 0.0, 0.0] else None
        track = {}
        if rot:
            track["rotation"] = rot
        if b == "Hips":
            pos = [[r(t)] + [r(v) for v in p.get("_hips", [0, 0, 0])] for t, p in
                   zip(times, poses)]
            if any(k[1:] != [0.0, 0.0, 0.0] for k in pos):
                track["position"] = pos
        if track:
            bones[b] = track
    data = {}
    if comment:
        data["comment"] = comment
    data["length"] = length
    data["loop"] = loop
    data["bones"] = bones
    if any("_root" in p for p in poses):
        data["root"] = {"position": [[r(t)] + [r(v) for v in p.get("_root", [0, 0, 0])]
                                     for t, p in zip(times, poses)]}
    write(name, data)


def dump(v, indent=0):
    """JSON with every list of numbers on one line, so each key reads as a row."""
    pad = "  " * indent
    if isinstance(v, dict):
        items = ["%s  %s: %s" % (pad, json.dumps(k), dump(x, indent + 1)) for k, x in v.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(v, list) and all(isinstance(x, (int, float)) for x in v):
        return "[" + ", ".join(json.dumps(x) for x in v) + "]"
    if isinstance(v, list):
        items = [pad + "  " + dump(x, indent + 1) for x in v]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    return json.dumps(v)


def write(name, data):
    with open(os.path.join(OUT, name + ".json"), "w") as f:
        f.write(dump(data) + "\n")


def tree(name, data):
    write(name, {"blendTree": data})


def main():
    os.makedirs(OUT, exist_ok=True)
    clip("idle", 3.0, True, lambda t: idle(t, 3.0), comment="standing, breathing")
    for g in ("walk", "run", "sprint"):
        length = GAITS[g]["length"]
        clip(g, length, True, lambda t, g=g, length=length: gait(t, length, GAITS[g]), keys=24)
    clip("jump", 0.6, False, jump)
    clip("fall", 1.0, True, fall)
    clip("land", 0.5, False, land)
    clip("crouch_idle", 2.5, True, crouch_idle)
    length = GAITS["crouchwalk"]["length"]
    clip("crouch_walk", length, True, lambda t: crouch_walk(t, length), keys=24)
    tree("Locomotion", {"type": "1D", "parameter": "InputMagnitude", "children": [
        {"clip": "idle", "threshold": 0}, {"clip": "walk", "threshold": 0.5},
        {"clip": "run", "threshold": 1.0}, {"clip": "sprint", "threshold": 1.5}]})
    tree("Crouch", {"type": "1D", "parameter": "InputMagnitude", "children": [
        {"clip": "crouch_idle", "threshold": 0}, {"clip": "crouch_walk", "threshold": 0.5}]})
    # Riding: a 3 x 3 grid of lean (InputHorizontal) and tuck (InputVertical).
    children = []
    for y, yn in ((-1, "brake"), (0, "cruise"), (1, "throttle")):
        for x, xn in ((-1, "left"), (0, "center"), (1, "right")):
            n = "ride_%s_%s" % (yn, xn)
            clip(n, 2.0, True, lambda t, x=x, y=y: riding(x, y, t), keys=8)
            children.append({"clip": n, "position": [x, y]})
    tree("Riding", {"type": "2D", "parameters": ["InputHorizontal", "InputVertical"],
                    "children": children})
    for side, sn in ((-1, "L"), (1, "R")):
        clip("GetOnMotorcycle_%s_Near" % sn, 2.0, False,
             lambda t, side=side: mount(t, 2.0, side, False), keys=20)
        clip("GetOnMotorcycle_%s_Far" % sn, 2.6, False,
             lambda t, side=side: mount(t, 2.6, side, True), keys=26)
        clip("GetOffMotorcycle_%s" % sn, 1.8, False,
             lambda t, side=side: dismount(t, 1.8, side), keys=18)
    # Without animation the rider is placed at once: these only hold a pose.
    clip("GetOnMotorcycle_Dummy", 0.1, False, lambda t: riding(0, 0, 0), keys=1)
    clip("GetOffMotorcycle_Dummy", 0.1, False, lambda t: idle(0), keys=1)
    # The car seat: state names are the seat's enter and exit animations.
    for sn in ("L", "R"):
        clip("Low_Enter_%s" % sn, 1.6, False, lambda t: car_enter(t, 1.6), keys=16)
        clip("Low_Exit_%s" % sn, 1.4, False, lambda t: car_exit(t, 1.4), keys=14)
    clip("CarDriving", 3.0, True, car_seated, keys=6)
    clip("CarGearUp", 0.6, False, lambda t: car_shift(t, 0.6, True), keys=6)
    clip("CarGearDown", 0.6, False, lambda t: car_shift(t, 0.6, False), keys=6)
    clip("CarCollision", 0.6, False, lambda t: car_knock(t, 0.6), keys=6)
    clip("Acceptcall", 3.0, False, accept_call, keys=18)
    clip("handshake", 2.5, False, handshake, keys=20)
    clip("cutanim", 1.2, False, cutanim, keys=16)
    # The upper body's layer: only the spine, chest and arms are keyed.
    clip("WeakAttack", 0.6, False, weak_attack, keys=12)
    clip("StrongAttack", 1.0, False, strong_attack, keys=16)
    clip("RidingAttack", 0.7, False, riding_attack, keys=14)
    clip("Block", 1.0, True, block, keys=4)
    clip("DrawMelee", 0.5, False, draw_stick, keys=10)
    clip("HideMelee", 0.5, False, lambda t: draw_stick(t, 0.5, True), keys=10)
    clip("DrawFirearm", 0.5, False, draw_pistol, keys=10)
    clip("HideFirearm", 0.5, False, lambda t: draw_pistol(t, 0.5, True), keys=10)
    clip("Aim", 1.0, True, aim, keys=4)
    clip("Shoot", 0.25, False, shoot, keys=5)
    clip("Reload", 1.2, False, reload, keys=12)
    clip("HitRecoil", 0.4, False, hit_recoil, keys=8)
    # The arms' layer at rest: no bone of its own, so the legs' layer shows through.
    clip("UpperEmpty", 1.0, True, lambda t: {}, keys=1)


if __name__ == "__main__":
    main()

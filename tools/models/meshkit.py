"""Small mesh kit for the vehicle generators: sweeps, lathes and boxes with analytic normals,
written out as glTF 2.0 (one node and mesh per named part, one material per part).

Geometry is made in the game's frame (+X right, +Y up, +Z forward, metres). glTF is
right-handed with the same up and forward, so X is mirrored on the way out and every triangle
is wound to face along its vertices' normals there.
"""

import base64
import json
import math
import struct


def v_add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def v_sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def v_mul(a, s):
    return (a[0] * s, a[1] * s, a[2] * s)


def v_dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def v_cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def v_len(a):
    return math.sqrt(v_dot(a, a))


def v_norm(a):
    n = v_len(a)
    return (0.0, 1.0, 0.0) if n < 1e-9 else (a[0] / n, a[1] / n, a[2] / n)


class Mesh:
    """Positions, normals and triangles of one part."""

    def __init__(self):
        self.pos = []
        self.nrm = []
        self.tri = []

    def vertex(self, p, n):
        self.pos.append(tuple(float(c) for c in p))
        self.nrm.append(v_norm(n))
        return len(self.pos) - 1

    def quad(self, a, b, c, d):
        self.tri.append((a, b, c))
        self.tri.append((a, c, d))

    def extend(self, other):
        base = len(self.pos)
        self.pos += other.pos
        self.nrm += other.nrm
        self.tri += [(a + base, b + base, c + base) for a, b, c in other.tri]
        return self

    def moved(self, offset):
        self.pos = [v_add(p, offset) for p in self.pos]
        return self

    def mirrored_x(self):
        """A copy mirrored across the YZ plane (normals follow)."""
        m = Mesh()
        m.pos = [(-p[0], p[1], p[2]) for p in self.pos]
        m.nrm = [(-n[0], n[1], n[2]) for n in self.nrm]
        m.tri = list(self.tri)
        return m


def superellipse(t, w, h, e):
    """Point and outward normal of a superellipse |x/a|^e + |y/b|^e = 1 at angle t."""
    c, s = math.cos(t), math.sin(t)
    px = (w * 0.5) * math.copysign(abs(c) ** (2.0 / e), c)
    py = (h * 0.5) * math.copysign(abs(s) ** (2.0 / e), s)
    # The normal is the gradient of the implicit form.
    a, b = max(w * 0.5, 1e-6), max(h * 0.5, 1e-6)
    nx = math.copysign(abs(px / a) ** (e - 1), px) / a
    ny = math.copysign(abs(py / b) ** (e - 1), py) / b
    if abs(nx) + abs(ny) < 1e-12:
        nx, ny = c, s
    return (px, py), (nx, ny)


def sweep(path, sizes, exponent=2.0, up=(0, 1, 0), segments=16, caps=True, offsets=None):
    """A tube along `path` whose cross-sections are superellipses of width x height `sizes[i]`
    (width along the section's side axis, height along its up axis). `offsets[i]` shifts a
    section along (side, up)."""
    m = Mesh()
    n = len(path)
    rings = []
    for i in range(n):
        if i == 0:
            tangent = v_sub(path[1], path[0])
        elif i == n - 1:
            tangent = v_sub(path[-1], path[-2])
        else:
            tangent = v_sub(path[i + 1], path[i - 1])
        tangent = v_norm(tangent)
        side = v_cross(up, tangent)
        if v_len(side) < 1e-6:
            side = v_cross((1, 0, 0), tangent)
        side = v_norm(side)
        sec_up = v_norm(v_cross(tangent, side))
        w, h = sizes[i]
        ox, oy = offsets[i] if offsets else (0.0, 0.0)
        centre = v_add(path[i], v_add(v_mul(side, ox), v_mul(sec_up, oy)))
        ring = []
        for k in range(segments):
            t = 2 * math.pi * k / segments
            (px, py), (nx, ny) = superellipse(t, w, h, exponent)
            p = v_add(centre, v_add(v_mul(side, px), v_mul(sec_up, py)))
            nn = v_add(v_mul(side, nx), v_mul(sec_up, ny))
            ring.append(m.vertex(p, nn))
        rings.append((ring, centre, tangent))
    for i in range(n - 1):
        a, b = rings[i][0], rings[i + 1][0]
        for k in range(segments):
            k2 = (k + 1) % segments
            m.quad(a[k], a[k2], b[k2], b[k])
    if caps:
        for idx, sign in ((0, -1.0), (n - 1, 1.0)):
            ring, centre, tangent = rings[idx]
            normal = v_mul(tangent, sign)
            c = m.vertex(centre, normal)
            cap = [m.vertex(m.pos[r], normal) for r in ring]
            for k in range(segments):
                m.tri.append((c, cap[k], cap[(k + 1) % segments]))
    return m


def tube(path, radius, segments=10, caps=True, up=(0, 1, 0)):
    return sweep(path, [(2 * radius, 2 * radius)] * len(path), 2.0, up, segments, caps)


def lathe_x(profile, segments=24, centre=(0, 0, 0)):
    """Revolves a profile of (axial x, radius) points about the X axis through `centre`. Each
    profile segment gets its own ring pair, so corners stay sharp."""
    m = Mesh()
    for i in range(len(profile) - 1):
        (x0, r0), (x1, r1) = profile[i], profile[i + 1]
        dx, dr = x1 - x0, r1 - r0
        # Outward normal in the (x, r) plane of this segment.
        nl = math.hypot(dx, dr)
        if nl < 1e-9:
            continue
        nx, nr = -dr / nl, dx / nl
        ring0, ring1 = [], []
        for k in range(segments):
            t = 2 * math.pi * k / segments
            c, s = math.cos(t), math.sin(t)
            n = (nx, nr * c, nr * s)
            ring0.append(m.vertex(v_add(centre, (x0, r0 * c, r0 * s)), n))
            ring1.append(m.vertex(v_add(centre, (x1, r1 * c, r1 * s)), n))
        for k in range(segments):
            k2 = (k + 1) % segments
            m.quad(ring0[k], ring0[k2], ring1[k2], ring1[k])
    return m


def box(size, centre=(0, 0, 0)):
    m = Mesh()
    hx, hy, hz = size[0] * 0.5, size[1] * 0.5, size[2] * 0.5
    faces = [
        ((1, 0, 0), (0, 0, 1), (0, 1, 0)),
        ((-1, 0, 0), (0, 0, -1), (0, 1, 0)),
        ((0, 1, 0), (1, 0, 0), (0, 0, 1)),
        ((0, -1, 0), (1, 0, 0), (0, 0, -1)),
        ((0, 0, 1), (-1, 0, 0), (0, 1, 0)),
        ((0, 0, -1), (1, 0, 0), (0, 1, 0)),
    ]
    for n, u, v in faces:
        c = (n[0] * hx, n[1] * hy, n[2] * hz)
        du = (u[0] * hx, u[1] * hy, u[2] * hz)
        dv = (v[0] * hx, v[1] * hy, v[2] * hz)
        corners = []
        for su, sv in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
            p = v_add(v_add(c, v_mul(du, su)), v_mul(dv, sv))
            corners.append(m.vertex(v_add(p, centre), n))
        m.quad(*corners)
    return m


def disc_x(radius, x, segments=20, facing=1.0, centre=(0, 0, 0)):
    """A flat disc in the YZ plane at axial `x`, facing +X (facing 1) or -X (-1)."""
    m = Mesh()
    n = (facing, 0, 0)
    c = m.vertex(v_add(centre, (x, 0, 0)), n)
    ring = []
    for k in range(segments):
        t = 2 * math.pi * k / segments
        ring.append(m.vertex(v_add(centre, (x, radius * math.cos(t), radius * math.sin(t))), n))
    for k in range(segments):
        m.tri.append((c, ring[k], ring[(k + 1) % segments]))
    return m


def arc(centre, radius, a0, a1, steps, plane="yz"):
    """Points on an arc about the X axis (plane "yz"): angle 0 is +Z, 90 is +Y (degrees)."""
    pts = []
    for i in range(steps + 1):
        a = math.radians(a0 + (a1 - a0) * i / steps)
        pts.append(v_add(centre, (0.0, radius * math.sin(a), radius * math.cos(a))))
    return pts


class Material:
    def __init__(self, name, color, metallic=0.0, roughness=0.8, alpha=1.0, emissive=None):
        self.name = name
        self.color = color
        self.metallic = metallic
        self.roughness = roughness
        self.alpha = alpha
        self.emissive = emissive


def _orient(mesh, gl_pos):
    """Triangles wound counter-clockwise about their vertices' mean normal in glTF's frame."""
    out = []
    for a, b, c in mesh.tri:
        pa, pb, pc = gl_pos[a], gl_pos[b], gl_pos[c]
        face = v_cross(v_sub(pb, pa), v_sub(pc, pa))
        na, nb, nc = mesh.nrm[a], mesh.nrm[b], mesh.nrm[c]
        mean = (-(na[0] + nb[0] + nc[0]), na[1] + nb[1] + nc[1], na[2] + nb[2] + nc[2])
        out.append((a, b, c) if v_dot(face, mean) >= 0 else (a, c, b))
    return out


def write_gltf(path_gltf, parts, generator="sawari tools/models"):
    """parts: list of (name, Mesh, Material, translation in the game's frame). The .bin lands
    beside the .gltf."""
    import os

    materials, material_index = [], {}
    buffer = bytearray()
    views, accessors, meshes, nodes = [], [], [], []

    def add_view(data, target):
        while len(buffer) % 4:
            buffer.append(0)
        views.append({"buffer": 0, "byteOffset": len(buffer), "byteLength": len(data),
                      "target": target})
        buffer.extend(data)
        return len(views) - 1

    for name, mesh, mat, at in parts:
        if mat.name not in material_index:
            entry = {"name": mat.name, "pbrMetallicRoughness": {
                "baseColorFactor": [round(c, 4) for c in mat.color] + [mat.alpha],
                "metallicFactor": mat.metallic, "roughnessFactor": mat.roughness}}
            if mat.alpha < 1.0:
                entry["alphaMode"] = "BLEND"
            if mat.emissive:
                entry["emissiveFactor"] = list(mat.emissive)
            material_index[mat.name] = len(materials)
            materials.append(entry)
        gl_pos = [(-p[0], p[1], p[2]) for p in mesh.pos]
        gl_nrm = [(-n[0], n[1], n[2]) for n in mesh.nrm]
        tris = _orient(mesh, gl_pos)
        pos_data = b"".join(struct.pack("<3f", *p) for p in gl_pos)
        nrm_data = b"".join(struct.pack("<3f", *n) for n in gl_nrm)
        big = len(gl_pos) > 65535
        fmt, ctype = ("<I", 5125) if big else ("<H", 5123)
        idx_data = b"".join(struct.pack(fmt, i) for t in tris for i in t)
        lo = [min(p[k] for p in gl_pos) for k in range(3)]
        hi = [max(p[k] for p in gl_pos) for k in range(3)]
        pv = add_view(pos_data, 34962)
        accessors.append({"bufferView": pv, "componentType": 5126, "count": len(gl_pos),
                          "type": "VEC3", "min": [round(x, 5) for x in lo],
                          "max": [round(x, 5) for x in hi]})
        nv = add_view(nrm_data, 34962)
        accessors.append({"bufferView": nv, "componentType": 5126, "count": len(gl_nrm),
                          "type": "VEC3"})
        iv = add_view(idx_data, 34963)
        accessors.append({"bufferView": iv, "componentType": ctype, "count": len(tris) * 3,
                          "type": "SCALAR"})
        meshes.append({"name": name, "primitives": [{
            "attributes": {"POSITION": len(accessors) - 3, "NORMAL": len(accessors) - 2},
            "indices": len(accessors) - 1, "material": material_index[mat.name]}]})
        node = {"name": name, "mesh": len(meshes) - 1}
        if any(abs(c) > 0 for c in at):
            node["translation"] = [-at[0], at[1], at[2]]
        nodes.append(node)

    bin_name = os.path.splitext(os.path.basename(path_gltf))[0] + ".bin"
    doc = {
        "asset": {"version": "2.0", "generator": generator},
        "scene": 0,
        "scenes": [{"nodes": list(range(len(nodes)))}],
        "nodes": nodes,
        "meshes": meshes,
        "materials": materials,
        "accessors": accessors,
        "bufferViews": views,
        "buffers": [{"byteLength": len(buffer), "uri": bin_name}],
    }
    with open(path_gltf, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")
    with open(os.path.join(os.path.dirname(path_gltf), bin_name), "wb") as f:
        f.write(bytes(buffer))
    return sum(len(m.tri) for _, m, _, _ in parts)


def b64(data):
    return base64.b64encode(data).decode("ascii")


def grid(points, outward, wrap_j=False):
    """A surface through a grid of points[i][j]; normals from the neighbours, turned to agree
    with `outward(p)` (a direction that points out of the solid at p)."""
    m = Mesh()
    ni, nj = len(points), len(points[0])
    ids = []
    for i in range(ni):
        row = []
        for j in range(nj):
            p = points[i][j]
            a = points[min(i + 1, ni - 1)][j]
            b = points[max(i - 1, 0)][j]
            if wrap_j:
                c, d = points[i][(j + 1) % nj], points[i][(j - 1) % nj]
            else:
                c, d = points[i][min(j + 1, nj - 1)], points[i][max(j - 1, 0)]
            n = v_cross(v_sub(a, b), v_sub(c, d))
            if v_dot(n, outward(p)) < 0:
                n = v_mul(n, -1)
            row.append(m.vertex(p, n))
        ids.append(row)
    for i in range(ni - 1):
        for j in range(nj if wrap_j else nj - 1):
            j2 = (j + 1) % nj
            m.quad(ids[i][j], ids[i][j2], ids[i + 1][j2], ids[i + 1][j])
    return m

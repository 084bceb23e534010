"""Block sprites: 23 kinds of block, each in 4 damage stages, and their physics shapes.

    python3 tools/art/blocks.py

writes assets/sprites/blocks/<kind>_<stage>.svg (stage 0 intact, 1 light cracks,
2 more cracks and a chip, 3 heavily broken) and assets/sprites/blocks/shapes.json.

The rasteriser has no clip paths, so all clipping happens here: a block is drawn
as pieces, each a polygon of one material; its textures, bands and cracks are
cut to the piece's outline - including the chunks broken off it - before they
are written out.
"""
import functools
import json
import math
import random
import zlib

from common import *

GROUP = "blocks"
SW = 2.5            # outline width
INSET = 1.5         # the outline is drawn this far inside the box, so it is not cut off
LIGHT = (-0.54, -0.84)  # the light comes from the top left
STAGES = 4


# ====================================================================== vectors

def add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def mul(a, k):
    return (a[0] * k, a[1] * k)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1]


def cross(a, b):
    return a[0] * b[1] - a[1] * b[0]


def length(a):
    return math.hypot(a[0], a[1])


def unit(a):
    l = length(a) or 1.0
    return (a[0] / l, a[1] / l)


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def direction(deg):
    return (math.cos(math.radians(deg)), math.sin(math.radians(deg)))


def frange(a, b, step):
    n = max(1, int(math.ceil((b - a) / step)))
    return [a + (b - a) * i / n for i in range(n + 1)]


# ====================================================================== polygons
# Rings are lists of points in sprite pixels (y down). An outer ring has a
# positive signed area, a hole a negative one, so for every ring the material
# lies on the side of (-dy, dx) of each edge.

def signed_area(ring):
    return sum(cross(ring[i - 1], ring[i]) for i in range(len(ring))) / 2.0


def oriented(ring, positive=True):
    ring = list(ring)
    return ring if (signed_area(ring) > 0) == positive else ring[::-1]


def inner_normal(a, b):
    d = unit(sub(b, a))
    return (-d[1], d[0])


def dedupe(ring, eps=0.05):
    out = []
    for p in ring:
        if not out or length(sub(p, out[-1])) > eps:
            out.append(p)
    while len(out) > 2 and length(sub(out[0], out[-1])) <= eps:
        out.pop()
    return out


def offset(ring, d, clamp=2.5):
    """Every vertex moved d toward the material (mitred, the mitre clamped)."""
    out = []
    n = len(ring)
    for i in range(n):
        n1 = inner_normal(ring[i - 1], ring[i])
        n2 = inner_normal(ring[i], ring[(i + 1) % n])
        s = 1 + dot(n1, n2)
        m = n1 if s < 0.05 else mul(add(n1, n2), 1.0 / s)
        if length(m) > clamp:
            m = mul(m, clamp / length(m))
        out.append(add(ring[i], mul(m, d)))
    return out


def corner_angle(ring, i):
    """Inside angle at vertex i of a positive ring, in degrees (over 180 where it turns inward)."""
    a = sub(ring[i - 1], ring[i])
    b = sub(ring[(i + 1) % len(ring)], ring[i])
    ang = math.degrees(math.atan2(cross(b, a), dot(a, b)))
    return ang % 360


def round_corners(pts, r, n=4):
    """Each corner replaced by a curve n segments long; also the index of each curve's middle."""
    out, mids = [], []
    m = len(pts)
    for i in range(m):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % m]
        rr = min(r, length(sub(p0, p1)) * 0.45, length(sub(p2, p1)) * 0.45)
        if rr < 0.3:
            mids.append(len(out))
            out.append(p1)
            continue
        q0 = add(p1, mul(unit(sub(p0, p1)), rr))
        q2 = add(p1, mul(unit(sub(p2, p1)), rr))
        for k in range(n + 1):
            t = k / float(n)
            if k == n // 2:
                mids.append(len(out))
            out.append(add(add(mul(q0, (1 - t) ** 2), mul(p1, 2 * (1 - t) * t)), mul(q2, t * t)))
    return out, mids


def clip_convex(subject, window):
    """Sutherland-Hodgman: the part of subject (any simple ring) inside the convex window."""
    out = list(subject)
    for i in range(len(window)):
        a, b = window[i - 1], window[i]
        e = sub(b, a)
        src, out = out, []
        for j in range(len(src)):
            p, q = src[j - 1], src[j]
            cp, cq = cross(e, sub(p, a)), cross(e, sub(q, a))
            if cq >= 0:
                if cp < 0:
                    out.append(lerp(p, q, cp / (cp - cq)))
                out.append(q)
            elif cp >= 0:
                out.append(lerp(p, q, cp / (cp - cq)))
        if not out:
            break
    return out


def inside_convex(window, p, margin=0.0):
    return all(cross(unit(sub(window[i], window[i - 1])), sub(p, window[i - 1])) >= margin
               for i in range(len(window)))


def seg_dist(p, a, b):
    ab = sub(b, a)
    t = max(0.0, min(1.0, dot(sub(p, a), ab) / (dot(ab, ab) or 1.0)))
    return length(sub(p, add(a, mul(ab, t))))


def convex_hull(pts):
    pts = sorted(set(pts))

    def half(seq):
        h = []
        for p in seq:
            while len(h) >= 2 and cross(sub(h[-1], h[-2]), sub(p, h[-2])) <= 0:
                h.pop()
            h.append(p)
        return h[:-1]
    return half(pts) + half(pts[::-1])


def is_convex(ring):
    n = len(ring)
    return all(cross(sub(ring[i], ring[i - 1]), sub(ring[(i + 1) % n], ring[i])) > 0 for i in range(n))


def simplify(pts, tol=0.3):
    """Douglas-Peucker, to keep the files small."""
    if len(pts) < 3:
        return pts
    far, at = 0.0, 0
    for i in range(1, len(pts) - 1):
        d = seg_dist(pts[i], pts[0], pts[-1])
        if d > far:
            far, at = d, i
    if far <= tol:
        return [pts[0], pts[-1]]
    return simplify(pts[:at + 1], tol)[:-1] + simplify(pts[at:], tol)


def resample(pts, step):
    out = [pts[0]]
    for a, b in zip(pts, pts[1:]):
        n = max(1, int(length(sub(b, a)) / step))
        out += [lerp(a, b, k / float(n)) for k in range(1, n + 1)]
    return out


def polyline_length(pts):
    return sum(length(sub(b, a)) for a, b in zip(pts, pts[1:]))


def prefix(pts, frac):
    """The start of a polyline, frac of its length."""
    want = polyline_length(pts) * frac
    out = [pts[0]]
    for a, b in zip(pts, pts[1:]):
        l = length(sub(b, a))
        if l >= want:
            out.append(lerp(a, b, want / l if l else 0))
            return out
        want -= l
        out.append(b)
    return out


# ---------------------------------------------------------------- ring walking

def cumulative(ring):
    cum = [0.0]
    for i in range(len(ring)):
        cum.append(cum[-1] + length(sub(ring[(i + 1) % len(ring)], ring[i])))
    return cum


def point_at(ring, s):
    """The point s along the ring (wrapping) and the edge it lies on."""
    cum = cumulative(ring)
    s %= cum[-1]
    for i in range(len(ring)):
        if cum[i + 1] >= s:
            l = cum[i + 1] - cum[i]
            return lerp(ring[i], ring[(i + 1) % len(ring)], (s - cum[i]) / l if l else 0), i
    return ring[0], 0


def project(ring, p):
    """Edge index and distance along the ring of the ring point nearest p."""
    cum = cumulative(ring)
    best = None
    for i in range(len(ring)):
        a, b = ring[i], ring[(i + 1) % len(ring)]
        ab = sub(b, a)
        t = max(0.0, min(1.0, dot(sub(p, a), ab) / (dot(ab, ab) or 1.0)))
        d = length(sub(p, add(a, mul(ab, t))))
        if best is None or d < best[0]:
            best = (d, i, cum[i] + t * length(ab))
    return best[1], best[2]


def cut(ring, p0, p1, brk):
    """The ring with its stretch from p0 forward to p1 replaced by the break line brk."""
    j0, s0 = project(ring, p0)
    j1, s1 = project(ring, p1)
    n = len(ring)
    count = (j0 - j1) % n
    if count == 0 and s0 <= s1:
        count = n
    keep = [ring[(j1 + 1 + i) % n] for i in range(count)]
    return dedupe([p0] + brk + [p1] + keep)


class Region:
    """The area a piece covers now: an outer ring and holes."""

    def __init__(self, outer, holes=()):
        self.outer = outer
        self.holes = list(holes)
        self.rings = [outer] + self.holes
        self.edges = [(r[i - 1], r[i]) for r in self.rings for i in range(len(r))]
        # Each edge with its bounds and direction, so a point far from it is passed over at once.
        self._spans = [(min(a[0], b[0]), max(a[0], b[0]), min(a[1], b[1]), max(a[1], b[1]), a, b, sub(b, a))
                       for (a, b) in self.edges]
        xs = [p[0] for p in outer]
        ys = [p[1] for p in outer]
        self.bbox = (min(xs), min(ys), max(xs), max(ys))

    def inside(self, p):
        x, y = p
        c = False
        for (_, _, _, _, a, b, ab) in self._spans:
            if (a[1] > y) != (b[1] > y):
                if x < a[0] + (y - a[1]) * ab[0] / ab[1]:
                    c = not c
        return c

    def contains(self, p, margin=0.0):
        x0, y0, x1, y1 = self.bbox
        if not (x0 + margin <= p[0] <= x1 - margin and y0 + margin <= p[1] <= y1 - margin):
            return False
        if not self.inside(p):
            return False
        return margin <= 0 or self._clear_of_edges(p, margin)

    def _clear_of_edges(self, p, margin):
        """seg_dist(p, edge) >= margin for every edge, worked out inline: this is the generator's hot loop."""
        px, py = p
        hypot = math.hypot
        for (x0, x1, y0, y1, a, _, ab) in self._spans:
            if px < x0 - margin or px > x1 + margin or py < y0 - margin or py > y1 + margin:
                continue
            ax, ay = a
            abx, aby = ab
            t = max(0.0, min(1.0, ((px - ax) * abx + (py - ay) * aby) / ((abx * abx + aby * aby) or 1.0)))
            if hypot(px - (ax + abx * t), py - (ay + aby * t)) < margin:
                return False
        return True

    def d(self):
        return " ".join("M" + " L".join(pt(p) for p in r) + " Z" for r in self.rings)


# ---------------------------------------------------------------- windows (convex)

BIG = 1000.0


def box(x0, y0, x1, y1):
    return oriented([(x0, y0), (x1, y0), (x1, y1), (x0, y1)])


def rows(y0, y1):
    return box(-BIG, y0, BIG, y1)


def cols(x0, x1):
    return box(x0, -BIG, x1, BIG)


def strip(a, b, w, ext=0.0):
    """A band w wide along the line from a to b (extended ext beyond both ends)."""
    t = unit(sub(b, a))
    n = (-t[1] * w / 2, t[0] * w / 2)
    a, b = sub(a, mul(t, ext)), add(b, mul(t, ext))
    return oriented([sub(a, n), sub(b, n), add(b, n), add(a, n)])


def slant(c, deg, w):
    """An endless band w wide through c at an angle."""
    t = direction(deg)
    return strip(sub(c, mul(t, BIG)), add(c, mul(t, BIG)), w)


def side_of(a, b, gap):
    """Everything further than gap from the line a-b, on the side of (-dy, dx)."""
    t = unit(sub(b, a))
    n = (-t[1], t[0])
    p, q = add(sub(a, mul(t, BIG)), mul(n, gap)), add(add(b, mul(t, BIG)), mul(n, gap))
    return oriented([p, q, add(q, mul(n, BIG)), add(p, mul(n, BIG))])


def ngon(c, r, n, rot=0.0):
    return oriented([polar(c, r, rot + 360.0 * i / n) for i in range(n)])


def intersect(*windows):
    w = windows[0]
    for o in windows[1:]:
        w = clip_convex(w, o)
    return w


# ====================================================================== drawing primitives
# Each renders itself against the piece's current Region, so broken-off parts vanish.

class Line:
    """A stroked polyline, cut where it leaves the piece (or one of the extra windows)."""

    def __init__(self, pts, margin=2.0, within=(), **style):
        self.pts, self.margin, self.within, self.style = pts, margin, within, style
        style.setdefault("cap", "round")

    def render(self, region, ctx):
        m = self.margin
        ok = lambda p: region.contains(p, m) and all(inside_convex(w, p, m) for w in self.within)
        out = []
        for run in runs_inside(self.pts, ok):
            pts = [p for (p, t) in run]
            if polyline_length(pts) > 1.5:
                out.append(polyline(simplify(pts, 0.25), **self.style))
        return out


def runs_inside(pts, ok, step=1.5):
    """The stretches of a polyline (resampled) where ok holds, each point with its place 0..1 along it."""
    dense = resample(pts, step)
    total = polyline_length(dense) or 1.0
    out, run, went = [], [], 0.0
    for i, p in enumerate(dense):
        if i:
            went += length(sub(p, dense[i - 1]))
        if ok(p):
            run.append((p, went / total))
            continue
        if len(run) >= 2:
            out.append(run)
        run = []
    if len(run) >= 2:
        out.append(run)
    return out


class Taper:
    """A filled crack: w0 wide where it starts, running out to w1."""

    def __init__(self, pts, w0, w1, margin=0.6, **style):
        self.pts, self.w0, self.w1, self.margin, self.style = pts, w0, w1, margin, style

    def render(self, region, ctx):
        out = []
        for run in runs_inside(self.pts, lambda p: region.contains(p, self.margin), 1.2):
            left, right = [], []
            for i, (p, t) in enumerate(run):
                a = run[max(0, i - 1)][0]
                b = run[min(len(run) - 1, i + 1)][0]
                n = inner_normal(a, b)
                w = (self.w0 + (self.w1 - self.w0) * t) / 2
                left.append(add(p, mul(n, w)))
                right.append(sub(p, mul(n, w)))
            outline = simplify(left, 0.15) + simplify(right, 0.15)[::-1]
            out.append(polygon(outline, **self.style))
        return out


class Band:
    """The piece cut down to a convex window (and optional more), filled and stroked."""

    def __init__(self, *windows, fill=None, **style):
        self.windows, self.fill, self.style = windows, fill, style

    def render(self, region, ctx):
        poly = region.outer
        for w in self.windows:
            poly = clip_convex(poly, w)
        if len(poly) < 3 or abs(signed_area(poly)) < 1.0:
            return []
        fill = ctx.grad(self.fill) if isinstance(self.fill, Material) else self.fill
        return [polygon(simplify(poly + [poly[0]], 0.05)[:-1], fill=fill, **self.style)]


class Spot:
    """Any small drawing, kept only while the circle c, r lies wholly on the piece."""

    def __init__(self, c, r, items):
        self.c, self.r, self.items = c, r, items

    def render(self, region, ctx):
        if not region.contains(self.c, self.r):
            return []
        return self.items


def light_axis(bbox):
    """Where a piece's shading runs from light to dark: across a long piece, corner to corner on a squat one.
    (In user space, since the two rasterisers stretch bounding-box gradients differently.)"""
    x0, y0, x1, y1 = bbox
    w, h = x1 - x0, y1 - y0
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    if w > 1.6 * h:
        return (cx - h * 0.05, y0), (cx + h * 0.05, y1)
    if h > 1.6 * w:
        return (x0, cy - w * 0.1), (x1, cy + w * 0.1)
    return (x0 + w * 0.15, y0), (x0 + w * 0.85, y1)


class Ctx:
    """One sprite file: hands out its gradients, each laid over the piece being drawn."""

    def __init__(self, name):
        self.name, self.defs, self.ids = name, [], {}
        self.frame = (0, 0, 1, 1)

    def grad(self, mat, frame=None):
        frame = tuple(round(v, 1) for v in frame) if frame else self.frame
        key = (mat.name, frame)
        if key not in self.ids:
            gid = "%s_%s_%d" % (GROUP, self.name, len(self.ids))
            self.ids[key] = gid
            (ax, ay), (bx, by) = light_axis(frame)
            self.defs.append(lin(gid, ax, ay, bx, by, mat.stops, user=True))
        return "url(#%s)" % self.ids[key]


# ====================================================================== textures, one per material

# ---------------------------------------------------------------- wood

def knot_spot(c, rx, ry, deg, mat):
    items = [ellipse(c[0], c[1], rx * 1.7, ry * 1.9, deg, stroke=mat.grain, sw=1, op=0.55),
             ellipse(c[0], c[1], rx, ry, deg, fill=mat.lo, stroke=OUT, sw=1.2),
             ellipse(c[0] - rx * 0.2, c[1] - ry * 0.25, rx * 0.45, ry * 0.4, deg, fill=mat.grain_hi, op=0.6)]
    return Spot(c, rx + 1.5, items)


def place(rnd, region, margin, tries=60, avoid=(), gap=0.0):
    """A random point at least margin inside the region and gap away from the avoided points."""
    x0, y0, x1, y1 = region.bbox
    for _ in range(tries):
        p = (rnd.uniform(x0, x1), rnd.uniform(y0, y1))
        if region.contains(p, margin) and all(length(sub(p, q)) >= gap for q in avoid):
            return p
    return None


def wood_grain(piece, rnd):
    """Grain lines along the piece's axis that flow round a knot or two."""
    mat, reg = piece.mat, piece.region
    U = direction(piece.axis)
    V = (-U[1], U[0])
    us = [dot(p, U) for p in reg.outer]
    vs = [dot(p, V) for p in reg.outer]
    u0, u1, v0, v1 = min(us), max(us), min(vs), max(vs)
    across = v1 - v0
    knots = []
    count = int(piece.area / 5500.0 + 0.7) if mat.knots else 0
    for _ in range(count):
        c = place(rnd, reg, 8, avoid=[k[0] for k in knots], gap=30)
        if c:
            rx = min(9.0, 2.5 + across * 0.2)
            knots.append((c, rx, rx * 0.45))

    def deflect(u, v):
        dv = 0.0
        for (c, rx, ry) in knots:
            ku, kv = dot(c, U), dot(c, V)
            near = v - kv
            reach = ry * 3.2
            if abs(near) < reach:
                dv += math.copysign(1, near or 1) * (reach - abs(near)) * 0.7 * math.exp(-((u - ku) / (rx * 1.7)) ** 2)
        return dv

    prims = []
    v, k = v0 + rnd.uniform(2.5, 4.5), 0
    while v < v1 - 2.5:
        period, phase, amp = rnd.uniform(40, 90), rnd.uniform(0, 6.3), rnd.uniform(0.3, 0.9)
        pts = [add(mul(U, u), mul(V, v + amp * math.sin(u * 2 * math.pi / period + phase) + deflect(u, v)))
               for u in frange(u0 - 3, u1 + 3, 3)]
        if k % 3 == 2:
            prims.append(Line(pts, margin=2.6, stroke=mat.grain_hi, sw=0.9, op=0.75))
        else:
            for seg in gappy(pts, rnd):
                prims.append(Line(seg, margin=2.6, stroke=mat.grain, sw=1.1, op=0.7))
        v += rnd.uniform(4.2, 6.5)
        k += 1
    prims += [knot_spot(c, rx, ry, piece.axis, mat) for (c, rx, ry) in knots]
    return prims


def gappy(pts, rnd):
    """A grain line broken into a few runs."""
    out, run = [], []
    skip = 0
    for p in pts:
        if skip > 0:
            skip -= 1
            continue
        run.append(p)
        if len(run) > 6 and rnd.random() < 0.05:
            out.append(run)
            run, skip = [], rnd.randint(2, 5)
    if len(run) > 1:
        out.append(run)
    return out


# ---------------------------------------------------------------- stone

def stone_flecks(piece, rnd):
    mat, reg = piece.mat, piece.region
    prims = []
    for _ in range(max(2, int(piece.area / 3500.0))):
        c = place(rnd, reg, 8)
        if c:
            r = rnd.uniform(4, 9)
            col, op = (mat.hi, 0.25) if rnd.random() < 0.5 else (mat.lo, 0.13)
            prims.append(Spot(c, r * 1.2, [ellipse(c[0], c[1], r * 1.3, r * 0.8, rnd.uniform(-30, 30), fill=col, op=op)]))
    for _ in range(int(piece.area / 45.0)):
        c = place(rnd, reg, mat.bevel + 1.8, tries=3)
        if c:
            r = rnd.uniform(0.55, 1.4)
            col, op = (mat.fleck, 0.55) if rnd.random() < 0.6 else (mat.hi, 0.8)
            prims.append(Spot(c, r, [circle(c[0], c[1], r, fill=col, op=op)]))
    return prims


# ---------------------------------------------------------------- ice

def sparkle(c, r):
    return Spot(c, r * 0.6, [path(rounded_poly(star_pts(c, r, r * 0.25, 4, -90), 0.3), fill="#ffffff", op=0.95)])


def ice_glints(piece, rnd):
    """Slanted white streaks, a sparkle and a bright inner rim."""
    reg = piece.region
    x0, y0, x1, y1 = reg.bbox
    w, h = x1 - x0, y1 - y0
    s = min(w, h)
    prims = []
    for at in ([0.2, 0.68] if w > 2.5 * h else [0.3]):
        c = (x0 + w * at, (y0 + y1) / 2)
        wide = 3 + s * 0.14
        prims.append(Band(slant(c, -62, wide), fill="#ffffff", op=0.42))
        prims.append(Band(slant(add(c, (wide * 0.5 + 3 + s * 0.05, 0)), -62, 1.5 + s * 0.03), fill="#ffffff", op=0.55))
    rim = offset(reg.outer, 5.5)
    prims.append(Line(rim + rim[:1], margin=3.5, stroke="#ffffff", sw=1.1, op=0.45))
    r = min(6.0, 2.5 + s * 0.05)
    prims.append(sparkle((x1 - r - 5, y0 + r + 3.5), r))
    if w * h > 4000:
        prims.append(sparkle((x0 + w * 0.12 + 4, y1 - 6), r * 0.7))
    return prims


# ---------------------------------------------------------------- steel

def steel_brushed(piece, rnd):
    """Fine lines along the axis and a soft slanted sheen."""
    reg = piece.region
    U = direction(piece.axis)
    V = (-U[1], U[0])
    us = [dot(p, U) for p in reg.outer]
    vs = [dot(p, V) for p in reg.outer]
    u0, u1, v0, v1 = min(us), max(us), min(vs), max(vs)
    prims = []
    v = v0 + 2.5
    while v < v1 - 2:
        a = rnd.uniform(u0, u1 - (u1 - u0) * 0.3)
        b = a + (u1 - u0) * rnd.uniform(0.2, 0.7)
        pts = [add(mul(U, a), mul(V, v)), add(mul(U, b), mul(V, v))]
        light = rnd.random() < 0.6
        prims.append(Line(pts, margin=3, stroke="#ffffff" if light else piece.mat.lo, sw=0.8,
                          op=rnd.uniform(0.15, 0.3) if light else 0.18, cap="butt"))
        v += rnd.uniform(2.2, 4.2)
    x0, y0, x1, y1 = reg.bbox
    c = (x0 + (x1 - x0) * 0.32, (y0 + y1) / 2)
    wide = 4 + min(x1 - x0, y1 - y0) * 0.22
    prims.append(Band(slant(c, -60, wide), fill="#ffffff", op=0.16))
    prims.append(Band(slant(add(c, (wide * 0.5 + 4, 0)), -60, 2.5), fill="#ffffff", op=0.22))
    return prims


def rivet_items(c, r, state, mat):
    """A rivet head: 'ok', 'bent' (knocked askew) or 'gone' (only the hole left)."""
    if state == "gone":
        return [circle(c[0], c[1], r * 0.65, fill="#27303b", stroke=OUT, sw=0.9),
                path("M%s A%s %s 0 0 0 %s" % (pt((c[0] - r * 0.5, c[1] + r * 0.3)), f(r * 0.6), f(r * 0.6), pt((c[0] + r * 0.5, c[1] + r * 0.3))),
                     stroke=mat.hi, sw=0.8, op=0.8)]
    if state == "bent":
        return [circle(c[0] - r * 0.1, c[1] + r * 0.1, r * 0.6, fill="#27303b"),
                ellipse(c[0] + r * 0.35, c[1] - r * 0.2, r * 1.05, r * 0.6, -35, fill=mat.rivet, stroke=OUT, sw=1.1),
                ellipse(c[0] + r * 0.1, c[1] - r * 0.4, r * 0.4, r * 0.2, -35, fill="#ffffff", op=0.75)]
    return [circle(c[0] + 0.4, c[1] + 0.5, r, fill=OUT, op=0.25),
            circle(c[0], c[1], r, fill=mat.rivet, stroke=OUT, sw=1.1),
            circle(c[0] - r * 0.3, c[1] - r * 0.35, r * 0.38, fill="#ffffff", op=0.85)]


def rivets(points, r, stage, seed, mat):
    """Rivets that bend from stage 1 and pop out at stage 3; each keeps its fate between stages."""
    rnd = random.Random(seed)
    out = []
    for c in points:
        fate = rnd.random()
        state = "ok"
        if fate < (0, 0.08, 0.25, 0.5)[stage]:
            state = "bent"
        if fate < (0, 0, 0, 0.22)[stage]:
            state = "gone"
        out.append(Spot(c, r + 0.8, rivet_items(c, r, state, mat)))
    return out


# ====================================================================== pieces

class Piece:
    """One polygon of one material in a block sprite, and what is drawn on it."""

    def __init__(self, nominal, mat, axis=0.0, radius=3.0, holes=(), decor=None, texture=True,
                 damage=1.0, decor_over_cracks=False, seed=0):
        self.nominal = oriented(nominal)
        self.mat, self.axis, self.decor, self.damage = mat, axis, decor, damage
        self.decor_over_cracks = decor_over_cracks
        self.ring, self.corners = round_corners(offset(self.nominal, INSET), radius)
        self.corner_angles = [corner_angle(self.nominal, i) for i in range(len(self.nominal))]
        self.holes = [oriented(h, False) for h in holes]
        self.region = Region(self.ring, self.holes)
        x0, y0, x1, y1 = self.region.bbox
        self.size = (x1 - x0, y1 - y0)
        U = direction(axis)
        self.length_along = max(dot(p, U) for p in self.ring) - min(dot(p, U) for p in self.ring)
        self.area = abs(signed_area(self.ring)) - sum(abs(signed_area(h)) for h in self.holes)
        xs, ys = [p[0] for p in nominal], [p[1] for p in nominal]
        self.nominal_size = (max(xs) - min(xs), max(ys) - min(ys))
        self.seed = seed
        self.textures = mat.texture(self, random.Random(seed)) if texture else []
        self.chips = plan_chips(self, random.Random(seed + 1)) if damage else []
        self.cracks = plan_cracks(self, random.Random(seed + 2)) if damage else []


# ---------------------------------------------------------------- chunks that break off

class Chip:
    def __init__(self, s, ext, depth, sizes, seed):
        self.s, self.ext, self.depth, self.sizes, self.seed = s, ext, depth, sizes, seed


def ring_distance(a, b, P):
    d = abs(a - b) % P
    return min(d, P - d)


def plan_chips(piece, rnd):
    """A corner chip from stage 2 (bigger at 3), then another corner and a notch at stage 3."""
    ring = piece.ring
    cum = cumulative(ring)
    P = cum[-1]
    S = min(piece.size)
    ext = max(5.0, min(18.0, S * 0.3))
    depth = max(2.0, min(9.0, S * 0.15))
    all_corners = [cum[i] for i in piece.corners]
    edges = []
    for k in range(len(all_corners)):
        a, b = all_corners[k], all_corners[(k + 1) % len(all_corners)]
        if b < a:
            b += P
        if b - a > ext * 4:
            edges.append((a + b) / 2 + rnd.uniform(-0.15, 0.15) * (b - a))
    # only outward corners break off, and a sharp one loses less
    sharpness = {s: min(1.0, max(0.5, a / 90.0)) for s, a in zip(all_corners, piece.corner_angles) if a < 179}
    corners = sorted(sharpness)
    first = rnd.choice(corners)
    chosen = [first]

    def farthest(cands):
        return max(cands, key=lambda s: min(ring_distance(s, c, P) for c in chosen))
    second = farthest(corners)
    chosen.append(second)
    # a corner breaks off along a line across it; an edge loses a bite
    corner_depth = depth * 0.5
    plan = [Chip(first, ext * sharpness[first], corner_depth, {2: 1.0, 3: 1.45}, piece.seed + 11),
            Chip(second, ext * 1.1 * sharpness[second], corner_depth, {3: 1.0}, piece.seed + 12)]
    if edges and P >= 300:
        plan.append(Chip(farthest(edges), ext * 0.9, depth * 1.3, {3: 1.0}, piece.seed + 13))
    if piece.damage < 1:
        plan = plan[:1]
        plan[0].sizes = {3: 1.0}
    return plan


def break_line(p0, p1, depth, style, grain, rnd):
    """Points from p0 to p1 that bite into the piece: the face where a chunk broke away."""
    d = sub(p1, p0)
    L = length(d)
    n = inner_normal(p0, p1)
    k = max(2, int(L / style.step))
    out = []
    for u in sorted(rnd.uniform(0.04, 0.96) for _ in range(k)):
        b = depth * style.bulge * math.sin(math.pi * u) ** style.profile * rnd.uniform(0.75, 1.15)
        b += L * 0.15 * style.jag * rnd.uniform(-1, 1)
        if style.teeth:
            # splinters left standing, longest where the break runs across the grain
            reach = style.teeth * (0.25 + abs(dot(n, grain))) * math.sin(math.pi * u) ** 0.5
            b += -reach * rnd.uniform(0.5, 1.5) if rnd.random() < 0.4 else reach * rnd.uniform(0, 0.4)
        out.append(add(lerp(p0, p1, u), mul(n, b)))
    return out


def chip_geometry(piece, chip, k):
    """p0, p1 and the break line of a chip at size k, shrunk until it stays on the piece."""
    grain = direction(piece.axis)
    for attempt in range(6):
        shrink = 0.82 ** attempt
        ext, depth = chip.ext * k * shrink, chip.depth * k * shrink
        ends = []
        for sign in (-1, 1):
            # along the grain a wooden piece splits further
            tangent = unit(sub(point_at(piece.ring, chip.s + sign * 2)[0], point_at(piece.ring, chip.s + sign * 0.5)[0]))
            e = ext
            if piece.mat.brk.teeth:
                e += min(ext * 1.4, piece.length_along * 0.1) * abs(dot(tangent, grain))
            ends.append(point_at(piece.ring, chip.s + sign * e)[0])
        p0, p1 = ends
        brk = break_line(p0, p1, depth, piece.mat.brk, grain, random.Random(chip.seed))
        probe = brk + resample([p0, p1], 2)[1:-1]
        if all(piece.region.inside(q) for q in brk) and all(
                seg_dist(q, a, b) >= 2.5 for q in probe for h in piece.holes for (a, b) in zip(h, h[1:] + h[:1])):
            return p0, p1, brk
    return None


def broken(piece, stage):
    """The piece's outer ring at a stage, and the break lines of its chips."""
    ring, faces = piece.ring, []
    for chip in piece.chips:
        k = chip.sizes.get(stage, 0 if stage < min(chip.sizes) else max(chip.sizes.values()))
        if not k:
            continue
        geo = chip_geometry(piece, chip, k)
        if geo:
            p0, p1, brk = geo
            ring = cut(ring, p0, p1, brk)
            faces.append(brk)
    return ring, faces


# ---------------------------------------------------------------- cracks

# shown length of each crack at stages 1, 2, 3
CRACK_PLAN = [(0.55, 1.0, 1.0), (0.3, 0.75, 1.0), (0.0, 0.5, 1.0), (0.0, 0.0, 1.0), (0.0, 0.0, 0.9)]


class Crack:
    def __init__(self, pts, shown, branch=None, from_face=None):
        self.pts, self.shown, self.branch, self.from_face = pts, shown, branch, from_face


def walk(region, start, ang, dist, style, axis, rnd):
    """A jagged random walk from start, ending where it leaves the piece."""
    pts, a, p, went = [start], ang, start, 0.0
    while went < dist:
        step = rnd.uniform(*style.step)
        a += rnd.uniform(-style.wander, style.wander)
        if style.follow:
            along = axis if math.cos(math.radians(a - axis)) >= 0 else axis + 180
            a = along + ((a - along + 180) % 360 - 180) * (1 - style.follow)
        q = add(p, mul(direction(a), step))
        if style.jit:
            side = direction(a + 90)
            mid = add(lerp(p, q, rnd.uniform(0.35, 0.65)), mul(side, rnd.uniform(-style.jit, style.jit)))
            pts.append(mid)
        pts.append(q)
        went += step
        if not region.contains(q, 0.5):
            break
        p = q
    return pts


def heading_in(piece, s, rnd):
    """A point s along the ring and a heading into the piece from it; wood splits lean into the grain."""
    p, i = point_at(piece.ring, s)
    n = inner_normal(piece.ring[i], piece.ring[(i + 1) % len(piece.ring)])
    ang = math.degrees(math.atan2(n[1], n[0]))
    if piece.mat.cracks.follow:
        along = piece.axis if math.cos(math.radians(ang - piece.axis)) >= 0 else piece.axis + 180
        ang = along + ((ang - along + 180) % 360 - 180) * 0.35
    return p, ang + rnd.uniform(-25, 25)


def end_positions(piece):
    """Places along the ring on the ends of the grain (for wood splits)."""
    ring, cum = piece.ring, cumulative(piece.ring)
    U = direction(piece.axis)
    return [(cum[i] + cum[i + 1]) / 2 for i in range(len(ring))
            if abs(dot(unit(sub(ring[(i + 1) % len(ring)], ring[i])), U)) < 0.3]


def plan_cracks(piece, rnd):
    """Every crack a piece will get, with how much of it shows at each stage."""
    style = piece.mat.cracks
    P = cumulative(piece.ring)[-1]
    reach = style.reach * math.sqrt(piece.area)
    plan = list(CRACK_PLAN) + [(0.0, 0.6, 1.0), (0.0, 0.0, 1.0)] * int(P / 420)
    ends = end_positions(piece) if style.follow else []
    s0 = piece.chips[0].s if piece.chips else rnd.uniform(0, P)
    cracks = []
    for i, shown in enumerate(plan):
        if piece.damage < 1 and i % 2:
            continue
        if i == 0 and piece.chips:
            s = s0 + rnd.choice((-1, 1)) * piece.chips[0].ext * 0.6
        elif ends and i % 2:
            s = rnd.choice(ends)
        else:
            s = s0 + P * (i * 0.618 + rnd.uniform(-0.05, 0.05))
        start, ang = heading_in(piece, s, rnd)
        pts = walk(piece.region, start, ang, reach * rnd.uniform(0.7, 1.1), style, piece.axis, rnd)
        branch = None
        if style.branch and len(pts) > 4 and i < 3:
            at = pts[len(pts) // 2]
            heading = math.degrees(math.atan2(pts[-1][1] - pts[0][1], pts[-1][0] - pts[0][0]))
            branch = walk(piece.region, at, heading + rnd.choice((-1, 1)) * rnd.uniform(30, 55),
                          reach * 0.4, style, piece.axis, rnd)
        cracks.append(Crack(pts, shown, branch, from_face=(i - 3) if i in (3, 4) else None))
    return cracks


def crack_lines(pts, style, width):
    """A crack: dark, widest where it starts, with a light edge below it."""
    lit = [add(p, (0.8, 0.9)) for p in pts]
    return [Line(lit, margin=0.8, stroke=style.light, sw=style.light_sw * width, op=style.light_op),
            Taper(pts, style.sw * 1.7 * width, style.sw * 0.45, fill=style.dark)]


def cracks_at(piece, stage, faces, only_faces=False):
    """The piece's cracks as far as they have run by this stage (and new ones from its broken faces)."""
    style = piece.mat.cracks
    prims = []
    rnd = random.Random(piece.seed + 5)
    for i, c in enumerate(piece.cracks):
        frac = c.shown[stage - 1]
        if frac <= 0 or (only_faces and c.from_face is None):
            continue
        pts = c.pts
        if c.from_face is not None and c.from_face < len(faces):
            face = faces[c.from_face]
            start = face[len(face) // 2]
            pts = walk(piece.region, start, rnd.uniform(0, 360), math.sqrt(piece.area) * style.reach * 0.7,
                       style, piece.axis, rnd)
            if len(pts) < 3:
                continue
        width = 1.25 if (stage == 3 and i == 0) else 1.0
        prims += crack_lines(prefix(pts, frac), style, width)
        if c.branch and stage == 3:
            prims += crack_lines(c.branch, style, 0.8)
    return prims


def ice_fractures(piece, stage, faces):
    """Ice shatters from points of impact: straight white rays, and at the end a web between them."""
    rnd = random.Random(piece.seed + 7)
    style = piece.mat.cracks
    reg = piece.region
    x0, y0, x1, y1 = reg.bbox
    centre = ((x0 + x1) / 2, (y0 + y1) / 2)
    corner = point_at(piece.ring, piece.chips[0].s)[0] if piece.chips else (x0, y0)
    impacts = [lerp(corner, centre, 0.45), place(rnd, reg, 6) or centre]
    R = math.sqrt(piece.area) * 0.55
    prims = []
    for n_imp, c in enumerate(impacts):
        rays = []
        base = rnd.uniform(0, 360)
        count = 5 if n_imp == 0 else 4
        for k in range(count):
            a = base + 360.0 * k / count + rnd.uniform(-20, 20)
            rays.append(walk(reg, c, a, R * rnd.uniform(0.6, 1.1), style, 0, rnd))
        for k, ray in enumerate(rays):
            if n_imp == 0:
                frac = (0.6 if k < 4 else 0, 0.9, 1.0)[stage - 1]
            else:
                frac = (0, 0.55 if k < 3 else 0, 1.0)[stage - 1]
            if frac:
                prims += crack_lines(prefix(ray, frac), style, 1.0)
        if stage == 3:
            for k in range(count):
                a, b = rays[k], rays[(k + 1) % count]
                if len(a) > 2 and len(b) > 2:
                    pa, pb = prefix(a, 0.45)[-1], prefix(b, 0.4)[-1]
                    mid = add(lerp(pa, pb, 0.5), mul(unit(sub(lerp(pa, pb, 0.5), c)), 1.5))
                    prims += crack_lines([pa, mid, pb], style, 0.8)
    return prims + cracks_at(piece, stage, faces) if stage == 3 else prims


def dent_spot(c, r, deg, mat):
    items = [ellipse(c[0], c[1], r, r * 0.72, deg, fill=mat.lo, op=0.45),
             ellipse(c[0] + r * 0.2, c[1] + r * 0.22, r * 0.78, r * 0.55, deg, fill=mat.hi, op=0.5),
             ellipse(c[0] + r * 0.08, c[1] + r * 0.08, r * 0.55, r * 0.36, deg, fill="#8797ab", op=0.9),
             ellipse(c[0], c[1], r, r * 0.72, deg, stroke=OUT, sw=0.9, op=0.55)]
    return Spot(c, r + 0.5, items)


def steel_dents(piece, stage, faces):
    """Metal gives way in dents and scratches; only at the end does it tear."""
    rnd = random.Random(piece.seed + 9)
    mat, reg = piece.mat, piece.region
    S = min(piece.size)
    prims = []
    dents = []
    for k in range(6):
        r = max(4.2, min(12.0, S * rnd.uniform(0.2, 0.3)))
        c = place(rnd, reg, r + 2.5, avoid=dents, gap=r * 2.2)
        if not c:
            r *= 0.55
            c = place(rnd, reg, r + 2.5, avoid=dents, gap=r * 2.2)
        if c:
            dents.append(c)
            if k < (0, 1, 2, 5)[stage]:
                grow = (0, 0.8, 0.95, 1.1)[stage]
                prims.append(dent_spot(c, r * grow, rnd.uniform(-30, 30), mat))
    for k in range(5):
        c = place(rnd, reg, 5)
        if not c:
            continue
        a, l = rnd.uniform(-40, 40) + rnd.choice((0, 180)), rnd.uniform(0.3, 0.6) * S
        if k < (0, 1, 2, 4)[stage]:
            q = add(c, mul(direction(a), l))
            m = add(lerp(c, q, 0.5), mul(direction(a + 90), 1.2))
            prims.append(Line([add(c, (0.7, 0.7)), add(m, (0.7, 0.7)), add(q, (0.7, 0.7))], margin=2, stroke=mat.hi, sw=0.9, op=0.8))
            prims.append(Line([c, m, q], margin=2, stroke=OUT, sw=0.9, op=0.55))
    if stage == 3:
        prims += cracks_at(piece, stage, faces, only_faces=True)
    return prims




# ====================================================================== the materials

class Material:
    """Colours, texture and ways of breaking of one material; `but` makes a variant."""

    def __init__(self, name, **kw):
        self.name = name
        self.alpha = None      # see-through body (as opacity: the small rasteriser ignores fill-opacity on gradients)
        self.__dict__.update(kw)

    def but(self, name, **kw):
        d = dict(self.__dict__)
        d.update(kw)
        d.pop("name")
        return Material(name, **d)


class CrackStyle:
    """How cracks run (steps, wander, pull toward the grain) and how they are drawn."""

    def __init__(self, step=(3, 6), wander=30, follow=0.0, jit=0.6, reach=0.8, branch=True,
                 dark=OUT, light="#ffffff", sw=1.5, light_sw=1.0, light_op=0.8):
        self.__dict__.update(locals())
        del self.__dict__["self"]


class BreakStyle:
    """How the edge of a broken-off chunk looks."""

    def __init__(self, step=5.0, jag=0.35, teeth=0.0, bulge=1.0, profile=0.7):
        self.step, self.jag, self.teeth, self.bulge, self.profile = step, jag, teeth, bulge, profile


WOOD = Material("wood", stops=[(0, "#e8b877"), (0.4, "#dba15e"), (1, "#b37637")],
                hi="#f6d39a", lo="#8a5a2e", grain="#a0682f", grain_hi="#f0c283", knots=True,
                bevel=2.2, hi_op=0.75, lo_op=0.45, texture=wood_grain, marks=cracks_at,
                cracks=CrackStyle(step=(4, 8), wander=9, follow=0.3, jit=0.9, reach=1.5, light="#f6d39a"),
                brk=BreakStyle(step=3.5, jag=0.2, teeth=5.0))
BAMBOO = WOOD.but("bamboo", stops=[(0, "#eeda8c"), (0.42, "#d8b85c"), (1, "#a8843a")],
                  hi="#fbeebb", lo="#8f7130", grain="#a88a3c", grain_hi="#fbeab0", knots=False)
STONE = Material("stone", stops=[(0, "#c2c8ce"), (0.4, "#a7aeb5"), (1, "#737c84")],
                 hi="#dde1e5", lo="#5f676f", fleck="#5f676f",
                 bevel=3.4, hi_op=0.85, lo_op=0.7, texture=stone_flecks, marks=cracks_at,
                 cracks=CrackStyle(step=(3, 6), wander=38, jit=0.5, reach=0.75, light="#e4e8eb"),
                 brk=BreakStyle(step=4, jag=1.0, profile=1.2))
STONE_LIGHT = STONE.but("stonelight", stops=[(0, "#d3d8dc"), (0.45, "#bcc3c9"), (1, "#8e979f")])
ICE = Material("ice", stops=[(0, "#e8faff"), (0.42, "#c9f0ff"), (1, "#8fd6f2")], alpha=0.8,
               hi="#ffffff", lo="#4fa9d4", bevel=3.0, hi_op=0.75, lo_op=0.4, texture=ice_glints, marks=ice_fractures,
               cracks=CrackStyle(step=(7, 13), wander=22, jit=0.0, reach=0.9, dark="#ffffff",
                                 light="#3a8fc0", sw=1.5, light_sw=1.3, light_op=0.75),
               brk=BreakStyle(step=8, jag=0.6, profile=1.0))
FROST = ICE.but("frost", stops=[(0, "#f2fcff"), (0.5, "#bfeafc"), (1, "#84cdee")])
STEEL = Material("steel", stops=[(0, "#a8b6c7"), (0.45, "#8797ab"), (1, "#5d6d82")],
                 hi="#d0dae6", lo="#46536a", rivet="#b7c3d1", bevel=2.4, hi_op=0.85, lo_op=0.6,
                 texture=steel_brushed, marks=steel_dents,
                 cracks=CrackStyle(step=(3, 5), wander=18, jit=0.4, reach=0.5, branch=False, light="#d0dae6"),
                 brk=BreakStyle(step=3.5, jag=0.3, bulge=0.45, profile=1.0))
STEEL_RECESS = STEEL.but("steelrecess", stops=[(0, "#4b586a"), (0.5, "#627289"), (1, "#7d8da2")])


# ---------------------------------------------------------------- a piece on paper

def bevel(region, mat):
    """Chiselled edges: a lit strip along the edges that face the light, a dark one on the others."""
    out = []
    for ring in region.rings:
        inner = offset(ring, mat.bevel)
        n = len(ring)
        kinds = []
        for i in range(n):
            a, b = ring[i], ring[(i + 1) % n]
            nrm = inner_normal(a, b)
            facing = -dot(nrm, LIGHT)
            kinds.append("hi" if facing > 0.3 else "lo" if facing < -0.3 else None)
        start = next((i for i in range(n) if kinds[i] != kinds[i - 1]), 0)
        i = 0
        while i < n:
            k = kinds[(start + i) % n]
            j = i
            while j + 1 < n and kinds[(start + j + 1) % n] == k:
                j += 1
            if k:
                idx = [(start + t) % n for t in range(i, j + 2)]
                strip_ = [ring[t] for t in idx] + [inner[t] for t in reversed(idx)]
                col, op = (mat.hi, mat.hi_op) if k == "hi" else (mat.lo, mat.lo_op)
                out.append(polygon(strip_, fill=col, op=op))
            i = j + 1
    return out


def draw_piece(piece, stage, ctx):
    ring, faces = broken(piece, stage)
    region = Region(ring, piece.holes)
    mat = piece.mat
    ctx.frame = tuple(round(v, 1) for v in piece.region.bbox)
    out = [path(region.d(), fill=ctx.grad(mat), op=mat.alpha)]
    out += bevel(region, mat)
    decor = piece.decor(piece, stage) if piece.decor else []
    cracks = mat.marks(piece, stage, faces) if (piece.damage and stage) else []
    prims = list(piece.textures) + (cracks + decor if piece.decor_over_cracks else decor + cracks)
    for p in prims:
        out += p.render(region, ctx)
    out.append(path(region.d(), stroke=OUT, sw=SW))
    return out


# ====================================================================== decorations, per kind

def beam_decor(piece, stage):
    """Steel beam: flange lines and a row of rivets."""
    x0, y0, x1, y1 = piece.region.bbox
    h = y1 - y0
    prims = []
    for y in (y0 + h * 0.27, y1 - h * 0.27):
        prims.append(Line([(x0, y + 0.9), (x1, y + 0.9)], margin=3, stroke=piece.mat.hi, sw=1, op=0.7))
        prims.append(Line([(x0, y), (x1, y)], margin=3, stroke=OUT, sw=1.1, op=0.6))
    xs = frange(x0 + 9, x1 - 9, 30)
    prims += rivets([(x, (y0 + y1) / 2) for x in xs], 2.3, stage, piece.seed, piece.mat)
    return prims


def panel_decor(inset, rivet_inset, r):
    """Steel plate: an embossed inner panel and a rivet near every corner."""
    def decor(piece, stage):
        inner = offset(piece.nominal, inset)
        prims = [Band(inner, fill=None, stroke=OUT, sw=1.1, op=0.5),
                 Line([add(p, (0.9, 0.9)) for p in inner + inner[:1]], margin=1, within=(inner,), stroke=piece.mat.hi, sw=1, op=0.6)]
        spots = offset(piece.nominal, rivet_inset, clamp=4)
        return prims + rivets(spots, r, stage, piece.seed, piece.mat)
    return decor


def girder_holes(W, H, flange):
    """Warren-truss openings between the flanges."""
    top, bot = flange + 1.5, H - flange - 1.5
    pitch = 30.0
    x = 10.0
    holes = []
    while x + pitch <= W - 10 + 0.1:
        up = [(x, bot), (x + pitch, bot), (x + pitch / 2, top)]
        holes.append(up)
        if x + pitch * 1.5 <= W - 10:
            down = [(x + pitch / 2, top), (x + pitch * 1.5, top), (x + pitch, bot)]
            holes.append(down)
        x += pitch
    out = []
    for tri in holes:
        shrunk = offset(oriented(tri), 3.6)
        out.append(round_corners(shrunk, 2.5)[0])
    return out


def girder_decor(flange):
    """Steel girder: top and bottom flanges riveted along their length."""
    def decor(piece, stage):
        x0, y0, x1, y1 = piece.region.bbox
        prims = []
        for (a, b) in ((y0 - 5, y0 + flange - 1.5), (y1 - flange + 1.5, y1 + 5)):
            prims.append(Band(rows(a, b), fill=piece.mat, stroke=OUT, sw=1.4))
            yy = max(a, y0) + 2.2
            prims.append(Line([(x0, yy), (x1, yy)], margin=2.5, within=(rows(a, b),), stroke="#ffffff", sw=1, op=0.45))
        ys = (y0 + flange / 2 - 0.7, y1 - flange / 2 + 0.7)
        prims += rivets([(x, y) for y in ys for x in frange(x0 + 7, x1 - 7, 21)], 2.0, stage, piece.seed, piece.mat)
        return prims
    return decor


def trussbox_decor(frame, brace):
    """Steel box: a frame, a diagonal brace and the two recessed panels beside it."""
    def decor(piece, stage):
        x0, y0, x1, y1 = 0, 0, piece.nominal_size[0], piece.nominal_size[1]
        inner = box(x0 + frame, y0 + frame, x1 - frame, y1 - frame)
        a, b = (x0 + frame, y1 - frame), (x1 - frame, y0 + frame)
        prims = []
        for side in (side_of(a, b, brace / 2), side_of(b, a, brace / 2)):
            win = intersect(inner, side)
            prims.append(Band(win, fill=STEEL_RECESS, stroke=OUT, sw=1.6))
            prims.append(Line([add(p, (1.2, 1.2)) for p in win[1:] + win[:2]], margin=1.5, within=(win,),
                              stroke=OUT, sw=2.2, op=0.25))
        c = frame / 2 + 0.5
        spots = [(x0 + c, y0 + c), (x1 - c, y0 + c), (x1 - c, y1 - c), (x0 + c, y1 - c),
                 ((x0 + x1) / 2, y0 + c), ((x0 + x1) / 2, y1 - c), (x0 + c, (y0 + y1) / 2), (x1 - c, (y0 + y1) / 2)]
        spots.append(((x0 + x1) / 2, (y0 + y1) / 2))
        return prims + rivets(spots, 2.2, stage, piece.seed, piece.mat)
    return decor


class Crust:
    """An ice crust lying on the top of a piece, icicles hanging from it; where a chunk of the
    piece has broken away the crust went with it."""

    def __init__(self, depth, icicles, cracks, seed):
        self.depth, self.icicles, self.cracks, self.seed = depth, icicles, cracks, seed

    def render(self, region, ctx):
        x0, y0, x1, y1 = region.bbox
        rnd = random.Random(self.seed)

        def top(x):
            for k in range(4):
                if region.contains((x, y0 + 0.4 + k * 0.3)):
                    return y0
            return None

        def bottom(x):
            return y0 + self.depth + 1.1 * math.sin(x / 6.0 + 1) + 0.8 * math.sin(x / 2.7)
        spans, run = [], []
        for x in frange(x0 + 0.5, x1 - 0.5, 1.5):
            if top(x) is not None and region.contains((x, bottom(x) + 1.2)):
                run.append(x)
            elif run:
                spans.append(run)
                run = []
        if run:
            spans.append(run)
        out = []
        for xs in spans:
            if len(xs) < 3:
                continue
            outline = [(x, y0 - 0.5) for x in xs] + [(x, bottom(x)) for x in reversed(xs)]
            fill = ctx.grad(FROST, (x0, y0, x1, y0 + self.depth + 4))
            out.append(polygon(simplify(outline, 0.1), fill=fill, stroke=OUT, sw=1.3))
            out.append(polyline([(xs[0] + 2, y0 + 2.4), (xs[-1] - 2, y0 + 2.4)], stroke="#ffffff", sw=1.3, op=0.85, cap="round"))
            for (x, w, l) in self.icicles:
                if xs[0] + w / 2 + 0.5 < x < xs[-1] - w / 2 - 0.5 and region.contains((x, bottom(x) + l), 1.0):
                    yb = bottom(x) - 1.0
                    tip = (x + 0.6, yb + l)
                    out.append(polygon([(x - w / 2, yb), (x + w / 2, yb), tip], fill=fill, stroke=OUT, sw=1.1))
                    out.append(line(x - w * 0.18, yb + 1.3, x - w * 0.05 + 0.3, yb + l * 0.55, stroke="#ffffff", sw=0.9, op=0.9))
            for k in range(int((xs[-1] - xs[0]) / 10)):
                c = (rnd.uniform(xs[0] + 3, xs[-1] - 3), rnd.uniform(y0 + 4, y0 + self.depth - 2))
                out.append(circle(c[0], c[1], 0.7, fill="#ffffff", op=0.9))
            for x in self.cracks:
                if xs[0] + 3 < x < xs[-1] - 5:
                    zig = [(x, y0 + 1.2), (x + 1.6, y0 + self.depth * 0.45), (x + 0.4, y0 + self.depth * 0.7), (x + 2.2, bottom(x + 2.2) - 0.6)]
                    out.append(polyline([add(p, (0.7, 0.6)) for p in zig], stroke=ICE.lo, sw=1, op=0.6, cap="round"))
                    out.append(polyline(zig, stroke="#ffffff", sw=1.1, cap="round"))
        return out


def crust_decor(depth):
    """Frosted plank: an ice crust along the top with icicles hanging over the wood."""
    def decor(piece, stage):
        x0, y0, x1, y1 = piece.region.bbox
        rnd = random.Random(piece.seed + 21)
        icicles, x = [], x0 + rnd.uniform(7, 11)
        while x < x1 - 6:
            for k in range(rnd.choice((1, 1, 2))):
                w, l = rnd.uniform(3.5, 6.5) / (k + 1), rnd.uniform(5, 12) / (k + 1)
                if rnd.random() < (0, 0.15, 0.35, 0.6)[stage]:
                    l *= 0.45       # snapped off
                icicles.append((x + k * 4.5, w, l))
            x += rnd.uniform(11, 21)
        cracks = [x0 + (x1 - x0) * at for at in (0.62, 0.3, 0.85, 0.45)[:(0, 0, 2, 4)[stage]]]
        return [Crust(depth, icicles, cracks, piece.seed + 22), sparkle((x1 - 9, y0 + 4.2), 3.2)]
    return decor


def bamboo_decor(nodes):
    """Log of bamboo lying down: raised node rings, lit along the top of its round."""
    def decor(piece, stage):
        x0, y0, x1, y1 = piece.region.bbox
        prims = []
        for at in nodes:
            x = x0 + (x1 - x0) * at
            prims.append(Band(cols(x - 3, x + 3), fill=piece.mat.lo, op=0.45))
            prims.append(Line([(x - 1.2, y0), (x - 1.2, y1)], margin=2.2, stroke=piece.mat.hi, sw=1.4, op=0.85))
            prims.append(Line([(x + 2.3, y0), (x + 2.3, y1)], margin=2.2, stroke=OUT, sw=1.3))
        # the round of the log: shade the lower half, light the upper
        prims.append(Band(rows(y0 + (y1 - y0) * 0.68, y1 + 5), fill=piece.mat.lo, op=0.22))
        prims.append(Band(rows(y0 + (y1 - y0) * 0.16, y0 + (y1 - y0) * 0.3), fill="#ffffff", op=0.28))
        return prims
    return decor


def column_decor(cap, inset):
    """Stone column: an abacus over a rounded echinus, a fluted round shaft, a torus over a plinth."""
    def decor(piece, stage):
        W, H = piece.nominal_size
        x0, x1 = inset, W - inset          # the shaft
        w = x1 - x0
        s0, s1 = cap, H - cap
        shaft = rows(s0 - 2, s1 + 2)
        prims = [Band(shaft, cols(-5, x0 + w * 0.16), fill=OUT, op=0.1),
                 Band(shaft, cols(x1 - w * 0.24, W + 5), fill=OUT, op=0.2),
                 Band(shaft, cols(x0 + w * 0.22, x0 + w * 0.34), fill="#ffffff", op=0.2)]
        for at in (0.3, 0.5, 0.7):
            x = x0 + w * at
            fl = [(x, s0 + 5), (x, s1 - 5)]
            prims.append(Line([add(p, (1.1, 0)) for p in fl], margin=2, stroke=STONE.hi, sw=1, op=0.8))
            prims.append(Line(fl, margin=2, stroke=STONE.lo, sw=1.8, op=0.9))
        for (slab, roll) in (((-5, cap * 0.5), (cap * 0.5, cap)), ((H - cap * 0.5, H + 5), (H - cap, H - cap * 0.5))):
            prims.append(Band(rows(*roll), fill=STONE, stroke=OUT, sw=1.4))
            prims.append(Band(rows(*roll), rows(roll[0] + (roll[1] - roll[0]) * 0.55, BIG), fill=OUT, op=0.15))
            prims.append(Band(rows(*slab), fill=STONE_LIGHT, stroke=OUT, sw=1.5))
            y = max(slab[0], 0) + 3.6
            prims.append(Line([(0, y), (W, y)], margin=3, within=(rows(*slab),), stroke="#ffffff", sw=1.2, op=0.6))
        return prims
    return decor


def barrel_decor(piece, stage):
    """Standing barrel: staves bowing with the outline, three steel hoops, a round shading."""
    reg = piece.region
    x0, y0, x1, y1 = reg.bbox
    h = y1 - y0
    cx = (x0 + x1) / 2
    rnd = random.Random(piece.seed + 31)

    def span(y):
        xs = []
        ring = piece.ring
        for i in range(len(ring)):
            a, b = ring[i - 1], ring[i]
            if (a[1] > y) != (b[1] > y):
                xs.append(a[0] + (y - a[1]) * (b[0] - a[0]) / (b[1] - a[1]))
        return (min(xs), max(xs)) if len(xs) >= 2 else (cx, cx)

    def stave(k, dy=0.0):
        pts = []
        for y in frange(y0 + 0.5, y1 - 0.5, 4):
            l, r = span(y)
            pts.append((cx + k * (r - l) / 2 + dy, y))
        return pts
    prims = []
    for k in (-0.62, -0.22, 0.2, 0.6):
        prims.append(Line(stave(k, 0.9), margin=2.2, stroke=piece.mat.hi, sw=1, op=0.7))
        prims.append(Line(stave(k), margin=2.2, stroke=OUT, sw=1.3))
    for k in (-0.42, 0.0, 0.4, 0.8, -0.8):
        k2 = k + rnd.uniform(-0.05, 0.05)
        prims.append(Line(stave(k2), margin=2.6, stroke=piece.mat.grain, sw=0.9, op=0.55))
    prims.append(Band(rows(y0 - 5, y0 + h * 0.06), fill=piece.mat.lo, op=0.55, stroke=OUT, sw=1.2))
    prims.append(Band(rows(y1 - h * 0.06, y1 + 5), fill=piece.mat.lo, op=0.55, stroke=OUT, sw=1.2))
    hoop_spots = []
    for yc in (0.2, 0.5, 0.8):
        a, b = y0 + h * yc - 4, y0 + h * yc + 4
        prims.append(Band(rows(a, b), fill=STEEL, stroke=OUT, sw=1.5))
        prims.append(Line([(x0, a + 2), (x1, a + 2)], margin=2, within=(rows(a, b),), stroke="#ffffff", sw=1.1, op=0.6))
        l, r = span((a + b) / 2)
        hoop_spots += [(l + 6, (a + b) / 2 + 0.5), (r - 6, (a + b) / 2 + 0.5)]
    prims += rivets(hoop_spots, 1.6, stage, piece.seed, STEEL)
    prims.append(Band(cols(x1 - (x1 - x0) * 0.2, x1 + 5), fill=OUT, op=0.16))
    prims.append(Band(cols(x0 - 5, x0 + (x1 - x0) * 0.1), fill=OUT, op=0.1))
    prims.append(Band(cols(x0 + (x1 - x0) * 0.22, x0 + (x1 - x0) * 0.32), fill="#ffffff", op=0.15))
    c = (cx + 12, y0 + h * 0.66)
    prims.append(knot_spot(c, 3.2, 1.8, 90, piece.mat))
    return prims


def crate_decor(frame):
    """Wooden crate: a frame of boards round a dark panel crossed by two planks."""
    def decor(piece, stage):
        W, H = piece.nominal_size
        mat = piece.mat
        rnd = random.Random(piece.seed + 41)
        inner = box(frame, frame, W - frame, H - frame)
        prims = [Band(inner, fill=mat.lo, stroke=OUT, sw=1.8)]
        # the boards of the panel, then its inner shadow
        for k in (1, 2):
            x = frame + (W - 2 * frame) * k / 3.0
            prims.append(Line([(x, frame), (x, H - frame)], margin=0.5, within=(inner,), stroke=OUT, sw=1.2, op=0.7))
        prims.append(Line([(frame + 1.6, H - frame), (frame + 1.6, frame + 1.6), (W - frame, frame + 1.6)],
                          margin=0.3, within=(inner,), stroke=OUT, sw=3, op=0.3, cap="butt"))
        # two planks crossing the panel
        for (a, b) in (((frame, frame), (W - frame, H - frame)), ((W - frame, frame), (frame, H - frame))):
            win = intersect(strip(a, b, 13, ext=10), inner)
            prims.append(Band(win, fill=mat, stroke=OUT, sw=1.8))
            t = unit(sub(b, a))
            nrm = (-t[1], t[0])
            for off in (-3.0, 1.0, 4.0):
                q0, q1 = add(a, mul(nrm, off)), add(b, mul(nrm, off))
                style = dict(stroke=mat.grain_hi, sw=0.9, op=0.8) if off == 1.0 else dict(stroke=mat.grain, sw=1, op=0.7)
                prims.append(Line([q0, q1], margin=2.2, within=(win,), **style))
        # the frame boards: mitred joints and grain along each board
        o = INSET
        for (p, q) in (((o, o), (frame, frame)), ((W - o, o), (W - frame, frame)),
                       ((W - o, H - o), (W - frame, H - frame)), ((o, H - o), (frame, H - frame))):
            prims.append(Line([p, q], margin=0.5, stroke=OUT, sw=1.3))
        for (u0, u1, v, horizontal) in ((frame, W - frame, frame * 0.5, True), (frame, W - frame, H - frame * 0.5, True),
                                        (frame, H - frame, frame * 0.5, False), (frame, H - frame, W - frame * 0.5, False)):
            for dv in (-2.5, 2.5):
                a_, b_ = u0 + rnd.uniform(0, 12), u1 - rnd.uniform(0, 12)
                pts = [(a_, v + dv), (b_, v + dv)] if horizontal else [(v + dv, a_), (v + dv, b_)]
                prims.append(Line(pts, margin=2.5, stroke=mat.grain, sw=1, op=0.6))
        nails = [(frame / 2 + 1, frame / 2 + 1), (W - frame / 2 - 1, frame / 2 + 1),
                 (W - frame / 2 - 1, H - frame / 2 - 1), (frame / 2 + 1, H - frame / 2 - 1),
                 (W / 2, frame / 2 + 0.5), (W / 2, H - frame / 2 - 0.5)]
        prims += [Spot(c, 2.2, [circle(c[0], c[1], 1.7, fill="#6d7a8c", stroke=OUT, sw=0.9),
                                circle(c[0] - 0.5, c[1] - 0.5, 0.6, fill="#ffffff", op=0.8)]) for c in nails]
        return prims
    return decor


def nail_decor(piece, stage):
    """The nails through the middle of the cross."""
    cx = sum(p[0] for p in piece.nominal) / len(piece.nominal)
    cy = sum(p[1] for p in piece.nominal) / len(piece.nominal)
    return [Spot(c, 2.2, [circle(c[0], c[1], 1.8, fill="#6d7a8c", stroke=OUT, sw=0.9),
                          circle(c[0] - 0.5, c[1] - 0.5, 0.6, fill="#ffffff", op=0.8)])
            for c in ((cx, cy - 6), (cx, cy + 6))]


def wheel_decor(hub, tread, spokes=6):
    """Stone wheel: a groove inside the tread, carved spokes and a raised hub round the axle hole."""
    def decor(piece, stage):
        xs = [p[0] for p in piece.nominal]
        ys = [p[1] for p in piece.nominal]
        c = ((min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2)
        R = (max(xs) - min(xs)) / 2
        groove = [polar(c, R - tread, a) for a in range(0, 361, 6)]
        prims = [Line([add(p, (0.9, 0.9)) for p in groove], margin=1, stroke=STONE.hi, sw=1.1, op=0.8),
                 Line(groove, margin=1, stroke=OUT, sw=1.5, op=0.85)]
        for k in range(spokes):
            a = 30 + 360.0 * k / spokes
            sp = [polar(c, hub + 3, a), polar(c, R - tread - 3, a)]
            prims.append(Line([add(p, (0.9, 0.9)) for p in sp], margin=1, stroke=STONE.hi, sw=1.2, op=0.8))
            prims.append(Line(sp, margin=1, stroke=STONE.lo, sw=2.2, op=0.9))
        disc = ngon(c, hub, 24)
        prims.append(Band(disc, fill=STONE_LIGHT, stroke=OUT, sw=1.6))
        hole = hub * 0.36
        prims.append(Spot(c, hub, [circle(c[0], c[1], hole, fill="#3b4148", stroke=OUT, sw=1.3),
                                   path("M%s A%s %s 0 0 0 %s" % (pt((c[0] - hole * 0.7, c[1] + hole * 0.55)), f(hole * 0.9), f(hole * 0.9),
                                                                 pt((c[0] + hole * 0.7, c[1] + hole * 0.55))), stroke="#8e979f", sw=1),
                                   ellipse(c[0] - hub * 0.4, c[1] - hub * 0.45, hub * 0.3, hub * 0.16, -35, fill="#ffffff", op=0.55)]))
        return prims
    return decor


def cart_decor(rim):
    """Stone mine cart: a thick rim and courses of masonry."""
    def decor(piece, stage):
        x0, y0, x1, y1 = piece.region.bbox
        mid = (y0 + rim + y1) / 2
        prims = [Band(rows(y0 - 5, y0 + rim), fill=STONE_LIGHT, stroke=OUT, sw=1.6),
                 Line([(x0, y0 + 3.4), (x1, y0 + 3.4)], margin=3, stroke="#ffffff", sw=1.2, op=0.55)]
        joints = [[(x0, mid), (x1, mid)]]
        for x in (52, 100):
            joints.append([(x, y0 + rim), (x, mid)])
        for x in (32, 76, 120):
            joints.append([(x, mid), (x, y1)])
        for j in joints:
            prims.append(Line([add(p, (1, 1)) for p in j], margin=1.5, stroke=STONE.hi, sw=1, op=0.8))
            prims.append(Line(j, margin=1.5, stroke=OUT, sw=1.5, op=0.85))
        return prims
    return decor


# ====================================================================== the kinds

class Kind:
    """A block kind: its size in sprite pixels, its pieces, and its collider
    (None for the box, else a list of convex polygons in sprite pixels)."""

    def __init__(self, name, W, H, pieces, collider=None):
        self.name, self.W, self.H, self.pieces, self.collider = name, W, H, pieces, collider


def rect_pts(W, H, x=0, y=0):
    return [(x, y), (x + W, y), (x + W, y + H), (x, y + H)]


def piece(name, k, nominal, mat, **kw):
    return Piece(nominal, mat, seed=zlib.crc32(("%s/%d" % (name, k)).encode()) % 100000, **kw)


def slab(name, W, H, mat, radius=3.0, **kw):
    """A plain rectangular block of one material."""
    return Kind(name, W, H, [piece(name, 0, rect_pts(W, H), mat, radius=radius, **kw)])


def shaped(name, W, H, pts, mat, radius=3.0, **kw):
    """A single convex polygon of one material; its collider is that polygon."""
    return Kind(name, W, H, [piece(name, 0, pts, mat, radius=radius, **kw)], collider=[pts])


def tri_bottom_left(W, H):
    return [(0, 0), (0, H), (W, H)]


def tri_bottom_right(W, H):
    return [(W, 0), (W, H), (0, H)]


def column_kind(name, W, H, cap, inset):
    """A column: capital, shaft and base, each a rectangle of the collider."""
    outline = [(0, 0), (W, 0), (W, cap), (W - inset, cap), (W - inset, H - cap), (W, H - cap),
               (W, H), (0, H), (0, H - cap), (inset, H - cap), (inset, cap), (0, cap)]
    parts = [rect_pts(W, cap), rect_pts(W - 2 * inset, H - 2 * cap, inset, cap), rect_pts(W, cap, 0, H - cap)]
    return Kind(name, W, H, [piece(name, 0, outline, STONE, radius=2, decor=column_decor(cap, inset))], collider=parts)


def barrel_pts(W, H):
    return [(W * 0.2, 0), (W * 0.8, 0), (W, H * 0.3), (W, H * 0.7), (W * 0.8, H), (W * 0.2, H), (0, H * 0.7), (0, H * 0.3)]


def wheel_pts(W, H, n=16):
    return ngon((W / 2.0, H / 2.0), W / 2.0, n, rot=180.0 / n)


def convex_parts(ring, most=8):
    """A convex ring cut fan-wise into convex parts of at most `most` vertices."""
    if len(ring) <= most:
        return [ring]
    cuts = list(range(0, len(ring), most - 1))
    parts = [ring[a:b + 1] for a, b in zip(cuts, cuts[1:])]
    parts.append(ring[cuts[-1]:] + [ring[c] for c in cuts[:-1]])
    assert all(len(p) <= most for p in parts)
    return parts


def cross_kind(name, W, H, bar):
    """Two planks nailed into a plus; each is a rectangle of the collider."""
    across = rect_pts(W, bar, 0, (H - bar) / 2.0)
    upright = rect_pts(bar, H, (W - bar) / 2.0, 0)
    pieces = [piece(name, 0, across, WOOD, axis=0),
              piece(name, 1, upright, WOOD, axis=90, decor=nail_decor)]
    return Kind(name, W, H, pieces, collider=[across, upright])


def cart_kind(name, W, H):
    """A stone cart on an axle and two stone wheels; the collider is their convex hull."""
    r = H * 0.24
    body = [(0, 0), (W, 0), (W - 14, H * 0.7), (14, H * 0.7)]
    centres = [(W * 0.28, H - r), (W * 0.72, H - r)]
    axle = rect_pts(W * 0.44 + 8, 9, W * 0.28 - 4, H - r - 5)
    pieces = [piece(name, 0, body, STONE, radius=4, decor=cart_decor(13)),
              piece(name, 1, axle, STEEL, radius=2, texture=False, damage=0)]
    for k, c in enumerate(centres):
        pieces.append(piece(name, 2 + k, ngon(c, r, 20), STONE, radius=3, damage=0.5,
                            decor=wheel_decor(r * 0.3, r * 0.2, spokes=5)))
    hull = convex_hull([tuple(p) for p in body] + [q for c in centres for q in ngon(c, r / math.cos(math.pi / 8), 8, 22.5)])
    return Kind(name, W, H, pieces, collider=[hull])


def kinds():
    return [
        slab("wood", 200, 25, WOOD),
        slab("stone", 200, 25, STONE, radius=2),
        slab("sstone", 50, 50, STONE, radius=2),
        slab("ice", 200, 25, ICE),
        slab("block", 200, 25, STEEL, decor=beam_decor),
        slab("sblock", 50, 50, STEEL, decor=panel_decor(8.5, 6.5, 2.1)),
        slab("icewood", 100, 25, WOOD, decor=crust_decor(9.5), decor_over_cracks=True),
        shaped("btriangle", 100, 100, tri_bottom_left(100, 100), STEEL, decor=panel_decor(13, 10, 2.4)),
        slab("squre", 100, 100, ICE),
        slab("kice", 50, 50, ICE),
        shaped("ktriangl", 100, 100, tri_bottom_right(100, 100), WOOD),
        slab("bice", 200, 50, ICE),
        slab("sice", 100, 25, ICE),
        slab("coco", 100, 50, BAMBOO, radius=14, decor=bamboo_decor((0.33, 0.72))),
        column_kind("piller", 50, 200, 22, 6),
        Kind("blockline", 200, 50, [piece("blockline", 0, rect_pts(200, 50), STEEL, holes=girder_holes(200, 50, 11),
                                          decor=girder_decor(11))]),
        slab("box", 100, 100, WOOD, texture=False, decor=crate_decor(15)),
        shaped("tipanu", 80, 100, barrel_pts(80, 100), WOOD, radius=7, axis=90, texture=False, decor=barrel_decor),
        cross_kind("cross", 100, 100, 30),
        cart_kind("troly", 150, 100),
        shaped("wheels", 100, 100, wheel_pts(100, 100), STONE, radius=5, decor=wheel_decor(16, 9)),
        slab("trianglebox", 100, 100, STEEL, decor=trussbox_decor(11, 11)),
        column_kind("spiller", 40, 100, 14, 5),
    ]


# ====================================================================== output

def world_points(pts, W, H):
    """Sprite pixels (y down, origin top left) to world units about the centre, y up, counter-clockwise."""
    out = [(round(x / 100.0 - W / 200.0, 4), round(H / 200.0 - y / 100.0, 4)) for (x, y) in pts]
    if signed_area(out) < 0:
        out = out[::-1]
    assert is_convex(out) and len(out) <= 8, "collider must be convex with at most 8 vertices"
    return [list(p) for p in out]


def shape_entry(kind):
    entry = {"size": [kind.W / 100.0, kind.H / 100.0]}
    if kind.collider is None:
        entry["collider"] = "box"
        return entry
    entry["collider"] = "polygon"
    polys = kind.collider
    if len(polys) == 1:
        polys = convex_parts(oriented(polys[0]))
    polys = [world_points(p, kind.W, kind.H) for p in polys]
    if len(polys) == 1:
        entry["points"] = polys[0]
    else:
        entry["parts"] = polys
    return entry


def write_kind(kind):
    for stage in range(STAGES):
        name = "%s_%d" % (kind.name, stage)
        ctx = Ctx(name)
        body = []
        for p in kind.pieces:
            body += draw_piece(p, stage, ctx)
        write(GROUP, name, kind.W, kind.H, "\n".join(body), "\n".join(ctx.defs))


def write_shapes():
    os.makedirs(os.path.join(ROOT, GROUP), exist_ok=True)
    with open(os.path.join(ROOT, GROUP, "shapes.json"), "w") as fh:
        json.dump({kind.name: shape_entry(kind) for kind in kinds()}, fh, indent=1)
        fh.write("\n")


def write_share(part, parts):
    """Every parts-th kind from the part-th on, so that processes can share the work."""
    for kind in kinds()[part::parts]:
        write_kind(kind)


PARTS = 6


def jobs():
    return [write_shapes] + [functools.partial(write_share, i, PARTS) for i in range(PARTS)]


def main():
    for job in jobs():
        job()


if __name__ == "__main__":
    main()

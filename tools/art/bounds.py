"""How far a sprite's drawing reaches, and the transform that keeps it off the canvas edge.

Strokes count with their half width; curves and arcs are sampled, which is close enough
for a margin of about a pixel. Reads the SVG text the helpers in common.py write."""
import math
import re
import xml.etree.ElementTree as ET

from common import f, g, write

SAMPLES = 24  # points per curve segment
PEN = 16  # points round a stroke's pen
IDENTITY = (1.0, 0.0, 0.0, 1.0, 0.0, 0.0)


def _compose(a, b):
    return (a[0] * b[0] + a[2] * b[1], a[1] * b[0] + a[3] * b[1], a[0] * b[2] + a[2] * b[3],
            a[1] * b[2] + a[3] * b[3], a[0] * b[4] + a[2] * b[5] + a[4], a[1] * b[4] + a[3] * b[5] + a[5])


def _transform(text):
    m = IDENTITY
    for name, args in re.findall(r"(\w+)\(([^)]*)\)", text or ""):
        v = [float(x) for x in re.split(r"[ ,]+", args.strip())]
        if name == "translate":
            t = (1, 0, 0, 1, v[0], v[1] if len(v) > 1 else 0)
        elif name == "scale":
            t = (v[0], 0, 0, v[1] if len(v) > 1 else v[0], 0, 0)
        elif name == "rotate":
            a = math.radians(v[0])
            t = (math.cos(a), math.sin(a), -math.sin(a), math.cos(a), 0, 0)
            if len(v) > 1:
                t = _compose(_compose((1, 0, 0, 1, v[1], v[2]), t), (1, 0, 0, 1, -v[1], -v[2]))
        else:
            raise ValueError("transform %s is not read here" % name)
        m = _compose(m, t)
    return m


def _arc(p1, rx, ry, phi, large, sweep, p2):
    """Points along an SVG arc (endpoint form turned into centre form)."""
    phi = math.radians(phi)
    c, s = math.cos(phi), math.sin(phi)
    dx, dy = (p1[0] - p2[0]) / 2, (p1[1] - p2[1]) / 2
    x1, y1 = c * dx + s * dy, -s * dx + c * dy
    rx, ry = abs(rx), abs(ry)
    grow = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry)
    if grow > 1:
        rx, ry = rx * math.sqrt(grow), ry * math.sqrt(grow)
    den = rx * rx * y1 * y1 + ry * ry * x1 * x1
    k = math.sqrt(max(0.0, (rx * rx * ry * ry - den) / den)) if den else 0.0
    if large == sweep:
        k = -k
    cx1, cy1 = k * rx * y1 / ry, -k * ry * x1 / rx
    cx, cy = c * cx1 - s * cy1 + (p1[0] + p2[0]) / 2, s * cx1 + c * cy1 + (p1[1] + p2[1]) / 2
    u = ((x1 - cx1) / rx, (y1 - cy1) / ry)
    v = ((-x1 - cx1) / rx, (-y1 - cy1) / ry)
    t1 = math.atan2(u[1], u[0])
    dt = math.atan2(u[0] * v[1] - u[1] * v[0], u[0] * v[0] + u[1] * v[1])
    if not sweep and dt > 0:
        dt -= 2 * math.pi
    elif sweep and dt < 0:
        dt += 2 * math.pi
    n = 4 * SAMPLES
    return [(cx + rx * math.cos(t1 + dt * i / n) * c - ry * math.sin(t1 + dt * i / n) * s,
             cy + rx * math.cos(t1 + dt * i / n) * s + ry * math.sin(t1 + dt * i / n) * c) for i in range(1, n + 1)]


def _path(d):
    toks = re.findall(r"[A-Za-z]|-?[\d.]+(?:e-?\d+)?", d)
    pts, cur, start, cmd, i = [], (0.0, 0.0), (0.0, 0.0), None, 0

    def take(n):
        nonlocal i
        i += n
        return [float(t) for t in toks[i - n:i]]
    while i < len(toks):
        if toks[i].isalpha():
            cmd = toks[i]
            i += 1
        if cmd == "M":
            cur = start = tuple(take(2))
            pts.append(cur)
            cmd = "L"
        elif cmd == "L":
            cur = tuple(take(2))
            pts.append(cur)
        elif cmd == "Z":
            cur = start
        elif cmd in "QC":
            ctrl = [cur] + [tuple(p) for p in zip(*[iter(take(4 if cmd == "Q" else 6))] * 2)]
            for k in range(1, SAMPLES + 1):
                pts.append(_bezier(ctrl, k / SAMPLES))
            cur = ctrl[-1]
        elif cmd == "A":
            rx, ry, rot, large, sweep, x, y = take(7)
            pts += _arc(cur, rx, ry, rot, int(large), int(sweep), (x, y))
            cur = (x, y)
        else:
            raise ValueError("path command %s is not read here" % cmd)
    return pts


def _bezier(ctrl, t):
    while len(ctrl) > 1:
        ctrl = [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t) for a, b in zip(ctrl, ctrl[1:])]
    return ctrl[0]


def _ring(cx, cy, rx, ry):
    n = 4 * SAMPLES
    return [(cx + rx * math.cos(2 * math.pi * i / n), cy + ry * math.sin(2 * math.pi * i / n)) for i in range(n)]


def _outline(el):
    tag, num = el.tag.split("}")[-1], lambda k: float(el.get(k, 0))
    if tag == "path":
        return _path(el.get("d"))
    if tag == "circle":
        return _ring(num("cx"), num("cy"), num("r"), num("r"))
    if tag == "ellipse":
        return _ring(num("cx"), num("cy"), num("rx"), num("ry"))
    if tag == "rect":
        x, y, w, h = num("x"), num("y"), num("width"), num("height")
        return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]
    if tag == "line":
        return [(num("x1"), num("y1")), (num("x2"), num("y2"))]
    if tag in ("polygon", "polyline"):
        v = [float(x) for x in re.split(r"[ ,]+", el.get("points").strip())]
        return list(zip(v[::2], v[1::2]))
    return []


def reach(bodies):
    """(x0, y0, x1, y1) that the drawings of all the bodies cover together."""
    xs, ys = [], []

    def walk(el, m):
        if el.tag.split("}")[-1] in ("defs", "linearGradient", "radialGradient"):
            return
        m = _compose(m, _transform(el.get("transform")))
        half = float(el.get("stroke-width", 0)) / 2 if el.get("stroke") else 0.0
        pen = [(half * math.cos(2 * math.pi * k / PEN), half * math.sin(2 * math.pi * k / PEN)) for k in range(PEN)] if half else [(0.0, 0.0)]
        for (x, y) in _outline(el):
            for (dx, dy) in pen:
                xs.append(m[0] * (x + dx) + m[2] * (y + dy) + m[4])
                ys.append(m[1] * (x + dx) + m[3] * (y + dy) + m[5])
        for child in el:
            walk(child, m)
    for body in bodies:
        walk(ET.fromstring("<g>%s</g>" % body), IDENTITY)
    return min(xs), min(ys), max(xs), max(ys)


def _shift(lo, hi, size, margin):
    if lo < margin:
        return math.ceil((margin - lo) * 10) / 10
    if hi > size - margin:
        return math.floor((size - margin - hi) * 10) / 10
    return 0.0


def fitting(bodies, W, H, margin=1.0):
    """A transform that scales the drawings about the canvas centre (only if they are too big)
    and nudges them so that they stay margin pixels inside; None if they already do.
    One transform for all bodies, so the frames of an animation stay in register."""
    x0, y0, x1, y1 = reach(bodies)
    cx, cy = W / 2.0, H / 2.0
    k = min(1.0, (W - 2 * margin) / (x1 - x0), (H - 2 * margin) / (y1 - y0))
    k = math.floor(k * 1000) / 1000
    dx = _shift(cx + (x0 - cx) * k, cx + (x1 - cx) * k, W, margin)
    dy = _shift(cy + (y0 - cy) * k, cy + (y1 - cy) * k, H, margin)
    if k == 1.0 and dx == 0 and dy == 0:
        return None
    scale = "" if k == 1.0 else " scale(%.3f)" % k
    return "translate(%s %s)%s translate(%s %s)" % (f(cx + dx), f(cy + dy), scale, f(-cx), f(-cy))


def write_fitted(group, W, H, frames, margin=1.0):
    """Writes frames [(name, body, defs)] of one sprite, all fitted alike."""
    t = fitting([body for (_, body, _) in frames], W, H, margin)
    for (name, body, defs) in frames:
        write(group, name, W, H, g(body, t) if t else body, defs)

"""Shared helpers for writing the Slingfall SVG sprites (plain SVG text, nanosvg-safe)."""
import argparse, math, os


def _sprites_root():
    """The game's sprites, or those under --assets DIR, so that a fresh run can be compared with them."""
    ap = argparse.ArgumentParser(add_help=False)
    ap.add_argument("--assets", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets"))
    return os.path.join(ap.parse_known_args()[0].assets, "sprites")


ROOT = _sprites_root()
OUT = "#2b1d14"


def f(v):
    s = "%.1f" % v
    if s.endswith(".0"):
        s = s[:-2]
    if s == "-0":
        s = "0"
    return s


def pt(p):
    return "%s,%s" % (f(p[0]), f(p[1]))


def write(group, name, w, h, body, defs="", frame=None):
    """frame: (top, right, bottom, left) pixels of border that what lies over the sprite keeps clear of."""
    d = os.path.join(ROOT, group)
    os.makedirs(d, exist_ok=True)
    framed = ' data-frame="%s"' % " ".join(f(v) for v in frame) if frame else ""
    txt = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"%s>' % (w, h, w, h, framed)]
    if defs:
        txt.append("<defs>")
        txt.append(defs)
        txt.append("</defs>")
    txt.append(body)
    txt.append("</svg>\n")
    with open(os.path.join(d, name + ".svg"), "w") as fh:
        fh.write("\n".join(txt))


def _stops(stops):
    out = []
    for s in stops:
        off, col = s[0], s[1]
        op = s[2] if len(s) > 2 else None
        if op is None:
            out.append('<stop offset="%s" stop-color="%s"/>' % (f(off), col))
        else:
            out.append('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (f(off), col, f(op) if op >= 0.1 else "%.2f" % op))
    return "".join(out)


def lin(gid, x1, y1, x2, y2, stops, user=False):
    u = ' gradientUnits="userSpaceOnUse"' if user else ""
    fm = f if user else (lambda v: f(v * 100) + "%")
    return '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s</linearGradient>' % (
        gid, fm(x1), fm(y1), fm(x2), fm(y2), u, _stops(stops))


def rad(gid, cx, cy, r, stops, user=False):
    u = ' gradientUnits="userSpaceOnUse"' if user else ""
    fm = f if user else (lambda v: f(v * 100) + "%")
    return '<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s>%s</radialGradient>' % (
        gid, fm(cx), fm(cy), fm(r), u, _stops(stops))


def attrs(fill=None, stroke=None, sw=None, op=None, fop=None, join="round", cap=None):
    a = []
    a.append('fill="%s"' % (fill if fill else "none"))
    if stroke:
        a.append('stroke="%s"' % stroke)
        a.append('stroke-width="%s"' % f(sw if sw is not None else 3))
        if join:
            a.append('stroke-linejoin="%s"' % join)
        if cap:
            a.append('stroke-linecap="%s"' % cap)
    if op is not None:
        a.append('opacity="%s"' % ("%.2f" % op).rstrip("0").rstrip("."))
    if fop is not None:
        a.append('fill-opacity="%s"' % ("%.2f" % fop).rstrip("0").rstrip("."))
    return " ".join(a)


def path(d, **kw):
    return '<path d="%s" %s/>' % (d, attrs(**kw))


def circle(cx, cy, r, **kw):
    return '<circle cx="%s" cy="%s" r="%s" %s/>' % (f(cx), f(cy), f(r), attrs(**kw))


def ellipse(cx, cy, rx, ry, rot=0, **kw):
    e = '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (f(cx), f(cy), f(rx), f(ry), attrs(**kw))
    if rot:
        return '<g transform="rotate(%s %s %s)">%s</g>' % (f(rot), f(cx), f(cy), e)
    return e


def rect(x, y, w, h, rx=0, **kw):
    r = ' rx="%s"' % f(rx) if rx else ""
    return '<rect x="%s" y="%s" width="%s" height="%s"%s %s/>' % (f(x), f(y), f(w), f(h), r, attrs(**kw))


def line(x1, y1, x2, y2, **kw):
    kw.setdefault("cap", "round")
    return '<line x1="%s" y1="%s" x2="%s" y2="%s" %s/>' % (f(x1), f(y1), f(x2), f(y2), attrs(**kw))


def polygon(pts, **kw):
    return '<polygon points="%s" %s/>' % (" ".join(pt(p) for p in pts), attrs(**kw))


def polyline(pts, **kw):
    return '<polyline points="%s" %s/>' % (" ".join(pt(p) for p in pts), attrs(**kw))


def g(content, transform=None, op=None):
    a = ""
    if transform:
        a += ' transform="%s"' % transform
    if op is not None:
        a += ' opacity="%s"' % ("%.2f" % op).rstrip("0").rstrip(".")
    if isinstance(content, (list, tuple)):
        content = "\n".join(content)
    return "<g%s>\n%s\n</g>" % (a, content)


def homothety(cx, cy, k):
    """transform that scales by k about (cx,cy)"""
    return "translate(%s %s) scale(%s) translate(%s %s)" % (f(cx), f(cy), "%.3f" % k, f(-cx), f(-cy))


# ---------- geometry helpers ----------

def polar(c, r, deg):
    a = math.radians(deg)
    return (c[0] + r * math.cos(a), c[1] + r * math.sin(a))


def rounded_poly(pts, r):
    """closed path through pts with corners rounded by quadratic curves of size r (or list of r)"""
    n = len(pts)
    rs = r if isinstance(r, (list, tuple)) else [r] * n
    segs = []
    for i in range(n):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % n]
        d1 = math.hypot(p1[0] - p0[0], p1[1] - p0[1])
        d2 = math.hypot(p2[0] - p1[0], p2[1] - p1[1])
        rr = min(rs[i], d1 / 2, d2 / 2)
        a = (p1[0] + (p0[0] - p1[0]) * rr / d1, p1[1] + (p0[1] - p1[1]) * rr / d1)
        b = (p1[0] + (p2[0] - p1[0]) * rr / d2, p1[1] + (p2[1] - p1[1]) * rr / d2)
        segs.append((a, p1, b))
    d = "M%s" % pt(segs[0][2])
    for i in range(1, n + 1):
        a, c, b = segs[i % n]
        d += " L%s Q%s %s" % (pt(a), pt(c), pt(b))
    return d + " Z"


def star_pts(c, ro, ri, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = ro if i % 2 == 0 else ri
        pts.append(polar(c, r, rot + i * 180.0 / n))
    return pts


def leaf(base, tip, width, bend=0.0):
    """feather / leaf shape from base to tip"""
    bx, by = base
    tx, ty = tip
    dx, dy = tx - bx, ty - by
    L = math.hypot(dx, dy) or 1
    nx, ny = -dy / L, dx / L
    mx, my = bx + dx * 0.45 + nx * bend, by + dy * 0.45 + ny * bend
    c1 = (mx + nx * width, my + ny * width)
    c2 = (mx - nx * width, my - ny * width)
    return "M%s Q%s %s Q%s %s Z" % (pt(base), pt(c1), pt(tip), pt(c2), pt(base))


def rot_about(p, c, deg):
    a = math.radians(deg)
    x, y = p[0] - c[0], p[1] - c[1]
    return (c[0] + x * math.cos(a) - y * math.sin(a), c[1] + x * math.sin(a) + y * math.cos(a))


def smooth_closed_curve(points):
    """Catmull-Rom through points (open), returns path segment string starting with M"""
    d = "M%s" % pt(points[0])
    for i in range(len(points) - 1):
        p0 = points[i - 1] if i > 0 else points[i]
        p1 = points[i]
        p2 = points[i + 1]
        p3 = points[i + 2] if i + 2 < len(points) else points[i + 1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6.0, p1[1] + (p2[1] - p0[1]) / 6.0)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6.0, p2[1] - (p3[1] - p1[1]) / 6.0)
        d += " C%s %s %s" % (pt(c1), pt(c2), pt(p2))
    return d


def catmull(points):
    """like smooth_closed_curve but without the M (continuation)"""
    return smooth_closed_curve(points)[len("M%s" % pt(points[0])):]


# ---------- eyes ----------

def eye(cx, cy, rx, ry, state="open", look=(1.0, 0.5), sw=2.0, lid=(200, 320), pr=None, white="#ffffff"):
    """state: open | closed | determined | x | spiral | squeeze"""
    out = []
    if pr is None:
        pr = min(rx, ry) * 0.52
    if state == "open":
        out.append(ellipse(cx, cy, rx, ry, fill=white, stroke=OUT, sw=sw))
        px, py = cx + look[0], cy + look[1]
        out.append(circle(px, py, pr, fill=OUT))
        out.append(circle(px - pr * 0.35, py - pr * 0.38, pr * 0.36, fill="#ffffff"))
    elif state == "closed":
        out.append(path("M%s Q%s %s" % (pt((cx - rx * 1.05, cy + ry * 0.05)), pt((cx, cy + ry * 0.55)), pt((cx + rx * 1.05, cy + ry * 0.05))),
                        stroke=OUT, sw=sw * 1.25, cap="round"))
    elif state == "determined":
        a1, a2 = lid  # degrees, a1 on the left side, a2 on right side (upper half = 180..360)
        p1 = (cx + rx * math.cos(math.radians(a1)), cy + ry * math.sin(math.radians(a1)))
        p2 = (cx + rx * math.cos(math.radians(a2)), cy + ry * math.sin(math.radians(a2)))
        span = (a1 + 360 - a2) % 360
        large = 1 if span > 180 else 0
        d = "M%s A%s %s 0 %d 1 %s Z" % (pt(p2), f(rx), f(ry), large, pt(p1))
        out.append(path(d, fill=white, stroke=OUT, sw=sw))
        px, py = cx + look[0], cy + ry * 0.3 + look[1] * 0.3
        rr = pr * 0.9
        out.append(circle(px, py, rr, fill=OUT))
        out.append(circle(px - rr * 0.35, py - rr * 0.3, rr * 0.33, fill="#ffffff"))
        out.append(line(p1[0], p1[1], p2[0], p2[1], stroke=OUT, sw=sw * 1.3))
    elif state == "x":
        k = 0.75
        out.append(line(cx - rx * k, cy - ry * k, cx + rx * k, cy + ry * k, stroke=OUT, sw=sw * 1.3))
        out.append(line(cx - rx * k, cy + ry * k, cx + rx * k, cy - ry * k, stroke=OUT, sw=sw * 1.3))
    elif state == "spiral":
        out.append(ellipse(cx, cy, rx, ry, fill=white, stroke=OUT, sw=sw))
        pts = []
        turns = 2.2
        N = 40
        for i in range(N + 1):
            t = i / float(N)
            a = t * turns * 2 * math.pi
            r = 0.1 + 0.78 * t
            pts.append((cx + math.cos(a) * rx * r, cy + math.sin(a) * ry * r))
        out.append(polyline(pts, stroke=OUT, sw=sw * 0.75, cap="round"))
    elif state == "squeeze":
        # tightly shut eye: > or < shape
        d = "M%s L%s L%s" % (pt((cx - rx, cy - ry * 0.6)), pt((cx + rx * 0.6, cy)), pt((cx - rx, cy + ry * 0.6)))
        out.append(path(d, stroke=OUT, sw=sw * 1.25, cap="round"))
    return "\n".join(out)


def squeeze_eye(cx, cy, rx, ry, facing, sw):
    """facing=+1 draws '>' , -1 draws '<'"""
    s = facing
    d = "M%s L%s L%s" % (pt((cx - s * rx * 0.8, cy - ry * 0.7)), pt((cx + s * rx * 0.7, cy)), pt((cx - s * rx * 0.8, cy + ry * 0.7)))
    return path(d, stroke=OUT, sw=sw * 1.25, cap="round")

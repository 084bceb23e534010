"""Scenery of the three maps: meadow (map 1), beach (map 2) and snow (map 3).

For each map, in assets/sprites/scenery/: <map>_sky.svg (a small vertical gradient to
stretch), <map>_hills_far.svg, <map>_hills_near.svg and <map>_ground.svg (each tiles
edge to edge horizontally), and a few props. scenery.json gives, for each map, the sky
gradient's stops, top (0) to bottom (1), and the colour under the ground strip, so that
both can be drawn as geometry however far the view reaches.
"""
import json
import random

from bounds import write_fitted
from common import *
from world import bush, curve_pts, hill_path, scallops, tree, wave

G = "scenery"
W = 1024  # one tile: about ten world units; a wide view repeats it

SKIES = {
    "meadow": [(0, "#62bdf0"), (0.45, "#8fd3f7"), (1, "#e3f6ff")],
    "beach": [(0, "#3fa9e6"), (0.5, "#93d8f5"), (1, "#fff0d2")],
    "snow": [(0, "#7ea6da"), (0.5, "#b9d3f0"), (1, "#f0f6ff")],
}


def sky(name):
    write(G, name + "_sky", 16, 256, rect(0, 0, 16, 256, fill="url(#%s_sky)" % name),
          lin(name + "_sky", 0, 0, 0, 1, SKIES[name]))


DIRT = {  # top and bottom of each ground strip's dirt
    "meadow": ("#b57a45", "#8a5a2e"),
    "beach": ("#d9a866", "#b27c45"),
    "snow": ("#8a6a52", "#5e4534"),
}


def write_colours():
    table = {name: {"sky": [[o, c] for (o, c) in SKIES[name]], "below_ground": DIRT[name][1]} for name in SKIES}
    with open(os.path.join(ROOT, G, "scenery.json"), "w") as fh:
        json.dump(table, fh, indent=1)
        fh.write("\n")


def ridge(H, base, terms, fill, edge, step=64):
    """A periodic ridge: its filled body and its top edge."""
    top, body = hill_path(W, H, curve_pts(W, base, terms, step))
    return [path(body, fill=fill), path(top, stroke=edge, sw=4, cap="round")]


def peaks(H, base, height, n, rnd, fill, cap):
    """A row of jagged mountains whose first and last foot meet, so the row tiles."""
    step = W / float(n)
    out, caps = [], []
    d = "M0,%s" % f(base)
    for i in range(n):
        x0, top = i * step, base - height * rnd.uniform(0.6, 1.0)
        tip = (x0 + step * rnd.uniform(0.4, 0.6), top)
        d += " L%s L%s" % (pt(tip), pt((x0 + step, base)))
        k = 0.3
        l = (tip[0] + (x0 - tip[0]) * k, tip[1] + (base - tip[1]) * k)
        r = (tip[0] + (x0 + step - tip[0]) * k, tip[1] + (base - tip[1]) * k)
        mid = (tip[0], tip[1] + (base - tip[1]) * k * 0.8)
        caps.append(path("M%s L%s L%s L%s L%s Z" % (pt(l), pt(tip), pt(r), pt(((r[0] + mid[0]) / 2, mid[1] + 6)), pt(mid)), fill=cap, stroke=OUT, sw=2.5))
    out.append(path(d + " L%s L%s Z" % (pt((W, H)), pt((0, H))), fill=fill))
    out.append(path(d, stroke=OUT, sw=3))  # the top line only: the sides would show at the seams
    return out + caps


# ---------------- props ----------------
def palm(x, y, s):
    trunk = "M%s Q%s %s" % (pt((x, y)), pt((x + 4 * s, y - 45 * s)), pt((x + 18 * s, y - 88 * s)))
    out = [path(trunk, stroke=OUT, sw=13 * s, cap="round"), path(trunk, stroke="#b98a52", sw=8 * s, cap="round")]
    for k in range(1, 6):
        p = (x + 4 * s * (k / 6.0) + 14 * s * (k / 6.0) ** 2, y - 88 * s * k / 6.0)
        out.append(line(p[0] - 4 * s, p[1] + 1 * s, p[0] + 4 * s, p[1] - 1 * s, stroke="#8a6236", sw=2 * s))
    top = (x + 18 * s, y - 88 * s)
    for (ang, ln) in [(200, 46), (235, 40), (275, 34), (310, 42), (345, 48), (20, 36)]:
        tip = polar(top, ln * s, ang)
        mid = polar(top, ln * s * 0.55, ang - 12)
        out.append(path(leaf(top, tip, 9 * s, -4 * s), fill="#4fa83a", stroke=OUT, sw=2.5))
        out.append(path("M%s Q%s %s" % (pt(top), pt(mid), pt(tip)), stroke="#78cf4e", sw=1.8, cap="round"))
    out += [circle(top[0] - 5 * s, top[1] + 4 * s, 5 * s, fill="#7a4f2a", stroke=OUT, sw=2),
            circle(top[0] + 4 * s, top[1] + 5 * s, 5 * s, fill="#8a5a30", stroke=OUT, sw=2)]
    return out


def pine(x, y, s):
    out = [rect(x - 4 * s, y - 14 * s, 8 * s, 16 * s, 1.5, fill="#7a4f2a", stroke=OUT, sw=2.5)]
    for (w, top, bot) in [(30, 46, 10), (24, 70, 32), (17, 92, 56)]:
        tri = [(x - w * s, y - bot * s), (x, y - top * s - 26 * s * 0.5), (x + w * s, y - bot * s)]
        out.append(path(rounded_poly(tri, 3), fill="#2f7a4e", stroke=OUT, sw=2.5))
        out.append(path("M%s Q%s %s Q%s %s" % (pt((x - w * s * 0.8, y - bot * s - 2)), pt((x - w * s * 0.4, y - bot * s - 9 * s)), pt((x, y - bot * s - 5 * s)),
                                               pt((x + w * s * 0.45, y - bot * s - 10 * s)), pt((x + w * s * 0.8, y - bot * s - 2))),
                        stroke="#ffffff", sw=4 * s, cap="round"))
    return out


def rock(x, y, s, fill, hi):
    pts = [(x - 22 * s, y), (x - 18 * s, y - 14 * s), (x - 4 * s, y - 22 * s), (x + 14 * s, y - 17 * s), (x + 22 * s, y)]
    return [path(rounded_poly(pts, 4 * s), fill=fill, stroke=OUT, sw=2.5),
            path("M%s Q%s %s" % (pt((x - 14 * s, y - 13 * s)), pt((x - 6 * s, y - 19 * s)), pt((x + 4 * s, y - 18 * s))), stroke=hi, sw=3 * s, cap="round")]


def shell(x, y, s):
    fan = "M%s Q%s %s Q%s %s Q%s %s Z" % (pt((x, y)), pt((x - 16 * s, y - 4 * s)), pt((x - 10 * s, y - 16 * s)), pt((x, y - 22 * s)), pt((x + 10 * s, y - 16 * s)),
                                          pt((x + 16 * s, y - 4 * s)), pt((x, y)))
    out = [path(fan, fill="#ffb4a2", stroke=OUT, sw=2)]
    for a in (-50, -25, 0, 25, 50):
        e = polar((x, y), 16 * s, -90 + a)
        out.append(line(x, y - 1, e[0], e[1], stroke="#e07a6a", sw=1.6 * s))
    return out


def prop(name, w, h, parts):
    write_fitted(G, w, h, [(name, "\n".join(parts), "")])


# ---------------- layers ----------------
def meadow():
    H = 300
    far = ridge(H, 150, [(40, 2, 0.4), (22, 5, 1.9), (9, 9, 0.7)], "#c9e7dc", "#b3d7cc") + \
        ridge(H, 210, [(30, 3, 2.4), (16, 7, 0.3)], "#b2dcc8", "#93c6b1")
    write(G, "meadow_hills_far", W, H, "\n".join(far))
    ta, tb = [(34, 2, 1.0), (20, 4, 2.7)], [(28, 3, 0.1), (16, 5, 2.0)]
    near = ridge(H, 140, ta, "#a6da80", "#6fae4c")
    for x in [150, 610, 900]:
        near += tree(x, 140 + wave(x, W, ta) + 6, 0.75, None)
    near += ridge(H, 205, tb, "#84c95a", "#4f9d2f")
    for x in [340, 760]:
        near += tree(x, 205 + wave(x, W, tb) + 8, 1.0, None)
    for x in [470, 60, 990]:
        near += bush(x, 205 + wave(x, W, tb) + 10, 0.9)
    write(G, "meadow_hills_near", W, H, "\n".join(near))
    ground("meadow", ("#4f9d2f", "#7ccf4f", "#b7ee86"), ["#a7aeb5", "#c49a6c", "#9b8a78"], True)
    prop("meadow_tree", 80, 100, tree(40, 90, 1.0, None))
    prop("meadow_bush", 60, 36, bush(30, 32, 1.0))
    prop("meadow_rock", 56, 32, rock(28, 28, 1.0, "#a7aeb5", "#d9dee3"))


def beach():
    H = 300
    defs = lin("beach_sea", 0, 170, 0, 300, [(0, "#3fa3d8"), (1, "#2a7fb8")], user=True)
    far = ridge(H, 150, [(26, 2, 0.9), (12, 5, 2.2)], "#d7e7d4", "#bcd3bf")
    far += [rect(0, 190, W, H - 190, fill="url(#beach_sea)"), line(0, 190, W, 190, stroke="#bfe9fa", sw=4)]
    rnd = random.Random(5)
    for i in range(14):
        x = 30 + i * (W - 60) / 13.0 + rnd.uniform(-15, 15)
        y = rnd.uniform(205, 285)
        far.append(line(x - 12, y, x + 12, y, stroke="#ffffff", sw=2.5, op=0.55))
    write(G, "beach_hills_far", W, H, "\n".join(far), defs)
    tb = [(24, 3, 0.5), (12, 5, 2.3)]
    near = ridge(H, 200, tb, "#f1d28e", "#c99a52")
    for (x, s) in [(220, 1.0), (270, 0.8), (700, 1.1)]:
        near += palm(x, 200 + wave(x, W, tb) + 6, s)
    write(G, "beach_hills_near", W, H, "\n".join(near))
    ground("beach", ("#e0b86a", "#f7dd9c", "#fff1c6"), ["#f2f0ea", "#ffc3b2", "#c9b79a"], False)
    prop("beach_palm", 150, 190, palm(60, 184, 1.3))
    prop("beach_shell", 40, 30, shell(20, 26, 1.0))
    prop("beach_rock", 56, 32, rock(28, 28, 1.0, "#c9b79a", "#efe2c8"))


def snow():
    H = 300
    far = peaks(H, 230, 140, 6, random.Random(9), "#a5b6d1", "#ffffff")
    far += ridge(H, 240, [(14, 3, 1.1), (7, 7, 0.2)], "#dde8f6", "#c3d3ea")
    write(G, "snow_hills_far", W, H, "\n".join(far))
    tb = [(26, 2, 2.0), (14, 5, 0.6)]
    near = ridge(H, 190, tb, "#f4f8ff", "#b9cbe4")
    for (x, s) in [(120, 0.9), (160, 0.7), (560, 1.0), (860, 0.8), (895, 0.65)]:
        near += pine(x, 190 + wave(x, W, tb) + 6, s)
    write(G, "snow_hills_near", W, H, "\n".join(near))
    ground("snow", ("#b9cbe4", "#ffffff", "#ffffff"), ["#9aa7b8", "#b7c2cf", "#7f8b9b"], False)
    prop("snow_pine", 70, 110, pine(35, 104, 1.0))
    prop("snow_rock", 56, 32, rock(28, 28, 1.0, "#9aa7b8", "#eef4ff"))


def ground(name, top, stones, blades):
    """A strip of dirt under a scalloped top (grass, sand or snow) that tiles edge to edge."""
    H = 220
    edge, face, rim = top
    defs = lin(name + "_dirt", 0, 40, 0, 220, [(0, DIRT[name][0]), (1, DIRT[name][1])], user=True)
    out = [rect(0, 40, W, H - 40, fill="url(#%s_dirt)" % name)]
    rnd = random.Random(len(name))
    for i in range(24):
        x, y = rnd.uniform(24, W - 24), rnd.uniform(75, 205)
        rx = rnd.uniform(4, 10)
        out.append(ellipse(x, y, rx, rx * 0.65, rnd.uniform(-25, 25), fill=rnd.choice(stones), stroke="#3a2616", sw=2))
    if blades:
        for i in range(14):
            x = 40 + i * (W - 80) / 13.0 + rnd.uniform(-20, 20)
            h = rnd.uniform(8, 14)
            out.append(path("M%s L%s L%s L%s L%s Z" % (pt((x - 9, 26)), pt((x - 5, 24 - h)), pt((x, 22)), pt((x + 5, 22 - h * 0.8)), pt((x + 9, 26))),
                            fill="#8fda5c", stroke=OUT, sw=2.5))
    scal = "M0,26" + scallops(W, 26, 6, 32, True)
    drip = lambda y, a, b: " L%s" % pt((W, y)) + "".join(
        " Q%s %s" % (pt((W - (i + 0.5) * 32, y + (a if i % 3 == 0 else b))), pt((W - (i + 1) * 32, y))) for i in range(32)) + " Z"
    out.append(path(scal + drip(48, 10, 6), fill=edge))
    out.append(path(scal + drip(44, 8, 5), fill=face))
    out.append(path("M0,30" + scallops(W, 30, 5, 32, True), stroke=rim, sw=3, op=0.8))
    out.append(path(scal, stroke=OUT, sw=3))
    write(G, name + "_ground", W, H, "\n".join(out), defs)


def main():
    for name in SKIES:
        sky(name)
    write_colours()
    meadow()
    beach()
    snow()


if __name__ == "__main__":
    main()

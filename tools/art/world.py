import random
from common import *

WOOD_L, WOOD, WOOD_D = "#dba15e", "#b37637", "#8a5a2e"


# ---------------- slingshot ----------------
def slingshot():
    defs_b = [lin("sling_back_wood", 0, 0, 1, 0, [(0, "#c98a48"), (0.5, "#a86c33"), (1, "#7d4f25")])]
    defs_f = [lin("sling_front_wood", 0, 0, 1, 0, [(0, "#e6ad68"), (0.45, "#c38441"), (1, "#9a6531")])]
    # back layer: trunk + right (far) arm
    back = ("M12,137 Q13,122 13.5,104 Q14,92 14.5,86 Q17,80 20,79 "
            "Q25,72 26.5,56 Q27.5,42 27.5,16 Q27.5,9 31.5,9 Q35.5,9 35.5,16 "
            "Q35.5,44 34,58 Q31.5,80 26.5,90 Q26.5,104 27,122 Q27.5,130 28.5,137 Z")
    out = [path(back, fill="url(#sling_back_wood)", stroke=OUT, sw=3)]
    # bark details
    out.append(path("M16.5,134 Q16.5,112 17.5,96", stroke="#e0a864", sw=2, cap="round", op=0.7))
    out.append(path("M30.3,22 Q30.8,40 29.8,56", stroke="#c98a48", sw=1.8, cap="round", op=0.8))
    out.append(path("M23,118 Q24,110 23.5,102", stroke=WOOD_D, sw=1.5, cap="round"))
    out.append(ellipse(22, 128, 2.2, 3.2, fill=WOOD_D, stroke=OUT, sw=1.2))
    
    # leather wrap where the band is tied (far arm)
    out.append(rect(26.5, 18, 10, 8, 2, fill="#6b3f22", stroke=OUT, sw=2))
    out.append(line(28, 22, 35, 22, stroke="#8d5a33", sw=1.5))
    write("world", "slingshot_back", 40, 140, "\n".join(out), "\n".join(defs_b))

    # front layer: the near (left) arm, blended into the trunk without a seam
    fill_d = ("M13.5,104 Q13,94 11,86 Q5.5,70 4.5,52 Q4.2,34 4.5,16 Q4.5,9 8.5,9 Q12.5,9 12.5,16 "
              "Q12.5,38 13.5,52 Q15,70 20,79 Q17,80 14.5,86 Q15,96 16.5,106 Z")
    edge_out = "M13.5,104 Q13,94 11,86 Q5.5,70 4.5,52 Q4.2,34 4.5,16 Q4.5,9 8.5,9 Q12.5,9 12.5,16 Q12.5,38 13.5,52 Q15,70 20.5,79.5"
    out = [path(fill_d, fill="url(#sling_front_wood)"),
           path(edge_out, stroke=OUT, sw=3, cap="round"),
           path("M7.3,20 Q7,40 8,58 Q9.5,74 13,86", stroke="#f0c283", sw=1.8, cap="round", op=0.8),
           rect(3.5, 18, 10, 8, 2, fill="#7a4727", stroke=OUT, sw=2),
           line(5, 22, 12, 22, stroke="#a0673c", sw=1.5)]
    write("world", "slingshot_front", 40, 140, "\n".join(out), "\n".join(defs_f))


# ---------------- sky & clouds ----------------
def sky():
    defs = [lin("sky_grad", 0, 0, 0, 1, [(0, "#62bdf0"), (0.45, "#8fd3f7"), (1, "#e3f6ff")]),
            rad("sky_glow", 790, 120, 330, [(0, "#fffbe6", 0.95), (0.25, "#fff4c4", 0.55), (1, "#fff4c4", 0)], user=True)]
    out = [rect(0, 0, 1024, 512, fill="url(#sky_grad)"),
           rect(0, 0, 1024, 512, fill="url(#sky_glow)"),
           circle(790, 120, 62, fill="#fff8d8", op=0.35),
           circle(790, 120, 44, fill="#fffbe8", op=0.9)]
    write("world", "sky", 1024, 512, "\n".join(out), "\n".join(defs))


def cloud(cx, by, s, blobs):
    """blobs: list of (dx, dy, r) relative, scaled by s; by = flat bottom line"""
    cs = [(cx + dx * s, by + dy * s, r * s) for (dx, dy, r) in blobs]
    xs = [c[0] - c[2] for c in cs] + [c[0] + c[2] for c in cs]
    x0, x1 = min(xs) + 10 * s, max(xs) - 10 * s
    base = (x0, by - 22 * s, x1 - x0, 22 * s, 11 * s)
    out = []
    # outline layer
    for (x, y, r) in cs:
        out.append(circle(x, y, r, fill="#b5d9ee", stroke="#b5d9ee", sw=6))
    out.append(rect(*base, fill="#b5d9ee", stroke="#b5d9ee", sw=6))
    # shade layer
    for (x, y, r) in cs:
        out.append(circle(x, y, r, fill="#dcedf7"))
    out.append(rect(*base, fill="#dcedf7"))
    # lit layer
    for (x, y, r) in cs:
        out.append(circle(x - 1.5, y - 4, r - 5, fill="#ffffff"))
    out.append(rect(base[0] + 4, base[1] + 1, base[2] - 8, base[3] - 9, base[4] * 0.6, fill="#ffffff"))
    # soft highlight
    big = max(cs, key=lambda c: c[2])
    out.append(ellipse(big[0] - big[2] * 0.35, big[1] - big[2] * 0.45, big[2] * 0.35, big[2] * 0.16, -20, fill="#ffffff", op=0.9))
    return "\n".join(out)


def clouds():
    B1 = [(-60, -14, 30), (-20, -34, 44), (32, -28, 38), (70, -12, 26)]
    B2 = [(-40, -16, 28), (0, -32, 36), (40, -16, 26)]
    B3 = [(-80, -12, 24), (-42, -30, 36), (6, -44, 48), (54, -26, 34), (90, -12, 22)]
    out = [cloud(190, 120, 1.0, B1), cloud(520, 250, 0.8, B2), cloud(820, 150, 1.05, B3), cloud(430, 90, 0.55, B2)]
    write("world", "clouds", 1024, 300, "\n".join(out))


# ---------------- tileable terrain curves ----------------
def wave(x, W, terms):
    return sum(a * math.sin(2 * math.pi * k * x / W + ph) for (a, k, ph) in terms)


def curve_pts(W, base, terms, step=32):
    return [(x, base + wave(x, W, terms)) for x in range(0, W + 1, step)]


def hill_path(W, H, pts):
    # extend one point each side so the tangent at the seam matches (periodic)
    ext = [(pts[-2][0] - W, pts[-2][1])] + pts + [(pts[1][0] + W, pts[1][1])]
    d = smooth_closed_curve(ext)
    # drop the first (extension) segment: rebuild starting at pts[0]
    segs = d.split(" C")
    start = "M%s" % pt(pts[0])
    body = " C".join([""] + segs[2:-1])
    return start + body, start + body + " L%s L%s Z" % (pt((W, H)), pt((0, H)))


def hills_far():
    W, H = 2048, 400
    defs = [lin("hfar_a", 0, 120, 0, 400, [(0, "#d3ece6"), (1, "#bfe0d6")], user=True),
            lin("hfar_b", 0, 180, 0, 400, [(0, "#b9e0cf"), (1, "#a3d3bf")], user=True)]
    pa = curve_pts(W, 200, [(55, 2, 0.4), (30, 5, 1.9), (12, 9, 0.7)])
    pb = curve_pts(W, 275, [(40, 3, 2.4), (22, 7, 0.3), (10, 11, 1.2)])
    la, fa = hill_path(W, H, pa)
    lb, fb = hill_path(W, H, pb)
    out = [path(fa, fill="url(#hfar_a)"), path(la, stroke="#b3d7cc", sw=4, cap="round"),
           path(fb, fill="url(#hfar_b)"), path(lb, stroke="#93c6b1", sw=4, cap="round")]
    write("world", "hills_far", W, H, "\n".join(out), "\n".join(defs))


def tree(x, y, s, rnd):
    out = []
    tw = 9 * s
    out.append(path("M%s L%s L%s L%s Z" % (pt((x - tw / 2, y + 6)), pt((x - tw * 0.35, y - 34 * s)), pt((x + tw * 0.35, y - 34 * s)), pt((x + tw / 2, y + 6))),
                    fill="#9a6234", stroke="#3d5a22", sw=3))
    blobs = [(0, -58, 26), (-18, -42, 18), (18, -44, 19)]
    cs = [(x + dx * s, y + dy * s, r * s) for (dx, dy, r) in blobs]
    for (cx, cy, r) in cs:
        out.append(circle(cx, cy, r, fill="#3d5a22", stroke="#3d5a22", sw=6))
    for (cx, cy, r) in cs:
        out.append(circle(cx, cy, r, fill="#4e9a31"))
    for (cx, cy, r) in cs:
        out.append(circle(cx - 2 * s, cy - 3 * s, r - 4 * s, fill="#67b842"))
    out.append(ellipse(cs[0][0] - 8 * s, cs[0][1] - 9 * s, 8 * s, 4.5 * s, -25, fill="#9ad86a", op=0.8))
    return out


def bush(x, y, s):
    blobs = [(-14, -8, 11), (0, -14, 14), (14, -8, 11)]
    cs = [(x + dx * s, y + dy * s, r * s) for (dx, dy, r) in blobs]
    out = [circle(cx, cy, r, fill="#3d5a22", stroke="#3d5a22", sw=6) for (cx, cy, r) in cs]
    out += [circle(cx, cy, r, fill="#5aa83a") for (cx, cy, r) in cs]
    out += [circle(cx - 1.5, cy - 2.5, r - 4, fill="#74c24c") for (cx, cy, r) in cs]
    return out


def hills_near():
    W, H = 2048, 360
    defs = [lin("hnear_a", 0, 80, 0, 360, [(0, "#b2e08e"), (1, "#97cf72")], user=True),
            lin("hnear_b", 0, 150, 0, 360, [(0, "#92d466"), (1, "#6fb84a")], user=True)]
    ta = [(45, 2, 1.0), (28, 4, 2.7), (10, 10, 0.2)]
    tb = [(38, 3, 0.1), (24, 5, 2.0), (9, 12, 1.3)]
    pa = curve_pts(W, 170, ta)
    pb = curve_pts(W, 245, tb)
    la, fa = hill_path(W, H, pa)
    lb, fb = hill_path(W, H, pb)
    rnd = random.Random(3)
    out = [path(fa, fill="url(#hnear_a)"), path(la, stroke="#6fae4c", sw=4, cap="round")]
    # trees on the back ridge (small), front ridge (bigger)
    for x in [150, 610, 1120, 1500, 1880]:
        out += tree(x, 170 + wave(x, W, ta) + 6, 0.75, rnd)
    out += [path(fb, fill="url(#hnear_b)"), path(lb, stroke="#4f9d2f", sw=4, cap="round")]
    for x in [340, 900, 1340, 1700]:
        out += tree(x, 245 + wave(x, W, tb) + 8, 1.0, rnd)
    for x in [420, 1020, 1760, 60, 1990]:
        out += bush(x, 245 + wave(x, W, tb) + 10, 0.9)
    write("world", "hills_near", W, H, "\n".join(out), "\n".join(defs))


# ---------------- ground ----------------
def scallops(W, y, depth, n, up=True, offset=0.0):
    step = W / float(n)
    d = ""
    for i in range(n):
        x0 = i * step
        cx = x0 + step / 2 + offset
        d += " Q%s %s" % (pt((cx, y - depth if up else y + depth)), pt((x0 + step, y)))
    return d


def ground():
    W, H = 2048, 220
    defs = [lin("ground_dirt", 0, 40, 0, 220, [(0, "#b57a45"), (1, "#8a5a2e")], user=True),
            lin("ground_grass", 0, 14, 0, 56, [(0, "#9be064"), (0.45, "#7ccf4f"), (1, "#5fae3a")], user=True)]
    out = [rect(0, 40, W, H - 40, fill="url(#ground_dirt)")]
    # strata bands (tileable waves)
    for (yb, col, amp, k) in [(110, "#a56c3b", 6, 8), (165, "#7f5129", 5, 12)]:
        pts = [(x, yb + amp * math.sin(2 * math.pi * k * x / W)) for x in range(0, W + 1, 32)]
        top = hill_path(W, H, pts)[1]
        out.append(path(top, fill=col, op=0.45))
    rnd = random.Random(11)
    # pebbles
    for i in range(70):
        x = rnd.uniform(24, W - 24)
        y = rnd.uniform(70, 205)
        rx = rnd.uniform(4, 11)
        ry = rx * rnd.uniform(0.55, 0.8)
        col = rnd.choice(["#a7aeb5", "#c49a6c", "#9b8a78", "#d1b08a"])
        rot = rnd.uniform(-25, 25)
        out.append(ellipse(x, y, rx, ry, rot, fill=col, stroke="#5e3b1e", sw=2))
        out.append(ellipse(x - rx * 0.3, y - ry * 0.35, rx * 0.35, ry * 0.25, rot, fill="#ffffff", op=0.45))
    # small dark specks
    for i in range(90):
        x = rnd.uniform(10, W - 10)
        y = rnd.uniform(62, 212)
        out.append(circle(x, y, rnd.uniform(1.2, 2.4), fill="#6e4524", op=0.55))
    # grass blades poking above the top edge (behind the strip)
    for i in range(28):
        x = 40 + i * (W - 80) / 27.0 + rnd.uniform(-20, 20)
        h = rnd.uniform(8, 14)
        blade = "M%s L%s L%s L%s L%s Z" % (pt((x - 9, 26)), pt((x - 5, 24 - h)), pt((x, 22)), pt((x + 5, 22 - h * 0.8)), pt((x + 9, 26)))
        out.append(path(blade, fill="#8fda5c", stroke=OUT, sw=2.5))
    # grass strip: scalloped top + drippy bottom
    top = "M0,26" + scallops(W, 26, 6, 64, True)
    bottom = " L%s" % pt((W, 48)) + "".join(
        " Q%s %s" % (pt((W - (i + 0.5) * 32, 48 + (10 if i % 3 == 0 else 6))), pt((W - (i + 1) * 32, 48))) for i in range(64)) + " Z"
    out.append(path(top + bottom, fill="#4f9d2f"))
    top2 = "M0,26" + scallops(W, 26, 6, 64, True)
    bottom2 = " L%s" % pt((W, 44)) + "".join(
        " Q%s %s" % (pt((W - (i + 0.5) * 32, 44 + (8 if i % 3 == 0 else 5))), pt((W - (i + 1) * 32, 44))) for i in range(64)) + " Z"
    out.append(path(top2 + bottom2, fill="url(#ground_grass)"))
    # light rim along the top
    out.append(path("M0,30" + scallops(W, 30, 5, 64, True), stroke="#b7ee86", sw=3, op=0.8))
    out.append(path(top, stroke=OUT, sw=3))
    write("world", "ground", W, H, "\n".join(out), "\n".join(defs))


def deep_dirt():
    """Stones and specks in the earth just under the ground strip, over the deep earth's
    gradient: a band that tiles across, so a tall view's far depths cost no pixels."""
    W, H = 2048, 410
    out = []
    rnd = random.Random(23)
    for i in range(30):
        x, y = rnd.uniform(24, W - 24), rnd.uniform(30, H - 30)
        rx = rnd.uniform(5, 13)
        ry = rx * rnd.uniform(0.55, 0.8)
        rot = rnd.uniform(-25, 25)
        out.append(ellipse(x, y, rx, ry, rot, fill=rnd.choice(["#9b8a78", "#a7aeb5", "#b08660"]), stroke="#4a2d14", sw=2))
        out.append(ellipse(x - rx * 0.3, y - ry * 0.35, rx * 0.35, ry * 0.25, rot, fill="#ffffff", op=0.3))
    for i in range(60):
        out.append(circle(rnd.uniform(10, W - 10), rnd.uniform(10, H - 10), rnd.uniform(1.2, 2.6), fill="#4a2d14", op=0.5))
    write("world", "deep_dirt", W, H, "\n".join(out))


# ---------------- platform ----------------
def platform():
    W, H = 200, 60
    defs = [lin("platform_dirt", 0, 0, 0, 1, [(0, "#b57a45"), (1, "#8a5a2e")]),
            lin("platform_grass", 0, 0, 0, 1, [(0, "#9be064"), (1, "#66b83e")])]
    dirt = "M7,16 L193,16 Q196,16 195,20 Q191,40 178,50 Q160,57.5 100,57.5 Q40,57.5 22,50 Q9,40 5,20 Q4,16 7,16 Z"
    out = [path(dirt, fill="url(#platform_dirt)", stroke=OUT, sw=3)]
    out.append(path("M26,44 Q60,50 100,48 Q140,50 174,44", stroke="#7b4d26", sw=2, cap="round", op=0.7))
    for (x, y, r) in [(40, 32, 4), (150, 36, 5), (96, 42, 3.5), (70, 28, 2.5), (126, 27, 3)]:
        out.append(ellipse(x, y, r, r * 0.7, fill="#a7aeb5", stroke="#5e3b1e", sw=1.5))
    grass = ("M9,4 L191,4 Q196.5,4 196.5,10 Q196.5,17 191,18 " +
             "".join(" Q%s %s" % (pt((191 - (i + 0.5) * 18.2, 18 + (7 if i % 2 == 0 else 4))), pt((191 - (i + 1) * 18.2, 18))) for i in range(10)) +
             " Q3.5,17 3.5,10 Q3.5,4 9,4 Z")
    out.append(path(grass, fill="url(#platform_grass)", stroke=OUT, sw=3))
    out.append(path("M10,8.5 L190,8.5", stroke="#c4f29a", sw=2.5, cap="round", op=0.8))
    write("world", "platform", W, H, "\n".join(out), "\n".join(defs))


# ---------------- pinwheel ----------------
def pinwheel():
    cols = [("#ff6a55", "#d63a2c"), ("#ffd84a", "#e0a810"), ("#5cbcf2", "#2f83c8"), ("#8fdb5c", "#4f9d2f")]
    out = []
    T = (0, -54)
    M = (26, -38)
    E = (30, -12)
    for i, (cl, cd) in enumerate(cols):
        rot = "translate(60 60) rotate(%d)" % (i * 90)
        light = "M0,0 L%s Q%s %s Z" % (pt(T), pt((16, -52)), pt(M))
        dark = "M0,0 L%s Q%s %s Z" % (pt(M), pt((34, -26)), pt(E))
        outline = "M0,0 L%s Q%s %s Q%s %s Z" % (pt(T), pt((16, -52)), pt(M), pt((34, -26)), pt(E))
        out.append(g([path(light, fill=cl), path(dark, fill=cd),
                      path("M4,-8 L3,-44", stroke="#ffffff", sw=3, cap="round", op=0.45),
                      path(outline, stroke=OUT, sw=3)], rot))
    out.append(circle(60, 60, 9, fill="#fff4d6", stroke=OUT, sw=3))
    out.append(circle(60, 60, 3.2, fill="#d63a2c", stroke=OUT, sw=1.5))
    out.append(circle(57.5, 57, 1.8, fill="#ffffff", op=0.8))
    write("world", "pinwheel", 120, 120, "\n".join(out))


def main():
    slingshot()
    sky()
    clouds()
    hills_far()
    hills_near()
    ground()
    deep_dirt()
    platform()
    pinwheel()


if __name__ == "__main__":
    main()

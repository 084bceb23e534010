from common import *
from scenery import palm, shell

G = "ui"
W_ = "#ffffff"


def glyph(shapes, lines, sw_out=3.5):
    """shapes: list of (kind, data) filled white outlined; lines: list of (d, width) stroked white outlined.
    Two passes so overlapping pieces share one outline."""
    out = []
    for (d, w) in lines:
        out.append(path(d, stroke=OUT, sw=w + 2 * sw_out, cap="round"))
    for s in shapes:
        out.append(s(OUT, 2 * sw_out))
    for (d, w) in lines:
        out.append(path(d, stroke=W_, sw=w, cap="round"))
    for s in shapes:
        out.append(s(W_, 0))
    return "\n".join(out)


def P(d):
    return lambda col, sw: path(d, fill=col, stroke=col if sw else None, sw=sw)


def R(x, y, w, h, rx):
    return lambda col, sw: rect(x, y, w, h, rx, fill=col, stroke=col if sw else None, sw=sw)


def C(x, y, r):
    return lambda col, sw: circle(x, y, r, fill=col, stroke=col if sw else None, sw=sw)


def arrow_head(tip, direction_deg, size):
    """triangle with apex at tip pointing along direction"""
    back = polar(tip, size, direction_deg + 180)
    p1 = polar(back, size * 0.75, direction_deg + 90)
    p2 = polar(back, size * 0.75, direction_deg - 90)
    return rounded_poly([tip, p1, p2], 1.5)


def arc_d(c, r, a1, a2):
    p1, p2 = polar(c, r, a1), polar(c, r, a2)
    span = (a2 - a1) % 360
    return "M%s A%s %s 0 %d 1 %s" % (pt(p1), f(r), f(r), 1 if span > 180 else 0, pt(p2))


def icons():
    ic = {}
    ic["icon_pause"] = glyph([R(16, 13, 12, 38, 3.5), R(36, 13, 12, 38, 3.5)], [])
    ic["icon_play"] = glyph([P(rounded_poly([(21, 12), (52, 32), (21, 52)], 5))], [])
    ic["icon_next"] = glyph([P(rounded_poly([(13, 13), (40, 32), (13, 51)], 4.5)), R(41, 13, 10, 38, 3)], [])
    c = (32, 33)
    ic["icon_restart"] = glyph([P(arrow_head(polar(polar(c, 15.5, 250), 12, 345), 345, 14))], [(arc_d(c, 15.5, -15, 252), 6.5)])
    # reset: two chasing arrows
    ic["icon_reset"] = glyph([P(arrow_head(polar(c, 15, 160), 250, 11)), P(arrow_head(polar(c, 15, -20), 70, 11))],
                             [(arc_d(c, 15, 195, 330), 6), (arc_d(c, 15, 15, 150), 6)])
    ic["icon_home"] = glyph([P(rounded_poly([(32, 9), (56, 31), (49, 31), (49, 54), (15, 54), (15, 31), (8, 31)], [3, 2.5, 1, 3, 3, 1, 2.5])),
                             R(39, 12, 7, 12, 1.5)], [])
    ic["icon_home"] += "\n" + rect(27, 38, 10, 16, 2.5, fill=OUT)
    ic["icon_levels"] = glyph([R(12, 12, 17, 17, 4.5), R(35, 12, 17, 17, 4.5), R(12, 35, 17, 17, 4.5), R(35, 35, 17, 17, 4.5)], [])
    # daily: a calendar leaf, its rings above and the day's mark on it
    ic["icon_daily"] = glyph([R(10, 15, 44, 39, 6)], [("M22,9 L22,19", 5), ("M42,9 L42,19", 5)])
    ic["icon_daily"] += "\n" + rect(10, 15, 44, 9, 3, fill=OUT) + "\n" + rect(24, 31, 16, 15, 3, fill=OUT)
    speaker = P(rounded_poly([(9, 24), (19, 24), (32, 13), (32, 51), (19, 40), (9, 40)], [2.5, 1, 2.5, 2.5, 1, 2.5]))
    ic["icon_sound_on"] = glyph([speaker], [(arc_d((33, 32), 9, -50, 50), 4.5), (arc_d((33, 32), 18, -48, 48), 4.5)])
    ic["icon_sound_off"] = glyph([speaker], [("M40,24 L55,40", 5), ("M55,24 L40,40", 5)])
    ic["icon_share"] = glyph([C(45, 16, 7.5), C(19, 32, 7.5), C(45, 48, 7.5)], [("M45,16 L19,32 L45,48", 4.5)])
    ic["icon_back"] = glyph([P(rounded_poly([(8, 32), (29, 12), (29, 24), (54, 24), (54, 40), (29, 40), (29, 52)], [2.5, 2.5, 1, 3, 3, 1, 2.5]))], [])
    # hint: a lit bulb on its screw base
    ic["icon_hint"] = glyph([C(32, 25, 15), R(25, 39, 14, 8, 2.5), R(27, 49, 10, 5, 2)], [])
    for k, v in ic.items():
        write(G, k, 64, 64, v)


def darker(col, k=0.8):
    return "#" + "".join("%02x" % int(int(col[i:i + 2], 16) * k) for i in (1, 3, 5))


def button_face(name, stops, lip, pressed, shade=None):
    """A big round button; pressed, its face sinks into the lip and darkens."""
    face_y, hl = (59.5, 0.22) if pressed else (56.5, 0.4)
    if pressed and shade is None:
        stops, lip, shade = [(o, darker(c)) for (o, c) in stops], darker(lip, 0.75), darker(lip, 0.55)
    defs = lin(name + "_face", 0, 0, 0, 1, stops)
    out = [circle(60, 60, 54, fill=lip, stroke=OUT, sw=6),
           circle(60, face_y, 50.5 if not pressed else 51, fill="url(#%s_face)" % name),
           ellipse(60, face_y - 27, 33, 15, fill="#ffffff", op=hl),
           ellipse(33, face_y - 14, 5, 3.2, -50, fill="#ffffff", op=hl + 0.2)]
    if pressed:
        out.insert(1, circle(60, 60, 51, fill=shade, op=0.6))
    write(G, name, 120, 120, "\n".join(out), defs)


def buttons():
    button_face("button_round", [(0, "#9cef6e"), (0.45, "#4fcf8a"), (1, "#249ad8")], "#17628f", False)
    button_face("button_round_pressed", [(0, "#74c95a"), (0.45, "#37a875"), (1, "#1b78b0")], "#11496b", True, "#0d3a55")


def star_shape(c, ro, ri, corners=(5, 3)):
    return rounded_poly(star_pts(c, ro, ri, 5, -90), list(corners) * 5)


def stars():
    d = star_shape((48, 51), 44, 21)
    defs = lin("star_full_grad", 0, 0, 0, 1, [(0, "#fff27a"), (0.5, "#ffcc22"), (1, "#f5a010")])
    out = [path(d, fill="#d9820c"),
           g(path(d, fill="url(#star_full_grad)"), homothety(44, 44, 0.86)),
           path(rounded_poly(star_pts((46, 48), 20, 9.5, 5, -90), 2), fill="#fff6b0", op=0.55),
           ellipse(36, 32, 6, 3.2, -35, fill="#ffffff", op=0.85),
           path(d, stroke=OUT, sw=5)]
    write(G, "star_full", 96, 96, "\n".join(out), defs)
    out = [path(d, fill=OUT, op=0.35),
           g(path(d, fill="#000000", op=0.2), homothety(52, 56, 0.84)),
           path(d, stroke=OUT, sw=4, op=0.6)]
    write(G, "star_empty", 96, 96, "\n".join(out))


LOCK_DEFS = lin("lock_body", 0, 0, 0, 1, [(0, "#ffe27a"), (0.5, "#ffc22a"), (1, "#e0920e")])


def lock_body():
    shackle = "M21,31 L21,22 Q21,10 32,10 Q43,10 43,22 L43,31"
    return "\n".join([path(shackle, stroke=OUT, sw=12, cap="round"),
                      path(shackle, stroke="#b5bec8", sw=5.5, cap="round"),
                      path("M24.5,28 L24.5,22 Q24.5,13.5 32,13.5", stroke="#e6ebf0", sw=1.6, cap="round"),
                      rect(11, 28, 42, 31, 7, fill="url(#lock_body)", stroke=OUT, sw=3.5),
                      rect(15, 31, 34, 5, 2.5, fill="#ffffff", op=0.4),
                      path("M32,39 A4.6 4.6 0 0 1 34.6,47.4 L36,54 L28,54 L29.4,47.4 A4.6 4.6 0 0 1 32,39 Z", fill=OUT)])


def lock():
    write(G, "lock", 64, 64, lock_body(), LOCK_DEFS)


def panel_board(name, W, H, notice=False):
    """The wooden board with a cream inside that every panel is; a notice has a warning sign on it."""
    sx, sy = lambda v: int(round(v * W / 600.0)), lambda v: int(round(v * H / 440.0))
    defs = "\n".join([lin("panel_wood", 0, 0, 0, 1, [(0, "#e6ad68"), (0.5, "#c98a48"), (1, "#9a6531")]),
                      lin("panel_inner", 0, 0, 0, 1, [(0, "#fff6e0"), (1, "#f4dcae")])])
    out = [rect(4, 4, W - 8, H - 8, min(44, H / 4), fill="url(#panel_wood)", stroke=OUT, sw=6)]
    # grain in the frame band
    for (y, x0, x1) in [(17, 70, 330), (22, 380, 530), (H - 21, 90, 260), (H - 16, 320, 520)]:
        x0, x1 = sx(x0), sx(x1)
        out.append(path("M%d,%d Q%d,%d %d,%d" % (x0, y, (x0 + x1) // 2, y - 3, x1, y), stroke="#8a5a2e", sw=2, cap="round", op=0.6))
    for (x, y0, y1) in [(16, 90, 230), (20, 270, 360), (W - 16, 80, 200), (W - 20, 250, 370)]:
        y0, y1 = sy(y0), sy(y1)
        out.append(path("M%d,%d Q%d,%d %d,%d" % (x, y0, x + 3, (y0 + y1) // 2, x, y1), stroke="#8a5a2e", sw=2, cap="round", op=0.6))
    out.append(path("M48,10 L%d,10" % (W - 48), stroke="#f7cf93", sw=3, cap="round", op=0.8))
    # inner area with a soft inner shadow at the top
    out.append(rect(32, 32, W - 64, H - 64, 26, fill="#7b4d26"))
    out.append(rect(34, 36, W - 68, H - 70, 24, fill="url(#panel_inner)"))
    out.append(rect(32, 32, W - 64, H - 64, 26, stroke=OUT, sw=4))
    # bolts
    for (x, y) in [(20, 20), (W - 20, 20), (20, H - 20), (W - 20, H - 20)]:
        out.append(circle(x, y, 6.5, fill="#8797ab", stroke=OUT, sw=2.5))
        out.append(line(x - 3, y + 2, x + 3, y - 2, stroke=OUT, sw=1.6))
    if notice:
        cy = H / 2.0
        out.append(path(rounded_poly([(80, cy - 34), (118, cy + 30), (42, cy + 30)], 7), fill="#ffc42a", stroke=OUT, sw=5))
        out.append(line(80, cy - 12, 80, cy + 8, stroke=OUT, sw=7))
        out.append(circle(80, cy + 20, 4, fill=OUT))
    # the cream inside begins past the inner outline
    write(G, name, W, H, "\n".join(out), defs, frame=(36, 34, 34, 34))


def panel():
    panel_board("panel", 600, 440)


def tiles():
    for name, cols in [("level_tile", ("#c8741f", "#ffe38a", "#f7b33c")), ("level_tile_locked", ("#5e656d", "#c3c8ce", "#8d949c"))]:
        lip, top, bot = cols
        defs = lin(name + "_face", 0, 0, 0, 1, [(0, top), (1, bot)])
        out = [rect(5, 5, 110, 110, 24, fill=lip, stroke=OUT, sw=5),
               rect(9, 8, 102, 96, 20, fill="url(#%s_face)" % name),
               rect(18, 13, 84, 22, 11, fill="#ffffff", op=0.35 if name == "level_tile" else 0.2)]
        write(G, name, 120, 120, "\n".join(out), defs, frame=(8, 9, 16, 9))  # the lip below the face


def map_frame_land(top_pts, color, W=300, H=200, inset=4, r=20):
    """land shape whose top follows top_pts and whose bottom follows the frame's rounded corners"""
    x0, x1, yb = inset, W - inset, H - inset
    d = smooth_closed_curve(top_pts)
    d += " L%s L%s A%s %s 0 0 1 %s L%s A%s %s 0 0 1 %s Z" % (
        pt((x1, top_pts[-1][1])), pt((x1, yb - r)), f(r), f(r), pt((x1 - r, yb)), pt((x0 + r, yb)), f(r), f(r), pt((x0, yb - r)))
    return path(d, fill=color)


def map_frame():
    return rect(4, 4, 292, 192, 20, stroke=OUT, sw=5)


def maps():
    for i, body, defs in map_pictures():
        write(G, "map_%d" % i, 300, 200, "\n".join([body, map_frame()]), defs)


def map_pictures():
    """(index, picture without its frame, defs) of the three maps."""
    pictures = []
    # 1 grassland
    defs = lin("map1_sky", 0, 0, 0, 1, [(0, "#7ccbf5"), (1, "#e3f6ff")])
    out = [rect(4, 4, 292, 192, 20, fill="url(#map1_sky)"),
           circle(236, 46, 18, fill="#fff6c8"),
           circle(70, 44, 12, fill="#ffffff"), circle(86, 38, 15, fill="#ffffff"), circle(104, 46, 11, fill="#ffffff"), rect(62, 44, 48, 12, 6, fill="#ffffff"),
           map_frame_land([(4, 118), (60, 96), (130, 110), (200, 88), (296, 108)], "#a8dc8a"),
           map_frame_land([(4, 140), (80, 126), (160, 140), (230, 124), (296, 134)], "#7ccf4f"),
           map_frame_land([(4, 168), (150, 164), (296, 168)], "#b57a45"),
           map_frame_land([(4, 164), (150, 160), (296, 164)], "#5faf38")]
    # tree + tiny pig + slingshot
    out += [rect(58, 110, 6, 20, 2, fill="#8a5a2e", stroke=OUT, sw=2), circle(61, 104, 14, fill="#4e9a31", stroke=OUT, sw=2.5), circle(57, 100, 6, fill="#67b842")]
    out += [rect(188, 126, 40, 10, 2, fill="#dba15e", stroke=OUT, sw=2), rect(192, 106, 8, 20, 1.5, fill="#dba15e", stroke=OUT, sw=2),
            rect(216, 106, 8, 20, 1.5, fill="#dba15e", stroke=OUT, sw=2), rect(188, 98, 40, 9, 2, fill="#dba15e", stroke=OUT, sw=2),
            circle(208, 118, 7, fill="#9ad452", stroke=OUT, sw=2), ellipse(208, 120, 3.2, 2.3, fill="#c2ec7a", stroke=OUT, sw=1)]
    out.append(path("M100,162 L100,136 M100,142 L93,128 M100,142 L107,128", stroke=OUT, sw=7, cap="round"))
    out.append(path("M100,162 L100,136 M100,142 L93,128 M100,142 L107,128", stroke="#b37637", sw=3.5, cap="round"))
    out.append(circle(100, 126, 7, fill="#e5392b", stroke=OUT, sw=2))
    pictures.append((1, "\n".join(out), defs))

    # 2 beach
    defs = lin("map2_sky", 0, 0, 0, 1, [(0, "#3fa9e6"), (1, "#fff0d2")])
    out = [rect(4, 4, 292, 192, 20, fill="url(#map2_sky)"),
           circle(232, 46, 18, fill="#fff6c8"),
           map_frame_land([(4, 112), (296, 112)], "#2f92cf"),
           path("M4,112 L296,112", stroke="#bfe9fa", sw=3)]
    for (x, y) in [(40, 124), (120, 132), (200, 122), (262, 136), (160, 118)]:
        out.append(line(x - 9, y, x + 9, y, stroke="#ffffff", sw=2, op=0.6))
    out += [map_frame_land([(4, 150), (90, 140), (180, 148), (296, 138)], "#f7dd9c"),
            map_frame_land([(4, 172), (150, 168), (296, 172)], "#e0b86a")]
    out += palm(56, 150, 0.72)
    out += shell(112, 164, 0.6)
    # a little tower with its pig
    out += [rect(196, 136, 40, 10, 2, fill="#dba15e", stroke=OUT, sw=2), rect(200, 116, 8, 20, 1.5, fill="#dba15e", stroke=OUT, sw=2),
            rect(224, 116, 8, 20, 1.5, fill="#dba15e", stroke=OUT, sw=2), rect(196, 108, 40, 9, 2, fill="#dba15e", stroke=OUT, sw=2),
            circle(216, 128, 7, fill="#9ad452", stroke=OUT, sw=2), ellipse(216, 130, 3.2, 2.3, fill="#c2ec7a", stroke=OUT, sw=1)]
    pictures.append((2, "\n".join(out), defs))

    # 3 snowy peaks
    defs = lin("map3_sky", 0, 0, 0, 1, [(0, "#9fc4ef"), (1, "#eef6ff")])
    out = [rect(4, 4, 292, 192, 20, fill="url(#map3_sky)")]
    for (x, y, w, col) in [(200, 36, 92, "#9aa9c4"), (90, 52, 80, "#b6c2d8")]:
        out.append(path("M%s L%s L%s Z" % (pt((x - w, 160)), pt((x, y)), pt((x + w, 160))), fill=col, stroke=OUT, sw=3))
        cap = "M%s L%s L%s L%s L%s L%s Z" % (pt((x - w * 0.3, y + 33)), pt((x, y)), pt((x + w * 0.3, y + 33)),
                                              pt((x + w * 0.14, y + 27)), pt((x, y + 36)), pt((x - w * 0.14, y + 27)))
        out.append(path(cap, fill="#ffffff", stroke=OUT, sw=2.5))
    out.append(map_frame_land([(4, 150), (100, 140), (200, 152), (296, 142)], "#f4f8ff"))
    out.append(map_frame_land([(4, 172), (150, 168), (296, 172)], "#d6e4f5"))
    for (x, y, s) in [(40, 152, 1.0), (62, 156, 0.8), (246, 150, 0.95), (268, 154, 0.7)]:
        tri = "M%s L%s L%s Z" % (pt((x - 12 * s, y)), pt((x, y - 36 * s)), pt((x + 12 * s, y)))
        out.append(path(tri, fill="#3f8a5a", stroke=OUT, sw=2.5))
        out.append(path("M%s L%s L%s Z" % (pt((x - 5 * s, y - 22 * s)), pt((x, y - 36 * s)), pt((x + 5 * s, y - 22 * s))), fill="#ffffff"))
    for (x, y) in [(30, 30), (120, 22), (160, 70), (262, 96), (60, 100), (230, 24)]:
        out.append(circle(x, y, 2.5, fill="#ffffff", op=0.9))
    pictures.append((3, "\n".join(out), defs))
    return pictures


def score_plate():
    out = [rect(3, 3, 294, 64, 32, fill="#1b120c", op=0.45),
           rect(3, 3, 294, 64, 32, stroke="#ffffff", sw=3, op=0.3),
           path("M30,12 L270,12", stroke="#ffffff", sw=3, cap="round", op=0.18)]
    write(G, "score_plate", 300, 70, "\n".join(out), frame=(5, 20, 5, 20))  # clear of the round ends


def main():
    icons()
    buttons()
    stars()
    lock()
    panel()
    tiles()
    maps()
    score_plate()


if __name__ == "__main__":
    main()

from common import *
from bounds import write_fitted

# design space: 80 x 74 (the big pig); medium / small are the same drawing scaled
LIGHT, MAIN, DARK = "#c4ee7e", "#9ad452", "#6ea93a"
SNOUT_L, SNOUT = "#d2f59a", "#b5e36f"
NOSTRIL = "#35521b"
BRUISE = "#6f4f9c"
RING = "#553a7a"
BX, BY, BRX, BRY = 40, 41, 35.5, 30


def ear(pts, sw, inner=True):
    out = [path(rounded_poly(pts, [3, 4, 3]), fill=MAIN, stroke=OUT, sw=sw)]
    if inner:
        c = ((pts[0][0] + pts[1][0] + pts[2][0]) / 3.0, (pts[0][1] + pts[1][1] + pts[2][1]) / 3.0)
        ip = [(c[0] + (p[0] - c[0]) * 0.5, c[1] + (p[1] - c[1]) * 0.5 + 0.8) for p in pts]
        out.append(path(rounded_poly(ip, 1.5), fill="#7cb843"))
    return out


def pig(state, sw, gid, eye_k=1.0):
    defs = [lin(gid + "_body", 0.2, 0.05, 0.8, 0.95, [(0, LIGHT), (0.5, MAIN), (1, MAIN)]),
            lin(gid + "_snout", 0.3, 0.0, 0.7, 1.0, [(0, SNOUT_L), (1, SNOUT)])]
    out = []
    body = "M%s C%s %s %s C%s %s %s C%s %s %s C%s %s %s Z" % (
        pt((BX - BRX, BY)),
        pt((BX - BRX, BY - BRY * 0.55)), pt((BX - BRX * 0.55, BY - BRY)), pt((BX, BY - BRY)),
        pt((BX + BRX * 0.55, BY - BRY)), pt((BX + BRX, BY - BRY * 0.55)), pt((BX + BRX, BY)),
        pt((BX + BRX, BY + BRY * 0.58)), pt((BX + BRX * 0.57, BY + BRY)), pt((BX, BY + BRY)),
        pt((BX - BRX * 0.57, BY + BRY)), pt((BX - BRX, BY + BRY * 0.58)), pt((BX - BRX, BY)))
    battered = state == "3"
    # ears
    if battered:
        out += ear([(12, 27), (5.5, 12.5), (23, 16)], sw)
        out += ear([(68, 27), (74.5, 12.5), (57, 16)], sw)
    else:
        out += ear([(13.5, 22), (12.5, 4.5), (29, 13)], sw)
        out += ear([(66.5, 22), (67.5, 4.5), (51, 13)], sw)
    # body: dark layer, lit layer, highlight, outline
    out.append(path(body, fill=DARK))
    out.append(g(path(body, fill="url(#%s_body)" % gid), homothety(30, 28, 0.9)))
    out.append(ellipse(22, 21, 9, 4.8, -32, fill="#ffffff", op=0.42))
    out.append(circle(60, 24, 1.8, fill=DARK, op=0.5))
    out.append(circle(64.5, 29, 1.3, fill=DARK, op=0.5))
    out.append(circle(61, 31, 1.0, fill=DARK, op=0.5))
    out.append(path(body, stroke=OUT, sw=sw))
    if battered:
        # swollen bumps rising out of the head outline
        for (x, y, r) in [(34, 11.5, 6.5), (50.5, 12.5, 4.8)]:
            p1 = (x - r * 0.93, y + r * 0.37)
            p2 = (x + r * 0.93, y + r * 0.37)
            out.append(path("M%s A%s %s 0 1 1 %s Z" % (pt(p1), f(r), f(r), pt(p2)), fill="#a8dc5c"))
            out.append(path("M%s A%s %s 0 1 1 %s" % (pt(p1), f(r), f(r), pt(p2)), stroke=OUT, sw=sw, cap="round"))
            out.append(ellipse(x - r * 0.3, y - r * 0.3, r * 0.38, r * 0.25, -30, fill="#ffffff", op=0.6))
    # bruises
    if state in ("1", "2", "3"):
        out.append(ellipse(59, 19.5, 7, 4.4, -10, fill=BRUISE, op=0.55))
        out.append(ellipse(59.5, 19.3, 3.8, 2.2, -10, fill="#4e3478", op=0.45))
    if state in ("2", "3"):
        out.append(ellipse(15, 47, 4.5, 3.5, 20, fill=BRUISE, op=0.4))
        out.append(path("M64,45 L69,43 M64.5,48.5 L69.5,47.5", stroke=DARK, sw=sw * 0.55, cap="round"))
    if battered:
        out.append(ellipse(64, 52, 5, 3.5, -25, fill=BRUISE, op=0.4))
        out.append(g([rect(-7, -2.8, 14, 5.6, 1.6, fill="#f2c98f", stroke=OUT, sw=sw * 0.55),
                      rect(-2.3, -2.8, 4.6, 5.6, 0, fill="#e3b070"),
                      rect(-7, -2.8, 14, 5.6, 1.6, stroke=OUT, sw=sw * 0.55),
                      circle(-4.5, -0.8, 0.5, fill="#c58f52"), circle(-4.5, 1, 0.5, fill="#c58f52"),
                      circle(4.5, -0.8, 0.5, fill="#c58f52"), circle(4.5, 1, 0.5, fill="#c58f52")],
                     "translate(20 21) rotate(-35)"))
    # eyes
    L = (27, 32.5)
    Rr = (53, 32.5)
    erx, ery = 7.4 * eye_k, 8.2 * eye_k
    look = (-2.0 * eye_k, 0.6)
    esw = sw * 0.75
    if state in ("2", "3"):
        out.append(ellipse(L[0], L[1] + 0.5, erx + 3.4, ery + 3.2, fill=RING, op=0.75))
    if state == "3":
        out.append(ellipse(Rr[0], Rr[1] + 0.5, erx + 3.0, ery + 2.8, fill=RING, op=0.7))
    if state == "blink":
        out.append(eye(L[0], L[1], erx, ery, "closed", sw=esw))
        out.append(eye(Rr[0], Rr[1], erx, ery, "closed", sw=esw))
    elif state in ("0", "1"):
        out.append(eye(L[0], L[1], erx, ery, "open", look=look, sw=esw))
        out.append(eye(Rr[0], Rr[1], erx, ery, "open", look=look, sw=esw))
    elif state == "2":
        out.append(eye(L[0], L[1], erx, ery, "determined", look=(look[0], 0.5), sw=esw, lid=(188, 352)))
        out.append(eye(Rr[0], Rr[1], erx, ery, "open", look=look, sw=esw))
    else:
        out.append(eye(L[0], L[1], erx, ery, "determined", look=(look[0] * 0.6, 0.6), sw=esw, lid=(176, 364)))
        out.append(eye(Rr[0], Rr[1], erx * 0.95, ery * 0.95, "open", look=(-0.8, 1.2), sw=esw, pr=erx * 0.32))
    # snout
    sc = (40, 46.5)
    if battered:
        out.append(g([ellipse(sc[0], sc[1], 14, 10, fill="url(#%s_snout)" % gid, stroke=OUT, sw=sw * 0.85),
                      ellipse(35, 47, 2.8, 4, fill=NOSTRIL), ellipse(45, 47, 2.8, 4, fill=NOSTRIL),
                      ellipse(35, 42, 4, 1.6, fill="#ffffff", op=0.45)], "rotate(-7 40 46.5)"))
    else:
        out.append(ellipse(sc[0], sc[1], 14, 10, fill="url(#%s_snout)" % gid, stroke=OUT, sw=sw * 0.85))
        out.append(ellipse(35, 47, 2.8, 4, fill=NOSTRIL))
        out.append(ellipse(45, 47, 2.8, 4, fill=NOSTRIL))
        out.append(ellipse(35, 41.8, 4, 1.6, fill="#ffffff", op=0.45))
    # mouth
    if state in ("0", "1", "blink"):
        out.append(path("M33,61 Q40,64.5 47.5,60", stroke=OUT, sw=sw * 0.8, cap="round"))
    elif state == "2":
        out.append(path("M33,62.5 Q40,58.5 47.5,62", stroke=OUT, sw=sw * 0.8, cap="round"))
    else:
        grin = "M28.5,58.5 Q40,61.5 52.5,58 Q49.5,68 40.5,68 Q31.5,68 28.5,58.5 Z"
        out.append(path(grin, fill="#5a2418", stroke=OUT, sw=sw * 0.8))
        teeth = [(31.5, 59.4), (35.5, 60.2), (43.5, 60.3), (47.5, 59.6)]  # gap at 39.5: missing tooth
        for (x, y) in teeth:
            out.append(rect(x - 1.7, y - 0.4, 3.4, 3.6, 0.8, fill="#fffbe8", stroke=OUT, sw=sw * 0.35))
        out.append(ellipse(41, 65.5, 4, 1.6, fill="#d9606a"))
    return "\n".join(out), "\n".join(defs)


def write_pigs():
    sizes = {"big": (80, 74, 3.0, 1.0), "medium": (60, 56, 2.6, 1.04), "small": (44, 42, 2.2, 1.12)}
    for name, (W, H, swpx, ek) in sizes.items():
        sx, sy = W / 80.0, H / 74.0
        s_avg = (sx + sy) / 2
        frames = []
        for st in ["0", "1", "2", "3", "blink"]:
            body, defs = pig(st, swpx / s_avg, "pig_%s_%s" % (name, st), ek)
            if name != "big":
                body = g(body, "scale(%.4f %.4f)" % (sx, sy))
            frames.append(("%s_%s" % (name, st), body, defs))
        write_fitted("pigs", W, H, frames)


def main():
    write_pigs()


if __name__ == "__main__":
    main()

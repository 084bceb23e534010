import re
from common import *
from bounds import write_fitted

FRAMES = ["idle", "blink", "flying", "die"]


def circ_d(cx, cy, r):
    return "M%s A%s %s 0 1 1 %s A%s %s 0 1 1 %s Z" % (pt((cx - r, cy)), f(r), f(r), pt((cx + r, cy)), f(r), f(r), pt((cx - r, cy)))


def belly_circ(c, r, a1, a2, ctrl):
    p1, p2 = polar(c, r, a1), polar(c, r, a2)
    return "M%s A%s %s 0 0 1 %s Q%s %s Z" % (pt(p1), f(r), f(r), pt(p2), pt(ctrl), pt(p1))


def feathers(lst, fill, sw):
    out = []
    for fe in lst:
        base, tip, w = fe[0], fe[1], fe[2]
        bend = fe[3] if len(fe) > 3 else 0
        col = fe[4] if len(fe) > 4 else fill
        out.append(path(leaf(base, tip, w, bend), fill=col, stroke=OUT, sw=sw))
    return out


def rotate_path(d, c, deg):
    def rep(m):
        p = rot_about((float(m.group(1)), float(m.group(2))), c, deg)
        return pt(p)
    return re.sub(r"(-?[0-9.]+),(-?[0-9.]+)", rep, d)


def die_beak(upper, lower, pivot, up=-6, down=20, cu=None, cl=None):
    """beak hanging open: upper lifted a little, lower dropped, dark gap between"""
    u = rotate_path(upper, pivot, up)
    l = rotate_path(lower, pivot, down)
    nums = lambda d: [tuple(map(float, m)) for m in re.findall(r"(-?[0-9.]+),(-?[0-9.]+)", d)]
    utip = max(nums(u), key=lambda p: p[0])
    ltip = max(nums(l), key=lambda p: p[0])
    mouth = "M%s L%s L%s Z" % (pt((pivot[0] - 0.5, pivot[1])), pt((utip[0] - 2.5, utip[1] + 1)), pt((ltip[0] - 1.5, ltip[1] - 0.5)))
    return [(mouth, "#5a1a12"), (l, cl), (u, cu)]


def fix_die(P):
    (up, cu), (lo, cl) = P["beak"]["idle"][:2]
    import re as _re
    m = _re.match(r"M(-?[0-9.]+),(-?[0-9.]+)", lo)
    pivot = (float(m.group(1)) - 0.5, float(m.group(2)))
    P["beak"]["die"] = die_beak(up, lo, pivot, cu=cu, cl=cl)


def build_bird(P, frame, gid):
    sw = P["sw"]
    defs = [lin(gid + "_body", 0.15, 0.05, 0.85, 0.95, [(0, P["light"]), (0.55, P["main"]), (1, P["main"])])]
    out = []
    # things behind the body
    if frame == "die":
        out += feathers([(r[0], r[1], r[2] * 1.45) for r in P.get("ruffles", [])], P["main"], sw * 0.7)
    out += feathers(P["tail"][frame], P["tailcol"], sw * 0.8)
    out += feathers(P["tuft"][frame], P.get("tuftcol", P["main"]), sw * 0.8)
    out += P.get("back_extra", {}).get(frame, [])
    # shade layer + lit layer
    out.append(path(P["body"], fill=P["dark"]))
    if P.get("belly"):
        out.append(path(P["belly"], fill=P["belly_dark"]))
    lit = [path(P["body"], fill="url(#%s_body)" % gid)]
    if P.get("belly"):
        lit.append(path(P["belly"], fill=P["belly_light"]))
    hx, hy, k = P["hom"]
    out.append(g(lit, homothety(hx, hy, k)))
    cx, cy, rx, ry, rot = P["hl"]
    out.append(ellipse(cx, cy, rx, ry, rot, fill="#ffffff", op=0.45))
    out.append(path(P["body"], stroke=OUT, sw=sw))
    # face
    out += P.get("face_under", {}).get(frame, [])
    for (ex, ey, erx, ery, lid) in P["eyes"]:
        st = {"idle": "open", "blink": "closed", "flying": "determined", "die": P.get("die_eye", "x")}[frame]
        st = P.get("eye_state", {}).get(frame, st)
        out.append(eye(ex, ey, erx, ery, st, look=P.get("look", (1.2, 0.6)), sw=sw * 0.7, lid=lid))
    brows = P["brows"][frame]
    if frame == "die":
        brows = [(b[0], b[1] - P.get("die_brow_up", 2.5), b[2], b[3] - P.get("die_brow_up", 2.5), b[4] * 0.85) for b in brows]
    for b in brows:
        out.append(line(b[0], b[1], b[2], b[3], stroke=P.get("browcol", OUT), sw=b[4]))
    for (d, col) in P["beak"][frame]:
        out.append(path(d, fill=col, stroke=OUT, sw=sw * 0.7))
    out += P.get("front_extra", {}).get(frame, [])
    return "\n".join(out), "\n".join(defs)


YEL = "#ffc21e"
ORA = "#f29a10"

# ---------------- red ----------------
C = (25, 29)
R = 20
red = dict(
    sw=3, light="#ff7a5c", main="#e5392b", dark="#a8231a",
    body=circ_d(C[0], C[1], R), hom=(17, 20, 0.86),
    belly=belly_circ(C, R, 28, 150, (25, 27)), belly_light="#f7dcc1", belly_dark="#d9ab86",
    hl=(16.5, 18, 6.5, 4, -38),
    tailcol="#3b2620",
    tail={
        "idle": [((9, 29), (1.8, 24.5), 2.6, 0), ((9, 31), (1.5, 31), 2.6, 0), ((9, 33), (2.5, 37.5), 2.6, 0)],
        "blink": [((9, 29), (1.8, 24.5), 2.6, 0), ((9, 31), (1.5, 31), 2.6, 0), ((9, 33), (2.5, 37.5), 2.6, 0)],
        "flying": [((9, 29), (1.5, 27), 2.3, 0), ((9, 31), (1.5, 31.5), 2.3, 0), ((9, 33), (1.8, 35.5), 2.3, 0)],
        "die": [((9, 29), (3, 23), 2.6, 1), ((9, 31), (1.5, 33), 2.6, 0), ((10, 34), (5, 41), 2.6, -1)],
    },
    tuft={
        "idle": [((22, 12), (17.5, 2.2), 3.0, -1), ((25, 11), (28, 2.5), 2.8, 1)],
        "blink": [((22, 12), (17.5, 2.2), 3.0, -1), ((25, 11), (28, 2.5), 2.8, 1)],
        "flying": [((22, 12), (11, 5.5), 3.0, 1.2), ((25, 11), (16.5, 2.5), 2.8, 1.2)],
        "die": [((22, 12), (14, 6), 3.0, 2), ((25, 11), (31, 3), 2.8, -2)],
    },
    ruffles=[((36, 14), (42, 6.5), 2.5, 0), ((8, 20), (2.5, 16), 2.5, 0), ((12, 44), (6, 48.5), 2.5, 0), ((40, 43), (46.5, 47.5), 2.5, 0)],
    eyes=[(30, 23, 5.2, 6, (225, 350)), (39.5, 23.5, 4.6, 5.6, (190, 318))],
    look=(1.6, 0.8),
    brows={
        "idle": [(24.5, 15.5, 33.5, 19.5, 4), (35.5, 19.5, 42.5, 16.5, 4)],
        "blink": [(24.5, 16.5, 33.5, 20, 4), (35.5, 20, 42.5, 17.5, 4)],
        "flying": [(24, 15.5, 34, 21, 4.2), (35, 21, 43, 16.5, 4.2)],
        "die": [(25, 17.5, 33, 15, 3.5), (36, 15, 42.5, 17.5, 3.5)],
    },
    beak={
        "idle": [("M36,29.5 Q44,27.5 50,32.5 L37,35.5 Z", YEL), ("M37.5,35.5 L47,34.8 Q43,40 37,38.5 Z", ORA)],
        "blink": [("M36,29.5 Q44,27.5 50,32.5 L37,35.5 Z", YEL), ("M37.5,35.5 L47,34.8 Q43,40 37,38.5 Z", ORA)],
        "flying": [("M36,29.5 Q44,28 50.5,32 L37,35 Z", YEL), ("M37.5,35 L47.5,33.8 Q43,38.5 37,37.5 Z", ORA)],
        "die": [("M36,32 L46,33 L44,39.5 L37.5,39 Z", "#5a1a12"),
                ("M35.5,29.5 Q43,26 48.5,28 L37,33.5 Z", YEL), ("M37.5,37.5 L45.5,39 Q41,43.5 36.5,41 Z", ORA)],
    },
)

# ---------------- blue ----------------
C = (17, 18.5)
R = 13
blue = dict(
    sw=2.4, die_brow_up=1.2, light="#a6e1ff", main="#4fb0ee", dark="#2a6fb3",
    body=circ_d(C[0], C[1], R), hom=(12, 13, 0.86),
    belly=belly_circ(C, R, 30, 150, (17, 17)), belly_light="#e3f5ff", belly_dark="#a3cce6",
    hl=(11.5, 12, 4.2, 2.6, -38),
    tailcol="#24507e",
    tail={
        "idle": [((6, 18.5), (1.6, 15.5), 1.8, 0), ((6, 20.5), (1.6, 22.5), 1.8, 0)],
        "blink": [((6, 18.5), (1.6, 15.5), 1.8, 0), ((6, 20.5), (1.6, 22.5), 1.8, 0)],
        "flying": [((6, 18.5), (1.4, 17), 1.6, 0), ((6, 20.5), (1.4, 21.5), 1.6, 0)],
        "die": [((6, 18.5), (2.5, 13.5), 1.8, 1), ((6, 21), (2, 25), 1.8, -1)],
    },
    tuft={
        "idle": [((15, 7), (12.5, 1.6), 2.1, -0.8), ((17.5, 6.5), (19.5, 1.6), 2.0, 0.8)],
        "blink": [((15, 7), (12.5, 1.6), 2.1, -0.8), ((17.5, 6.5), (19.5, 1.6), 2.0, 0.8)],
        "flying": [((15, 7), (8.5, 3.2), 2.1, 0.8), ((17.5, 6.5), (12, 1.8), 2.0, 0.8)],
        "die": [((15, 7), (10, 4), 2.1, 1.5), ((17.5, 6.5), (21.5, 2), 2.0, -1.5)],
    },
    ruffles=[((25, 9), (29, 4), 1.8, 0), ((7, 11), (2.8, 8), 1.8, 0), ((24, 29), (28.5, 31.5), 1.8, 0)],
    eyes=[(19.5, 15, 3.7, 4.3, (225, 350)), (26, 15.5, 3.2, 3.9, (190, 318))],
    look=(1.1, 0.6),
    brows={
        "idle": [(16, 9.5, 21, 11, 2.4), (23, 11, 27.5, 10, 2.4)],
        "blink": [(16, 10.2, 21, 11.6, 2.4), (23, 11.6, 27.5, 10.7, 2.4)],
        "flying": [(15.5, 9.2, 21.5, 12, 2.6), (22.7, 12, 28, 9.8, 2.6)],
        "die": [(16, 11, 21, 9.5, 2.2), (23, 9.5, 27.5, 11, 2.2)],
    },
    beak={
        "idle": [("M23,20 Q28,19.2 32,22 L24,23.8 Z", YEL), ("M24,23.8 L30.5,23.2 Q27.5,26.5 23.5,25.8 Z", ORA)],
        "blink": [("M23,20 Q28,19.2 32,22 L24,23.8 Z", YEL), ("M24,23.8 L30.5,23.2 Q27.5,26.5 23.5,25.8 Z", ORA)],
        "flying": [("M23,20 Q28,19.5 32.2,21.7 L24,23.3 Z", YEL), ("M24,23.3 L31,22.5 Q27.5,25.5 23.5,25 Z", ORA)],
        "die": [("M23,22 L29.5,22.5 L28.5,26.8 L24,26.5 Z", "#3a1a20"),
                ("M22.7,20 Q27.5,17.8 31,19.2 L24,22.5 Z", YEL), ("M24,25.3 L29.5,26.4 Q26.5,29.5 23.5,27.5 Z", ORA)],
    },
)

# ---------------- yellow ----------------
TRI = [(34, 9), (58, 50), (5, 50)]
ybody = rounded_poly(TRI, [9, 11, 11])
yellow = dict(
    sw=3, light="#fff08a", main="#ffd23b", dark="#d99a0c",
    body=ybody, hom=(24, 28, 0.87),
    belly="M10.5,44.5 Q31,36.5 54.5,44 Q55.5,47.5 52,49.5 L11,49.5 Q8,48 10.5,44.5 Z",
    belly_light="#fff4c8", belly_dark="#e9c777",
    hl=(25, 25, 6, 3.2, -58),
    tailcol="#3b2620",
    tail={
        "idle": [((9, 44), (2, 39.5), 2.5, 0), ((9, 46), (1.8, 46), 2.5, 0)],
        "blink": [((9, 44), (2, 39.5), 2.5, 0), ((9, 46), (1.8, 46), 2.5, 0)],
        "flying": [((9, 44), (1.5, 42), 2.2, 0), ((9, 46), (1.5, 47), 2.2, 0)],
        "die": [((9, 44), (3, 37.5), 2.5, 1), ((9, 47), (2.5, 51), 2.3, -1)],
    },
    tuftcol="#3b2620",
    tuft={
        "idle": [((32.5, 12), (28, 2.2), 2.4, -1), ((34.5, 11.5), (36, 2), 2.2, 0.5), ((36, 12.5), (41, 4.5), 2.0, 1)],
        "blink": [((32.5, 12), (28, 2.2), 2.4, -1), ((34.5, 11.5), (36, 2), 2.2, 0.5), ((36, 12.5), (41, 4.5), 2.0, 1)],
        "flying": [((32.5, 12), (22, 5), 2.4, 1), ((34.5, 11.5), (26, 2.5), 2.2, 1), ((36, 12), (31.5, 2), 2.0, 1)],
        "die": [((32.5, 12), (25, 7), 2.4, 2), ((34.5, 11.5), (35, 2.5), 2.2, 0), ((36, 12.5), (43, 8), 2.0, -1.5)],
    },
    ruffles=[((46, 27), (52.5, 22), 2.5, 0), ((16, 32), (9.5, 28), 2.5, 0), ((52, 45), (58.5, 45), 2.3, 0)],
    eyes=[(31, 30, 4.8, 5.8, (225, 350)), (40, 30.5, 4.3, 5.3, (190, 318))],
    look=(1.5, 0.8),
    brows={
        "idle": [(24.5, 21.5, 34.5, 26, 4.2), (36.2, 26, 43, 22.5, 4.2)],
        "blink": [(24.5, 22.5, 34.5, 26.6, 4.2), (36.2, 26.6, 43, 23.5, 4.2)],
        "flying": [(24, 21, 35, 27.5, 4.4), (36, 27.5, 43.5, 22.3, 4.4)],
        "die": [(25, 24.5, 34, 22, 3.5), (37, 22, 43, 24.5, 3.5)],
    },
    beak={
        "idle": [("M41,36 Q52,34.5 60,38.5 L42,41.5 Z", "#ff9d1c"), ("M42,41.5 L56,40.3 Q49,45.5 41,44.3 Z", "#e07a0a")],
        "blink": [("M41,36 Q52,34.5 60,38.5 L42,41.5 Z", "#ff9d1c"), ("M42,41.5 L56,40.3 Q49,45.5 41,44.3 Z", "#e07a0a")],
        "flying": [("M41,36 Q52,35 60.5,38.2 L42,41 Z", "#ff9d1c"), ("M42,41 L57,39.3 Q49,44 41,43.5 Z", "#e07a0a")],
        "die": [("M41,38 L52,39 L50,45 L42,45 Z", "#5a1a12"),
                ("M40.5,36 Q50,32.5 57,34 L42,40 Z", "#ff9d1c"), ("M42,43.5 L52,45 Q47,49 41.5,47 Z", "#e07a0a")],
    },
)

# ---------------- white ----------------
wbody = "M29,5 C44,5 54,28 54,42 C54,55 43,63 29,63 C15,63 4,55 4,42 C4,28 14,5 29,5 Z"
white = dict(
    sw=3, light="#ffffff", main="#f3f2ec", dark="#c3c2b9",
    body=wbody, hom=(20, 22, 0.88),
    belly="M7.5,49 Q29,38 50.5,49 Q47,59 38,61.5 Q29,63.5 20,61.5 Q11,59 7.5,49 Z",
    belly_light="#fdf3dc", belly_dark="#dccaa8",
    hl=(18, 19, 6.5, 3.8, -55),
    tailcol="#d9d8d0",
    tail={
        "idle": [((7, 42), (1.6, 37.5), 2.6, 0), ((7, 44.5), (1.6, 45.5), 2.6, 0)],
        "blink": [((7, 42), (1.6, 37.5), 2.6, 0), ((7, 44.5), (1.6, 45.5), 2.6, 0)],
        "flying": [((7, 42), (1.5, 40), 2.3, 0), ((7, 44.5), (1.5, 45.5), 2.3, 0)],
        "die": [((7, 42), (2.5, 35.5), 2.6, 1), ((7, 45), (2, 50), 2.5, -1)],
    },
    tuftcol="#f3f2ec",
    tuft={
        "idle": [((26.5, 8), (22, 1.8), 2.5, -0.8), ((29, 7), (29.5, 1.5), 2.3, 0.3), ((31.5, 8), (36, 2.5), 2.2, 0.8)],
        "blink": [((26.5, 8), (22, 1.8), 2.5, -0.8), ((29, 7), (29.5, 1.5), 2.3, 0.3), ((31.5, 8), (36, 2.5), 2.2, 0.8)],
        "flying": [((26.5, 8), (17, 3.5), 2.5, 1), ((29, 7), (21, 1.8), 2.3, 1), ((31.5, 8), (26, 1.6), 2.2, 1)],
        "die": [((26.5, 8), (19, 5), 2.5, 1.5), ((29, 7), (30, 1.6), 2.3, 0), ((31.5, 8), (38.5, 5), 2.2, -1.5)],
    },
    ruffles=[((45, 20), (50.5, 14.5), 2.5, 0), ((9, 27), (3.5, 23), 2.5, 0), ((46, 57), (51.5, 61), 2.5, 0)],
    eyes=[(32, 28, 4.9, 5.8, (225, 350)), (41.5, 28.5, 4.4, 5.3, (190, 318))],
    look=(1.4, 0.8),
    brows={
        "idle": [(26.5, 20.5, 35, 23.5, 3.4), (37.5, 23.5, 45, 21, 3.4)],
        "blink": [(26.5, 21.3, 35, 24.2, 3.4), (37.5, 24.2, 45, 21.8, 3.4)],
        "flying": [(26, 20, 35.5, 25, 3.8), (37, 25, 45.5, 20.5, 3.8)],
        "die": [(27, 22.5, 35, 20.5, 3.2), (38, 20.5, 45, 22.5, 3.2)],
    },
    beak={
        "idle": [("M39,34.5 Q47.5,33 55,37 L40,39.5 Z", "#ff9d1c"), ("M40,39.5 L52,38.6 Q46.5,43.5 39.5,42.3 Z", "#e07a0a")],
        "blink": [("M39,34.5 Q47.5,33 55,37 L40,39.5 Z", "#ff9d1c"), ("M40,39.5 L52,38.6 Q46.5,43.5 39.5,42.3 Z", "#e07a0a")],
        "flying": [("M39,34.5 Q47.5,33.5 55.5,36.7 L40,39 Z", "#ff9d1c"), ("M40,39 L52.5,38 Q46.5,42.5 39.5,41.5 Z", "#e07a0a")],
        "die": [("M39,36.5 L49,37.5 L47.5,43.5 L40,43.5 Z", "#5a1a12"),
                ("M38.5,34.5 Q46,31 52.5,32.5 L40,38.5 Z", "#ff9d1c"), ("M40,42 L49,43.5 Q45,47.5 39.5,45.5 Z", "#e07a0a")],
    },
)

# ---------------- black ----------------
C = (30, 33)
R = 22.5


def black_params():
    return dict(
        sw=3, light="#6a6e80", main="#383a46", dark="#1a1b22",
        body=circ_d(C[0], C[1], R), hom=(22, 24, 0.87),
        belly=belly_circ(C, R, 32, 148, (30, 31)), belly_light="#777b8a", belly_dark="#4d505c",
        hl=(20.5, 21, 7, 4.2, -38),
        tailcol="#23242c",
        tail={
            "idle": [((9, 32), (2, 27.5), 2.8, 0), ((9, 35), (1.8, 35), 2.8, 0)],
            "blink": [((9, 32), (2, 27.5), 2.8, 0), ((9, 35), (1.8, 35), 2.8, 0)],
            "flying": [((9, 32), (1.8, 30), 2.5, 0), ((9, 35), (1.8, 36), 2.5, 0)],
            "die": [((9, 32), (3.5, 25), 2.8, 1), ((9, 36), (2.5, 40.5), 2.6, -1)],
        },
        tuft={k: [] for k in FRAMES},
        ruffles=[((46, 15), (51, 9), 2.6, 0), ((10, 20), (4, 16), 2.6, 0), ((44, 52), (50, 56), 2.6, 0)],
        eyes=[(35, 27, 5.5, 6.5, (225, 350)), (45.5, 27.5, 5, 6, (190, 318))],
        look=(1.7, 0.9),
        brows={
            "idle": [(27.5, 18.5, 39, 23, 4.4), (40.5, 23, 50, 19.5, 4.4)],
            "blink": [(27.5, 19.5, 39, 23.8, 4.4), (40.5, 23.8, 50, 20.5, 4.4)],
            "flying": [(27, 18, 39.5, 24.5, 4.6), (40.5, 24.5, 50.5, 19, 4.6)],
            "die": [(28, 21, 38, 18, 3.8), (42, 18, 50, 21, 3.8)],
        },
        browcol="#120c08",
        beak={
            "idle": [("M41,34 Q50,32.5 56.5,36.5 L42,39.5 Z", "#ff9d1c"), ("M42,39.5 L53.5,38.8 Q48.5,44 41.5,42.8 Z", "#e07a0a")],
            "blink": [("M41,34 Q50,32.5 56.5,36.5 L42,39.5 Z", "#ff9d1c"), ("M42,39.5 L53.5,38.8 Q48.5,44 41.5,42.8 Z", "#e07a0a")],
            "flying": [("M41,34 Q50,33 57,36.2 L42,39 Z", "#ff9d1c"), ("M42,39 L54,38 Q48.5,43 41.5,42 Z", "#e07a0a")],
            "die": [("M41,36 L51,37 L49.5,43.5 L42,43.5 Z", "#5a1a12"),
                    ("M40.5,34 Q48,30.5 54.5,32 L42,38.5 Z", "#ff9d1c"), ("M42,42 L51,43.5 Q47,47.5 41.5,45.5 Z", "#e07a0a")],
        },
    )


def fuse(frame, spark=1.0):
    """crest: little cap with a curled rope fuse and a spark on top of the black bird"""
    out = []
    d = {"idle": "M30,10 Q29,5 33.5,4.5 Q37.5,4.5 38,7.5",
         "blink": "M30,10 Q29,5 33.5,4.5 Q37.5,4.5 38,7.5",
         "flying": "M30,10 Q27,5.5 22.5,6 Q18.5,6.5 18,9.5",
         "die": "M30,10 Q31,6 35.5,6.5 Q39.5,7.5 39,11"}[frame]
    tip = {"idle": (38, 7.5), "blink": (38, 7.5), "flying": (18, 9.5), "die": (39, 11)}[frame]
    out.append(path(d, stroke=OUT, sw=5, cap="round"))
    out.append(path(d, stroke="#d8b47e", sw=2.4, cap="round"))
    out.append(rect(25.5, 8.5, 9, 5, 1.8, fill="#7b7f90", stroke=OUT, sw=2.2))
    out.append(rect(27, 9.4, 3, 1.3, 0.6, fill="#b9bccb"))
    if frame != "die":
        out.append(circle(tip[0], tip[1], 4.6 * spark, fill="#ffb531", op=0.45))
        out.append(path(rounded_poly(star_pts(tip, 4.3 * spark, 2.0 * spark, 5, -90), 0.6), fill="#ffd23a", stroke="#e0501a", sw=1.2))
        out.append(circle(tip[0], tip[1], 1.3 * spark, fill="#fff6c8"))
    else:
        out.append(circle(tip[0] + 0.5, tip[1] - 3.5, 1.7, fill="#8a8580", op=0.7))
        out.append(circle(tip[0] + 2.5, tip[1] - 6.5, 1.3, fill="#8a8580", op=0.5))
    return out


def fuse_burnt(i):
    """fuse burnt down to the cap: the spark sits right on top of the head"""
    tip = (34, 8.2)
    out = [path("M30,10 Q31,8 34,8.2", stroke=OUT, sw=5, cap="round"),
           path("M30,10 Q31,8 34,8.2", stroke="#d8b47e", sw=2.4, cap="round"),
           rect(25.5, 8.5, 9, 5, 1.8, fill="#7b7f90", stroke=OUT, sw=2.2),
           rect(27, 9.4, 3, 1.3, 0.6, fill="#b9bccb")]
    s = 0.65 + 0.1 * i
    out.append(circle(tip[0], tip[1], 4.4 * s, fill="#ffb531", op=0.5))
    out.append(path(rounded_poly(star_pts(tip, 4.3 * s, 2.0 * s, 5, -90 + 20 * i), 0.5), fill="#ffd23a", stroke="#e0501a", sw=1.1))
    out.append(circle(tip[0], tip[1], 1.2 * s, fill="#fff6c8"))
    return out


def write_birds():
    for name, P in [("red", red), ("blue", blue), ("yellow", yellow), ("white", white)]:
        fix_die(P)
        W, H = {"red": (52, 52), "blue": (34, 34), "yellow": (62, 54), "white": (58, 66)}[name]
        write_fitted("birds", W, H, [("%s_%s" % (name, fr),) + build_bird(P, fr, "%s_%s" % (name, fr)) for fr in FRAMES])

    P = black_params()
    fix_die(P)
    P["back_extra"] = {fr: fuse(fr) for fr in FRAMES}
    black = [("black_%s" % fr,) + build_bird(P, fr, "black_%s" % fr) for fr in FRAMES]

    # swelling frames
    for i, (k, col, glow) in enumerate([
        (1.06, dict(light="#ff8a5c", main="#a8321f", dark="#5c150c", belly_light="#d9704f", belly_dark="#8f2c1a"), 0.55),
        (1.12, dict(light="#fff08a", main="#ff7a1e", dark="#c8300f", belly_light="#ffc27a", belly_dark="#e0702a"), 0.9),
    ], 1):
        P = black_params()
        P.update(col)
        fr = "idle"
        P["eye_state"] = {"idle": "closed"}
        P["brows"]["idle"] = [(28, 17.5, 38.5, 21.5, 4.2), (41.5, 21.5, 50.5, 18, 4.2)]
        P["tail"]["idle"] = [((10, 32), (5, 28.5), 2.6, 0), ((10, 35), (4.8, 35.5), 2.6, 0)]
        P["beak"]["idle"] = [("M41,34 Q49,33 55.5,36.2 L42,38.6 Z", "#ff9d1c"), ("M42,38.6 L53,37.8 Q48.5,42.5 41.5,41.5 Z", "#e07a0a")]
        P["browcol"] = OUT
        P["back_extra"] = {"idle": fuse_burnt(i)}
        # puffed cheek blush + squeezed eyes drawn in place of normal eyes
        P["eyes"] = []
        extra = [
            path("M31.5,24 L37.5,27.5 L31.5,31", stroke=OUT, sw=3, cap="round"),
            path("M50,24.5 L44,28 L50,31.5", stroke=OUT, sw=3, cap="round"),
            ellipse(30, 35.5, 4, 2.4, fill="#ff4a2a" if i == 1 else "#ff2a10", op=0.55),
        ]
        if i == 2:
            extra.insert(0, ellipse(29, 31, 15, 13, fill="url(#%s_hot)" % ("black_explode%d" % i)))
        P["front_extra"] = {"idle": extra}
        gid = "black_explode%d" % i
        body, defs = build_bird(P, fr, gid)
        grow = g(body, homothety(30, 33, k))
        glowc = rad(gid + "_glow", 0.5, 0.5, 0.5, [(0, "#fff3a0", 0.9 * glow), (0.55, "#ffb52e", 0.55 * glow), (1, "#ff6a00", 0)])
        bg = circle(30, 31, 29.5, fill="url(#%s_glow)" % gid)
        if i == 2:
            glowc += "\n" + rad(gid + "_hot", 0.5, 0.5, 0.5, [(0, "#fff8c0", 0.85), (1, "#ffd23a", 0)])
        black.append((gid, bg + "\n" + grow, defs + "\n" + glowc))
    # The swelling frames play on from the others, so all share one fit.
    write_fitted("birds", 60, 60, black)

    # egg
    egg = "M13,2 C20,2 24,13 24,20 C24,26.5 19,30 13,30 C7,30 2,26.5 2,20 C2,13 6,2 13,2 Z"
    defs = lin("egg_body", 0.15, 0.05, 0.85, 0.95, [(0, "#ffffff"), (0.6, "#f6f4ec"), (1, "#efeadc")])
    body = "\n".join([
        path(egg, fill="#cdc7b6"),
        g(path(egg, fill="url(#egg_body)"), homothety(9, 10, 0.86)),
        ellipse(8.5, 10.5, 3, 5, 20, fill="#ffffff", op=0.8),
        circle(16.5, 21, 1.1, fill="#d8cfb8"), circle(12, 24.5, 0.8, fill="#d8cfb8"), circle(18.5, 15, 0.7, fill="#d8cfb8"),
        path(egg, stroke=OUT, sw=2),
    ])
    write("birds", "egg", 26, 32, body, defs)

    write_explosion()


def write_explosion():
    c = (100, 100)
    import random
    rnd = random.Random(7)
    defs = [rad("explosion_core", 0.5, 0.5, 0.5, [(0, "#ffffff"), (0.35, "#fff6b0"), (1, "#ffd23a")]),
            rad("explosion_fire", 0.5, 0.5, 0.5, [(0, "#ffb531"), (0.7, "#ff8a1e"), (1, "#f05a14")])]
    out = []
    # smoke puffs behind
    puffs = [(40, 52, 22), (158, 48, 20), (36, 150, 21), (162, 154, 23), (100, 26, 19), (100, 174, 18), (24, 100, 16), (176, 102, 17)]
    for (x, y, r) in puffs:
        out.append(circle(x + 2.5, y + 3, r, fill="#9d958e"))
        out.append(circle(x, y, r, fill="#d9d4cf"))
        out.append(circle(x - r * 0.3, y - r * 0.3, r * 0.45, fill="#f2efec"))
        out.append(circle(x, y, r, stroke=OUT, sw=3, op=0.9))
    # outer burst
    pts = []
    n = 14
    for i in range(2 * n):
        a = -90 + i * 180.0 / n + rnd.uniform(-4, 4)
        r = (rnd.uniform(80, 92) if i % 2 == 0 else rnd.uniform(50, 58))
        pts.append(polar(c, r, a))
    out.append(path(rounded_poly(pts, 4), fill="url(#explosion_fire)", stroke=OUT, sw=4))
    pts = []
    n = 11
    for i in range(2 * n):
        a = -75 + i * 180.0 / n + rnd.uniform(-4, 4)
        r = (rnd.uniform(56, 64) if i % 2 == 0 else rnd.uniform(36, 42))
        pts.append(polar(c, r, a))
    out.append(path(rounded_poly(pts, 3), fill="#ffc83a"))
    pts = []
    n = 9
    for i in range(2 * n):
        a = -60 + i * 180.0 / n + rnd.uniform(-5, 5)
        r = (rnd.uniform(34, 40) if i % 2 == 0 else rnd.uniform(22, 26))
        pts.append(polar(c, r, a))
    out.append(path(rounded_poly(pts, 3), fill="url(#explosion_core)"))
    # little sparks
    for (x, y, s) in [(62, 30, 1), (150, 76, 0.8), (132, 164, 0.9), (44, 124, 0.7)]:
        out.append(path(rounded_poly(star_pts((x, y), 9 * s, 4 * s, 4, -90), 1), fill="#fff2a0", stroke=OUT, sw=2))
    write("birds", "explosion", 200, 200, "\n".join(out), "\n".join(defs))


def main():
    write_birds()


if __name__ == "__main__":
    main()

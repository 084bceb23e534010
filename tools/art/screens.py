"""Interface art for the screens: title logo, dim, boards, coloured round buttons, the icons
the screens need beyond those of ui.py, map and level button faces, small stars, the
loading spinner and the notice frame. Same style as ui.py: flat fills, dark outlines, wood."""
from common import *
from ui import glyph, P, R, C, LOCK_DEFS, map_frame, map_pictures, panel_board, button_face, lock_body, star_shape

G = "ui"


# ---------------- title logo ----------------
# Each letter is a stroked skeleton, drawn fat in the outline colour, then in its face
# colours: one outline round the whole word, as the icons have.
LETTERS = [  # (skeleton path, width, dots) in a 100-high cell, baseline at 100
    ("M58,20 Q50,9 35,10 Q16,12 18,30 Q20,45 38,52 Q60,60 59,78 Q57,97 35,97 Q19,97 12,85", 70, []),
    ("M14,8 L14,98", 28, []),
    ("M14,50 L14,98", 28, [(14, 24)]),
    ("M12,52 L12,98 M12,72 Q12,52 31,52 Q50,52 50,72 L50,98", 62, []),
    ("M50,75 A19 22 0 1 1 50,74 M50,52 L50,110 Q50,130 30,130 Q16,130 9,121", 62, []),
    ("M40,16 Q34,8 26,9 Q16,10 16,28 L16,98 M4,54 L34,54", 44, []),
    ("M48,75 A19 22 0 1 1 48,74 M48,52 L48,98", 60, []),
    ("M14,8 L14,98", 28, []),
    ("M14,8 L14,98", 28, []),
]
TILT = [-6, 3, -2, 4, -3, 2, -4, 3, 6]  # a jaunty line
BOB = [0, -6, 2, -3, 3, -4, 1, -5, 0]


def logo():
    sw, ring = 20, 8
    W, H = 500, 200
    placed, x = [], 22
    for (d, w, dots), tilt, bob in zip(LETTERS, TILT, BOB):
        placed.append((d, dots, "translate(%s %s) rotate(%d %s 60)" % (f(x), f(22 + bob), tilt, f(w / 2))))
        x += w + 4
    layers = [("#1b120c", sw + 2 * ring, 0.35, (5, 7)),  # drop shadow
              (OUT, sw + 2 * ring, None, (0, 0)),
              ("#f07c12", sw, None, (0, 0)),
              ("#ffc42a", sw - 7, None, (0, -3)),
              ("#fff3b0", 4, 0.9, (-2, -8))]
    out = []
    for (col, width, op, (dx, dy)) in layers:
        for (d, dots, t) in placed:
            body = [path(d, stroke=col, sw=width, cap="round")]
            body += [circle(cx, cy, width / 2 + 2, fill=col) for (cx, cy) in dots]
            out.append(g(body, "translate(%d %d) %s" % (dx, dy, t), op))
    write(G, "logo", W, H, "\n".join(out))


# ---------------- dim, boards ----------------
def dim():
    write(G, "dim", 8, 8, rect(0, 0, 8, 8, fill="#0b1020", fop=0.6))


def boards():
    panel_board("panel_small", 420, 280)
    panel_board("notice_frame", 520, 150, notice=True)
    # a plank that carries a panel's title
    defs = lin("panel_header_wood", 0, 0, 0, 1, [(0, "#f0b870"), (0.5, "#c98a48"), (1, "#9a6531")])
    plank = lambda dy: rounded_poly([(30, 12 + dy), (330, 12 + dy), (354, 44 + dy), (330, 76 + dy), (30, 76 + dy), (6, 44 + dy)], 6)
    out = [path(plank(6), fill="#1b120c", op=0.3),
           path(plank(0), fill="url(#panel_header_wood)", stroke=OUT, sw=5),
           path("M40,22 L320,22", stroke="#f7cf93", sw=3, cap="round", op=0.8),
           path("M60,64 Q180,60 300,65", stroke="#8a5a2e", sw=2, cap="round", op=0.6)]
    # the plank's flat face, short of its pointed ends and its shadow
    write(G, "panel_header", 360, 90, "\n".join(out), defs, frame=(15, 30, 17, 30))


# ---------------- buttons ----------------
PALETTES = {  # name: (top, middle, bottom, lip)
    "orange": ("#ffe07a", "#ffb52e", "#f07c12", "#a84a08"),
    "red": ("#ff9a7a", "#f0583c", "#c2261c", "#7a1410"),
    "grey": ("#dfe3e8", "#aab2bb", "#7d8691", "#4a525c"),
}


def buttons():
    for name, (top, mid, bot, lip) in PALETTES.items():
        for pressed in (False, True):
            button_face("button_%s%s" % (name, "_pressed" if pressed else ""), [(0, top), (0.45, mid), (1, bot)], lip, pressed)


# ---------------- icons ----------------
def note(x):
    """a beamed pair of notes with its heads at x"""
    return ([C(x + 5, 45, 7.5), C(x + 27, 41, 7.5), P("M%s L%s L%s L%s Z" % (pt((x + 10, 45)), pt((x + 10, 16)), pt((x + 34, 11)), pt((x + 34, 21))))],
            [("M%s L%s" % (pt((x + 11.5, 44)), pt((x + 11.5, 18))), 4), ("M%s L%s" % (pt((x + 32.5, 40)), pt((x + 32.5, 14))), 4)])


def icons():
    ic = {}
    shapes, lines = note(8)
    ic["icon_music_on"] = glyph(shapes, lines)
    ic["icon_music_off"] = glyph(shapes, lines + [("M14,14 L52,52", 5)]) + "\n" + path("M14,14 L52,52", stroke="#e5392b", sw=4.5, cap="round")
    ic["icon_resume"] = glyph([P(rounded_poly([(24, 12), (53, 32), (24, 52)], 5)), R(10, 13, 9, 38, 3)], [])
    ic["icon_close"] = glyph([], [("M17,17 L47,47 M47,17 L17,47", 9)])
    ic["icon_check"] = glyph([], [("M13,33 L27,47 L52,18", 9)])
    for k, v in ic.items():
        write(G, k, 64, 64, v)


# ---------------- map and level button faces ----------------
def map_faces():
    """Locked: greyed under a lock. Pressed: darker, with an inner shadow at the top."""
    for i, body, defs in map_pictures():
        veil = rect(4, 4, 292, 192, 20, fill="#2a3340", fop=0.62)
        lock = g(lock_body(), "translate(110 60) scale(1.25)")
        write(G, "map_%d_locked" % i, 300, 200, "\n".join([body, veil, lock, map_frame()]), defs + "\n" + LOCK_DEFS)
        sunk = [body, rect(4, 4, 292, 192, 20, fill="#1b120c", fop=0.22),
                path("M14,12 L286,12", stroke="#1b120c", sw=8, cap="round", op=0.3), map_frame()]
        write(G, "map_%d_pressed" % i, 300, 200, "\n".join(sunk), defs)


def level_faces():
    defs = lin("level_tile_pressed_face", 0, 0, 0, 1, [(0, "#f2cf6e"), (1, "#e09a28")])
    out = [rect(5, 5, 110, 110, 24, fill="#9c5a16", stroke=OUT, sw=5),
           rect(9, 12, 102, 98, 20, fill="url(#level_tile_pressed_face)"),
           rect(18, 17, 84, 20, 10, fill="#ffffff", op=0.2)]
    write(G, "level_tile_pressed", 120, 120, "\n".join(out), defs)


def small_stars():
    d = star_shape((20, 21), 18, 8.5)
    write(G, "star_small_full", 40, 40, "\n".join([path(d, fill="#ffc42a", stroke=OUT, sw=3),
                                                   path(star_shape((19, 19), 8, 3.6), fill="#fff3b0", op=0.7)]))
    write(G, "star_small_empty", 40, 40, "\n".join([path(d, fill="#3b2a1e", op=0.45), path(d, stroke=OUT, sw=2.5, op=0.7)]))


# ---------------- high-bird marker ----------------
def marker_up():
    """A chevron over a dark pill; the height is written on the pill."""
    write(G, "marker_up", 120, 76, "\n".join([
        rect(3, 20, 114, 53, 22, fill="#1b120c", op=0.5),
        path("M60,3 L78,22 L42,22 Z", fill="#ffffff", stroke="#ffffff", sw=4, join="round", op=0.9)]))


# ---------------- loading ----------------
def spinner():
    out = []
    for i in range(8):
        c = polar((40, 40), 26, -90 + 45 * i)
        r = 4 + 4.5 * (i / 7.0)
        out.append(circle(c[0], c[1], r, fill="#ffffff", stroke=OUT, sw=3, op=0.35 + 0.65 * i / 7.0))
    write(G, "loading_spinner", 80, 80, "\n".join(out))


def main():
    logo()
    dim()
    boards()
    buttons()
    icons()
    map_faces()
    level_faces()
    small_stars()
    spinner()
    marker_up()


if __name__ == "__main__":
    main()

"""The crate of the Demo scene (the engine's first test scene)."""
from common import *

EDGE = "#3a2414"


def crate():
    defs = "\n".join([lin("crate_wood", 0, 0, 0, 1, [(0, "#e0a45c"), (1, "#b9783a")]),
                      lin("crate_frame", 0, 0, 1, 1, [(0, "#c58640"), (1, "#8e5526")])])
    out = [rect(3, 3, 94, 94, 6, fill="url(#crate_wood)", stroke=EDGE, sw=4),
           path("M16,34 L84,34 M16,50 L84,50 M16,66 L84,66", stroke="#a2642f", sw=2.5, cap="round"),
           path("M22,80 L78,20", stroke="url(#crate_frame)", sw=12, cap="round"),
           path("M22,80 L78,20", stroke=EDGE, sw=2, cap="round", op=0.5),
           rect(8, 8, 84, 12, 3, fill="url(#crate_frame)", stroke=EDGE, sw=2.5),
           rect(8, 80, 84, 12, 3, fill="url(#crate_frame)", stroke=EDGE, sw=2.5)]
    out += [circle(x, y, 2.4, fill="#5a3a20") for (x, y) in [(15, 14), (85, 14), (15, 86), (85, 86)]]
    out.append(path("M12,11 L60,11", stroke="#f4c88a", sw=2, cap="round", op=0.8))
    write("demo", "crate", 100, 100, "\n".join(out), defs)


def main():
    crate()


if __name__ == "__main__":
    main()

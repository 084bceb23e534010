"""Writes the thirty level files, assets/levels/mapM/levelL.json, from the
designs below; run tools/content/home_scene.py afterwards to build the scene.

    python3 tools/content/levels.py [--assets DIR]

Every design stacks its pieces so that they rest on each other, a hair apart,
and so never start inside one another; the level check holds them to that.
The meadow designs teach with wood and ice and the yellow and blue birds, the
beach designs bring the black and white birds against stone and metal, and the
snow designs mix everything; the maps play them all in the order a hand finds
them hard (see MAPS), so that a design may be played on another map's ground.
"""
import json
import os

from assets_root import assets_root
from home_scene import BLOCKS, PIG_POINTS

GAP = 0.004  # between pieces resting on each other
GROUND = -3.3  # the top of the scene's ground, where each building stands
SLINGSHOT = [-9.0, -2.83]
# The designs are drawn from x = 3; moved this much so that the farthest pig is in view at the start.
SHIFT = -0.8
# Width and height of each block kind unrotated, as its template's collider.
SIZE = {"wood": (2, 0.25), "stone": (2, 0.25), "ice": (2, 0.25), "block": (2, 0.25), "bice": (2, 0.5),
        "blockline": (2, 0.5), "coco": (1, 0.5), "icewood": (1, 0.25), "sice": (1, 0.25), "spiller": (0.4, 1),
        "piller": (0.5, 2), "cross": (1, 1), "trianglebox": (1, 1), "box": (1, 1), "squre": (1, 1),
        "kice": (0.5, 0.5), "sblock": (0.5, 0.5), "sstone": (0.5, 0.5), "btriangle": (1, 1), "ktriangl": (1, 1),
        "troly": (1.5, 1), "wheels": (0.98, 0.98), "tipanu": (0.8, 1)}
PIG_RADIUS = {"BasicSmall": 0.19, "BasicMedium": 0.25, "BasicBig": 0.33}


class Level:
    def __init__(self, *birds):
        self.birds = list(birds)
        self.blocks = []
        self.pigs = []

    def put(self, kind, x, bottom, upright=False):
        """A block standing on `bottom` (above the ground), centred on x; returns its top."""
        w, h = SIZE[kind]
        if upright:
            w, h = h, w
        block = {"kind": kind, "at": [round(x + SHIFT, 3), round(bottom + GAP + h / 2, 3)]}
        if upright:
            block["rotation"] = 90
        self.blocks.append(block)
        return bottom + GAP + h

    def pig(self, kind, x, bottom=0.0):
        self.pigs.append({"kind": kind, "at": [round(x + SHIFT, 3), round(GROUND + bottom + GAP + PIG_RADIUS[kind], 3)]})

    def frame(self, x, bottom=0.0, post="wood", beam="wood", pig=None):
        """Two posts two units tall under a two-unit beam; a pig may stand between the posts."""
        self.put(post, x - 0.85, bottom, upright=True)
        self.put(post, x + 0.85, bottom, upright=True)
        if pig:
            self.pig(pig, x, bottom)
        return self.put(beam, x, bottom + 2 + GAP)

    def short_frame(self, x, bottom=0.0, post="icewood", beam="wood", pig=None):
        """Posts one unit tall (planks of one unit stood up, or pillars) under a two-unit beam."""
        lying = SIZE[post][0] > SIZE[post][1]
        self.put(post, x - 0.85, bottom, upright=lying)
        self.put(post, x + 0.85, bottom, upright=lying)
        if pig:
            self.pig(pig, x, bottom)
        return self.put(beam, x, bottom + 1 + GAP)

    def column(self, x, bottom, *kinds):
        for kind in kinds:
            bottom = self.put(kind, x, bottom)
        return bottom

    def crates(self, kind, share=0.4, x=0.0):
        """A stack of crates guarding no pig, worth about `share` of the rest: three stars need them broken too."""
        rest = sum(BLOCKS[b["kind"]][1] for b in self.blocks) + PIG_POINTS * len(self.pigs)
        count = max(2, min(6, round(share * rest / BLOCKS[kind][1])))
        heights = [0.0, 0.0]
        for i in range(count):
            heights[i % 2] = self.put(kind, x + i % 2, heights[i % 2])
        return self

    def data(self):
        score = sum(BLOCKS[b["kind"]][1] for b in self.blocks) + PIG_POINTS * len(self.pigs)
        return {"birds": self.birds, "slingshot": SLINGSHOT, "building": [0.0, GROUND], "blocks": self.blocks,
                "pigs": self.pigs, "score": score}


R, Y, B, K, W = "BirdRed", "BirdYellow", "BirdBlue", "BirdBlack", "BirdWhite"
S, M, G = "BasicSmall", "BasicMedium", "BasicBig"


# Map 1, meadow: wood first, then ice and the yellow and blue birds.
def m1_1():
    lv = Level(R, R)  # one structure, one pig, a clear shot
    lv.frame(5, pig=M)
    return lv


def m1_2():
    lv = Level(R, R, R, R, R)  # two huts on posts of ice
    lv.frame(4, post="ice", pig=S)
    lv.frame(7, post="ice", pig=M)
    return lv


def m1_3():
    lv = Level(R, R, R, R, R)  # a pig on a roof of planks
    top = lv.frame(5.5, pig=S)
    top = lv.short_frame(5.5, top, post="icewood", beam="wood")
    lv.put("box", 7.0, 0)
    lv.pig(M, 5.5, top)
    return lv


def m1_4():
    lv = Level(Y, R, Y, R, R, R, R)  # the yellow bird: a wall of wood to break through; a fourth bird, for a hand to repeat
    for k in range(3):
        lv.column(3.5 + 0.0, k * 0.504, "coco")
    lv.column(3.5, 1.512, "box")
    lv.frame(6.5, pig=M)
    lv.put("tipanu", 8.5, 0)
    lv.pig(S, 9.6)
    return lv


def m1_5():
    lv = Level(B, B, R, R)  # the blue bird: ice
    top = lv.frame(5, post="ice", beam="ice", pig=S)
    lv.column(4.5, top, "kice")
    lv.column(5.5, top, "kice")
    lv.pig(S, 5, top)
    lv.short_frame(7.6, post="sice", beam="bice", pig=S)
    lv.put("squre", 3.0, 0)
    return lv


def m1_6():
    lv = Level(R, B, Y, R, Y, Y)
    top = lv.frame(4.5, post="wood", beam="ice", pig=S)
    top = lv.column(4.5, top, "cross")
    lv.pig(M, 4.5, top)
    top = lv.frame(7.5, post="ice", beam="wood", pig=G)
    lv.put("tipanu", 7.0, top)
    lv.put("icewood", 8.0, top)
    return lv


def m1_7():
    lv = Level(R, Y, B, B, B)  # a pig on a high ledge
    top = lv.column(9.0, 0, "box", "box", "box")
    top = lv.put("wood", 9.0, top)
    lv.pig(S, 9.0, top)
    lv.frame(5.0, post="wood", beam="wood", pig=M)
    lv.column(6.6, 0, "ktriangl")
    return lv


def m1_8():
    lv = Level(Y, B, R, R)
    t1 = lv.frame(4.0, post="ice", beam="wood", pig=S)
    t1 = lv.short_frame(4.0, t1, post="icewood", beam="ice", pig=S)
    t2 = lv.frame(7.0, post="wood", beam="wood", pig=M)
    lv.short_frame(7.0, t2, post="coco", beam="wood")
    lv.put("kice", 5.5, 0)
    return lv


def m1_9():
    lv = Level(Y, R, Y, R, R)  # a tall tower that topples onto the pigs behind it
    top = lv.column(4.0, 0, "box", "box", "box")
    lv.put("ktriangl", 4.0, top)
    lv.pig(M, 5.6)
    return lv


def m1_10():
    lv = Level(Y, B, R, R, R, R, R, R)  # the meadow fort: three towers, a pig in each, four birds
    top = lv.frame(3.5, post="wood", beam="wood", pig=S)
    lv.column(3.5, top, "box")
    t = lv.frame(5.7, post="ice", beam="ice", pig=M)
    t = lv.frame(5.7, t, post="wood", beam="wood")
    lv.put("cross", 5.7, t)
    top = lv.frame(7.9, post="wood", beam="wood", pig=G)
    lv.put("sice", 7.9, top)
    return lv


# Map 2, beach: the black bird for stone, the white bird from above, metal.
def m2_1():
    lv = Level(K, R, R)  # the black bird: stone
    lv.frame(5.0, post="stone", beam="stone", pig=M)
    lv.column(7.0, 0, "sstone", "sstone")
    return lv


def m2_2():
    lv = Level(W, W, R, R, R)  # the white bird: a pig under a low roof of stone
    lv.put("piller", 4.0, 0, upright=False)
    top = lv.short_frame(6.5, post="spiller", beam="stone", pig=M)
    lv.put("sstone", 6.5, top)
    lv.pig(S, 8.6)
    return lv


def m2_3():
    lv = Level(K, W, R, R, R)
    top = lv.frame(5.0, post="stone", beam="stone", pig=S)
    top = lv.frame(5.0, top, post="wood", beam="stone", pig=M)
    lv.column(7.2, 0, "sstone", "sstone", "sstone")
    lv.pig(S, 8.2)
    return lv


def m2_4():
    lv = Level(K, K, Y, K)  # metal: only the black bird moves its beam
    top = lv.frame(5.5, post="stone", beam="block", pig=M)
    lv.put("btriangle", 5.5, top)
    lv.column(3.5, 0, "sblock", "sblock")
    lv.column(7.7, 0, "trianglebox")
    return lv


def m2_5():
    lv = Level(W, R, K, K)  # a long shot over a wall
    lv.column(1.5, 0, "sstone", "sstone", "sstone", "sstone", "sstone", "sstone")
    lv.put("spiller", 1.5, 3.024)
    lv.short_frame(9.0, post="spiller", beam="wood", pig=M)
    lv.pig(S, 10.4)
    return lv


def m2_6():
    lv = Level(K, Y, R, K, R, K, K, K)  # wheels that roll into pigs
    top = lv.frame(4.0, post="wood", beam="stone", pig=S)
    lv.put("wheels", 4.0, top)
    lv.put("troly", 6.3, 0)
    lv.pig(M, 7.6)
    return lv


def m2_7():
    lv = Level(K, W, B)
    top = lv.column(5.0, 0, "blockline")
    top = lv.frame(5.0, top, post="stone", beam="blockline", pig=M)
    lv.column(5.0, top, "trianglebox")
    lv.short_frame(8.0, post="sice", beam="ice", pig=S)
    lv.put("kice", 3.2, 0)
    return lv


def m2_8():
    lv = Level(K, W, K)  # a pig deep inside stone
    top = lv.frame(6.0, post="stone", beam="stone", pig=G)
    lv.put("sstone", 4.55, 0)
    lv.put("sstone", 7.45, 0)
    top = lv.frame(6.0, top, post="stone", beam="stone", pig=S)
    lv.put("sblock", 6.0, top)
    lv.put("piller", 3.8, 0, upright=False)
    return lv


def m2_9():
    lv = Level(R, K, W, W)  # high ledge on a stone pillar
    top = lv.put("piller", 9.5, 0)
    top = lv.put("piller", 9.5, top)
    top = lv.put("stone", 9.5, top)
    lv.pig(M, 9.5, top)
    lv.short_frame(5.5, post="spiller", beam="block", pig=S)
    lv.column(7.0, 0, "sblock")
    return lv


def m2_10():
    lv = Level(K, W, Y, R, K, R, R)  # the beach fort
    top = lv.frame(4.0, post="stone", beam="stone", pig=S)
    lv.put("btriangle", 4.0, top)
    t = lv.frame(6.2, post="block", beam="stone", pig=G)
    t = lv.frame(6.2, t, post="wood", beam="blockline")
    lv.column(6.2, t, "trianglebox")
    return lv


# Map 3, snow: everything, taller, fewer birds for the work.
def m3_1():
    lv = Level(B, R)
    t = lv.frame(4.5, post="ice", beam="bice", pig=S)
    lv.column(4.5, t, "kice", "kice")
    t = lv.frame(7.0, post="stone", beam="ice", pig=M)
    lv.put("squre", 7.0, t)
    return lv


def m3_2():
    lv = Level(R, K, B)
    t = lv.frame(4.0, post="stone", beam="wood", pig=S)
    t = lv.frame(4.0, t, post="ice", beam="ice", pig=S)
    lv.put("tipanu", 4.0, t)
    t = lv.frame(7.0, post="block", beam="stone", pig=M)
    lv.column(7.0, t, "sstone")
    return lv


def m3_3():
    lv = Level(R)  # pigs inside an ice house under a metal roof, far off
    t = lv.column(7.5, 0, "bice")
    t = lv.short_frame(7.5, t, post="sice", beam="block", pig=S)
    t = lv.short_frame(7.5, t, post="icewood", beam="blockline", pig=M)
    lv.put("cross", 5.3, 0)
    lv.put("kice", 9.7, 0)
    return lv


def m3_4():
    lv = Level(K, Y, Y, Y, Y, Y)  # toppling: a stone tower before three pigs
    t = lv.put("piller", 4.0, 0)
    t = lv.put("piller", 4.0, t)
    lv.put("wheels", 4.0, t)
    lv.pig(S, 5.8)
    lv.pig(M, 6.7)
    lv.pig(S, 7.6)
    lv.short_frame(9.4, post="coco", beam="wood", pig=S)
    return lv


def m3_5():
    lv = Level(B, W, Y, Y, Y, Y)
    for x in (3.5, 5.7, 7.9):
        t = lv.frame(x, post="ice", beam="ice", pig=S)
        lv.put("kice", x, t)
    lv.pig(M, 9.6)
    return lv


def m3_6():
    lv = Level(W, K, R)  # a long shot over a tall wall of stone
    t = lv.column(2.5, 0, "sstone", "sstone", "sstone", "sstone", "sstone", "sstone")
    lv.put("piller", 2.5, t)
    t = lv.frame(8.5, post="ice", beam="stone", pig=M)
    lv.put("sice", 8.5, t)
    lv.pig(S, 9.9)
    return lv


def m3_7():
    lv = Level(K)
    # The heavy storey at the bottom: stone over wood swayed long after the start.
    t = lv.frame(5.0, post="stone", beam="stone", pig=S)
    t = lv.frame(5.0, t, post="wood", beam="wood", pig=M)
    t = lv.frame(5.0, t, post="ice", beam="ice", pig=S)
    lv.put("btriangle", 5.0, t)
    lv.put("troly", 7.5, 0)
    return lv


def m3_8():
    lv = Level(K, B, Y, Y, Y, Y, Y)  # two pigs on high ledges
    t = lv.column(9.5, 0, "squre", "squre", "squre")
    t = lv.put("ice", 9.5, t)
    lv.pig(S, 9.5, t)
    t = lv.column(4.5, 0, "box", "box")
    t = lv.put("wood", 4.5, t)
    lv.pig(S, 4.5, t)
    lv.short_frame(7.0, post="spiller", beam="stone", pig=G)
    return lv


def m3_9():
    lv = Level(K, W, B, K, K)
    t = lv.frame(4.0, post="stone", beam="stone", pig=S)
    lv.put("sblock", 4.0, t)
    t = lv.frame(6.2, post="stone", beam="blockline")
    t = lv.frame(6.2, t, post="ice", beam="stone")
    lv.put("trianglebox", 6.2, t)
    t = lv.frame(8.4, post="wood", beam="ice", pig=M)
    lv.put("ktriangl", 8.4, t)
    return lv


def m3_10():
    lv = Level(K, W, Y, B)  # the snow castle: five pigs, four birds
    t = lv.frame(3.5, post="stone", beam="stone", pig=S)
    lv.put("wheels", 3.5, t)
    t = lv.frame(5.7, post="block", beam="blockline", pig=G)
    t = lv.frame(5.7, t, post="ice", beam="bice", pig=S)
    t = lv.frame(5.7, t, post="wood", beam="stone", pig=M)
    lv.put("btriangle", 5.7, t)
    t = lv.frame(7.9, post="stone", beam="ice", pig=S)
    lv.put("cross", 7.9, t)
    lv.pig(S, 9.8)
    return lv


# In the order played: the share of a hand's attempts at each level's stored line that clear it falls from
# first to last (docs/levels.md), the birds of each given so that it does, so a map starts no easier than
# the last map ended.
MAPS = [[m1_1, m1_3, m1_9, m2_1, m1_6, m1_7, m1_2, m2_4, m1_10, m1_4],
        [m3_7, m2_7, m1_5, m2_10, m3_3, m3_5, m2_8, m2_9, m3_6, m3_1],
        [m3_2, m1_8, m3_8, m2_5, m2_3, m3_9, m3_10, m3_4, m2_2, m2_6]]


# Each design's crates, in the materials of the map it was drawn for, so that it stays the same
# level wherever it is played.
CRATES = {**{d: "box" for d in (m1_1, m1_2, m1_3, m1_4, m1_5, m1_6, m1_7, m1_8, m1_9, m1_10)},
          **{d: "trianglebox" for d in (m2_1, m2_2, m2_3, m2_4, m2_5, m2_6, m2_7, m2_8, m2_9, m2_10)},
          **{d: "squre" for d in (m3_1, m3_2, m3_3, m3_4, m3_5, m3_6, m3_7, m3_8, m3_9, m3_10)}}
# The first level teaches, the long shots have their wall where the crates would stand, and the
# rolling wheels need the way clear.
NO_CRATES = {m1_1, m2_5, m2_6, m3_6}
# A lower stack on the designs first drawn to open a map.
FEW_CRATES = {m1_3, m1_6, m2_8, m2_1, m2_7, m3_3, m3_2, m3_1}


def write_level(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write("{\n")
        f.write(f' "birds": {json.dumps(data["birds"])},\n')
        f.write(f' "slingshot": {json.dumps(data["slingshot"])},\n')
        f.write(f' "building": {json.dumps(data["building"])},\n')
        f.write(' "blocks": [\n' + ",\n".join("  " + json.dumps(b) for b in data["blocks"]) + "\n ],\n")
        f.write(' "pigs": [\n' + ",\n".join("  " + json.dumps(p) for p in data["pigs"]) + "\n ],\n")
        f.write(f' "score": {data["score"]}\n}}\n')


def main():
    for m, designs in enumerate(MAPS):
        for l, design in enumerate(designs):
            level = design()
            if design not in NO_CRATES:
                level.crates(CRATES[design], share=0.25 if design in FEW_CRATES else 0.4)
            write_level(os.path.join(assets_root(), "levels", f"map{m + 1}", f"level{l + 1}.json"), level.data())


if __name__ == "__main__":
    main()

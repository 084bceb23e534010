"""Writes the block templates, one per material kind, and the world template
with its per-material asset tables, from the sprite shapes in
assets/sprites/blocks/shapes.json.

    python3 tools/content/block_templates.py [--assets DIR]
"""
import json
import math
import os

from assets_root import assets_root, write_json

ROOT = assets_root()
KINDS = ["wood", "stone", "sstone", "ice", "block", "sblock", "icewood", "btriangle", "squre", "kice",
         "ktriangl", "bice", "sice", "coco", "piller", "blockline", "box", "tipanu", "cross", "troly",
         "wheels", "trianglebox", "spiller"]
# The physics class of each kind, as the material table gives it.
CLASS = [0, 1, 1, 2, 3, 3, 2, 3, 2, 2, 0, 2, 2, 0, 1, 3, 0, 0, 0, 1, 1, 3, 1]
CLASSES = ["Wood", "Stone", "Ice", "Metal"]
DENSITY = [1.2, 2.4, 1.0, 3.0]  # mass per square world unit
DEBRIS = ["WoodChip", "StoneChip", "IceShard", "MetalBolt"]
SOUNDS = ["wood", "stone", "ice", "metal"]
# Which of the twelve block shapes each kind is made in.
SHAPE = {"wheels": "Circle", "tipanu": "CircleSmall", "wood": "RectBig", "stone": "RectBig", "ice": "RectBig",
         "block": "RectBig", "bice": "RectFat", "blockline": "RectFat", "icewood": "RectMedium", "sice": "RectMedium",
         "coco": "RectMedium", "spiller": "RectSmall", "piller": "RectTiny", "trianglebox": "SquareHole",
         "cross": "SquareHole", "box": "SquareSmall", "squre": "SquareSmall", "sstone": "SquareTiny",
         "sblock": "SquareTiny", "kice": "SquareTiny", "ktriangl": "Triangle", "btriangle": "Triangle",
         "troly": "TriangleHole"}


def outline(shape):
    """One outline for the collider: the points, or the pieces joined."""
    if "points" in shape:
        return shape["points"]
    parts = shape["parts"]
    pts = [p for part in parts for p in part]
    if all(len(part) == 4 for part in parts):
        return rect_union(parts)
    return convex_hull(pts)


def convex_hull(pts):
    pts = sorted(set(map(tuple, pts)))
    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])
    lower, upper = [], []
    for p in pts:
        while len(lower) >= 2 and cross(lower[-2], lower[-1], p) <= 0:
            lower.pop()
        lower.append(p)
    for p in reversed(pts):
        while len(upper) >= 2 and cross(upper[-2], upper[-1], p) <= 0:
            upper.pop()
        upper.append(p)
    return [list(p) for p in lower[:-1] + upper[:-1]]


def rect_union(parts):
    """Outline of axis-aligned rectangles that overlap or touch, walked on a grid."""
    boxes = [(min(p[0] for p in r), min(p[1] for p in r), max(p[0] for p in r), max(p[1] for p in r)) for r in parts]
    xs = sorted({b[0] for b in boxes} | {b[2] for b in boxes})
    ys = sorted({b[1] for b in boxes} | {b[3] for b in boxes})
    def filled(i, j):
        cx, cy = (xs[i] + xs[i + 1]) / 2, (ys[j] + ys[j + 1]) / 2
        return any(b[0] <= cx <= b[2] and b[1] <= cy <= b[3] for b in boxes)
    edges = {}
    for i in range(len(xs) - 1):
        for j in range(len(ys) - 1):
            if not filled(i, j):
                continue
            cell = [(i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1)]
            for k in range(4):
                a, b = cell[k], cell[(k + 1) % 4]
                if (b, a) in edges:
                    del edges[(b, a)]
                else:
                    edges[(a, b)] = True
    nxt = {a: b for a, b in edges}
    start = min(nxt)
    loop, p = [], start
    while True:
        loop.append(p)
        p = nxt[p]
        if p == start:
            break
    # Drop points in the middle of straight runs.
    pts = [(xs[i], ys[j]) for i, j in loop]
    out = []
    for k, p in enumerate(pts):
        a, b = pts[k - 1], pts[(k + 1) % len(pts)]
        if (p[0] - a[0]) * (b[1] - p[1]) - (p[1] - a[1]) * (b[0] - p[0]) != 0:
            out.append([round(p[0], 4), round(p[1], 4)])
    return out


def area(points):
    return abs(sum(points[i][0] * points[i - 1][1] - points[i - 1][0] * points[i][1] for i in range(len(points)))) / 2


def block_template(kind, shape):
    cls = CLASS[KINDS.index(kind)]
    w, h = shape["size"]
    if shape["collider"] == "box":
        collider = {"type": "BoxCollider2D", "size": [w, h]}
        a = w * h
    else:
        pts = outline(shape)
        collider = {"type": "PolygonCollider2D", "points": pts}
        a = area(pts)
    return {
        "name": kind, "tag": "Rect",
        "components": [
            {"type": "SpriteRenderer", "sprite": f"blocks/{kind}_0", "sortingOrder": 3},
            collider,
            {"type": "Rigidbody2D", "mass": round(a * DENSITY[cls], 3)},
            {"type": "AudioSource", "playOnAwake": False},
            # First, so the break emitter builds its pool with this kind's debris.
            {"type": "BlockMaterial", "_material": kind},
            {"type": "ParticleSystemVorrel", "_minVel": 1, "_maxVel": 5, "_minAngle": 0, "_maxAngle": 360,
             "_minMass": 0.6, "_maxMass": 1.4, "_minLifetime": 0.3, "_maxLifetime": 0.6, "_systemLifetime": 0.6,
             "_shootingRate": 0, "_addNoise": True, "_applyGravity": True,
             "_particleSprites": [f"Prefabs/GameWorld/Particles/Break/{DEBRIS[cls]}"]},
            {"type": "BlockVorrel", "_sprites": [None, None, None, None]},
        ]}


def world_template():
    images = [{"EnemyImage": [f"blocks/{k}_{s}" for s in range(4)]} for k in KINDS]
    # Neighbouring kinds of a class take its two takes in turn, so a level of many blocks varies.
    sounds = []
    for i, k in enumerate(KINDS):
        take = "" if i % 2 == 0 else "2"
        name = SOUNDS[CLASS[i]]
        sounds.append({"Soundclip": [f"{name}_hit{take}", f"{name}_break{take}"]})
    return {
        "name": "GameWorld",
        "components": [
            {"type": "AudioSource", "playOnAwake": False},
            {"type": "GameWorldVorrel", "_clips": ["level_start_a", "level_start_b"],
             "materialss": CLASSES,
             "partical": [f"Prefabs/GameWorld/Particles/Break/{d}" for d in DEBRIS],
             "EnemyParent": images, "SoundclipParent": sounds}]}


def main():
    shapes = json.load(open(os.path.join(ROOT, "sprites", "blocks", "shapes.json")))
    for kind in KINDS:
        write_json(os.path.join(ROOT, "templates", "Prefabs", "GameWorld", "Blocks", SHAPE[kind], kind + ".json"),
              block_template(kind, shapes[kind]))
    write_json(os.path.join(ROOT, "templates", "Prefabs", "GameWorld", "World.json"), world_template())


if __name__ == "__main__":
    main()

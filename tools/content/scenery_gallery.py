"""Writes assets/scenes/SceneryArt.json: each map's sky, hills and ground, one map
above another, every layer tiled twice so that its seam shows, for looking at the
scenery in the game's own drawing.

    python3 tools/content/scenery_gallery.py [--assets DIR]
    build/slingfall --scene SceneryArt --window 1024x900
"""
import os
import re

from assets_root import assets_root, write_json

ROOT = assets_root()
LOOKS = ["meadow", "beach", "snow"]  # maps 1 to 3, top to bottom
TILE = 5.12  # world units: two tiles across a view ten and a quarter wide
STRIP = 3.0  # each map's height
LAYERS = [("hills_far", -80), ("hills_near", -70), ("ground", -10)]
HILLS_FOOT = 0.6  # the hills stand this far above a strip's foot, their base behind the ground


def svg_size(sprite):
    with open(os.path.join(ROOT, "sprites", sprite + ".svg")) as f:
        return [float(v) / 100 for v in re.search(r'width="([0-9.]+)" height="([0-9.]+)"', f.read()).groups()]


def sprite(name, sprite_name, at, size, order):
    return {"name": name, "position": [round(at[0], 3), round(at[1], 3)],
            "components": [{"type": "SpriteRenderer", "sprite": sprite_name, "size": [round(v, 3) for v in size],
                            "sortingOrder": order}]}


def strip(look, foot):
    objects = [sprite(f"{look}_sky", f"scenery/{look}_sky", (0, foot + STRIP / 2), (2 * TILE, STRIP), -100)]
    for layer, order in LAYERS:
        w, h = svg_size(f"scenery/{look}_{layer}")
        size = (TILE, h * TILE / w)
        bottom = foot if layer == "ground" else foot + HILLS_FOOT
        for side in (-1, 1):
            objects.append(sprite(f"{look}_{layer}_{'left' if side < 0 else 'right'}", f"scenery/{look}_{layer}",
                                  (side * TILE / 2, bottom + size[1] / 2), size, order))
    return objects


def main():
    height = STRIP * len(LOOKS)
    objects = [{"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10],
                "components": [{"type": "Camera", "orthographicSize": height / 2, "background": "#7fb7d9"}]}]
    for i, look in enumerate(LOOKS):
        objects += strip(look, height / 2 - (i + 1) * STRIP)
    write_json(os.path.join(ROOT, "scenes", "SceneryArt.json"), {"objects": objects})


if __name__ == "__main__":
    main()

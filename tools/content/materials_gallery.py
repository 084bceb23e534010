"""Writes assets/scenes/Materials.json: every block kind in its four damage
stages side by side, for looking at the art in the game's own drawing.

    python3 tools/content/materials_gallery.py [--assets DIR]
    build/slingfall --scene Materials
"""
import json
import os

from assets_root import assets_root, write_json

ROOT = assets_root()


def main():
    shapes = json.load(open(os.path.join(ROOT, "sprites", "blocks", "shapes.json")))
    kinds = list(shapes)
    objects = [{"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10],
                "components": [{"type": "Camera", "orthographicSize": 7.4, "background": "#8fd3f7"}]}]
    columns, cell = 6, (4.4, 2.4)  # kinds across, then their four stages side by side
    for i, kind in enumerate(kinds):
        col, row = i % columns, i // columns
        for stage in range(4):
            w, h = shapes[kind]["size"]
            scale = min(1.0 / w, 1.0 / h, 1.0)  # each picture fits a 1 by 1 square
            objects.append({
                "name": f"{kind}_{stage}", "scale": scale,
                "position": [(col - columns / 2 + 0.5) * cell[0] + (stage - 1.5) * 1.05, 5.6 - row * cell[1] * 1.5],
                "components": [{"type": "SpriteRenderer", "sprite": f"blocks/{kind}_{stage}"}]})
    write_json(os.path.join(ROOT, "scenes", "Materials.json"), {"objects": objects})


if __name__ == "__main__":
    main()

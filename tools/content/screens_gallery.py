"""Writes assets/scenes/ScreensArt.json: the interface and scenery sprites of the screens
and the maps laid out in a grid, for looking at them in the game's own drawing.

    python3 tools/content/screens_gallery.py [--assets DIR]
    build/slingfall --scene ScreensArt
"""
import os

from assets_root import assets_root, write_json

ROOT = assets_root()
# Each entry is a sprite, or a button face with an icon on it.
SPRITES = [
    "ui/logo", "ui/panel_small", "ui/notice_frame", "ui/panel_header", "ui/dim", "ui/loading_spinner",
    "ui/button_orange", "ui/button_orange_pressed", "ui/button_red", "ui/button_red_pressed", "ui/button_grey", "ui/button_grey_pressed",
    ("ui/button_round", "ui/icon_music_on"), ("ui/button_round", "ui/icon_music_off"), ("ui/button_orange", "ui/icon_resume"),
    ("ui/button_red", "ui/icon_close"), ("ui/button_round", "ui/icon_check"), "ui/level_tile_pressed",
    "ui/map_1_locked", "ui/map_2_locked", "ui/map_3_locked", "ui/map_1_pressed", "ui/map_2", "ui/map_2_pressed", "ui/star_small_full", "ui/star_small_empty", "scenery/beach_shell",
    "scenery/meadow_tree", "scenery/meadow_bush", "scenery/meadow_rock", "scenery/beach_palm", "scenery/beach_rock", "scenery/snow_pine",
    "scenery/snow_rock", "scenery/meadow_sky", "scenery/beach_sky", "scenery/snow_sky",
]
COLUMNS, CELL = 7, 2.2


def size(sprite):
    with open(os.path.join(ROOT, "sprites", sprite + ".svg")) as fh:
        head = fh.readline()
    w, h = (float(head.split('%s="' % k)[1].split('"')[0]) / 100 for k in ("width", "height"))
    return w, h


def main():
    objects = [{"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10],
                "components": [{"type": "Camera", "orthographicSize": 7.4, "background": "#7fb7d9"}]}]
    for i, entry in enumerate(SPRITES):
        layers = entry if isinstance(entry, tuple) else (entry,)
        col, row = i % COLUMNS, i // COLUMNS
        w, h = size(layers[0])
        scale = min((CELL - 0.3) / w, (CELL - 0.3) / h)
        for k, sprite in enumerate(layers):
            objects.append({"name": sprite.split("/")[1], "scale": scale * (0.55 if k else 1.0),
                            "position": [(col - COLUMNS / 2 + 0.5) * CELL * 1.4, 6.2 - row * CELL],
                            "components": [{"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": k}]})
    write_json(os.path.join(ROOT, "scenes", "ScreensArt.json"), {"objects": objects})


if __name__ == "__main__":
    main()

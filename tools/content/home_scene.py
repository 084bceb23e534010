"""Writes the scene "HomeScene" and one building template per level from the
level files in assets/levels/mapM/levelL.json (see README, "Adding a level").

    python3 tools/content/home_scene.py [--assets DIR]
    python3 tools/content/home_scene.py --check LEVEL.json...

The world is taken from the hand-placed Playground scene and the scenery is the
template both scenes name, so the two stay alike; its hand-placed level is left out.
"""
import argparse
import functools
import json
import os
import re
import sys

from assets_root import assets_root, write_json

# The level files and the Playground are read from the source tree; what is made goes to --assets.
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
OUT = assets_root()
LEVELS = os.path.join(ROOT, "levels")
MAX_MAPS = 10  # progress keys have no separator between map and level numbers
MAX_LEVELS = 10
BIRDS = ["BirdBlack", "BirdBlue", "BirdRed", "BirdWhite", "BirdYellow"]
PIGS = ["BasicBig", "BasicMedium", "BasicSmall"]
PIG_POINTS = 50
# Material kind: (block shape folder, points of the material table).
BLOCKS = {"wood": ("RectBig", 25), "stone": ("RectBig", 30), "sstone": ("SquareTiny", 25), "ice": ("RectBig", 25),
          "block": ("RectBig", 30), "sblock": ("SquareTiny", 25), "icewood": ("RectMedium", 25),
          "btriangle": ("Triangle", 30), "squre": ("SquareSmall", 30), "kice": ("SquareTiny", 25),
          "ktriangl": ("Triangle", 35), "bice": ("RectFat", 30), "sice": ("RectMedium", 25),
          "coco": ("RectMedium", 30), "piller": ("RectTiny", 35), "blockline": ("RectFat", 50),
          "box": ("SquareSmall", 30), "tipanu": ("CircleSmall", 25), "cross": ("SquareHole", 25),
          "troly": ("TriangleHole", 25), "wheels": ("Circle", 40), "trianglebox": ("SquareHole", 35),
          "spiller": ("RectSmall", 35)}
LEVEL_KEYS = {"birds", "slingshot", "building", "blocks", "pigs", "score"}
BLOCK_KEYS = {"kind", "at", "rotation"}
PIG_KEYS = {"kind", "at"}
LEVEL_SIZE = (25.5, 11.58)  # the game's ConstantsVorrel::LEVEL_ORIGINAL_SIZE
UNLOCKED_NUMBER = "#03639b"


class LevelError(Exception):
    pass


def fail(file, problem):
    raise LevelError(f"{os.path.relpath(file, os.path.join(ROOT, '..'))}: {problem}")


class Range:
    """The one range a number of a level must lie in, as slingfall-solve --check-levels words it."""

    def __init__(self, what, lo, hi):
        self.what, self.lo, self.hi = what, lo, hi

    def text(self):
        return f"{self.what}, [{self.lo:g}, {self.hi:g}]"

    def check(self, file, where, value):
        if not self.lo <= value <= self.hi:  # never holds for NaN
            fail(file, f"{where}: {value:g} lies outside {self.text()}")


def ground_top():
    with open(os.path.join(ROOT, "scenes", "Playground.json")) as f:
        ground = next(o for o in json.load(f)["objects"] if o["name"] == "Ground")
    collider = next(c for c in ground["components"] if c["type"] == "BoxCollider2D")
    return ground["position"][1] + collider["size"][1] / 2


ROTATION = Range("a turn either way", -360, 360)


@functools.cache
def world_ranges():
    """x and y of every point: the level's width about 0, from the ground to half the level's height above 0."""
    return (Range("the world's width", -LEVEL_SIZE[0] / 2, LEVEL_SIZE[0] / 2),
            Range("the world's height", ground_top(), LEVEL_SIZE[1] / 2))


def is_number(value):
    return isinstance(value, (int, float)) and not isinstance(value, bool)


def point(file, where, value):
    if not (isinstance(value, list) and len(value) == 2 and all(is_number(v) for v in value)):
        fail(file, f"{where} must be [x, y]")
    return value


def in_world(file, where, at, placed_from=None):
    """at, or placed_from + at when it is a block's place on its building."""
    for axis, range_ in enumerate(world_ranges()):
        field, value = f"{where}/{axis}", at[axis]
        if placed_from is not None:
            field, value = f"{field} plus building/{axis}", placed_from[axis] + value
        range_.check(file, field, value)


def entries(file, level, key, known):
    if not isinstance(level[key], list):
        fail(file, f"{key} must be a list")
    for i, entry in enumerate(level[key]):
        if not isinstance(entry, dict):
            fail(file, f"{key}/{i} must be an object")
        for k in entry:
            if k not in known:
                fail(file, f"{key}/{i}: unknown key \"{k}\"")
    return level[key]


def read_level(file):
    with open(file) as f:
        try:
            level = json.load(f)
        except json.JSONDecodeError as e:
            fail(file, f"not valid JSON: {e}")
    if not isinstance(level, dict):
        fail(file, "is not a JSON object")
    for key in level:
        if key not in LEVEL_KEYS:
            fail(file, f"unknown key \"{key}\"")
    for key in LEVEL_KEYS:
        if key not in level:
            fail(file, f"needs \"{key}\"")
    if not isinstance(level["birds"], list):
        fail(file, "birds must be a list")
    if not level["birds"]:
        fail(file, "has no birds")
    for i, bird in enumerate(level["birds"]):
        if bird not in BIRDS:
            fail(file, f"birds/{i}: \"{bird}\" is none of {', '.join(BIRDS)}")
    in_world(file, "slingshot", point(file, "slingshot", level["slingshot"]))
    building = point(file, "building", level["building"])
    in_world(file, "building", building)
    for i, block in enumerate(entries(file, level, "blocks", BLOCK_KEYS)):
        if not isinstance(block.get("kind"), str) or block["kind"] not in BLOCKS:
            fail(file, f"blocks/{i}: kind \"{block.get('kind')}\" is none of the block kinds")
        in_world(file, f"blocks/{i}/at", point(file, f"blocks/{i}/at", block.get("at")), building)
        if not is_number(block.get("rotation", 0)):
            fail(file, f"blocks/{i}: rotation must be a number")
        ROTATION.check(file, f"blocks/{i}/rotation", block.get("rotation", 0))
    if not entries(file, level, "pigs", PIG_KEYS):
        fail(file, "has no pigs")
    for i, pig in enumerate(level["pigs"]):
        if pig.get("kind") not in PIGS:
            fail(file, f"pigs/{i}: kind \"{pig.get('kind')}\" is none of {', '.join(PIGS)}")
        in_world(file, f"pigs/{i}/at", point(file, f"pigs/{i}/at", pig.get("at")))
    if not isinstance(level["score"], int) or isinstance(level["score"], bool):
        fail(file, "score must be a whole number")
    score = sum(BLOCKS[b["kind"]][1] for b in level["blocks"]) + PIG_POINTS * len(level["pigs"])
    if level["score"] != score:
        fail(file, f"score is {level['score']}, but its blocks and pigs are worth {score}")
    return level


def stored_line(level_file):
    """The solver's stored solution beside a level, in --shot syntax; empty when there is none."""
    solution = level_file[:-len(".json")] + ".solution.json"
    if not os.path.exists(solution):
        return ""
    with open(solution) as f:
        return " ".join(json.load(f)["shots"])


def read_maps():
    maps = []
    for m in range(1, MAX_MAPS + 2):
        folder = os.path.join(LEVELS, f"map{m}")
        if not os.path.isdir(folder):
            break
        files = [os.path.join(folder, f"level{l}.json") for l in range(1, MAX_LEVELS + 2)]
        files = [f for f in files if os.path.exists(f)]
        if len(files) > MAX_LEVELS:
            fail(folder, f"holds more than {MAX_LEVELS} levels")
        maps.append([dict(read_level(f), hint=stored_line(f)) for f in files])
    if len(maps) > MAX_MAPS:
        fail(LEVELS, f"holds more than {MAX_MAPS} maps")
    return maps


def building_template(name, level):
    children = []
    for i, block in enumerate(level["blocks"]):
        shape, points = BLOCKS[block["kind"]]
        child = {"name": f"{block['kind']}{i}", "template": f"Prefabs/GameWorld/Blocks/{shape}/{block['kind']}",
                 "position": block["at"],
                 "components": [{"type": "BlockVorrel", "_points": points}]}
        if block.get("rotation"):
            child["rotation"] = block["rotation"]
        children.append(child)
    return {"name": name, "children": children}


def level_entry(m, l, level):
    return {"name": f"Level{l + 1}",
            "components": [{"type": "LevelManager",
                            "BirdsPrefab": [f"Prefabs/GameWorld/Characters/Birds/{b}" for b in level["birds"]],
                            "EnemyPrefab": [f"Levels/Map{m + 1}/Level{l + 1}"],
                            "PigPrefab": [f"Prefabs/GameWorld/Characters/Pigs/{p['kind']}" for p in level["pigs"]],
                            "Score_Count": str(level["score"]),
                            "HintShots": level["hint"]}],
            "children": [{"name": "Unused"},
                         {"name": "Building", "position": level["building"]},
                         {"name": "PigSpawns", "children": [{"name": f"Pig{i}", "position": p["at"]}
                                                           for i, p in enumerate(level["pigs"])]},
                         {"name": "SlingshotAnchor", "position": level["slingshot"]}]}


# The interface, in reference pixels of a 1280x720 canvas.
PAD = 8  # between a panel's border and what is laid on it


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=(0.5, 0.5), stretch=None):
    r = {"type": "UiRect", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if stretch:
        r["anchorMin"], r["anchorMax"] = [0, 0], [1, 1]
    return r


def image(sprite, **extra):
    return dict({"type": "Image", "sprite": sprite}, **extra)


def text(value, size, color="#ffffff", align="MiddleCenter"):
    return {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align}


def button(target, component, op, arg=None):
    click = {"object": target, "component": component, "op": op}
    if arg is not None:
        click["arg"] = arg
    return {"type": "Button", "onClick": click}


def stars(name, spacing, size, y=0):
    return {"name": name, "components": [rect(pos=(0, y), size=(3 * spacing, size))],
            "children": [{"name": f"Star{i + 1}",
                          "components": [rect(pos=((i - 1) * spacing, 0), size=(size, size)),
                                         image("ui/star_empty", preserveAspect=True)]} for i in range(3)]}


def round_button(name, icon, pos, anchor, target, component, op, size=110, face="round"):
    return {"name": name, "components": [rect(anchor=anchor, pos=pos, size=(size, size)),
                                         image(f"ui/button_{face}", preserveAspect=True),
                                         dict(button(target, component, op), pressedSprite=f"ui/button_{face}_pressed")],
            "children": [{"name": "Icon", "components": [rect(size=(size * 0.55, size * 0.55)),
                                                         image(f"ui/{icon}", preserveAspect=True)]}]}


def sprite_frame(sprite):
    """The sprite's size and the border it declares, (top, right, bottom, left), in its pixels."""
    with open(os.path.join(ROOT, "sprites", sprite + ".svg")) as f:
        root = re.search(r"<svg[^>]*>", f.read()).group(0)
    size = tuple(float(v) for v in re.search(r'viewBox="0 0 ([0-9.]+) ([0-9.]+)"', root).groups())
    frame = re.search(r'data-frame="([^"]*)"', root)
    return size, tuple(float(v) for v in frame.group(1).split()) if frame else (0, 0, 0, 0)


def inner_width(sprite, width, pad=PAD):
    """What is left of a panel this wide drawn with the sprite, inside its border less `pad` each side."""
    (w, _), (_, right, _, left) = sprite_frame(sprite)
    return round(width * (1 - (left + right) / w) - 2 * pad)


def title(value):
    """A full-screen panel's title, just under its border whatever the screen's shape stretches that to."""
    (_, h), (top, _, _, _) = sprite_frame("ui/panel")
    return {"name": "Title", "components": [rect(anchor=(0.5, round(1 - top / h, 4)), pos=(0, -PAD), size=(900, 90),
                                                 pivot=(0.5, 1)),
                                            text(value, 64, "#6b3a1a")]}


def map_screen(maps):
    buttons = []
    count = len(maps)
    for m in range(count):
        x = (m - (count - 1) / 2) * 380
        path = f"Canvas/MapScreen/Maps/Map{m + 1}"
        buttons.append({
            "name": f"Map{m + 1}",
            "components": [rect(pos=(x, -10), size=(330, 220)), image(f"ui/map_{m % 3 + 1}"),
                           {"type": "MapSelect", "LevelFill": [f"ui/map_{m % 3 + 1}", "ui/level_tile_locked"],
                            "HighScore": f"{path}/HighScore", "Star": f"{path}/Open/Stars"},
                           button(path, "MapSelect", "Selected", m)],
            "children": [
                {"name": "Open", "children": [
                    {"name": "Name", "components": [rect(anchor=(0.5, 1), pos=(0, 36), size=(330, 60)),
                                                    text(f"Map {m + 1}", 44, "#6b3a1a")]},
                    {"name": "Spare1"}, {"name": "Spare2"},
                    stars("Stars", 80, 64, y=-150)]},
                {"name": "Locked", "children": [
                    {"name": "Name", "components": [rect(anchor=(0.5, 1), pos=(0, 36), size=(330, 60)),
                                                    text(f"Map {m + 1}", 44, "#6b3a1a")]},
                    {"name": "Lock", "components": [rect(size=(110, 110)), image("ui/lock", preserveAspect=True)]}]},
                {"name": "HighScore", "components": [rect(pos=(0, -210), size=(330, 56)),
                                                     text("0", 40, "#3b2412")]}]})
    return {"name": "MapScreen", "active": False,
            "components": [image("ui/panel", raycastTarget=True), {"type": "UiRect", "anchorMin": [0, 0],
                                                                   "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
            "children": [title("Choose a map"),
                         {"name": "Maps", "components": [rect(size=(1200, 400))], "children": buttons},
                         round_button("BackButton", "icon_back", (90, 90), (0, 0), "Screens", "NewLevelScript",
                                      "Back"),
                         round_button("DailyButton", "icon_daily", (-90, 90), (1, 0), "Screens", "DailyScript", "Open",
                                      face="orange"),
                         daily_panel()]}


def daily_panel():
    """Over the map screen while the day's level is made, and gone with it: the making goes on unseen."""
    width = 900
    spinner = icon("Spinner", "loading_spinner", 110)
    spinner["components"][0] = rect(pos=(0, 50), size=(110, 110))
    return window("DailyPanel", "New level", (width, 440), [
        spinner,
        {"name": "Text", "components": [rect(pos=(0, -50), size=(width - 80, 60)),
                                        text("Making the day's level", 32, "#3b2412")]},
        round_button("DailyCloseButton", "icon_close", (0, -145), (0.5, 0.5), "Screens", "DailyScript", "Close",
                     face="grey")])


def level_grid(maps):
    pages = []
    for m, levels in enumerate(maps):
        tiles = []
        for l in range(len(levels)):
            col, row = l % 5, l // 5
            in_row = min(5, len(levels) - row * 5)
            tiles.append({
                "name": f"Level{l + 1}",
                "components": [rect(pos=((col - (in_row - 1) / 2) * 190, 95 - row * 200), size=(150, 150)),
                               image("ui/level_tile"), {"type": "LevelSelect",
                                                        "Star": f"Canvas/LevelGrid/Map{m + 1}Page/Levels/Level{l + 1}/Open/Stars"},
                               button(f"Canvas/LevelGrid/Map{m + 1}Page/Levels/Level{l + 1}", "LevelSelect", "Selected",
                                      l)],
                "children": [
                    {"name": "Number", "components": [rect(pos=(0, 10), size=(150, 100)),
                                                      text(str(l + 1), 64, UNLOCKED_NUMBER)]},
                    {"name": "Open", "children": [stars("Stars", 44, 40, y=-92)]},
                    {"name": "Locked", "children": [
                        {"name": "Lock", "components": [rect(pos=(48, -48), size=(56, 56)),
                                                        image("ui/lock", preserveAspect=True)]}]}]})
        pages.append({"name": f"Map{m + 1}Page", "active": False,
                      "children": [{"name": "Levels", "components": [rect(size=(1000, 420))], "children": tiles},
                                   dict(title(f"Map {m + 1}"), name="Heading")]})
    return {"name": "LevelGrid", "active": False,
            "components": [image("ui/panel", raycastTarget=True), {"type": "UiRect", "anchorMin": [0, 0],
                                                                   "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
            "children": pages + [
                round_button("BackButton", "icon_back", (90, 90), (0, 0), "Screens", "NewParentScript", "Back")]}


def icon(name, sprite, size):
    return {"name": name, "components": [rect(size=(size, size)), image(f"ui/{sprite}", preserveAspect=True)]}


def switch_button(name, kind, pos, anchor, component, size=110):
    """A switch: child 0 the icon shown while on, child 1 while off."""
    b = round_button(name, f"icon_{kind}_on", pos, anchor, "Screens", component, kind.capitalize(), size)
    b["children"] = [icon("On", f"icon_{kind}_on", size * 0.55), dict(icon("Off", f"icon_{kind}_off", size * 0.55))]
    return b


def heading(value, y, width=520, size=50):
    return {"name": "Heading", "components": [rect(pos=(0, y), size=(width, 90)), image("ui/panel_header")],
            "children": [{"name": "Text",
                          "components": [rect(pos=(0, 2), size=(inner_width("ui/panel_header", width, 0), 80)),
                                         text(value, size, "#ffffff")]}]}


def window(name, title_text, size, children, dim=True):
    """A wooden window over a translucent dim that takes every press behind it."""
    return {"name": name, "active": False,
            "components": [image("ui/dim" if dim else None, color=[1, 1, 1, 1] if dim else [0, 0, 0, 0],
                                 raycastTarget=True)],
            "children": [{"name": "Window", "components": [rect(size=size), image("ui/panel_small")],
                          "children": [heading(title_text, size[1] / 2 - 10)] + children}]}


def button_row(names, y, spacing=150, size=110):
    """Round buttons side by side: (name, icon, component, op, face)."""
    count = len(names)
    return [round_button(n, i, ((k - (count - 1) / 2) * spacing, y), (0.5, 0.5), "Screens", c, o, size, face)
            for k, (n, i, c, o, face) in enumerate(names)]


def leave_buttons(component, restart_face="orange"):
    return [("LevelButton", "icon_levels", component, "Level", "round"),
            ("HomeButton", "icon_home", component, "Home", "round"),
            ("RestartButton", "icon_restart", component, "Restart", restart_face)]


def level_complete_screen():
    star_row = stars("Stars", 130, 110, y=40)
    for star in star_row["children"]:
        star["components"].append({"type": "PopIn"})
    buttons = leave_buttons("LevelCompleteScript", "round") + [
        ("NextButton", "icon_next", "LevelCompleteScript", "Next", "orange")]
    screen = window("LevelComplete", "Level cleared!", (640, 440), [
        star_row,
        {"name": "Score", "components": [rect(pos=(0, -70), size=(400, 70)), text("0", 60, "#3b2412")]}]
        + button_row(buttons, -205), dim=False)
    # A ribbon under the window after a map's last level.
    screen["children"].append({"name": "NextMapBanner", "active": False,
                               "components": [rect(pos=(0, -292), size=(520, 90)), image("ui/panel_header")],
                               "children": [{"name": "Text", "components": [
                                   rect(pos=(0, 2), size=(inner_width("ui/panel_header", 520, 0), 80)),
                                   text("", 44, "#ffffff")]}]})
    return screen


def message(name, value, size, window_width, y, height):
    """Dark text across a window, as wide as its border leaves room for."""
    return {"name": name, "components": [rect(pos=(0, y), size=(inner_width("ui/panel_small", window_width), height)),
                                         text(value, size, "#3b2412")]}


BIRD_TIPS = [("BirdBlue", "blue", "A new bird! Tap while it flies: it splits into three."),
             ("BirdYellow", "yellow", "A new bird! Tap while it flies: it dashes ahead, fast and hard."),
             ("BirdBlack", "black", "A new bird! Tap while it flies: it bursts, blasting all around it."),
             ("BirdWhite", "white", "A new bird! Tap while it flies: it drops an egg, then soars away.")]


def tip_panel():
    """A strip across the top of the play, taking no press but its button's: the bird is pulled beneath it."""
    width, height = 700, 190
    return {"name": "TipPanel", "active": False, "children": [
        {"name": "Window", "components": [rect(anchor=(0.5, 1), pos=(-40, -16), size=(width, height), pivot=(0.5, 1)),
                                          image("ui/panel_small")],
         "children": [
             {"name": "Bird", "components": [rect(pos=(-width / 2 + 100, 0), size=(110, 110)),
                                             image(None, preserveAspect=True)]},
             {"name": "Text", "components": [rect(pos=(5, 0), size=(400, height - 60)),
                                             text("", 32, "#3b2412")]},
             round_button("TipButton", "icon_check", (width / 2 - 95, 0), (0.5, 0.5), "Screens", "TipScript",
                          "CloseTip", 100, "orange")]}]}


def gameover_screen():
    width = 600
    return window("GameOver", "Level failed", (width, 400),
                  [message("Message", "The pigs are still standing.", 40, width, 10, 120)]
                  + button_row(leave_buttons("GameoverScript"), -185), dim=False)


def pause_screen():
    pause = window("PausePanel", "Paused", (640, 420), [
        round_button("ResumeButton", "icon_resume", (0, 20), (0.5, 0.5), "Screens", "PauseScript", "Resume", 150,
                     "orange"),
        switch_button("SoundButton", "sound", (-225, -195), (0.5, 0.5), "PauseScript")]
        + button_row(leave_buttons("PauseScript"), -195, spacing=150) , dim=True)
    row = pause["children"][0]["children"]
    for b in row[3:]:
        b["components"][0]["anchoredPosition"][0] += 75
    return pause


def question(name, title_text, value, yes, no, yes_op, no_op):
    width = 640
    return window(name, title_text, (width, 360), [message("Question", value, 46, width, 45, 80)]
        + button_row([(no, "icon_close", "HomeScript", no_op, "grey"),
                      (yes, "icon_check", "HomeScript", yes_op, "red")], -75, spacing=200, size=120))


def home_screen():
    return {"name": "HomeScreen", "active": False,
            "components": [image(None, color=[0, 0, 0, 0], raycastTarget=True)],
            "children": [
                {"name": "Logo", "components": [rect(pos=(0, 150), size=(700, 280)),
                                                image("ui/logo", preserveAspect=True)]},
                round_button("PlayButton", "icon_play", (0, -110), (0.5, 0.5), "Screens", "HomeScript", "play", 190,
                             "orange"),
                switch_button("SoundButton", "sound", (90, 90), (0, 0), "HomeScript"),
                switch_button("MusicButton", "music", (230, 90), (0, 0), "HomeScript"),
                round_button("ShareButton", "icon_share", (-230, 90), (1, 0), "Screens", "HomeScript", "Share"),
                round_button("ResetButton", "icon_reset", (-90, 90), (1, 0), "Screens", "HomeScript", "AskReset",
                             face="red"),
                question("ResetPanel", "Reset", "Erase all progress?", "ResetYesButton", "ResetNoButton", "ResetYes",
                         "ResetNo"),
                question("QuitPanel", "Quit", "Quit the game?", "QuitYesButton", "QuitNoButton", "QuitYes", "QuitNo")]}


def loading_panel(name="LoadingPanel", value="Loading", width=500):
    return {"name": name, "active": False, "components": [image("ui/dim", raycastTarget=True)],
            "children": [icon("Spinner", "loading_spinner", 120),
                         {"name": "Text", "components": [rect(pos=(0, -110), size=(width, 70)),
                                                         text(value, 44, "#ffffff")]}]}


def splash_scene():
    canvas_object = {"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [1280, 720],
                                                       "matchWidthOrHeight": 0.5}],
                     "children": [{"name": "SplashPanel", "active": False,
                                   "components": [image(None, color=[0.5, 0.71, 0.85, 1])],
                                   "children": [{"name": "Title", "active": False,
                                                 "components": [rect(pos=(0, 30), size=(800, 320)),
                                                                image("ui/logo", preserveAspect=True)]}]},
                                  loading_panel()]}
    return {"objects": [canvas_object,
                        {"name": "Splash", "components": [
                            {"type": "SpalshScript", "SplashPanel": "Canvas/SplashPanel",
                             "Title": "Canvas/SplashPanel/Title"},
                            {"type": "LoadingSceneScript", "LoadPanel": "Canvas/LoadingPanel"}]}]}


def switchable_audio(shared):
    """Music on a child of its own, so that it is switched apart from the effects."""
    audio = next(o for o in shared if o["name"] == "Audio")
    music = next(c for c in audio["components"] if c["type"] == "AudioSource")
    audio["components"].remove(music)
    audio["children"].append({"name": "Music", "components": [music]})
    manager = next(c for c in audio["components"] if c["type"] == "SoundManager")
    manager["AudioPrefab"] = "Audio/Launch"
    manager["MusicPrefab"] = "Audio/Music"


def fail_shows_game_over(shared):
    """A failed level opens the game-over screen: the world's try counter stays 0, so any limit of 2 or more."""
    world = next(o for o in shared if o["name"] == "GameWorld")
    next(c for c in world["components"] if c["type"] == "GameWorldVorrel")["_timesToGiveUp"] = 2


def screen_scripts():
    return [
        {"type": "LevelCompleteScript", "LevelCompletePanel": "Canvas/LevelComplete",
         "Score": "Canvas/LevelComplete/Window/Score", "Star": "Canvas/LevelComplete/Window/Stars",
         "StarFill": ["ui/star_full", "ui/star_empty"], "NextButton": "Canvas/LevelComplete/Window/NextButton",
         "NextMapBanner": "Canvas/LevelComplete/NextMapBanner",
         "StarSounds": ["star_1", "star_2", "star_3"]},
        {"type": "GameoverScript", "GameoverPanel": "Canvas/GameOver"},
        {"type": "PauseScript", "PausePanel": "Canvas/PausePanel",
         "SoundButton": "Canvas/PausePanel/Window/SoundButton"},
        {"type": "HomeScript", "HomePanel": "Canvas/HomeScreen", "SoundButton": "Canvas/HomeScreen/SoundButton",
         "MusicButton": "Canvas/HomeScreen/MusicButton", "ResetPanel": "Canvas/HomeScreen/ResetPanel",
         "QuitPanel": "Canvas/HomeScreen/QuitPanel"},
        {"type": "LoadingScript", "LoadPanel": "Canvas/LoadingPanel"},
        {"type": "DailyScript", "DailyPanel": "Canvas/MapScreen/DailyPanel",
         "Progress": "Canvas/MapScreen/DailyPanel/Window/Text"},
        {"type": "BackKeyScript"}]


def canvas(maps):
    playing = {"name": "PlayingPanel", "active": False, "children": [
        {"name": "ScorePlate", "components": [rect(anchor=(1, 1), pos=(-24, -20), size=(300, 70), pivot=(1, 1)),
                                              image("ui/score_plate")],
         "children": [{"name": "Score", "components": [
             {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [-12, 0],
              "sizeDelta": [-24, 0]}, text("0", 44, "#ffffff", "MiddleRight")]}]},
        round_button("PauseButton", "icon_pause", (70, -70), (0, 1), "Screens", "PlayingScript", "Pause", 96),
        dict(round_button("HintButton", "icon_hint", (180, -70), (0, 1), "Screens", "HintScript", "ShowHint", 96),
             active=False),
        {"name": "HintTap", "active": False,
         "components": [rect(anchor=(0, 1), pos=(24, -130), size=(640, 48), pivot=(0, 1)),
                        text("Tap as the bird reaches the orange dot", 28, align="MiddleLeft")]}]}
    return {"name": "Canvas",
            "components": [{"type": "Canvas", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5,
                            "sortingOrder": 10},
                           {"type": "CanvasScalerScript", "is1536_1_ScaleChange": True, "is1125_0_ScaleChange": True,
                            "NormalScal": 0.5}],
            "children": [playing, {"name": "GameController", "active": False},
                         {"name": "BlackPanel", "active": False, "components": [image(None, color=[0, 0, 0, 0.6])]},
                         level_complete_screen(), gameover_screen(), pause_screen(), tip_panel(), map_screen(maps),
                         level_grid(maps), home_screen(), loading_panel()]}


def screens(maps):
    return {"name": "Screens", "components": [
        {"type": "PlayingScript", "PlayingPanel": "Canvas/PlayingPanel", "GameController": "Canvas/GameController",
         "blackPanel": "Canvas/BlackPanel"},
        {"type": "HintScript", "HintButton": "Canvas/PlayingPanel/HintButton", "HintTap": "Canvas/PlayingPanel/HintTap"},
        {"type": "TipScript", "TipPanel": "Canvas/TipPanel", "TipPicture": "Canvas/TipPanel/Window/Bird",
         "TipText": "Canvas/TipPanel/Window/Text",
         "Tips": [{"Bird": b, "Picture": f"birds/{look}_idle", "Text": t} for b, look, t in BIRD_TIPS]},
        {"type": "NewLevelScript", "NewlevelPanel": "Canvas/MapScreen", "Maps": "Canvas/MapScreen/Maps",
         "StarFill": ["ui/star_full", "ui/star_empty"], "LevelFill": ["ui/level_tile", "ui/level_tile_locked"],
         "Lock": "ui/lock"},
        {"type": "NewParentScript", "NewParentPanel": "Canvas/LevelGrid",
         "Panel": [f"Canvas/LevelGrid/Map{m + 1}Page" for m in range(len(maps))],
         "StarFill": ["ui/star_full", "ui/star_empty"], "NumberFill": ["ui/level_tile", "ui/level_tile_locked"]},
        {"type": "NewLevelSelectParent", "Levels": [f"LevelTrees/Map{m + 1}" for m in range(len(maps))]},
        {"type": "NewLevelSelectScript", "NewlevelSelectPanel": "Canvas/LevelGrid",
         "LevelBG": [f"LevelBackgrounds/Level{l + 1}" for l in range(max(len(levels) for levels in maps))]}]
        + screen_scripts()}


LOOKS = ["Meadow", "Beach", "Snow"]  # per map, each a template under Scenery/
# Props of each look standing on the ground behind the play: sprite, x, height in world units.
PROPS = {"Beach": [("beach_palm", -5.5, 3.4), ("beach_shell", 1.2, 0.35), ("beach_rock", 10.6, 0.45),
                   ("beach_palm", 12.5, 2.8)],
         "Snow": [("snow_pine", -6.2, 2.9), ("snow_rock", 0.9, 0.45), ("snow_pine", 11.6, 2.5)]}


def darker(colour, by=0.8):
    return "#" + "".join(f"{int(int(colour[i:i + 2], 16) * by):02x}" for i in (1, 3, 5))


def prop(sprite, x, height):
    with open(os.path.join(ROOT, "sprites", "scenery", sprite + ".svg")) as f:
        w, h = map(float, re.search(r'viewBox="0 0 ([0-9.]+) ([0-9.]+)"', f.read()).groups())
    return {"name": sprite, "position": [x, round(-3.3 + height / 2 - 0.08, 3)],
            "components": [{"type": "SpriteRenderer", "sprite": f"scenery/{sprite}",
                            "size": [round(height * w / h, 3), height], "sortingOrder": -60}]}


def scenery_template(look, meadow, colours):
    """The meadow's scenery in another look: its sky, hills, ground and props; no pinwheel."""
    scenery = json.loads(json.dumps(meadow))
    sprites = {f"world/{layer}": f"scenery/{look.lower()}_{layer}" for layer in ("hills_far", "hills_near", "ground")}

    def restyle(node):
        for c in node.get("components", []):
            if c.get("sprite") in sprites:
                c["sprite"] = sprites[c["sprite"]]
        if node["name"] == "Sky":
            node["components"][0]["stops"] = [{"offset": o, "color": c} for o, c in colours["sky"]]
        if node["name"] == "SkyHigh":
            top = colours["sky"][0][1]
            node["components"][0]["stops"] = [{"offset": 0, "color": darker(top)}, {"offset": 1, "color": top}]
        if node["name"] == "DeepDirt":
            fill = {"offset": 0, "color": colours["below_ground"]}
            node["components"] = [{"type": "GradientRenderer", "size": node["components"][0]["size"],
                                   "sortingOrder": node["components"][0]["sortingOrder"],
                                   "stops": [fill, dict(fill, offset=1)]}]
            node.pop("children", None)  # the meadow's stones
        for child in node.get("children", []):
            restyle(child)

    restyle(scenery)
    scenery["children"] = [c for c in scenery["children"] if not c["name"].startswith("Pinwheel")]
    scenery["children"] += [prop(*p) for p in PROPS[look]]
    return scenery


def home_scene(maps, playground):
    shared = [o for o in playground["objects"]
              if o["name"] in ("Camera", "GameWorld", "AddedObjects", "HUD", "Audio", "Ground", "GrabArea")]
    # Each map's tree carries its scenery; the first map's shows behind the menus until a level is chosen.
    trees = {"name": "LevelTrees", "children": [
        {"name": f"Map{m + 1}", "active": m == 0,
         "children": [{"name": "Scenery", "template": f"Scenery/{LOOKS[m % len(LOOKS)]}"},
                      {"name": "Entries", "children": [level_entry(m, l, lv) for l, lv in enumerate(levels)]}]}
        for m, levels in enumerate(maps)]}
    backgrounds = {"name": "LevelBackgrounds", "children": [
        {"name": f"Level{l + 1}", "active": False} for l in range(max(len(levels) for levels in maps))]}
    switchable_audio(shared)
    fail_shows_game_over(shared)
    containers = [{"name": n} for n in ("Platforms", "Pigs", "Blocks", "Birds")]
    return {"objects": shared + containers + [trees, backgrounds, canvas(maps), screens(maps)]}


def check(files):
    """Prints the first problem of each level file; the status is 1 when any has one."""
    faults = 0
    for file in files:
        try:
            read_level(file)
        except LevelError as e:
            print(e)
            faults += 1
    return 1 if faults else 0


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--assets", help="write what is made here")
    ap.add_argument("--check", nargs="+", metavar="LEVEL", help="only read these level files and name their problems")
    checked = ap.parse_args().check
    if checked:
        sys.exit(check(checked))
    try:
        maps = read_maps()
    except LevelError as e:
        sys.exit(f"home_scene.py: {e}")
    counts = {len(levels) for levels in maps}
    if len(counts) != 1:
        sys.exit("home_scene.py: every map needs the same number of levels (the level backgrounds are shared)")
    with open(os.path.join(ROOT, "scenes", "Playground.json")) as f:
        playground = json.load(f)
    for m, levels in enumerate(maps):
        for l, level in enumerate(levels):
            write_json(os.path.join(OUT, "templates", "Levels", f"Map{m + 1}", f"Level{l + 1}.json"),
                  building_template(f"Map{m + 1}Level{l + 1}", level))
    with open(os.path.join(ROOT, "templates", "Scenery", "Meadow.json")) as f:
        meadow = json.load(f)
    with open(os.path.join(ROOT, "sprites", "scenery", "scenery.json")) as f:
        colours = json.load(f)
    for look in LOOKS[1:]:
        write_json(os.path.join(OUT, "templates", "Scenery", f"{look}.json"),
                   scenery_template(look, meadow, colours[look.lower()]))
    write_json(os.path.join(OUT, "scenes", "HomeScene.json"), home_scene(maps, playground))
    write_json(os.path.join(OUT, "scenes", "SplashScene.json"), splash_scene())
    write_json(os.path.join(OUT, "scenes", "build.json"), {"scenes": ["SplashScene", "HomeScene"]})


if __name__ == "__main__":
    main()

"""Retakes the pictures in docs/screenshots/ from the game as it is now: each from
a fresh data folder with the same frame time and seed, any progress it shows made
first by clearing levels through the program with their stored solutions.

    python3 tools/screenshots/retake.py [--build DIR] [--jobs N] [NAME...]
    cmake --build build --target screenshots

Most pictures catch a moment of a scripted run by its frame count. After a change
to the play, look at them, and move a count whose moment has moved.
"""
import argparse
import concurrent.futures
import json
import os
import shutil
import subprocess
import sys
import tempfile
from dataclasses import dataclass

SOURCE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
PICTURES = os.path.join(SOURCE, "docs", "screenshots")
REPEATABLE = ["--headless", "--dt", "0.016666667", "--seed", "1"]
RUN_SECONDS = 120


@dataclass(frozen=True)
class Take:
    args: tuple
    cleared_first: tuple = ()  # levels "M-L" cleared before, in the same data folder
    failed_first: tuple = ()  # levels "M-L" failed before (every bird thrown away), after those cleared
    crop: str = None  # "X,Y,W,H" of the frame to keep


@dataclass(frozen=True)
class Grid:
    takes: tuple
    columns: int = 2
    gap: int = 8


class TakeFailed(Exception):
    pass


def frames(n):
    return ("--frames", str(n))


def window(size):
    return ("--window", size)


def shots(*pulls):
    return tuple(a for pull in pulls for a in ("--shot", pull))


@dataclass(frozen=True)
class Solution:
    """The --shot options of a level's stored solution, read when the picture is taken."""
    level: str

    def options(self):
        m, l = self.level.split("-")
        file = os.path.join(SOURCE, "assets", "levels", f"map{m}", f"level{l}.solution.json")
        try:
            with open(file) as f:
                return list(shots(*json.load(f)["shots"]))
        except (OSError, ValueError, KeyError) as e:
            raise TakeFailed(f"no stored solution to play in {file}: {e!r}")


def played(level):
    """The level entered and played with its stored solution."""
    return ("--level", level, Solution(level))


def options(args):
    return [o for a in args for o in (a.options() if isinstance(a, Solution) else [a])]


# The home screen takes presses once the title's two seconds are over.
AFTER_TITLE = 2.5
HOME = ("--press", f"PlayButton@{AFTER_TITLE}")
GRID = HOME + ("--press", "Map1")
PLAYGROUND = ("--scene", "Playground") + window("640x360")
# Three times the small view, so that a small view's worth of it is seen close.
PLAYGROUND_LARGE = ("--scene", "Playground") + window("1920x1080")
SLINGSHOT = "240,620,640,360"  # where the slingshot stands in that view
SHOT = "-0.9,-0.5"
AWAY = "1.0,-0.3"  # backwards out of the world: a bird used up at once, so the next one's power can be shown
PAUSED = ("--level", "1-1", "--press", "PauseButton@1.5")
# Once cleared, the level's result screen stays until pressed.
CLEARED = played("1-1") + frames(600)

TAKES = {
    "band_rest": Take(PLAYGROUND_LARGE + frames(60), crop=SLINGSHOT),
    "band_pulled": Take(PLAYGROUND_LARGE + shots(SHOT) + frames(30), crop=SLINGSHOT),
    "cleared": Take(PLAYGROUND + shots(SHOT, "-1.0,-0.3@0.6") + ("--until-result",)),
    "damage_stages": Take(("--scene", "Materials") + window("960x540") + frames(3)),
    "debris_on_ground": Take(PLAYGROUND_LARGE + shots(SHOT) + frames(200), crop="1120,700,700,330"),
    "flight": Take(PLAYGROUND + shots(SHOT) + frames(90)),
    "high_shot_marker": Take(PLAYGROUND + shots("-0.3,-1.0") + frames(110)),
    "level_beach_collapse": Take(played("2-10") + frames(420)),
    "level_beach_rest": Take(("--level", "2-10") + frames(150)),
    "level_grid_800x480": Take(GRID + window("800x480") + frames(240), cleared_first=("1-1",)),
    "level_grid_fresh": Take(GRID + frames(240)),
    "level_meadow_collapse": Take(played("1-10") + frames(230)),
    "level_meadow_rest": Take(("--level", "1-10") + frames(150)),
    "level_snow_collapse": Take(played("3-7") + frames(930)),
    "level_snow_rest": Take(("--level", "3-7") + frames(150)),
    "level_start": Take(("--level", "1-1") + frames(120)),
    "map_screen": Take(HOME + frames(210), cleared_first=("1-10",)),  # the last level of map 1 opens map 2
    "powers": Grid((Take(PLAYGROUND + shots(AWAY, "-0.9,-0.5@0.4") + frames(150)),
                    Take(PLAYGROUND + shots(AWAY, AWAY, "-0.9,-0.4@0.4") + frames(220)),
                    Take(PLAYGROUND + shots(AWAY, AWAY, AWAY, "-0.9,-0.5@0.5") + frames(300)),
                    Take(PLAYGROUND + shots(AWAY, AWAY, AWAY, AWAY, "-1.0,-0.2@0.5") + frames(350)))),
    "pulling": Take(PLAYGROUND + shots(SHOT) + frames(30)),
    "scenery_gallery": Take(("--scene", "SceneryArt") + window("1024x900") + frames(3)),
    # Every bird away: the failed screen stays until pressed.
    "screen_game_over": Take(("--level", "1-1") + shots(AWAY, AWAY, AWAY) + frames(600)),
    # Three failures in a row offer the stored line's first shot.
    "screen_hint": Take(("--level", "1-3", "--press", "HintButton@2") + frames(240), failed_first=("1-3",) * 3),
    # A map's last level cleared opens the next map, and the result says so.
    "screen_next_map": Take(played("1-10") + frames(600)),
    # The first bird with a power on the slingshot, never explained before.
    "screen_tip": Take(("--level", "1-5") + frames(150)),
    "screen_grid_after_win": Take(GRID + frames(240), cleared_first=("1-1",)),
    "screen_home": Take(frames(210)),
    "screen_home_800x480": Take(window("800x480") + frames(210)),
    "screen_level_complete": Take(CLEARED),
    "screen_level_complete_1440p": Take(CLEARED + window("2560x1440")),
    # A restart shows the overlay for half a second.
    "screen_loading": Take(PAUSED + ("--press", "RestartButton") + frames(125)),
    "screen_map": Take(HOME + frames(210)),
    "screen_pause": Take(PAUSED + frames(150)),
    "screen_pause_800x480": Take(PAUSED + window("800x480") + frames(150)),
    "screen_quit": Take(("--press", f"Escape@{AFTER_TITLE}") + frames(210)),
    "screen_reset": Take(("--press", f"ResetButton@{AFTER_TITLE}") + frames(210)),
    "screen_splash": Take(frames(60)),
    "ui_gallery": Take(("--scene", "ScreensArt") + window("1600x1000") + frames(3)),
    "zoomed_out_21x9": Take(("--level", "1-10") + window("1260x540") + frames(120)),
    "zoomed_out_portrait": Take(("--level", "1-10") + window("360x640") + frames(120)),
}


def run(command, what):
    try:
        done = subprocess.run(command, capture_output=True, text=True, timeout=RUN_SECONDS)
    except subprocess.TimeoutExpired:
        raise TakeFailed(f"{what} took more than {RUN_SECONDS} s: {' '.join(command)}")
    except OSError as e:
        raise TakeFailed(f"{what} did not start: {e}")
    if done.returncode != 0:
        raise TakeFailed(f"{what} ended with status {done.returncode}: {' '.join(command)}\n"
                         f"{(done.stdout + done.stderr).strip()}")
    return done.stdout


def take(build, t, out, work):
    game = os.path.join(build, "slingfall")
    with tempfile.TemporaryDirectory(dir=work) as data:
        for level in t.cleared_first:
            command = [game] + REPEATABLE + ["--data-dir", data] + options(played(level)) + ["--until-result"]
            if "result: cleared" not in run(command, f"clearing {level} first"):
                raise TakeFailed(f"the stored solution of {level} did not clear it: {' '.join(command)}")
        for level in t.failed_first:
            command = [game] + REPEATABLE + ["--data-dir", data, "--level", level] + list(shots(*[AWAY] * 10))
            if "result: failed" not in run(command + ["--until-result"], f"failing {level} first"):
                raise TakeFailed(f"throwing every bird away did not fail {level}: {' '.join(command)}")
        frame = out if not t.crop else os.path.join(data, "frame.png")
        run([game] + REPEATABLE + ["--data-dir", data, "--screenshot", frame] + options(t.args), "the game")
        if t.crop:
            run([os.path.join(build, "picture-compose"), "crop", frame, t.crop, out], "the crop")


def retake(build, name, what):
    """Made in a folder of its own and copied in at the end, so a failed take leaves the old picture."""
    with tempfile.TemporaryDirectory(prefix="slingfall-screenshot-") as work:
        out = os.path.join(work, name + ".png")
        if isinstance(what, Grid):
            cells = [os.path.join(work, f"cell{i}.png") for i in range(len(what.takes))]
            for t, cell in zip(what.takes, cells):
                take(build, t, cell, work)
            run([os.path.join(build, "picture-compose"), "grid", str(what.columns), str(what.gap), out] + cells,
                "the grid")
        else:
            take(build, what, out, work)
        shutil.copyfile(out, os.path.join(PICTURES, name + ".png"))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--build", default=os.path.join(SOURCE, "build"), help="the build folder (build)")
    ap.add_argument("--jobs", type=int, default=2, help="runs at once (2)")
    ap.add_argument("names", nargs="*", help="only these pictures")
    args = ap.parse_args()
    unknown = [n for n in args.names if n not in TAKES]
    untaken = sorted(f[:-4] for f in os.listdir(PICTURES) if f.endswith(".png") and f[:-4] not in TAKES)
    if unknown or untaken:
        for n in unknown:
            print(f"retake.py: no picture is called {n}", file=sys.stderr)
        for n in untaken:
            print(f"retake.py: docs/screenshots/{n}.png has no way to retake it here", file=sys.stderr)
        return 1
    names = args.names or sorted(TAKES)
    failed = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        runs = {pool.submit(retake, args.build, n, TAKES[n]): n for n in names}
        for done in concurrent.futures.as_completed(runs):
            name = runs[done]
            try:
                done.result()
                print(f"{name}.png")
            except TakeFailed as e:
                print(f"retake.py: {name}.png: {e}", file=sys.stderr)
                failed.append(name)
    if failed:
        print(f"retake.py: {len(failed)} not retaken: {', '.join(sorted(failed))}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

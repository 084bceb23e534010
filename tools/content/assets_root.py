"""The game's assets folder, or --assets DIR, so that a fresh run can be compared with it."""
import argparse
import json
import os


def assets_root():
    ap = argparse.ArgumentParser(add_help=False)
    ap.add_argument("--assets", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets"))
    return ap.parse_known_args()[0].assets


def write_json(path, data):
    """One object per line-indented JSON file, ending in a newline, as the committed files are."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")

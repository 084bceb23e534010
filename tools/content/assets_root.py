"""The game's assets folder, or --assets DIR, so that a fresh run can be compared with it."""
import argparse
import os


def assets_root():
    ap = argparse.ArgumentParser(add_help=False)
    ap.add_argument("--assets", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets"))
    return ap.parse_known_args()[0].assets

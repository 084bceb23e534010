"""Runs the sprite and content generators into WORK and checks that they rewrite every
committed file byte for byte, and that no committed sprite is left that none of them writes.

    python3 generated_content_test.py SOURCE_DIR WORK_DIR
"""
import difflib
import os
import shutil
import subprocess
import sys

GENERATORS = ["tools/art/all.py", "tools/content/block_templates.py", "tools/content/materials_gallery.py",
              "tools/content/levels.py",
              "tools/content/home_scene.py",
              "tools/content/screens_gallery.py", "tools/content/scenery_gallery.py"]
# Folders the generators own outright: a file there that they do not write is stale.
OWNED = ["sprites", "templates/Prefabs/GameWorld/Blocks"]


def files_under(root):
    return sorted(os.path.relpath(os.path.join(d, n), root) for d, _, names in os.walk(root) for n in names)


def main(source, work):
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    for script in GENERATORS:  # in order: the content reads the block shapes the art writes
        # -B: no byte-code caches in the source tree
        subprocess.run([sys.executable, "-B", os.path.join(source, script), "--assets", work], check=True)
    assets = os.path.join(source, "assets")
    written = files_under(work)
    faults = []
    for rel in written:
        committed = os.path.join(assets, rel)
        fresh = open(os.path.join(work, rel), "rb").read()
        if not os.path.exists(committed):
            faults.append("%s: written but not committed" % rel)
        elif open(committed, "rb").read() != fresh:
            old = open(committed, encoding="utf-8", errors="replace").read().splitlines()
            diff = difflib.unified_diff(old, fresh.decode("utf-8", "replace").splitlines(), "committed", "generated", lineterm="", n=0)
            faults.append("%s differs:\n  %s" % (rel, "\n  ".join(list(diff)[2:8])))
    for folder in OWNED:
        for rel in files_under(os.path.join(assets, folder)):
            if os.path.join(folder, rel) not in written:
                faults.append("%s/%s: committed but no generator writes it" % (folder, rel))
    print("%d generated files compared" % len(written))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))

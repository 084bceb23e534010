"""Writes every sprite group, the work shared out over processes (a group with a
jobs() function splits its own; the blocks take longest).

    python3 tools/art/all.py [--assets DIR]
"""
import concurrent.futures
import importlib

GROUPS = ["birds", "blocks", "demo", "particles", "pigs", "scenery", "screens", "ui", "world"]


def jobs_of(group):
    module = importlib.import_module(group)
    return len(module.jobs()) if hasattr(module, "jobs") else 1


def run(group, index):
    module = importlib.import_module(group)
    (module.jobs()[index] if hasattr(module, "jobs") else module.main)()


if __name__ == "__main__":
    work = [(group, i) for group in GROUPS for i in range(jobs_of(group))]
    with concurrent.futures.ProcessPoolExecutor() as pool:
        for done in [pool.submit(run, group, i) for (group, i) in work]:
            done.result()

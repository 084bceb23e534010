"""Writes every sprite group, each in a process of its own (blocks take the longest).

    python3 tools/art/all.py [--assets DIR]
"""
import concurrent.futures
import importlib

GROUPS = ["birds", "blocks", "demo", "particles", "pigs", "scenery", "screens", "ui", "world"]


def run(group):
    importlib.import_module(group).main()


if __name__ == "__main__":
    with concurrent.futures.ProcessPoolExecutor() as pool:
        list(pool.map(run, GROUPS))

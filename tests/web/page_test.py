#!/usr/bin/env python3
"""The page in headless Chromium, driven over the DevTools protocol as a phone's
browser would be: the stored 1-1 line from the URL gives the desktop's result,
touch drags decide 1-1, progress outlives a reload, and sound runs after a tap.

    tests/web/page_test.py SITE_FOLDER DESKTOP_PROGRAM
"""
import json
import os
import subprocess
import sys
import tempfile
import time
import traceback
import urllib.parse

import devtools

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
REPEATABLE = {"dt": "0.016666667", "seed": "1"}
# A phone held sideways: 20:9, three device pixels to a CSS pixel.
PHONE = {"width": 915, "height": 412, "deviceScaleFactor": 3, "mobile": True}


def query(*pairs):
    return "index.html?" + "&".join(k if v is None else k + "=" + urllib.parse.quote(v, safe=",-.@") for k, v in pairs)


def stored_shots(map_number, level):
    path = os.path.join(REPO, "assets", "levels", "map%d" % map_number, "level%d.solution.json" % level)
    with open(path) as f:
        return json.load(f)["shots"]


def desktop_result(program, args):
    with tempfile.TemporaryDirectory() as data:
        out = subprocess.run([program, "--headless", "--data-dir", data, *args], capture_output=True, text=True,
                             timeout=300).stdout
    return next(line for line in out.splitlines() if line.startswith("result: "))


def as_phone(browser):
    browser.call("Emulation.setDeviceMetricsOverride", **PHONE)
    browser.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)


def touch(browser, kind, x=None, y=None):
    points = [] if x is None else [{"x": x, "y": y, "id": 0}]
    browser.call("Input.dispatchTouchEvent", type=kind, touchPoints=points)


def drag(browser, start, offset):
    """A thumb on the bird pulls it back by `offset` CSS pixels, holds, and lets go."""
    x, y = start
    touch(browser, "touchStart", x, y)
    steps = 12
    for i in range(1, steps + 1):
        browser.pump(0.03)
        touch(browser, "touchMove", x + offset[0] * i / steps, y + offset[1] * i / steps)
    browser.pump(0.6)
    touch(browser, "touchEnd")


def the_stored_line_clears_as_on_the_desktop(browser, site, program):
    shots = stored_shots(1, 1)
    args = [("level", "1-1"), *[("shot", s) for s in shots], ("until-result", None), *REPEATABLE.items()]
    expected = desktop_result(program, [a for k, v in args for a in (["--" + k] + ([v] if v else []))])
    browser.open(site.url + query(*args))
    got = browser.wait_for(r"^result: .*", 120).group(0)
    assert got == expected, "the page says %r, the desktop %r" % (got, expected)
    return got


def touch_drags_decide_the_level(browser, site, program):
    as_phone(browser)
    browser.open(site.url + query(("level", "1-1"), ("until-result", None)))
    # Pulled back and down, as the stored shot is: most of a full pull.
    offset = (-80, 70)
    drags = 0
    while drags < 3:
        since = len(browser.lines)
        ready = browser.wait_for(r"bird ready at screen (\d+),(\d+)|^result: .*", 120, since)
        if ready.group(0).startswith("result: "):
            break
        drag(browser, (int(ready.group(1)), int(ready.group(2))), offset)
        drags += 1
    result = browser.wait_for(r"^result: (cleared|failed).*", 120).group(0)
    return "%s after %d drags" % (result, drags)


def progress_outlives_a_reload(browser, site, program):
    # The stored line has cleared 1-1 in this browser; its saves must be in the browser's database.
    end = time.monotonic() + 30
    while not browser.evaluate("Module.savesKept > 0 && Module.savesPending === 0"):
        assert time.monotonic() < end, "the saves were never copied into the browser's database"
        browser.pump(0.2)
    since = len(browser.lines)
    browser.open(site.url + query(("press", "PlayButton@2.5"), ("press", "Map1"), ("press", "Level2")))
    browser.wait_for(r"press: Level2", 60, since)
    said = browser.wait_for(r"bird ready at screen|level 2 is locked", 60, since).group(0)
    assert said != "level 2 is locked", "1-2 is locked after the reload"
    return "1-2 opened through the buttons"


def sound_runs_after_a_tap(browser, site, program):
    as_phone(browser)
    state = "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'"
    browser.open(site.url + "index.html")
    browser.wait_for(r"audio: playing through", 60)
    before = browser.evaluate(state)
    touch(browser, "touchStart", 450, 100)
    browser.pump(0.1)
    touch(browser, "touchEnd")
    end = time.monotonic() + 10
    while browser.evaluate(state) != "running":
        assert time.monotonic() < end, "sound is %r after the tap (%r before)" % (browser.evaluate(state), before)
        browser.pump(0.2)
    clock = "Module.SDL2.audioContext.currentTime"
    start = browser.evaluate(clock)
    browser.pump(1)
    time.sleep(0.5)
    assert browser.evaluate(clock) > start, "the sound's clock stands still"
    return "sound %s before the tap, running after" % before


def main():
    site_folder, program = sys.argv[1], os.path.abspath(sys.argv[2])
    site = devtools.Site(site_folder)
    passed = failed = 0
    # One browser for the first three: the third reloads what the first saved.
    cases = [the_stored_line_clears_as_on_the_desktop, touch_drags_decide_the_level, progress_outlives_a_reload]
    browser = devtools.Browser()
    try:
        for case in cases + [sound_runs_after_a_tap]:
            if case is sound_runs_after_a_tap:
                browser.close()
                browser = devtools.Browser()
            try:
                print("ok   %s: %s" % (case.__name__, case(browser, site, program)), flush=True)
                passed += 1
            except Exception:
                print("FAIL %s\n%s" % (case.__name__, traceback.format_exc()), flush=True)
                failed += 1
    finally:
        browser.close()
        site.close()
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

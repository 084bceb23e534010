#!/usr/bin/env python3
"""What a frame costs in the page beside the desktop program: the Playground at
rest, headless (the simulation and the game, nothing drawn), then the page as a
phone shows it (drawn at 2745x1236 pixels). Each is timed over two runs of
different lengths, so start-up cancels out. The page's time is the browser's own
count of script time (wasm included), not the wall clock: its frames wait for
the display.

    bench/web_frame.py SITE_FOLDER DESKTOP_PROGRAM
"""
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "tests", "web"))
import devtools  # noqa: E402

SHORT, LONG = 200, 800
PLAYGROUND = ["scene", "Playground", "dt", "0.016666667", "seed", "1"]


def desktop_seconds(program, frames, extra):
    with tempfile.TemporaryDirectory() as data:
        start = time.perf_counter()
        subprocess.run([program, "--data-dir", data, "--frames", str(frames)] +
                       ["--" + a if i % 2 == 0 else a for i, a in enumerate(PLAYGROUND)] + extra,
                       check=True, capture_output=True, timeout=300)
        return time.perf_counter() - start


def page_seconds(site, frames, extra, phone):
    browser = devtools.Browser()
    try:
        if phone:
            browser.call("Emulation.setDeviceMetricsOverride", width=915, height=412, deviceScaleFactor=3, mobile=True)
        browser.call("Performance.enable")
        pairs = list(zip(PLAYGROUND[::2], PLAYGROUND[1::2])) + [("frames", str(frames))] + extra
        browser.open(site.url + "index.html?" + "&".join(k + ("=" + v if v else "") for k, v in pairs))
        browser.wait_for(r"^exit status: 0", 300)
        metrics = {m["name"]: m["value"] for m in browser.call("Performance.getMetrics")["metrics"]}
        return metrics["ScriptDuration"]
    finally:
        browser.close()


def per_frame(measure):
    return (measure(LONG) - measure(SHORT)) / (LONG - SHORT) * 1e3


def main():
    site, program = devtools.Site(sys.argv[1]), os.path.abspath(sys.argv[2])
    try:
        native = per_frame(lambda n: desktop_seconds(program, n, ["--headless"]))
        page = per_frame(lambda n: page_seconds(site, n, [("headless", "")], False))
        drawn = per_frame(lambda n: page_seconds(site, n, [], True))
    finally:
        site.close()
    print("headless frame: %.3f ms native, %.3f ms in the page (%.1fx)" % (native, page, page / native))
    print("phone-sized drawn frame in the page: %.3f ms of script" % drawn)


if __name__ == "__main__":
    main()

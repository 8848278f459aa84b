#!/usr/bin/env python3
"""What a screenshot costs under Wine: from the screenshot key sent to the
player (xdotool, the main window focused) to the trace line "screenshot
saved", written once the JPEG file is closed and the BMP removed, for a
640 x 480 Cinepak AVI with the JPEG option on, paused a second in. Median of N presses
(default 15). screenshot_timing.py [presses]"""
import os
import pathlib
import statistics
import subprocess
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "e2e"))
from desktop import Desktop, wait_until, winpath  # noqa: E402
from player import MAIN_TITLE, Player  # noqa: E402


def xdotool(*args):
    return subprocess.run(["xdotool", *[str(a) for a in args]], check=True, timeout=30,
                          capture_output=True, text=True).stdout


def main():
    presses = int(sys.argv[1]) if len(sys.argv) > 1 else 15
    clip = pathlib.Path(os.environ["TIVOLANE_FIXTURES_DIR"]) / "cinepak640.avi"
    desktop = Desktop("bench-screenshot")
    try:
        desktop.reg("delete", r"HKCU\Software\Tivolane", "/f")
        desktop.reg("add", r"HKCU\Software\Tivolane\control", "/v", "screenshot", "/d", "119", "/f")
        desktop.reg("add", r"HKCU\Software\Tivolane\general", "/v", "jpg", "/d", "1", "/f")
        player = Player(desktop)
        process = player.launch(winpath(clip))
        wait_until(lambda: player.trace.of("entry started"), 60, "the clip to start")
        # Paused with the play/pause media key, so that every press finds the
        # clip loaded (a short clip would end, and a key waits while the
        # player stops or starts an entry).
        time.sleep(1)
        desktop.probe("post", MAIN_TITLE, "793", "0", str(14 << 16))
        wait_until(lambda: player.trace.of("media key"), 10, "the pause")
        window = xdotool("search", "--name", f"^{MAIN_TITLE}$").split()[0]
        spent = []
        for _ in range(presses):
            xdotool("windowfocus", "--sync", window)
            time.sleep(0.3)
            before = len(player.trace.of("screenshot saved"))
            begin = time.monotonic()
            xdotool("key", "F8")
            while len(player.trace.of("screenshot saved")) == before:
                if time.monotonic() - begin > 10:
                    raise SystemExit("no screenshot within 10 s")
                time.sleep(0.002)
            spent.append((time.monotonic() - begin) * 1000)
            # The folder's window opens after each picture; it is closed
            # again so that windows and their programs do not pile up.
            time.sleep(1.5)
            for row in desktop.windows():
                if row["visible"] and "Tivolane Capture" in row["title"]:
                    desktop.probe("close", row["title"])
            time.sleep(0.5)
        for path in {pathlib.Path(r[3]) for r in player.trace.of("screenshot saved")}:
            out = desktop.wine("winepath", "-u", str(path)).stdout.decode().strip()
            pathlib.Path(out).unlink(missing_ok=True)
        desktop.probe("close", MAIN_TITLE)
        process.wait(timeout=20)
        print(f"screenshot key to JPEG closed, 640 x 480: median {statistics.median(spent):.0f} ms, "
              f"min {min(spent):.0f}, max {max(spent):.0f} ({presses} presses)")
    finally:
        desktop.close()


if __name__ == "__main__":
    main()

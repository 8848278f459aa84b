#!/usr/bin/env python3
"""What opening a file that works costs, under Wine: the time from "file
opened" to "entry started" in the trace, median of N runs, for a fresh
player given the file on its command line and for the file handed over to
a running, idle player. With TIVOLANE_BASELINE_BUILD naming another build
folder, the same runs are made with its Tivolane.exe, alternately, and the
difference is printed. opening_cost.py [runs [word...]]: only the cases
whose description holds every word."""
import os
import pathlib
import statistics
import subprocess
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "e2e"))
from desktop import Desktop, wait_until, winpath  # noqa: E402
from player import MAIN_TITLE, Player  # noqa: E402


def opening_ms(player):
    opened = player.trace.of("file opened")[-1][0]
    started = player.trace.of("entry started")[-1][0]
    return started - opened


def one_run(exe, clip, handed_over):
    desktop = Desktop("bench-opening")
    try:
        player = Player(desktop, exe=exe)
        if handed_over:
            process = player.start_first()
            time.sleep(1)
            player.hand_over(winpath(clip))
        else:
            process = player.launch(winpath(clip))
        wait_until(lambda: player.trace.of("entry started"), 60, "the file to start")
        spent = opening_ms(player)
        desktop.probe("close", MAIN_TITLE)
        process.wait(timeout=20)
        return spent
    finally:
        desktop.close()


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 10
    fixtures = pathlib.Path(os.environ["TIVOLANE_FIXTURES_DIR"])
    baseline = os.environ.get("TIVOLANE_BASELINE_BUILD")
    builds = {"this build": "Tivolane.exe"}
    if baseline:
        builds["baseline"] = str(pathlib.Path(baseline) / "Tivolane.exe")
    subprocess.run(["wine", "reg", "delete", r"HKCU\Software\Tivolane", "/f"],
                   capture_output=True)
    only = sys.argv[2:]
    for clip in ("a.wav", "cinepak.avi"):
        for handed_over in (False, True):
            how = "handed over to an idle player" if handed_over else "on the command line"
            if only and not all(word in f"{clip} {how}" for word in only):
                continue
            times = {name: [] for name in builds}
            for _ in range(runs):
                for name, exe in builds.items():
                    times[name].append(one_run(exe, fixtures / clip, handed_over))
            medians = {name: statistics.median(t) for name, t in times.items()}
            for name, values in times.items():
                print(f"{clip} {how}, {name}: median {medians[name]:.0f} ms "
                      f"({' '.join(str(v) for v in values)})", flush=True)
            if baseline:
                print(f"{clip} {how}: costs {medians['this build'] - medians['baseline']:+.0f} ms",
                      flush=True)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Times process start to main window mapped, for Tivolane.exe ("Tivolane2010")
and bare_window.exe ("Bare"), alternating runs, and prints the medians and
their ratio. The window is seen by polling the X display with xdotool."""
import os
import pathlib
import statistics
import subprocess
import sys
import time

build = pathlib.Path(os.environ["TIVOLANE_WINDOWS_BUILD"])


def mapped(title):
    result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                            capture_output=True)
    return result.returncode == 0 and result.stdout.strip()


def time_start(exe, title):
    begin = time.monotonic()
    process = subprocess.Popen(["wine", str(build / exe)], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    while not mapped(title):
        if time.monotonic() - begin > 60:
            raise SystemExit(f"{exe}: no window after 60 s")
        time.sleep(0.005)
    elapsed = time.monotonic() - begin
    subprocess.run(["wine", str(build / "probe.exe"), "close", title], stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    try:
        process.wait(timeout=20)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
    time.sleep(0.3)
    return elapsed


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    time_start("bare_window.exe", "Bare")  # warms the wineserver and the file cache
    time_start("Tivolane.exe", "Tivolane2010")
    bare, player = [], []
    for _ in range(runs):
        bare.append(time_start("bare_window.exe", "Bare"))
        player.append(time_start("Tivolane.exe", "Tivolane2010"))
    b, p = statistics.median(bare), statistics.median(player)
    print("bare window runs (s):  " + " ".join(f"{v:.3f}" for v in bare))
    print("Tivolane runs (s):     " + " ".join(f"{v:.3f}" for v in player))
    print(f"median bare {b:.3f} s, Tivolane {p:.3f} s, ratio {p / b:.2f}")


if __name__ == "__main__":
    main()

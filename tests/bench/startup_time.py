#!/usr/bin/env python3
"""Times process start to main window mapped, and the close request to the
process's end, for Tivolane.exe ("Tivolane2010") and bare_window.exe
("Bare"), alternating runs, and prints the medians and their ratio. The
window is seen by polling the X display with xdotool; the close request is
posted by a probe that has already found the window and waits for the word,
so no program start lies between the request and the timing's start."""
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


def time_close(process, title):
    """Seconds from the close request to the process's end (None if it did not end in 20 s)."""
    closer = subprocess.Popen(["wine", str(build / "probe.exe"), "close-on-input", title],
                              stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL)
    if closer.stdout.readline().strip() != b"ready":
        closer.kill()
        raise SystemExit(f"{title}: the probe did not find the window")
    begin = time.monotonic()
    closer.stdin.write(b"\n")
    closer.stdin.close()
    while process.poll() is None:
        if time.monotonic() - begin > 20:
            process.kill()
            process.wait()
            closer.wait()
            return None
        time.sleep(0.005)
    elapsed = time.monotonic() - begin
    closer.wait()
    return elapsed


def time_start(exe, title):
    """(seconds to the window mapped, seconds from the close request to the process's end)."""
    begin = time.monotonic()
    process = subprocess.Popen(["wine", str(build / exe)], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    while not mapped(title):
        if time.monotonic() - begin > 60:
            raise SystemExit(f"{exe}: no window after 60 s")
        time.sleep(0.005)
    elapsed = time.monotonic() - begin
    time.sleep(1)  # the start settles: what is timed next is a quit from rest
    ended = time_close(process, title)
    time.sleep(0.3)
    return elapsed, ended


def ms(values):
    return " ".join("n/a" if v is None else f"{v * 1000:.0f}" for v in values)


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    time_start("bare_window.exe", "Bare")  # warms the wineserver and the file cache
    time_start("Tivolane.exe", "Tivolane2010")
    bare, player = [], []
    for _ in range(runs):
        bare.append(time_start("bare_window.exe", "Bare"))
        player.append(time_start("Tivolane.exe", "Tivolane2010"))
    b, p = statistics.median(r[0] for r in bare), statistics.median(r[0] for r in player)
    print("bare window runs (s):  " + " ".join(f"{r[0]:.3f}" for r in bare))
    print("Tivolane runs (s):     " + " ".join(f"{r[0]:.3f}" for r in player))
    print(f"median bare {b:.3f} s, Tivolane {p:.3f} s, ratio {p / b:.2f}")
    print("process end after the close request, bare window (ms): " + ms(r[1] for r in bare))
    print("process end after the close request, Tivolane (ms):    " + ms(r[1] for r in player))
    # A run that did not end counts as 20 s.
    eb = statistics.median(20 if r[1] is None else r[1] for r in bare)
    ep = statistics.median(20 if r[1] is None else r[1] for r in player)
    print(f"process end: median bare {eb * 1000:.0f} ms, Tivolane {ep * 1000:.0f} ms")


if __name__ == "__main__":
    main()

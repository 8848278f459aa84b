#!/usr/bin/env python3
"""How long the player's 25 ms main tick and 20 ms sound tick take under
Wine: Tivolane.exe plays a 40 s WAV with the trace on, curves and meter
live, and the trace's "tick time <main|sound> <median> <mean> <longest>"
lines (microseconds, one per 1,000 ticks) are read; the player is closed
once both have come. Prints each figure, the median over N runs (default
2) of each run's first line."""
import os
import pathlib
import re
import statistics
import subprocess
import sys
import time

from playback_cpu import tone_file, winpath

build = pathlib.Path(os.environ["TIVOLANE_WINDOWS_BUILD"])
work = pathlib.Path(os.environ.get("TIVOLANE_BENCH_DIR", "/tmp/tivolane-bench"))
LINE = re.compile(r" tick time (main|sound) ([0-9]+) ([0-9]+) ([0-9]+)")


def one_run(clip, trace):
    """{tick: (median, mean, longest)} of the first line of each tick."""
    trace.unlink(missing_ok=True)
    env = dict(os.environ, TIVOLANE_TRACE=winpath(trace))
    player = subprocess.Popen(["wine", str(build / "Tivolane.exe"), winpath(clip)], env=env,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    found = {}
    end = time.monotonic() + 120
    while time.monotonic() < end and len(found) < 2:
        time.sleep(0.5)
        text = trace.read_text(errors="replace") if trace.exists() else ""
        for tick, *figures in LINE.findall(text):
            found.setdefault(tick, tuple(int(f) for f in figures))
    subprocess.run(["wine", str(build / "probe.exe"), "close", "Tivolane2010"],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    player.wait(timeout=60)
    return found


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 2
    clip = tone_file("forty.wav", 40)
    results = [one_run(clip, work / "tick_trace.txt") for _ in range(runs)]
    for tick in ("main", "sound"):
        seen = [r[tick] for r in results if tick in r]
        print(f"{tick} tick runs (median mean longest, us): " +
              "; ".join(" ".join(str(v) for v in s) for s in seen))
        if seen:
            median = statistics.median(s[0] for s in seen)
            mean = statistics.median(s[1] for s in seen)
            longest = statistics.median(s[2] for s in seen)
            print(f"{tick} tick: median {median:.0f} us, mean {mean:.0f} us, "
                  f"longest {longest:.0f} us")


if __name__ == "__main__":
    main()

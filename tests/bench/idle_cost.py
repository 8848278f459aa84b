#!/usr/bin/env python3
"""What a resting player costs under Wine: the CPU seconds it uses over 30 s
once left paused after its file ended (splash gone, title scrolling, sound
capture running), against bare_idle.exe (a 25 ms keyboard poll and a 25 ms
scrolling 330 x 13 strip), and against it with the player's sound capture
running ("--capture"), over the same time, alternating in one run, median
of N runs each (idle_cost.py [runs], default 3)."""
import os
import pathlib
import statistics
import subprocess
import sys
import time

from playback_cpu import build, tone_file, winpath, work

SPAN = 30


def cpu_seconds(pid):
    """User and system time of a process so far, from /proc."""
    fields = pathlib.Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def resting_cost(command, title, ready, env=None):
    """CPU seconds over SPAN once `ready()` holds; the window `title` is then closed."""
    process = subprocess.Popen([str(c) for c in command], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        end = time.monotonic() + 60
        while not ready():
            if time.monotonic() > end:
                raise SystemExit(f"{command[1]}: not at rest after 60 s")
            time.sleep(0.2)
        time.sleep(2)
        before = cpu_seconds(process.pid)
        time.sleep(SPAN)
        return cpu_seconds(process.pid) - before
    finally:
        subprocess.run(["wine", str(build / "probe.exe"), "close", title],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def window_shown(title):
    return lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                                  capture_output=True).returncode == 0


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 3
    clip = tone_file("one.wav", 1)
    trace = work / "idle-trace.txt"

    def player_at_rest():
        text = trace.read_text(errors="replace") if trace.exists() else ""
        return " end of file " in text and " splash closed " in text

    bare, capturing, player = [], [], []
    for _ in range(runs):
        bare.append(resting_cost(["wine", build / "bare_idle.exe"], "BareIdle",
                                 window_shown("BareIdle")))
        capturing.append(resting_cost(["wine", build / "bare_idle.exe", "--capture"], "BareIdle",
                                      window_shown("BareIdle")))
        trace.unlink(missing_ok=True)
        env = dict(os.environ, TIVOLANE_TRACE=winpath(trace))
        player.append(resting_cost(["wine", build / "Tivolane.exe", winpath(clip)],
                                   "Tivolane2010", player_at_rest, env))
    print(f"bare idle CPU s over {SPAN} s:  " + " ".join(f"{v:.2f}" for v in bare))
    print(f"bare idle capturing CPU s:  " + " ".join(f"{v:.2f}" for v in capturing))
    print(f"Tivolane at rest CPU s:     " + " ".join(f"{v:.2f}" for v in player))
    b, c, p = statistics.median(bare), statistics.median(capturing), statistics.median(player)
    print(f"median bare {b:.2f} s, Tivolane {p:.2f} s, ratio {p / b:.2f} (goal: at most 1.5)")
    print(f"median bare capturing {c:.2f} s, Tivolane {p:.2f} s, ratio {p / c:.2f}")


if __name__ == "__main__":
    main()

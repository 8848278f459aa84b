#!/usr/bin/env python3
"""Times the context menu under Wine: N right clicks on the main window of a
running player (no file), each from the click to the menu's window being
mapped on the X display (polled with xdotool), and, from the player's trace,
the preparation inside the player (the rebuild of every item through the
control's dispatch interface, the options saved, the showing): from
"menu command 666" to "menu shown". Prints both medians in milliseconds."""
import os
import pathlib
import statistics
import subprocess
import sys
import tempfile
import time

build = pathlib.Path(os.environ["TIVOLANE_WINDOWS_BUILD"])


def xdotool(*args):
    return subprocess.run(["xdotool", *[str(a) for a in args]], capture_output=True, text=True)


def visible_windows(pid):
    return len(xdotool("search", "--onlyvisible", "--pid", pid).stdout.split())


def wait_for(condition, what, timeout=30):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if condition():
            return
        time.sleep(0.002)
    raise SystemExit(f"timed out waiting for {what}")


def trace_rows(path):
    rows = []
    for line in path.read_text("utf-8", "replace").splitlines():
        ms, _, rest = line.split(" ", 2)
        rows.append((int(ms), rest))
    return rows


def main(runs):
    trace = pathlib.Path(tempfile.mkdtemp()) / "trace.txt"
    env = dict(os.environ, TIVOLANE_TRACE="Z:" + str(trace).replace("/", "\\"))
    process = subprocess.Popen(["wine", str(build / "Tivolane.exe")], env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_for(lambda: trace.exists() and "splash closed" in trace.read_text("utf-8", "replace"),
             "the start to end", 60)
    wait_for(lambda: xdotool("search", "--onlyvisible", "--name", "^Tivolane2010$").stdout.split(),
             "the main window to be mapped")
    main_window = xdotool("search", "--onlyvisible", "--name", "^Tivolane2010$").stdout.split()[0]
    pid = xdotool("getwindowpid", main_window).stdout.strip()
    geometry = dict(line.split("=") for line in
                    xdotool("getwindowgeometry", "--shell", main_window).stdout.split())
    x, y = int(geometry["X"]) + 100, int(geometry["Y"]) + 72
    base = visible_windows(pid)
    clicks = []
    for _ in range(runs):
        xdotool("mousemove", x, y)
        begin = time.monotonic()
        xdotool("click", "3")
        wait_for(lambda: visible_windows(pid) > base, "the menu")
        clicks.append((time.monotonic() - begin) * 1000)
        xdotool("click", "1")  # outside the menu: it closes
        wait_for(lambda: visible_windows(pid) == base, "the menu to close")
        time.sleep(0.2)
    rows = trace_rows(trace)
    inside, saved = [], []
    for i, (ms, rest) in enumerate(rows):
        if rest == "menu command 666":
            shown = next(m for m, r in rows[i:] if r.startswith("menu shown"))
            inside.append(shown - ms)
            saved.append(next(m for m, r in rows[i:] if r == "settings saved") - ms)
    subprocess.run(["wine", str(build / "probe.exe"), "close", "Tivolane2010"],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    process.wait(timeout=30)
    print(f"right click to menu mapped: median {statistics.median(clicks):.1f} ms "
          f"(min {min(clicks):.1f}, max {max(clicks):.1f}, {runs} runs)")
    print(f"inside the player, rebuild + save + show: median {statistics.median(inside):.0f} ms "
          f"(max {max(inside)} ms, trace resolution 1 ms); of which up to the settings saved: "
          f"median {statistics.median(saved):.0f} ms")


if __name__ == "__main__":
    main(int(sys.argv[1]) if len(sys.argv) > 1 else 20)

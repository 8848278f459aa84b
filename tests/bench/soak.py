#!/usr/bin/env python3
"""The soak: the player plays a long playlist of sound and video files under
Wine for N minutes (default 60) while a user's hand opens the context menu,
toggles full screen, turns the wheel for the volume, seeks and switches
entries every few seconds. Each minute it samples what the player holds:
kernel handles (the registry keys among them apart), threads, windows and
the GDI and USER objects from the system (probe.exe resources; 0 where the
system keeps no such count), and
its private memory from /proc (anonymous resident bytes). Prints the
samples as a table, writes soak.png (each measure over time, scaled to its
own largest value) and ends with status 1 when, after the first five
minutes, a measure grew by more than 1 % (memory: 1 % or 4 MiB, whichever
is larger, as one sample of the allocator's free lists moves that much).
Expects the environment of scripts/soak.sh."""
import os
import pathlib
import struct
import subprocess
import sys
import tempfile
import time
import zlib

build = pathlib.Path(os.environ["TIVOLANE_WINDOWS_BUILD"])
work = pathlib.Path(os.environ.get("TIVOLANE_BENCH_DIR", "/tmp/tivolane-bench"))
fixtures = pathlib.Path(os.environ["TIVOLANE_FIXTURES_DIR"])
root = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(pathlib.Path(__file__).parent))
from playback_cpu import winpath  # noqa: E402

MAIN = "Tivolane2010"
VIDEO = "Ecran"
NEXT = (135 + 28, 86 + 4)        # the main window's next button, centre
PROGRESS = (6, 75 + 4, 359)      # left, row, width of the progress bar
MEASURES = ("handles", "keys", "threads", "windows", "gdi", "user", "private")
FILES = ("demo.avi", "raw.avi", "a.wav", "cinepak.avi", "a.mp3", "loud.wav", "a.mpg")


def run(*args, timeout=60):
    """A command's output, through a file: Wine's background services may
    inherit a pipe and hold it open."""
    with tempfile.TemporaryFile() as out:
        subprocess.run([str(a) for a in args], stdout=out, stderr=subprocess.DEVNULL,
                       stdin=subprocess.DEVNULL, timeout=timeout)
        out.seek(0)
        return out.read().decode(errors="replace")


def probe(*args):
    return run("wine", build / "probe.exe", *args)


def window(title):
    for row in probe("windows").splitlines():
        parts = row.rstrip("\r").split("\t")
        if len(parts) >= 9 and parts[8] == title and parts[2] == "1":
            return [int(v) for v in parts[3:7]]
    return None


def xdotool(*args):
    subprocess.run(["xdotool", *[str(a) for a in args]], timeout=30)


def unix_pid(program="Tivolane.exe"):
    """The program's own process: Wine names it after the program, and it
    runs in this soak's prefix (other runs may have their own)."""
    prefix = f"WINEPREFIX={os.environ['WINEPREFIX']}".encode() + b"\0"
    for line in run("pgrep", "-f", program).split():
        try:
            if (pathlib.Path(f"/proc/{line}/comm").read_text().strip() == program and
                    prefix in pathlib.Path(f"/proc/{line}/environ").read_bytes() + b"\0"):
                return int(line)
        except OSError:
            continue
    return None


def private_bytes(pid):
    """A process's anonymous resident bytes; 0 once it has ended."""
    try:
        status = pathlib.Path(f"/proc/{pid}/status").read_text()
    except OSError:
        return 0
    for line in status.splitlines():
        if line.startswith("RssAnon:"):
            return int(line.split()[1]) * 1024
    return 0


def sample(pid):
    words = probe("resources", MAIN).split()
    values = {words[i]: int(words[i + 1]) for i in range(0, len(words) - 1, 2)}
    return {name: values.get(name, 0) for name in MEASURES[:-1]} | {"private": private_bytes(pid)}


def on_screen(title):
    """A window's place, unless it is minimised (far off the screen)."""
    rect = window(title)
    return rect if rect and rect[0] >= 0 and rect[1] >= 0 else None


def act(step, rng_position):
    """One of the user's gestures, in turn."""
    main = on_screen(MAIN)
    video = on_screen(VIDEO)
    kind = step % 5
    if kind == 0 and main:  # the context menu, then away with Escape
        xdotool("mousemove", main[0] + 100, main[1] + 50, "click", "3")
        time.sleep(1.0)
        xdotool("key", "Escape")
    elif kind == 1 and video:  # full screen and back
        xdotool("mousemove", video[0] + video[2] // 2, video[1] + video[3] // 2,
                "click", "--repeat", "2", "--delay", "80", "1")
        time.sleep(2.0)
        xdotool("mousemove", 640, 400, "click", "--repeat", "2", "--delay", "80", "1")
    elif kind == 2 and main:  # the volume, down and up
        xdotool("mousemove", main[0] + 100, main[1] + 50)
        for button in ("5", "5", "4", "4"):
            xdotool("click", button)
            time.sleep(0.1)
    elif kind == 3 and main:  # a seek on the progress bar
        x = main[0] + PROGRESS[0] + (rng_position * 37 % 100) * PROGRESS[2] // 100
        xdotool("mousemove", x, main[1] + PROGRESS[1], "click", "1")
    elif kind == 4 and main:  # the next entry
        xdotool("mousemove", main[0] + NEXT[0], main[1] + NEXT[1],
                "click", "--repeat", "2", "--delay", "80", "1")


def write_png(path, rows, width=600, height=240):
    """Each measure as a line over the samples, scaled to its own maximum."""
    colours = [(200, 0, 0), (230, 140, 0), (0, 140, 0), (0, 0, 220), (160, 0, 160), (0, 150, 150),
               (0, 0, 0)]
    pixels = [[(255, 255, 255)] * width for _ in range(height)]
    count = len(rows)
    for index, name in enumerate(MEASURES):
        top = max(r[name] for r in rows) or 1
        points = [(i * (width - 1) // max(1, count - 1),
                   height - 1 - int(r[name] / top * (height - 20))) for i, r in enumerate(rows)]
        for (x0, y0), (x1, y1) in zip(points, points[1:] or points):
            steps = max(abs(x1 - x0), abs(y1 - y0), 1)
            for s in range(steps + 1):
                x = x0 + (x1 - x0) * s // steps
                y = y0 + (y1 - y0) * s // steps
                pixels[y][x] = colours[index]
    raw = b"".join(b"\0" + bytes(c for p in row for c in p) for row in pixels)

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    path.write_bytes(b"\x89PNG\r\n\x1a\n" +
                     chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                     chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def grew(rows):
    """The measures that grew after the first five minutes."""
    settled = rows[5:] if len(rows) > 6 else rows[-2:]
    out = []
    for name in MEASURES:
        first, peak = settled[0][name], max(r[name] for r in settled)
        allowed = max(first * 0.01, 4 << 20) if name == "private" else first * 0.01
        if peak - first > allowed:
            out.append(f"{name} {first} -> {peak}")
    return out


def main():
    minutes = float(sys.argv[1]) if len(sys.argv) > 1 else 60
    work.mkdir(parents=True, exist_ok=True)
    demo = fixtures / "demo.avi"
    if not demo.exists():
        subprocess.run([str(root / "tests/fixtures/make_media.sh"), "demo", str(demo)], check=True)
    playlist = work / "soak.m3u"
    playlist.write_text("".join(winpath(fixtures / FILES[i % len(FILES)]) + "\r\n"
                                for i in range(1000)))
    trace = work / "soak-trace.txt"
    trace.unlink(missing_ok=True)
    run("wine", "reg", "delete", r"HKCU\Software\Tivolane", "/f")
    env = dict(os.environ, TIVOLANE_TRACE=winpath(trace), TIVOLANE_NO_SHUTDOWN="1")
    player = subprocess.Popen(["wine", str(build / "Tivolane.exe"), winpath(playlist)], env=env,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    end = time.monotonic() + 60
    while not window(MAIN) and time.monotonic() < end:
        time.sleep(0.5)
    pid = unix_pid()
    if pid is None or not window(MAIN):
        raise SystemExit("the player did not start")
    rows = []
    begin = time.monotonic()
    next_sample = begin
    step = 0
    try:
        while time.monotonic() - begin < minutes * 60:
            if player.poll() is not None:
                raise SystemExit(f"the player ended after {(time.monotonic() - begin) / 60:.1f} min")
            if time.monotonic() >= next_sample:
                row = sample(pid) | {"minute": round((time.monotonic() - begin) / 60)}
                rows.append(row)
                print(" ".join(f"{k} {row[k]}" for k in ("minute",) + MEASURES), flush=True)
                next_sample += 60
            act(step, step)
            step += 1
            time.sleep(3)
        rows.append(sample(pid) | {"minute": round((time.monotonic() - begin) / 60)})
    finally:
        probe("close", MAIN)
        try:
            player.wait(timeout=30)
        except subprocess.TimeoutExpired:
            player.kill()
    print()
    print("| minute | " + " | ".join(MEASURES) + " |")
    print("|---" * (len(MEASURES) + 1) + "|")
    for row in rows:
        print(f"| {row['minute']} | " + " | ".join(str(row[m]) for m in MEASURES) + " |")
    write_png(work / "soak.png", rows)
    print(f"\nplot: {work / 'soak.png'}; gestures: {step}; entries started: "
          f"{trace.read_text(errors='replace').count(' entry started ')}")
    growth = grew(rows)
    if growth:
        print("grew after the first five minutes: " + "; ".join(growth))
        raise SystemExit(1)
    print("nothing grew by more than 1 % after the first five minutes")


if __name__ == "__main__":
    main()

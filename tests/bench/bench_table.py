#!/usr/bin/env python3
"""Every benchmark of the project in one run, printed as one table: each
figure, the yardstick measured in the same run where it has one (FFTW, the
per-pixel region, the bare window, idle and DirectShow programs, the last
two also with the player's sound capture running: those are the yardsticks
of record), their ratio and the goal. The native figures are medians of five
repetitions of the Google Benchmark programs; the Wine figures come from
the scripted timings, each run as it runs alone, its own output kept in
<bench dir>/<name>.log. A figure a program did not print shows as "n/a".
Expects the environment of scripts/bench.sh: TIVOLANE_NATIVE_BUILD (the
native build folder) and a Wine session. Ends with status 1 when a goal
was missed or a figure is missing."""
import json
import os
import pathlib
import re
import subprocess
import sys

native = pathlib.Path(os.environ["TIVOLANE_NATIVE_BUILD"])
windows = pathlib.Path(os.environ["TIVOLANE_WINDOWS_BUILD"])
work = pathlib.Path(os.environ.get("TIVOLANE_BENCH_DIR", "/tmp/tivolane-bench"))
here = pathlib.Path(__file__).resolve().parent

# Native programs: benchmark name -> (figure, yardstick benchmark or None, goal).
# A goal is ("ratio", at most) against the yardstick, or ("us", under).
NATIVE = {
    "sound_tick_bench": {
        "AudioFft1024": ("1024-point FFT", "FftwComplex1024", ("ratio", 2.0)),
        "SoundTickWork": ("sound tick's work", None, ("us", 40)),
    },
    "main_tick_bench": {
        "BM_MainTick/0": ("main tick, nothing pressed", None, ("us", 20)),
        "BM_MainTick/1": ("main tick, a key held", None, ("us", 20)),
    },
    "playlist_bench": {
        "LoadTenThousandEntryList": ("loading a 10,000-entry list", None, ("us", 500000)),
    },
    "window_shape_bench": {
        "ScreenRuns": ("window shape of a 1920 x 1080 picture", "ScreenSquareByUnion",
                       ("ratio", 1 / 20)),
        "SkinRuns": ("window shape of the skin", "SkinSquareByUnion", None),
    },
    "menu_render_bench": {
        "PlayerMenuPixels": ("the player's 25-item menu, pixels", None, ("us", 2000)),
    },
    "context_menu_bench": {
        "BM_RunCommand/666": ("a menu command with the menu's rebuild", None, ("us", 20)),
        "BM_RunCommand/8": ("a menu command (automatic volume)", None, ("us", 20)),
    },
    "subtitles_bench": {
        "BM_CuesShowingAtIn16MiB": ("showing cues among 1.6 million (16 MiB)", None, ("us", 20)),
        "BM_WrapA40KBLine": ("wrapping one 40 KB subtitle line", None, ("us", 25000)),
        "BM_VideoStartWithFile/16/0": ("a video's start beside a 16 MiB subtitle file", None,
                                       ("us", 1000)),
    },
    "video_geometry_bench": {
        "BM_PlaceVideo/0": ("placing the picture (original)", None, ("us", 1)),
        "BM_PlaceVideo/1": ("placing the picture (screen)", None, ("us", 1)),
        "BM_PlaceVideo/2": ("placing the picture (16/9)", None, ("us", 1)),
        "BM_ZoomStep": ("one zoom step", None, ("us", 1)),
    },
}

NUMBER = r"([0-9]+(?:\.[0-9]+)?)"

# Wine timings: (log name, command, [(figure, pattern, unit, yardstick, goal)]).
# A pattern with two groups reads the yardstick first, then the figure.
WINE = [
    ("startup", ["python3", here / "startup_time.py", "5"], [
        ("start-up to the main window", rf"median bare {NUMBER} s, Tivolane {NUMBER} s", "s",
         "bare window program", ("ratio", 1.3)),
        ("process end after a close request", rf"process end: median bare {NUMBER} ms, "
         rf"Tivolane {NUMBER} ms", "ms", "bare window program", ("ms", 1000)),
    ]),
    ("playback", ["python3", here / "playback_cpu.py", "3"], [
        ("CPU playing a 10 s WAV, capture on", rf"median bare {NUMBER} s, Tivolane {NUMBER} s",
         "s", "bare player", None),
        ("the same against the bare player capturing", rf"median bare capturing {NUMBER} s, "
         rf"Tivolane {NUMBER} s", "s", "bare player capturing", ("ratio", 1.3)),
        ("the bare player capturing with the least live displays", rf"median bare capturing "
         rf"{NUMBER} s, with displays {NUMBER} s", "s", "bare player capturing", None),
        ("Tivolane against the bare player capturing with displays", rf"median bare capturing "
         rf"with displays {NUMBER} s, Tivolane {NUMBER} s", "s", "bare player with displays",
         None),
    ]),
    ("idle", ["python3", here / "idle_cost.py", "3"], [
        ("CPU over 30 s at rest after the end, capture on", rf"median bare {NUMBER} s, Tivolane "
         rf"{NUMBER} s", "s", "bare idle program", None),
        ("the same against the bare idle program capturing", rf"median bare capturing {NUMBER} s, "
         rf"Tivolane {NUMBER} s", "s", "bare idle program capturing", ("ratio", 1.5)),
    ]),
    ("ticks", ["python3", here / "tick_time.py", "2"], [
        ("main tick in the player under Wine, median", rf"main tick: median {NUMBER} us", "µs",
         None, ("us", 500)),
        ("main tick, mean", rf"main tick: median [0-9]+ us, mean {NUMBER} us", "µs", None,
         ("us", 500)),
        ("sound tick in the player under Wine, median", rf"sound tick: median {NUMBER} us", "µs",
         None, ("us", 500)),
        ("sound tick, mean", rf"sound tick: median [0-9]+ us, mean {NUMBER} us", "µs", None,
         ("us", 500)),
    ]),
    ("video", ["python3", here / "video_timing.py", "10"], [
        ("double-click to full screen", rf"median {NUMBER} ms \(goal", "ms", None, ("ms", 300)),
        ("CPU playing the demo clip windowed", rf"windowed: bare player {NUMBER}, Tivolane "
         rf"{NUMBER}", "s", "bare player", None),
        ("the same against the bare player capturing", rf"capturing: bare player {NUMBER}, "
         rf"Tivolane {NUMBER}", "s", "bare player capturing", ("ratio", 1.3)),
    ]),
    ("menu", ["python3", here / "context_menu_timing.py", "20"], [
        ("right click to the menu on screen", rf"menu mapped: median {NUMBER} ms", "ms", None,
         ("ms", 150)),
        ("menu rebuild, save and show in the player",
         rf"rebuild \+ save \+ show: median {NUMBER} ms", "ms", None, ("ms", 30)),
    ]),
    ("menu_dispatch", ["wine", windows / "menu_host.exe", "bench", "file"], [
        ("the menu's 25 items through its dispatch interface", rf"median_ms {NUMBER}", "ms",
         None, ("ms", 100)),
    ]),
    ("window_shape", ["wine", windows / "window_shape_timing.exe"], [
        ("window shape of the skin under Wine",
         rf"square by square: {NUMBER} ms\s+skin 371 x 102, ShapeFromPicture: {NUMBER} ms", "ms",
         "per-pixel region", None),
    ]),
    ("subtitle_overlay", ["wine", windows / "subtitle_overlay_timing.exe"], [
        ("a subtitle cue change at 2160 pixels under Wine",
         rf"cue change at 2160 pixels: median {NUMBER} ms", "ms", None, ("ms", 5)),
    ]),
    ("screenshot", ["python3", here / "screenshot_timing.py", "15"], [
        ("screenshot key to JPEG closed, 640 x 480", rf"closed, 640 x 480: median {NUMBER} ms",
         "ms", None, ("ms", 150)),
    ]),
    ("opening", ["python3", here / "opening_cost.py", "5"], [
        ("opening a WAV on the command line", rf"a\.wav on the command line, this build: median "
         rf"{NUMBER} ms", "ms", None, None),
        ("opening a Cinepak AVI on the command line", rf"cinepak\.avi on the command line, this "
         rf"build: median {NUMBER} ms", "ms", None, None),
    ]),
]


def run_native(program):
    """Median real time in microseconds of each benchmark of a program."""
    out = subprocess.run([str(native / program), "--benchmark_format=json",
                          "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true"],
                         capture_output=True, text=True, timeout=600)
    (work / f"{program}.log").write_text(out.stdout + out.stderr)
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
    medians = {}
    try:
        for row in json.loads(out.stdout)["benchmarks"]:
            if row.get("aggregate_name") == "median":
                medians[row["run_name"]] = row["real_time"] * scale[row["time_unit"]]
    except ValueError:
        pass
    return medians


def run_wine(name, command):
    log = work / f"{name}.log"
    with open(log, "w") as out:
        subprocess.run([str(c) for c in command], stdout=out, stderr=subprocess.STDOUT,
                       stdin=subprocess.DEVNULL, timeout=1800, cwd=windows)
    return log.read_text(errors="replace")


def judged(value, yardstick, goal):
    """(ratio text, goal text, met or None)."""
    ratio = value / yardstick if value is not None and yardstick else None
    ratio_text = f"{ratio:.3g}" if ratio is not None else ""
    if goal is None:
        return ratio_text, "—", None
    kind, limit = goal
    if kind == "ratio":
        text = f"at most {limit:.2f} x" if limit >= 1 else f"at least {1 / limit:.0f} x faster"
        return ratio_text, text, None if ratio is None else ratio <= limit
    text = f"under {limit:g} {'µs' if kind == 'us' else 'ms'}"
    return ratio_text, text, None if value is None else value < limit


def main():
    work.mkdir(parents=True, exist_ok=True)
    rows = []
    for program, wanted in NATIVE.items():
        medians = run_native(program)
        for bench, (figure, yard, goal) in wanted.items():
            value, yardstick = medians.get(bench), medians.get(yard) if yard else None
            ratio, goal_text, met = judged(value, yardstick, goal)
            rows.append((figure, value, "µs", yard or "", yardstick, ratio, goal_text, met))
    for name, command, figures in WINE:
        text = run_wine(name, command)
        for figure, pattern, unit, yard, goal in figures:
            found = re.search(pattern, text)
            values = [float(v) for v in found.groups()] if found else []
            value = values[-1] if values else None
            yardstick = values[0] if len(values) == 2 else None
            ratio, goal_text, met = judged(value, yardstick, goal)
            rows.append((figure, value, unit, yard or "", yardstick, ratio, goal_text, met))

    def number(v):
        return "n/a" if v is None else f"{v:.3g}" if v < 100 else f"{v:.0f}"
    print("| figure | value | unit | yardstick | its value | ratio | goal | met |")
    print("|---|---|---|---|---|---|---|---|")
    for figure, value, unit, yard, yardstick, ratio, goal_text, met in rows:
        shown = number(yardstick) if yard else ""
        verdict = {True: "yes", False: "NO", None: ""}[met]
        print(f"| {figure} | {number(value)} | {unit} | {yard} | {shown} | {ratio} | "
              f"{goal_text} | {verdict} |")
    missing = [r[0] for r in rows if r[1] is None]
    missed = [r[0] for r in rows if r[7] is False]
    print(f"\nlogs: {work}")
    if missing:
        print("no figure for: " + "; ".join(missing))
    if missed:
        print("goals missed: " + "; ".join(missed))
    sys.exit(1 if missing or missed else 0)


if __name__ == "__main__":
    main()

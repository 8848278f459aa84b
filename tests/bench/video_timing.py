#!/usr/bin/env python3
"""The video window's speed under Wine, in one run:
- from a double-click on the picture (its second press) to the full-screen
  window covering the monitor with the picture placed ("full screen" in the
  trace, written once both are done, polled every 5 ms), median of N
  double-clicks (default 10), going back to the window between them;
- the CPU seconds of playing the demo clip windowed to its end: Tivolane.exe
  against bare_player.exe rendering the same clip into a plain window;
- the same clip played by Tivolane.exe with a subtitle file beside it whose
  cue changes every second, against without one (the least of two runs each).
Expects the environment of scripts/bench_video.sh."""
import os
import pathlib
import statistics
import subprocess
import sys
import time

build = pathlib.Path(os.environ["TIVOLANE_WINDOWS_BUILD"])
work = pathlib.Path(os.environ.get("TIVOLANE_BENCH_DIR", "/tmp/tivolane-bench"))
root = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(pathlib.Path(__file__).parent))
from playback_cpu import cpu_of, winpath  # noqa: E402


def lines(trace):
    return trace.read_text(errors="replace").splitlines() if trace.exists() else []


def wait_for(trace, word, after, timeout=30):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        found = [line for line in lines(trace)[after:] if line.split(" ", 2)[2].startswith(word)]
        if found:
            return found[0]
        time.sleep(0.005)
    raise SystemExit(f"no '{word}' in the trace after {timeout} s")


def video_window():
    out = subprocess.run(["wine", str(build / "probe.exe"), "windows"], capture_output=True,
                         text=True, stdin=subprocess.DEVNULL).stdout
    for row in out.splitlines():
        parts = row.rstrip("\r").split("\t")
        if len(parts) >= 9 and parts[8] == "Ecran" and parts[2] == "1":
            return [int(v) for v in parts[3:7]]
    return None


def xdotool(*args):
    subprocess.run(["xdotool", *[str(a) for a in args]], check=True)


def full_screen_times(clip, count):
    trace = work / "video-trace.txt"
    trace.unlink(missing_ok=True)
    env = dict(os.environ, TIVOLANE_TRACE=winpath(trace), TIVOLANE_NO_SHUTDOWN="1")
    subprocess.run(["wine", "reg", "delete", r"HKCU\Software\Tivolane", "/f"],
                   capture_output=True, stdin=subprocess.DEVNULL)
    player = subprocess.Popen(["wine", str(build / "Tivolane.exe"), winpath(clip)], env=env,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wait_for(trace, "windowed", 0, 60)
        time.sleep(1)
        x, y, w, h = video_window()
        times = []
        for _ in range(count):
            xdotool("mousemove", "--sync", x + w // 2, y + h // 2)
            mark = len(lines(trace))
            # The second click goes 60 ms after the first: the time runs from there.
            clicked = time.monotonic() + 0.060
            xdotool("click", "--repeat", 2, "--delay", 60, 1)
            wait_for(trace, "full screen ", mark)
            times.append((time.monotonic() - clicked) * 1000)
            time.sleep(0.3)
            mark = len(lines(trace))
            xdotool("click", "--repeat", 2, "--delay", 60, 1)
            wait_for(trace, "windowed", mark)
            time.sleep(0.3)
            x, y, w, h = video_window()
        return times
    finally:
        subprocess.run(["wine", str(build / "probe.exe"), "close", "Tivolane2010"],
                       capture_output=True, stdin=subprocess.DEVNULL)
        player.wait(timeout=30)


def player_cpu(clip):
    """CPU seconds of Tivolane.exe playing the clip windowed to its end."""
    trace = work / "cpu-trace.txt"

    def close_after_end(process):
        wait_for(trace, "end of file", 0, 60)
        subprocess.run(["wine", str(build / "probe.exe"), "close", "Tivolane2010"],
                       capture_output=True, stdin=subprocess.DEVNULL)

    trace.unlink(missing_ok=True)
    env = dict(os.environ, TIVOLANE_TRACE=winpath(trace), TIVOLANE_NO_SHUTDOWN="1")
    return cpu_of(["wine", str(build / "Tivolane.exe"), winpath(clip)], env, close_after_end)


def playback_cpu(clip):
    bare = cpu_of(["wine", str(build / "bare_player.exe"), winpath(clip), "--window"])
    capturing = cpu_of(["wine", str(build / "bare_player.exe"), winpath(clip), "--window",
                        "--capture"])
    return bare, capturing, player_cpu(clip)


def subtitled(clip):
    """A copy of the clip with "<name>.srt" beside it: a new cue every second."""
    folder = work / "subtitled"
    folder.mkdir(exist_ok=True)
    copy = folder / clip.name
    copy.write_bytes(clip.read_bytes())
    cues = "".join(f"{i + 1}\n00:00:{i:02},000 --> 00:00:{i:02},900\nCue number {i + 1}, "
                   f"a line of words\n\n" for i in range(12))
    copy.with_suffix(".srt").write_text(cues, "utf-8")
    return copy


def main():
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 10
    work.mkdir(parents=True, exist_ok=True)
    clip = work / "demo.avi"
    if not clip.exists():
        subprocess.run([str(root / "tests/fixtures/make_media.sh"), "demo", str(clip)], check=True)
    times = full_screen_times(clip, count)
    print("double-click to full screen, ms: " + " ".join(f"{t:.0f}" for t in times))
    print(f"median {statistics.median(times):.0f} ms (goal: under 300 ms)")
    bare, capturing, player = playback_cpu(clip)
    print(f"CPU s playing the demo clip windowed: bare player {bare:.2f}, Tivolane {player:.2f}, "
          f"ratio {player / bare:.2f} (goal: at most 1.3)")
    print(f"the same with the bare player capturing: bare player {capturing:.2f}, "
          f"Tivolane {player:.2f}, ratio {player / capturing:.2f}")
    with_subtitles = subtitled(clip)
    plain, shown = min(player, player_cpu(clip)), min(player_cpu(with_subtitles) for _ in range(2))
    print(f"CPU s with a subtitle cue each second: without {plain:.2f}, with {shown:.2f}, "
          f"ratio {shown / plain:.2f} (goal: at most 1.05)")


if __name__ == "__main__":
    main()

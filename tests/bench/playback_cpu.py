#!/usr/bin/env python3
"""CPU seconds used while playing a 10 s WAV: Tivolane.exe (closed once the
file has ended) against bare_player.exe (renders and runs the same file
with DirectShow), against it with the player's sound capture running
("--capture"), and with the capture and the least the player's live
displays draw ("--capture --displays": the floor under any player showing
them), side by side in one run, median of N runs each."""
import os
import pathlib
import resource
import statistics
import subprocess
import sys
import time

build = pathlib.Path(os.environ["TIVOLANE_WINDOWS_BUILD"])
work = pathlib.Path(os.environ.get("TIVOLANE_BENCH_DIR", "/tmp/tivolane-bench"))


def winpath(path):
    return "Z:" + str(path).replace("/", "\\")


def tone_file(name, seconds):
    """A stereo 440 Hz tone of that length in the work folder, made once."""
    work.mkdir(parents=True, exist_ok=True)
    clip = work / name
    if not clip.exists():
        subprocess.run(["sox", "-n", "-r", "44100", "-c", "2", "-b", "16", str(clip), "synth",
                        str(seconds), "sine", "440", "vol", "0.5"], check=True)
    return clip


def cpu_of(command, env=None, until=None):
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    if until:
        until(process)
    _, _, usage = os.wait4(process.pid, 0)
    return usage.ru_utime + usage.ru_stime


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 3
    clip = tone_file("ten.wav", 10)
    trace = work / "trace.txt"

    def close_after_end(process):
        end = time.monotonic() + 60
        while time.monotonic() < end:
            if trace.exists() and " end of file " in trace.read_text(errors="replace"):
                break
            time.sleep(0.1)
        subprocess.run(["wine", str(build / "probe.exe"), "close", "Tivolane2010"],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    bare, capturing, displaying, player = [], [], [], []
    for _ in range(runs):
        bare.append(cpu_of(["wine", str(build / "bare_player.exe"), winpath(clip)]))
        capturing.append(cpu_of(["wine", str(build / "bare_player.exe"), winpath(clip),
                                 "--capture"]))
        displaying.append(cpu_of(["wine", str(build / "bare_player.exe"), winpath(clip),
                                  "--capture", "--displays"]))
        trace.unlink(missing_ok=True)
        env = dict(os.environ, TIVOLANE_TRACE=winpath(trace))
        player.append(cpu_of(["wine", str(build / "Tivolane.exe"), winpath(clip)], env,
                             close_after_end))
        time.sleep(0.5)
    b, c, p = statistics.median(bare), statistics.median(capturing), statistics.median(player)
    d = statistics.median(displaying)
    print("bare player CPU s:  " + " ".join(f"{v:.2f}" for v in bare))
    print("capturing CPU s:    " + " ".join(f"{v:.2f}" for v in capturing))
    print("with displays CPU s: " + " ".join(f"{v:.2f}" for v in displaying))
    print("Tivolane CPU s:     " + " ".join(f"{v:.2f}" for v in player))
    print(f"median bare {b:.2f} s, Tivolane {p:.2f} s, ratio {p / b:.2f}")
    print(f"median bare capturing {c:.2f} s, Tivolane {p:.2f} s, ratio {p / c:.2f}")
    print(f"median bare capturing {c:.2f} s, with displays {d:.2f} s, ratio {d / c:.2f}")
    print(f"median bare capturing with displays {d:.2f} s, Tivolane {p:.2f} s, ratio {p / d:.2f}")


if __name__ == "__main__":
    main()

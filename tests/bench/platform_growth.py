#!/usr/bin/env python3
"""The yardstick for the soak: what the platform alone keeps per graph.
bare_player.exe plays each of a few files N times (default 20), with a graph
of its own each time, a picture in a plain window, as the player does per
entry; after every round this samples its private memory (anonymous
resident bytes, from /proc). Prints per file the samples of every fifth
round and what the memory grew by per round from the fifth round on.
Expects the environment of scripts/soak.sh."""
import os
import pathlib
import subprocess
import sys

build = pathlib.Path(os.environ["TIVOLANE_WINDOWS_BUILD"])
fixtures = pathlib.Path(os.environ["TIVOLANE_FIXTURES_DIR"])
sys.path.insert(0, str(pathlib.Path(__file__).parent))
from playback_cpu import winpath  # noqa: E402
from soak import private_bytes, unix_pid  # noqa: E402

# The files with a picture play in a plain window; a.wav without one (a
# picture renderer that nothing reaches would hold its graph's end back).
FILES = (("raw.avi", ["--window"]), ("a.mpg", ["--window"]), ("a.wav", []))
WARM_UP = 5


def measure(name, options, rounds):
    player = subprocess.Popen(
        ["wine", str(build / "bare_player.exe"), winpath(fixtures / name), *options, "--repeat",
         str(rounds)], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL)
    samples = []
    pid = None
    for line in player.stdout:
        if not line.startswith(b"round "):
            continue
        done = int(line.split()[1])
        pid = pid or unix_pid("bare_player.exe")
        if pid is None:
            break
        private = private_bytes(pid)  # 0 once the process has ended
        if private:
            samples.append((done, private))
        if done >= rounds:
            break
    player.wait(timeout=120)
    return samples


def main():
    rounds = int(sys.argv[1]) if len(sys.argv) > 1 else 20
    print(f"{'file':<10} {'round':>5} {'private':>12}")
    for name, options in FILES:
        samples = measure(name, options, rounds)
        for done, private in samples:
            if done % WARM_UP == 0:
                print(f"{name:<10} {done:>5} {private:>12}")
        first = next((s for s in samples if s[0] == WARM_UP), None)
        last = samples[-1] if samples else None
        if first and last[0] > first[0]:
            growth = (last[1] - first[1]) / (last[0] - first[0]) / 1024
            print(f"{name:<10} from round {first[0]} to {last[0]}: {growth:+.1f} KiB a round")
        else:
            print(f"{name:<10} too few rounds to tell ({len(samples)})")


if __name__ == "__main__":
    main()

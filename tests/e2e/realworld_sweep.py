#!/usr/bin/env python3
"""The real-world media and playlists of ../shared/realworld (or the folder
TIVOLANE_REALWORLD names), too slow for the e2e tier:
1. each file on the command line of a fresh player: it starts or is refused
   within 10 s of its command line being opened, then takes a close request
   and ends, and no process of ours is left behind;
2. every media file in one M3U list in one player: it walks through all of
   them and ends as the end of a list does.
Prints one line per file and the counts; exits non-zero when any file froze.
Expects the environment scripts/realworld_sweep.sh prepares."""
import os
import pathlib
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from desktop import Desktop, wait_until, winpath  # noqa: E402
from player import MAIN_TITLE, Player  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUTCOME_LIMIT = 10


def realworld() -> pathlib.Path:
    return pathlib.Path(os.environ.get("TIVOLANE_REALWORLD", ROOT.parent / "shared" / "realworld"))


def our_processes(build: pathlib.Path):
    """Processes still running a program of this build (the player or its helper)."""
    marks = [str(build).lower(), winpath(build).lower()]
    found = []
    for cmdline in pathlib.Path("/proc").glob("[0-9]*/cmdline"):
        try:
            text = cmdline.read_bytes().replace(b"\0", b" ").decode("utf-8", "replace").lower()
        except OSError:
            continue
        if any(m in text for m in marks) and ("tivolane.exe" in text or "tivolanecheck.exe" in text):
            found.append(text.strip())
    return found


def outcome(trace) -> str:
    for row in trace.events():
        if row[2] == "entry started":
            return "started"
        if row[2] == "file failed":
            return "refused"
    return ""


def ends_after_close(desktop, process) -> bool:
    desktop.probe("close", MAIN_TITLE)
    try:
        process.wait(timeout=10)
    except Exception:
        return False
    end = time.monotonic() + 5
    while our_processes(desktop.build) and time.monotonic() < end:
        time.sleep(0.2)
    left = our_processes(desktop.build)
    if left:
        print(f"  left behind: {left}", flush=True)
    return not left


def sweep_one(path: pathlib.Path) -> str:
    desktop = Desktop(f"sweep/{path.name}")
    try:
        player = Player(desktop)
        process = player.launch(winpath(path))
        wait_until(lambda: player.trace.of("command line opened"), 60, "the command line")
        opened = player.trace.of("command line opened")[0][0]
        result = ""
        end = time.monotonic() + OUTCOME_LIMIT
        while not result and time.monotonic() < end:
            result = outcome(player.trace)
            time.sleep(0.1)
        if not result and not player.trace.of("file opened"):
            result = "refused"  # a list that names nothing to open
        if result:
            late = [r for r in player.trace.events() if r[2] in ("entry started", "file failed")]
            if late and late[0][0] - opened > OUTCOME_LIMIT * 1000:
                result = ""
        if not ends_after_close(desktop, process):
            return "frozen (does not end after a close request, or left a process)"
        return result or "frozen (neither started nor refused within 10 s)"
    finally:
        desktop.close()


def walk_list(files) -> str:
    desktop = Desktop("sweep/all-in-one-list")
    try:
        listing = desktop.work / "all.m3u"
        listing.write_text("".join(winpath(f) + "\r\n" for f in files), "ascii")
        player = Player(desktop)
        process = player.launch(winpath(listing))
        names = [f.name for f in files]

        def ends():
            return [r[3] for r in player.trace.of("end of file")]

        # No file of the folder plays for two minutes: a list that stays on one is stuck.
        moved, count = time.monotonic(), 0
        while len(ends()) < len(names):
            if len(ends()) != count:
                moved, count = time.monotonic(), len(ends())
            if time.monotonic() - moved > 120:
                return f"FAIL list: stuck after {count} of {len(names)} ended"
            time.sleep(1)
        if ends()[-1] != names[-1]:
            return f"FAIL list: the last end was {ends()[-1]}"
        time.sleep(2)
        last_end = player.trace.of("end of file")[-1][0]
        opened = player.trace.of("file opened")
        if {pathlib.PureWindowsPath(r[3]).name for r in opened} != set(names):
            return "FAIL list: not every file was opened"
        if any(r[0] > last_end for r in opened):
            return "FAIL list: a file was opened after the end of the list"
        if not ends_after_close(desktop, process):
            return "FAIL list: the player did not end after a close request"
        started = len(player.trace.of("entry started"))
        return f"PASS list: {len(names)} files walked through ({started} started), then stopped"
    finally:
        desktop.close()


def main() -> int:
    folder = realworld()
    if not folder.is_dir():
        print(f"SKIP: no real-world files at {folder}")
        return 0
    media = sorted((folder / "media").iterdir())
    lists = sorted((folder / "playlists").iterdir())
    only = sys.argv[1:]
    counts = {"started": 0, "refused": 0, "frozen": 0}
    for path in media + lists:
        if only and not any(o in path.name for o in only):
            continue
        begin = time.monotonic()
        result = sweep_one(path)
        counts[result.split(" ")[0]] += 1
        print(f"{result.split(' ')[0]:8} {time.monotonic() - begin:5.1f} s  {path.name}"
              f"{'  ' + result if result.startswith('frozen') else ''}", flush=True)
    print(f"started {counts['started']}, refused {counts['refused']}, frozen {counts['frozen']}")
    walked = walk_list(media) if not only else "list: not walked (files chosen)"
    print(walked)
    return 1 if counts["frozen"] or walked.startswith("FAIL") else 0


if __name__ == "__main__":
    sys.exit(main())

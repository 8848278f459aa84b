"""Starting Tivolane.exe in an e2e test and reading its trace."""
import subprocess
import time

from desktop import Check, expect, wait_until, winpath

MAIN_TITLE = "Tivolane2010"


def _unescape(text):
    out, i = [], 0
    while i < len(text):
        if text[i] == "\\" and i + 1 < len(text):
            out.append({"r": "\r", "n": "\n"}.get(text[i + 1], text[i + 1]))
            i += 2
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def player_sound_flows() -> bool:
    """A stream of the player plays in the sound server."""
    out = subprocess.run(["pactl", "list", "sink-inputs"], capture_output=True, text=True).stdout
    blocks = out.split("Sink Input #")
    return any('application.name = "Tivolane"' in b and "Corked: no" in b for b in blocks)


class Trace:
    """The lines of a trace file: (milliseconds, process id, event, detail)."""

    def __init__(self, path):
        self.path = path

    def events(self):
        if not self.path.exists():
            return []
        rows = []
        known = ("instance start", "instance end", "handed over", "hand-over sent",
                 "hand-over failed", "command line received", "command line opened",
                 "window loaded", "window unloaded", "splash shown", "splash closed",
                 "settings loaded", "settings saved", "quit", "file opened", "file failed",
                 "entry started", "entry resumed", "entry restarted", "end of file", "title", "transport change",
                 "shutdown requested", "options shown", "options ticks", "key assigned",
                 "language", "mixer", "skin loaded", "skin rejected", "files dropped", "seek",
                 "volume", "automatic volume", "menu shown", "menu item", "menu command",
                 "close requested", "full screen requested", "web page", "file check", "fatal",
                 "playlist saved", "loop", "random play",
                 "capture started", "capture failed",
                 "screenshot saved", "screenshot failed", "file types registered", "tray icon",
                 "screen saver", "media key",
                 "video placed", "video zoomed", "full screen monitor missing", "full screen",
                 "windowed", "control bar", "cursor", "full-screen playlist", "engine stuck",
                 "build given up", "subtitles loaded", "subtitles refused", "subtitle shown",
                 "subtitle hidden", "main window shown", "tick time")
        for line in self.path.read_text("utf-8", "replace").splitlines():
            ms, pid, rest = line.split(" ", 2)
            event = next((k for k in known if rest == k or rest.startswith(k + " ")), rest)
            detail = _unescape(rest[len(event) + 1:]) if rest != event else ""
            rows.append((int(ms), int(pid), event, detail))
        return rows

    def of(self, event, pid=None):
        return [r for r in self.events() if r[2] == event and (pid is None or r[1] == pid)]

    def pids(self):
        return [r[1] for r in self.events() if r[2] == "instance start"]


class Player:
    def __init__(self, desktop, name="trace", exe="Tivolane.exe"):
        """`exe`: the program, in the build folder or at a full path."""
        self.desktop = desktop
        self.exe = exe
        self.trace = Trace(desktop.work / f"{name}.txt")

    def launch(self, *args, extra_env=None, cwd=None):
        env = {"TIVOLANE_TRACE": winpath(self.trace.path), "TIVOLANE_NO_SHUTDOWN": "1"}
        env.update(extra_env or {})
        return self.desktop.start(self.exe, *args, env=env, cwd=cwd)

    def start_first(self, *args, extra_env=None, cwd=None):
        process = self.launch(*args, extra_env=extra_env, cwd=cwd)
        wait_until(lambda: self.trace.of("window loaded", None) and
                   any(r[3] == "Form1" for r in self.trace.of("window loaded")),
                   30, "the first instance to load")
        return process

    def hand_over(self, *args, timeout=20, cwd=None):
        """A later launch; returns its run time in seconds."""
        begin = time.monotonic()
        process = self.launch(*args, cwd=cwd)
        try:
            process.wait(timeout=timeout)
        except Exception:
            raise Check(f"a later launch with {args} did not end within {timeout} s")
        return time.monotonic() - begin

    def quit(self, process):
        expect(self.desktop.probe("close", MAIN_TITLE) is not None, "probe failed")
        try:
            process.wait(timeout=20)
        except Exception:
            raise Check("the player did not end after its main window was closed")

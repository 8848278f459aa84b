"""What an e2e test works with: the Windows programs of the build started
under Wine, the probe tool that looks at windows from outside, screenshots
of the X display, and the registry of the private prefix. Every process a
Desktop starts is ended when it closes."""
import contextlib
import os
import pathlib
import re
import subprocess
import tempfile
import time


class Check(Exception):
    pass


class Skip(Exception):
    """A test that cannot run here (an input it needs is missing)."""


def expect(condition, message):
    if not condition:
        raise Check(message)


def wait_until(condition, timeout, what, seen=None):
    """`seen`, if given, tells on a time-out what there was instead."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    instead = f" (seen: {seen()!r})" if seen else ""
    raise Check(f"timed out after {timeout} s waiting for {what}{instead}")


def xdotool_shell(command, *args):
    """What an xdotool query prints with --shell, as a dict ("X" -> "12")."""
    out = subprocess.run(["xdotool", command, "--shell", *map(str, args)], capture_output=True,
                         text=True).stdout
    return dict(line.split("=", 1) for line in out.split() if "=" in line)


def winpath(path) -> str:
    return "Z:" + str(path).replace("/", "\\")


class Desktop:
    def __init__(self, name: str):
        self.build = pathlib.Path(os.environ["TIVOLANE_WINDOWS_BUILD"])
        root = pathlib.Path(__file__).resolve().parents[2]
        self.results = pathlib.Path(os.environ.get("TIVOLANE_RESULTS", root / "build" / "results"))
        self.work = self.results / "e2e" / name
        subprocess.run(["rm", "-rf", str(self.work)], check=True)
        self.work.mkdir(parents=True)
        self.processes = []

    # --- processes -------------------------------------------------------
    def start(self, exe: str, *args, env=None, cwd=None):
        """`cwd`: the program's working folder (this process's by default)."""
        environment = dict(os.environ)
        environment.update(env or {})
        process = subprocess.Popen(["wine", str(self.build / exe), *args], env=environment,
                                   cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(process)
        return process

    def wine(self, *args) -> subprocess.CompletedProcess:
        """Runs a Windows program to its end. Its output goes through a file, not
        a pipe: Wine's background services may inherit and hold a pipe open."""
        with tempfile.TemporaryFile() as out:
            result = subprocess.run(["wine", *[str(a) for a in args]], stdout=out, stderr=subprocess.DEVNULL,
                                    stdin=subprocess.DEVNULL, timeout=60)
            out.seek(0)
            result.stdout = out.read()
        return result

    def probe(self, *args) -> str:
        return self.wine(str(self.build / "probe.exe"), *args).stdout.decode("utf-8", "replace")

    def windows(self):
        rows = []
        for line in self.probe("windows").splitlines():
            parts = line.rstrip("\r").split("\t")
            if len(parts) < 9:
                continue
            rows.append({"hwnd": int(parts[0]), "pid": int(parts[1]), "visible": parts[2] == "1",
                         "x": int(parts[3]), "y": int(parts[4]), "w": int(parts[5]),
                         "h": int(parts[6]), "class": parts[7], "title": parts[8],
                         "iconic": len(parts) > 9 and parts[9] == "1"})
        return rows

    def visible_window(self, title: str, window_class: str = None):
        for row in self.windows():
            if row["visible"] and row["title"] == title and (
                    window_class is None or row["class"] == window_class):
                return row
        return None

    def drop_files(self, target, *paths, source=(20, 600)):
        """Drags the files from the probe's drag source (a window at `source`)
        to the screen point `target` and lets go, as a user drags from a
        file window."""
        dragger = self.start("probe.exe", "drag-source", *map(str, source), *paths)
        wait_until(lambda: self.visible_window("DragSource"), 10, "the drag source")
        start = (source[0] + 30, source[1] + 20)
        subprocess.run(["xdotool", "mousemove", *map(str, start), "mousedown", "1"], check=True,
                       timeout=30)
        for step in range(1, 9):
            subprocess.run(["xdotool", "mousemove",
                            str(start[0] + (target[0] - start[0]) * step // 8),
                            str(start[1] + (target[1] - start[1]) * step // 8)],
                           check=True, timeout=30)
            time.sleep(0.1)
        subprocess.run(["xdotool", "mouseup", "1"], check=True, timeout=30)
        dragger.wait(timeout=10)

    def screenshot(self, name: str) -> pathlib.Path:
        path = self.work / f"{name}.png"
        subprocess.run(["import", "-window", "root", str(path)], check=True,
                       capture_output=True, timeout=30)
        return path

    def pixel(self, png: pathlib.Path, x: int, y: int):
        out = subprocess.run(["convert", str(png), "-crop", f"1x1+{x}+{y}", "-depth", "8",
                              "txt:-"], capture_output=True, text=True, check=True).stdout
        match = re.search(r"\((\d+),(\d+),(\d+)", out.splitlines()[-1])
        return tuple(int(v) for v in match.groups())

    def reg(self, *args) -> subprocess.CompletedProcess:
        return self.wine("reg", *args)

    def _set_screen_dpi(self, dpi: int):
        self.reg("add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD",
                 "/d", str(dpi), "/f")

    @contextlib.contextmanager
    def screen_dpi(self, dpi: int):
        """Programs started inside draw for a screen of `dpi` dots per inch
        (Wine reads the resolution as each process starts); 96 again after."""
        self._set_screen_dpi(dpi)
        try:
            yield
        finally:
            self._set_screen_dpi(96)

    def close(self):
        for process in self.processes:
            if process.poll() is None:
                process.kill()
        for process in self.processes:
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                pass
        # Whatever Windows program is still running in the prefix goes too.
        subprocess.run(["wineserver", "-k"], capture_output=True)
        subprocess.run(["wineserver", "-w"], capture_output=True)

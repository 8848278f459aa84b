"""The end of the player as a user meets it: a close request ends the
process at once, a close that arrives while an entry double-clicked in
the playlist window is starting ends the player cleanly, and so does one
that arrives while the player starts, which then goes no further."""
import os
import pathlib
import subprocess
import time

from desktop import Check, expect, wait_until, winpath
from mainwindow_e2e import _xdotool
from player import MAIN_TITLE, Player

PLAYLIST_TITLE = "Playliste"
LIST = (20, 7)  # left of the playlist window's rows, top of the first
ROW = 14        # a row of its list in Arial 8.25 is 13 to 15 pixels high


def _fixtures():
    return pathlib.Path(os.environ["TIVOLANE_FIXTURES_DIR"])


class Closer:
    """A probe that has found the main window and posts it WM_CLOSE the
    moment it is told to: no program start lies between the moment chosen
    and the request."""

    def __init__(self, desktop):
        self.process = subprocess.Popen(
            ["wine", str(desktop.build / "probe.exe"), "close-on-input", MAIN_TITLE],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        desktop.processes.append(self.process)
        ready = self.process.stdout.readline()
        expect(ready.strip() == b"ready", f"the probe did not find the main window: {ready!r}")

    def close(self):
        self.process.stdin.write(b"\n")
        self.process.stdin.close()


def _ended_within(process, seconds):
    """The seconds the process took to end, or None when still running after `seconds`."""
    begin = time.monotonic()
    while time.monotonic() - begin < seconds:
        if process.poll() is not None:
            return time.monotonic() - begin
        time.sleep(0.01)
    return None


def _ends_cleanly(player, process, what):
    try:
        code = process.wait(timeout=20)
    except subprocess.TimeoutExpired:
        raise Check(f"{what}: the player did not end after the close request")
    fatal = player.trace.of("fatal")
    expect(not fatal, f"{what}: {fatal}")
    expect(code == 0, f"{what}: exit code {code}")


def _restart_wine_services(desktop):
    """The prefix's services (the shell's tray among them) start again and
    read the X11 driver's settings anew."""
    subprocess.run(["wineserver", "-k"], check=False)
    subprocess.run(["wineserver", "-w"], check=False)
    subprocess.run(["wineserver", "-p"], check=False, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    desktop.wine("cmd.exe", "/c", "exit", "0")


def test_a_close_request_ends_the_process_within_a_second(desktop):
    """Wine's own default here: windows managed, on a display without a
    window manager. The shell's tray then answers the icon's removal only
    after 2 s, which the player waited for on its way out."""
    desktop.reg("delete", r"HKCU\Software\Tivolane", "/f")
    driver = r"HKCU\Software\Wine\X11 Driver"
    unmanaged = desktop.reg("query", driver, "/v", "Managed").returncode == 0
    desktop.reg("delete", driver, "/v", "Managed", "/f")
    _restart_wine_services(desktop)
    try:
        _close_three_times(desktop)
    finally:
        if unmanaged:
            desktop.reg("add", driver, "/v", "Managed", "/d", "N", "/f")
        _restart_wine_services(desktop)


def _close_three_times(desktop):
    for round_ in range(3):
        player = Player(desktop, name=f"trace{round_}")
        process = player.launch(winpath(_fixtures() / "a.wav"))
        wait_until(lambda: player.trace.of("entry started") and player.trace.of("splash closed"),
                   40, "the file to play and the splash to close")
        # A window hidden in this mode keeps Wine waiting 2 s for a window
        # manager: a process that ends within them ends only when they are
        # over (seen here: a close 1 s after the splash closed gave "instance
        # end" 352 ms after the request, the process's end 1.24 s after it;
        # 4 s after, 0.37 s). The timing starts from a player at rest.
        time.sleep(3)
        closer = Closer(desktop)
        closer.close()
        took = _ended_within(process, 10)
        expect(took is not None, f"round {round_}: still running 10 s after the close request")
        print(f"  round {round_}: process end {took * 1000:.0f} ms after the close request")
        expect(took < 1.0, f"round {round_}: the process ended {took:.2f} s after the close request")
        _ends_cleanly(player, process, f"round {round_}")
        # What the user sees goes in the quit order: the windows, the main one last.
        # (A removal the shell was slow to answer is removed all the same.)
        names = [f"{r[2]} {r[3]}".strip().replace("removal sent", "removed")
                 for r in player.trace.events()
                 if r[2] in ("quit", "window unloaded", "tray icon", "instance end")]
        order = ["quit", "window unloaded Form5", "window unloaded Form1", "window unloaded Form3",
                 "window unloaded Form4", "window unloaded frmSplash", "tray icon removed",
                 "window unloaded Form2"]
        seen = [n for n in names if n in order]
        expect(seen == [n for n in order if n in seen] and seen[:1] == ["quit"] and
               seen[-2:] == ["tray icon removed", "window unloaded Form2"],
               f"round {round_}: quit order {names}")


def test_a_close_while_a_double_clicked_entry_starts_ends_cleanly(desktop):
    desktop.reg("delete", r"HKCU\Software\Tivolane", "/f")
    # The first entry lasts long enough not to end by itself meanwhile.
    first = desktop.work / "long.mpg"
    subprocess.run([str(pathlib.Path(__file__).parents[1] / "fixtures" / "make_media.sh"),
                    "mpeg1", str(first), "30"], check=True)
    videos = [first, _fixtures() / "cinepak.avi", _fixtures() / "raw.avi"]
    clicked = winpath(videos[1])
    for round_ in range(20):
        player = Player(desktop, name=f"trace{round_}")
        process = player.launch(*[winpath(v) for v in videos])
        wait_until(lambda: player.trace.of("entry started"), 40, "the first entry to start")
        window = wait_until(lambda: desktop.visible_window(PLAYLIST_TITLE), 20,
                            "the playlist window")
        closer = Closer(desktop)
        _xdotool("mousemove", window["x"] + LIST[0], window["y"] + LIST[1] + ROW + ROW // 2,
                 "click", "--repeat", "2", "--delay", "80", "1")
        wait_until(lambda: [r for r in player.trace.of("file opened") if r[3] == clicked], 10,
                   f"round {round_}: the double-clicked entry to start")
        closer.close()
        _ends_cleanly(player, process, f"round {round_}")


def test_a_close_while_the_main_window_loads_ends_the_start_there(desktop):
    player = Player(desktop)
    process = player.launch(winpath(_fixtures() / "a.wav"),
                            extra_env={"TIVOLANE_LOAD_PAUSE_MS": "8000"})
    wait_until(lambda: player.trace.of("skin loaded"), 60, "the main window to be made")
    closer = Closer(desktop)
    wait_until(lambda: player.trace.of("settings loaded"), 30, "the main window's load")
    expect(not player.trace.of("window loaded"), "the close comes while the main window loads")
    closer.close()
    _ends_cleanly(player, process, "a close while starting")
    rows = player.trace.events()
    quit_at = next(i for i, r in enumerate(rows) if r[2] == "quit")
    after = [f"{r[2]} {r[3]}".strip() for r in rows[quit_at:]]
    late = [e for e in after if e.startswith(("window loaded", "main window shown",
                                             "tray icon added", "command line opened",
                                             "entry started", "capture started"))]
    expect(not late, f"the start went on after the quit: {after}")

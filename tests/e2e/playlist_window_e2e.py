"""The playlist window as a user meets it: shaped from its panel with no
key red around it, docked below the main window; its buttons move, remove
and clear entries; the save asks the name (starting in the folder of the
files opened), adds ".m3u", asks before
replacing a file (No leaves it byte for byte) and writes a list the player
loads back; the Loop and Alea boxes; moving it by its background (not by
a label); files dropped on its list."""
import os
import pathlib
import subprocess
import time

from desktop import expect, wait_until, winpath
from mainwindow_e2e import _long_wav, _start_ready, _xdotool
from pictures import key_pixels_around, read_bmp
from player import MAIN_TITLE

TITLE = "Playliste"
KEY = (255, 0, 0)
SAVE_DIALOG = "Enregistrement de la play list"  # the French texts: the options are fresh
QUESTION = "Attention"
# Places (x, y) on the window of what a user clicks.
UP, DOWN, REMOVE, SAVE, CLEAR = (365, 48), (365, 60), (365, 77), (365, 30), (365, 91)
LOOP, ALEA = (368, 117), (368, 142)
LIST = (20, 7)   # left of the list's rows, top of the first
BACKGROUND = (4, 80)  # the panel left of the list
LOOP_LABEL = (358, 102)


def _row_centre(window, row, height):
    return window["x"] + LIST[0], window["y"] + LIST[1] + row * height + height // 2


def _click(window, place):
    _xdotool("mousemove", window["x"] + place[0], window["y"] + place[1], "click", "1")
    time.sleep(0.3)


def _answer(title, keys):
    """Types into the window of that title once it shows, as the user would."""
    found = wait_until(lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"], capture_output=True,
        text=True).stdout.split(), 10, f"the window {title!r}")
    # Wine gives its new dialog the focus itself; this makes sure of it.
    subprocess.run(["xdotool", "windowfocus", "--sync", found[-1]], capture_output=True,
                   timeout=30)
    time.sleep(0.3)
    _xdotool(*keys)


def _save_as(desktop, window, path):
    """`path`: a path, or a bare name typed as it stands."""
    _click(window, SAVE)
    _answer(SAVE_DIALOG, ["type", "--delay", "20", path if isinstance(path, str) else winpath(path)])
    _xdotool("key", "Return")


def _saved(player):
    return [r[3] for r in player.trace.of("playlist saved")]


def _list_text(paths):
    return ("".join(winpath(p) + "\n" for p in paths) + "\r\n").encode("ascii")


def test_the_window_edits_saves_and_loads_back_its_list(desktop):
    desktop.reg("delete", r"HKCU\Software\Tivolane", "/f")
    tracks = [_long_wav(desktop, name=name) for name in ("a.wav", "b.wav", "c.wav")]
    a, b, c = tracks
    player, process, main = _start_ready(desktop, *[winpath(t) for t in tracks])
    window = wait_until(lambda: desktop.visible_window(TITLE), 20, "the playlist window")
    expect((window["x"], window["y"]) == (main["x"], main["y"] + main["h"]),
           f"docked below {main}: {window}")
    expect((window["w"], window["h"]) == (385, 155), f"its design size: {window}")
    wait_until(lambda: [r for r in player.trace.of("entry started") if r[3] == "a.wav"], 30,
               "the first entry to start")

    # Shaped: around the panel the desktop shows through, never the key red
    # (the pointer kept off the window, so that no tool tip covers it).
    _xdotool("mousemove", 5, 1000)
    time.sleep(1)
    png = desktop.screenshot("shaped")
    reds = key_pixels_around(png, window, KEY)
    expect(reds == 0, f"{reds} key-red pixels show around the playlist window")
    behind = desktop.pixel(png, window["x"] - 3, window["y"] + 60)
    for spot in ((0, 0), (1, 80), (383, 80), (190, 154), (2, 2)):
        seen = desktop.pixel(png, window["x"] + spot[0], window["y"] + spot[1])
        expect(seen == behind, f"{spot} shows what lies behind ({behind}), got {seen}")
    panel = read_bmp(desktop.build / "resources" / "PLAYLISTFOND.bmp")
    expect(desktop.pixel(png, window["x"] + 378, window["y"] + 60) == panel[60][378],
           "the panel shows")

    # Moving entries; a row of the list in Arial 8.25 is 13 to 15 pixels high,
    # and each click aims at the middle of a row.
    row = 14
    _click(window, (LIST[0], LIST[1] + 2 * row + row // 2))  # c
    _click(window, UP)     # a, c, b
    _click(window, (LIST[0], LIST[1] + row // 2))  # a
    _click(window, DOWN)   # c, a, b
    time.sleep(0.5)  # a second click on a button within the double-click time is not one more
    _click(window, DOWN)   # c, b, a
    # A bare name: the dialog starts in the folder of the files opened.
    _save_as(desktop, window, "first")
    wait_until(lambda: _saved(player), 10, "the list to be saved")
    listed = desktop.work / "first.m3u"
    expect(_saved(player) == [winpath(listed)],
           f"saved beside the files opened, with .m3u: {_saved(player)}")
    expect(listed.read_bytes() == _list_text([c, b, a]), f"moved order: {listed.read_bytes()!r}")

    # Remove the selected entry (a), then save over the file: No keeps it whole.
    _click(window, REMOVE)  # c, b
    before = listed.read_bytes()
    _save_as(desktop, window, listed)
    _answer(QUESTION, ["key", "n"])
    time.sleep(1)
    expect(listed.read_bytes() == before, "No leaves the old file byte for byte")
    expect(len(_saved(player)) == 1, "nothing saved on No")
    _save_as(desktop, window, listed)
    _answer(QUESTION, ["key", "y"])
    wait_until(lambda: len(_saved(player)) == 2, 10, "the second save")
    expect(listed.read_bytes() == _list_text([c, b]), f"after remove: {listed.read_bytes()!r}")

    # Clear: nothing left to save, so the save asks for no name.
    _click(window, CLEAR)
    _click(window, SAVE)
    time.sleep(1.5)
    expect(desktop.visible_window(SAVE_DIALOG) is None, "no save dialog for an empty list")

    # The saved list loaded back (handed to the running player) saves the same bytes.
    player.hand_over(winpath(listed))
    wait_until(lambda: player.trace.of("command line received"), 10, "the list handed over")
    time.sleep(2)
    again = desktop.work / "again"
    _save_as(desktop, window, again)
    wait_until(lambda: len(_saved(player)) == 3, 10, "the third save")
    expect((desktop.work / "again.m3u").read_bytes() == listed.read_bytes(),
           "the list loaded back is the list saved")

    # The boxes: Loop on and off, Alea on.
    _click(window, LOOP)
    _click(window, LOOP)
    _click(window, ALEA)
    boxes = [(r[2], r[3]) for r in player.trace.events() if r[2] in ("loop", "random play")]
    expect(boxes == [("loop", "on"), ("loop", "off"), ("random play", "on")], f"the boxes: {boxes}")
    player.quit(process)


def test_the_window_moves_by_its_background_and_takes_dropped_files(desktop):
    fixtures = pathlib.Path(os.environ["TIVOLANE_FIXTURES_DIR"])
    desktop.reg("delete", r"HKCU\Software\Tivolane", "/f")
    player, process, main = _start_ready(desktop)
    _xdotool("mousemove", main["x"] + 330 + 15, main["y"] + 86 + 4, "click", "1")  # playlist button
    window = wait_until(lambda: desktop.visible_window(TITLE), 5, "the playlist window")

    def drag_from(place):
        start = (window["x"] + place[0], window["y"] + place[1])
        _xdotool("mousemove", *start, "mousedown", "1")
        for step in range(1, 6):
            _xdotool("mousemove", start[0] + 10 * step, start[1] + 20 * step)
            time.sleep(0.1)
        _xdotool("mouseup", "1")

    # A label is a control of its own: a drag from it moves nothing.
    drag_from(LOOP_LABEL)
    time.sleep(1)
    still = desktop.visible_window(TITLE)
    expect((still["x"], still["y"]) == (window["x"], window["y"]), f"moved by its label: {still}")
    drag_from(BACKGROUND)
    moved = wait_until(lambda: (lambda w: w if w and w["y"] != window["y"] else None)(
        desktop.visible_window(TITLE)), 5, "the window to move")
    expect((moved["x"] - window["x"], moved["y"] - window["y"]) == (50, 100), f"moved {moved}")

    desktop.drop_files((moved["x"] + 150, moved["y"] + 60), winpath(fixtures / "a.wav"),
                       winpath(fixtures / "b.wav"), source=(20, 900))
    wait_until(lambda: player.trace.of("files dropped"), 10, "the drop")
    expect(player.trace.of("files dropped")[0][3] == "2", "two files dropped on the list")
    wait_until(lambda: [r for r in player.trace.of("entry started") if r[3] == "a.wav"], 20,
               "the first dropped file to play")
    player.quit(process)

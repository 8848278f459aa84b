"""File names in any script, as a user meets them: four files named in
French, Russian, Japanese and with an emoji open from the command line, play,
show whole in the playlist window, its tool tip and the title, are saved
through the save dialog into a list that names them exactly, and come back
from it; lists of other players in UTF-8 (".m3u8", or ".m3u" with a mark),
UTF-16 and the ANSI code page each open the file they name."""
import time

from desktop import expect, wait_until, winpath
from mainwindow_e2e import _long_wav, _start_ready, _xdotool
from player import Player
from playlist_window_e2e import CLEAR, TITLE, _click, _row_centre, _save_as, _saved

NAMES = ["Été à Paris.wav", "Мой трек.wav", "東京.wav", "🎵 note.wav"]
ROW = 14  # a row of the list in Arial 8.25


def _items(desktop):
    """The playlist window's two lists: the shown titles and the hidden paths."""
    boxes = {"0": [], "1": []}
    for line in desktop.probe("list-items", TITLE).splitlines():
        box, _, item = line.rstrip("\r").partition("\t")
        boxes.setdefault(box, []).append(item)
    return boxes["0"], boxes["1"]


def _started(player):
    return [r[3] for r in player.trace.of("entry started")]


def test_names_in_four_scripts_play_are_saved_and_load_back(desktop):
    desktop.reg("delete", r"HKCU\Software\Tivolane", "/f")
    tracks = [_long_wav(desktop, seconds=2, name=name) for name in NAMES]
    paths = [winpath(t) for t in tracks]
    player, process, _ = _start_ready(desktop, *paths)
    window = wait_until(lambda: desktop.visible_window(TITLE), 20, "the playlist window")
    wait_until(lambda: _items(desktop) == (NAMES, paths), 20, "the four entries")
    wait_until(lambda: _started(player) == NAMES, 40, "each file to play in turn")
    titles = [r[3] for r in player.trace.of("title")]
    for name in NAMES:
        expect(any(t.startswith(name + " -  ") for t in titles), f"{name} in the title: {titles}")
    _xdotool("mousemove", *_row_centre(window, 1, ROW))
    time.sleep(0.2)
    _xdotool("mousemove", *_row_centre(window, 1, ROW + 1))
    wait_until(lambda: NAMES[1] in desktop.probe("tips"), 10, "the tool tip of the second row")
    desktop.screenshot("names-shown")
    wait_until(lambda: [r for r in player.trace.of("end of file") if r[3] == NAMES[-1]], 15,
               "the end of the list")

    _save_as(desktop, window, desktop.work / "names")
    wait_until(lambda: _saved(player), 10, "the list to be saved")
    listed = desktop.work / "names.m3u"
    expect(_saved(player) == [winpath(listed)], f"saved as {_saved(player)}")
    text = "".join(p + "\n" for p in paths) + "\r\n"
    expect(listed.read_bytes() == b"\xef\xbb\xbf" + text.encode("utf-8"),
           f"UTF-8 with a mark, every name whole: {listed.read_bytes()!r}")

    _click(window, CLEAR)
    wait_until(lambda: _items(desktop) == ([], []), 5, "the list to be cleared")
    # Counted, not timed: each process stamps its trace lines with its own clock.
    played = len(_started(player))
    player.hand_over(winpath(listed))
    wait_until(lambda: _items(desktop) == (NAMES, paths), 15, "the saved list loaded back")
    _xdotool("mousemove", *_row_centre(window, 0, ROW), "click", "--repeat", "2", "--delay", "80",
             "1")
    wait_until(lambda: _started(player)[played:] == NAMES, 40,
               "each entry of the list loaded back to play in turn",
               seen=lambda: _started(player)[played:])
    player.quit(process)


def test_lists_in_utf8_utf16_and_ansi_each_open_the_file_they_name(desktop):
    desktop.reg("delete", r"HKCU\Software\Tivolane", "/f")
    track = _long_wav(desktop, seconds=2, name=NAMES[0])
    path = winpath(track)
    # The first on the command line, the others handed over by later launches.
    lists = {
        # A relative name, as lists kept beside their files often hold.
        "ansi.m3u": (NAMES[0] + "\r\n").encode("cp1252"),
        "utf8.m3u8": ("#EXTM3U\n#EXTINF:2,Été\n" + path + "\n").encode("utf-8"),
        "utf8-mark.m3u": b"\xef\xbb\xbf" + ("#EXTM3U\r\n" + path + "\r\n").encode("utf-8"),
        "utf16.m3u": ("\ufeff#EXTM3U\r\n" + path + "\r\n").encode("utf-16-le"),
    }
    for name, data in lists.items():
        (desktop.work / name).write_bytes(data)
    names = list(lists)
    player = Player(desktop)
    process = player.start_first(winpath(desktop.work / names[0]))
    wait_until(lambda: _started(player) == NAMES[:1], 30, "the file of the first list to play")
    for count, name in enumerate(names[1:], start=2):
        player.hand_over(winpath(desktop.work / name))
        wait_until(lambda: _items(desktop) == ([NAMES[0]] * count, [path] * count), 15,
                   f"the file of {name} in the playlist")
    player.quit(process)

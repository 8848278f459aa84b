"""Subtitles as a user meets them: "clip.fr.srt" (Windows-1252) beside a
20 s video and "Subs/clip.en.srt" (UTF-8 with a mark) below it; the French
cue shows in white over the bottom of the picture and nowhere in its top
half, windowed and full screen, and is gone at its end; the context menu
offers both files and "no subtitles", and the English file chosen there
shows its cue. A video without a subtitle file has the menu of before, and
a subtitle file dropped on its picture shows."""
import os
import pathlib
import subprocess
import time

from contextmenu_e2e import _choose, _open_menu
from desktop import expect, wait_until, winpath
from pictures import screen_rect
from player import Player
from video_e2e import _tray_aside

VIDEO_TITLE = "Ecran"
FRENCH_CUE = "Déjà là, ça va ?"
ENGLISH_CUE = "Here we are, all right?"
FRENCH = ("1\r\n00:00:02,000 --> 00:00:06,000\r\n" + FRENCH_CUE + "\r\n\r\n").encode("cp1252")
ENGLISH = ("\ufeff1\n00:00:07,000 --> 00:00:19,000\n" + ENGLISH_CUE + "\n").encode("utf-8")
SUBTITLE_COMMANDS = range(900, 931)


def _clip(folder, name="clip.avi"):
    """A 20 s video of 320 x 240 in a dark blue without a white pixel, with a
    sound track; made once and copied where a test wants it."""
    made = pathlib.Path(os.environ["TIVOLANE_FIXTURES_DIR"]) / "subtitle_clip.avi"
    if not made.exists():
        part = made.with_suffix(".part.avi")
        subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                        "color=c=0x203040:size=320x240:rate=5:duration=20", "-f", "lavfi", "-i",
                        "sine=frequency=440:sample_rate=22050:duration=20", "-c:v", "rawvideo",
                        "-pix_fmt", "bgr24", "-c:a", "pcm_s16le", str(part)], check=True)
        part.rename(made)
    folder.mkdir(parents=True, exist_ok=True)
    path = folder / name
    path.write_bytes(made.read_bytes())
    return path


def _clip_with_subtitles(desktop):
    folder = desktop.work / "films"
    clip = _clip(folder)
    (folder / "clip.fr.srt").write_bytes(FRENCH)
    (folder / "Subs").mkdir(exist_ok=True)
    (folder / "Subs" / "clip.en.srt").write_bytes(ENGLISH)
    return clip


def _start(desktop, clip, full_screen=False):
    desktop.reg("delete", r"HKCU\Software\Tivolane", "/f")
    if full_screen:
        desktop.reg("add", r"HKCU\Software\Tivolane\general", "/v", "fullscreen", "/d", "1", "/f")
    player = Player(desktop)
    process = player.launch(winpath(clip))
    wait_until(lambda: player.trace.of("entry started"), 60, "the entry to start")
    _tray_aside(player)
    return player, process


def _picture(desktop, player):
    """The picture's rectangle on the screen: the video window's place and
    the picture's last place inside it."""
    window = wait_until(lambda: desktop.visible_window(VIDEO_TITLE), 20, "the video window")
    left, top, width, height = (int(v) for v in player.trace.of("video placed")[-1][3].split())
    return window["x"] + left, window["y"] + top, width, height


def _white_rows(desktop, picture, name):
    """How many white pixels the picture's bottom fifth and its top half show."""
    x, y, width, height = picture
    rows = screen_rect(desktop.screenshot(name), x, y, width, height)
    white = [sum(1 for p in row if min(p) >= 230) for row in rows]
    return sum(white[height - height // 5:]), sum(white[:height // 2])


def _expect_cue_shows(desktop, player, text, name):
    shown = wait_until(lambda: [r for r in player.trace.of("subtitle shown") if r[3] == text],
                       30, f"'{text}' to show")
    picture = _picture(desktop, player)
    bottom, top = wait_until(lambda: (lambda b, t: (b, t) if b > 20 else None)(
        *_white_rows(desktop, picture, name)), 5, f"white letters of '{text}'")
    expect(top == 0, f"{name}: {top} white pixels in the picture's top half")
    return shown


def _subtitle_items(items):
    return [(command, checked, caption) for command, checked, _, caption in items
            if command in SUBTITLE_COMMANDS]


def test_the_french_cue_shows_windowed_then_english_is_chosen_in_the_menu(desktop):
    clip = _clip_with_subtitles(desktop)
    player, process = _start(desktop, clip)
    loaded = wait_until(lambda: player.trace.of("subtitles loaded"), 20, "the subtitles to load")
    expect(loaded[0][3] == winpath(clip.parent / "clip.fr.srt") + " 1", f"loaded: {loaded}")
    _expect_cue_shows(desktop, player, FRENCH_CUE, "windowed")

    wait_until(lambda: player.trace.of("subtitle hidden"), 10, "the cue to end")
    picture = _picture(desktop, player)
    bottom, top = _white_rows(desktop, picture, "after")
    expect(bottom == 0 and top == 0, f"after 6 s, white pixels remain: {bottom} and {top}")

    x, y, width, height = picture
    menu, items = _open_menu(desktop, player, x + width // 2, y + height // 3)
    expect(_subtitle_items(items) == [(901, True, "Sous-titres : clip.fr.srt"),
                                      (902, False, "Sous-titres : clip.en.srt"),
                                      (900, False, "Sans sous-titres")],
           f"the subtitle lines: {items}")
    _choose(desktop, player, menu, items, 902)
    wait_until(lambda: len(player.trace.of("subtitles loaded")) > 1, 10, "the English file")
    expect(player.trace.of("subtitles loaded")[-1][3].endswith("clip.en.srt 1"),
           f"loaded: {player.trace.of('subtitles loaded')}")
    _expect_cue_shows(desktop, player, ENGLISH_CUE, "english")
    menu, items = _open_menu(desktop, player, x + width // 2, y + height // 3)
    expect([c for c, checked, _ in _subtitle_items(items) if checked] == [902],
           f"the English file ticked: {items}")
    subprocess.run(["xdotool", "key", "Escape"], timeout=10)
    player.quit(process)


def test_the_french_cue_shows_over_the_full_screen_picture(desktop):
    clip = _clip_with_subtitles(desktop)
    player, process = _start(desktop, clip, full_screen=True)
    wait_until(lambda: player.trace.of("full screen"), 20, "full screen")
    _expect_cue_shows(desktop, player, FRENCH_CUE, "full_screen")
    x, y, width, height = _picture(desktop, player)
    expect(width > 1000, f"the full-screen picture: {width} x {height}")
    # The lowest pixels bring the control bar, which lies above the subtitles.
    subprocess.run(["xdotool", "mousemove", "--sync", str(x + width // 2), str(y + height - 10)],
                   check=True, timeout=10)
    wait_until(lambda: [r for r in player.trace.of("control bar") if r[3].startswith("shown")],
               5, "the control bar")
    order = [w["title"] for w in desktop.windows() if w["visible"]]
    expect(order.index("Form6") < order.index("Sous-titres") < order.index(VIDEO_TITLE),
           f"the bar, the subtitles, then the picture: {order}")
    desktop.screenshot("full_screen_bar")
    wait_until(lambda: player.trace.of("subtitle hidden"), 10, "the cue to end")
    bottom, top = _white_rows(desktop, (x, y, width, height), "full_screen_after")
    expect(bottom == 0 and top == 0, f"after 6 s, white pixels remain: {bottom} and {top}")
    player.quit(process)


def test_a_video_without_subtitles_keeps_its_menu_until_a_file_is_dropped_on_it(desktop):
    clip = _clip(desktop.work / "plain")
    player, process = _start(desktop, clip)
    x, y, width, height = _picture(desktop, player)
    menu, items = _open_menu(desktop, player, x + width // 2, y + height // 3)
    expect([command for command, _, _, _ in items][:7] == [555, 0, 1, 2, 3, 4, 5] and
           items[7][0:3] == (0, False, 1) and items[7][3] == "Audio",
           f"the video section of before, then Audio: {items}")
    subprocess.run(["xdotool", "key", "Escape"], timeout=10)
    time.sleep(0.5)
    expect(not player.trace.of("subtitles loaded") and not player.trace.of("subtitle shown"),
           "nothing loaded or shown")

    dropped = desktop.work / "elsewhere" / "mine.SRT"
    dropped.parent.mkdir()
    dropped.write_bytes(("1\n00:00:00,000 --> 00:00:19,500\n" + ENGLISH_CUE + "\n").encode())
    desktop.drop_files((x + width // 2, y + height // 2), winpath(dropped))
    wait_until(lambda: player.trace.of("subtitles loaded"), 10, "the dropped file to load")
    expect(len(player.trace.of("entry started")) == 1, "the drop opened no entry")
    _expect_cue_shows(desktop, player, ENGLISH_CUE, "dropped")
    player.quit(process)

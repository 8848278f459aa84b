"""The video window as a user meets it: the demo clip's picture framed by
the idle picture in "Ecran", full screen on a double-click and back, the
cursor hiding at rest, the control bar and its buttons, the full-screen
playlist, zooming with the zoom key and the wheel, and files without a
picture leaving "Ecran" hidden; on a display of two screens, the context
menu's second monitor entry moves full screen there."""
import os
import pathlib
import subprocess
import time

from contextmenu_e2e import _choose, _open_menu
from desktop import Skip, expect, wait_until, winpath, xdotool_shell
from pictures import read_bmp, screen_rect
from player import MAIN_TITLE, Player
from pointer import pointer_pixels
from two_screens import two_screens

ROOT = pathlib.Path(__file__).resolve().parents[2]
VIDEO_TITLE = "Ecran"
SCREEN = (1280, 1024)


def _fixture(name):
    return pathlib.Path(os.environ["TIVOLANE_FIXTURES_DIR"]) / name


def _demo():
    """The run command's demo clip (10 s, 320 x 240 test pattern), made once."""
    path = _fixture("demo.avi")
    if not path.exists():
        subprocess.run([str(ROOT / "tests/fixtures/make_media.sh"), "demo", str(path)], check=True)
    return path


def _long_video(name, pattern, seconds=40):
    """An uncompressed AVI of 160 x 120 at 10 frames a second, by default of
    40 s, long enough to use full screen's overlays, and quick to make. (Not
    MPEG-1: stopping an MPEG program stream under Wine's decoders can hang.)"""
    path = _fixture(name)
    if not path.exists():
        part = path.with_suffix(".part.avi")
        subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                        f"{pattern}=size=160x120:rate=10:duration={seconds}", "-f", "lavfi", "-i",
                        f"sine=frequency=440:sample_rate=22050:duration={seconds}", "-c:v", "rawvideo",
                        "-pix_fmt", "bgr24",
                        "-c:a", "pcm_s16le", str(part)], check=True)
        part.rename(path)
    return path


def _tiny_video():
    """An AVI whose picture is 8 x 8 pixels: too small to be shown."""
    path = _fixture("tiny.avi")
    if not path.exists():
        subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                        "testsrc=size=8x8:rate=25:duration=2", "-c:v", "rawvideo",
                        "-pix_fmt", "bgr24", str(path)], check=True)
    return path


def _xdotool(*args):
    subprocess.run(["xdotool", *[str(a) for a in args]], check=True, timeout=20)


def _move(x, y):
    """The pointer to (x, y); waiting for the move only when it goes somewhere
    (a move to where it already is never comes)."""
    here = xdotool_shell("getmouselocation")
    if (int(here.get("X", -1)), int(here.get("Y", -1))) == (x, y):
        return
    _xdotool("mousemove", "--sync", x, y)


def _double_click(x, y):
    _move(x, y)
    _xdotool("click", "--repeat", 2, "--delay", 80, 1)


def _click(x, y):
    _move(x, y)
    time.sleep(0.1)
    _xdotool("click", 1)


def _rect(detail):
    return tuple(int(v) for v in detail.split()[-4:])


def _last(player, event, after=0):
    rows = [r for r in player.trace.events()[after:] if r[2] == event]
    return rows[-1] if rows else None


def _wait_event(player, event, after, timeout, what, detail=None):
    def found():
        for row in player.trace.events()[after:]:
            if row[2] == event and (detail is None or row[3].startswith(detail)):
                return row
        return None
    return wait_until(found, timeout, what)


def _mark(player):
    return len(player.trace.events())


def _close(a, b, tolerance):
    return all(abs(x - y) <= tolerance for x, y in zip(a, b))


def _average(rows):
    pixels = [p for row in rows for p in row]
    return tuple(sum(p[i] for p in pixels) // len(pixels) for i in range(3))


def _frames(clip, width, height, work):
    """Every fifth frame of the clip scaled to width x height, as rows, by time."""
    out = work / "frames"
    out.mkdir(exist_ok=True)
    subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-i", str(clip), "-vf",
                    f"fps=5,scale={width}:{height}", str(out / "f%03d.bmp")], check=True)
    return [(i * 0.2, read_bmp(path)) for i, path in enumerate(sorted(out.glob("f*.bmp")))]


def _tray_aside(player):
    """On a display without a tray, Wine shows the player's tray icon in a
    small window of its own at the top left, over "Ecran": moved to the
    right of the screen's middle, where the tests neither look nor click."""
    wait_until(lambda: player.trace.of("tray icon"), 20, "the tray icon")
    for _ in range(20):
        ids = subprocess.run(["xdotool", "search", "--name", "^Wine System Tray$"],
                             capture_output=True, text=True).stdout.split()
        if ids:
            for window in ids:
                _xdotool("windowmove", window, SCREEN[0] - 300, SCREEN[1] // 2 - 150)
            return
        time.sleep(0.1)


def _start_video(desktop, *files):
    desktop.reg("delete", r"HKCU\Software\Tivolane", "/f")
    player = Player(desktop)
    process = player.launch(*[winpath(f) for f in files])
    wait_until(lambda: player.trace.of("entry started"), 60, "the first entry to start")
    wait_until(lambda: desktop.visible_window(VIDEO_TITLE), 20, "the video window")
    _tray_aside(player)
    return player, process


def test_the_picture_shows_framed_and_a_double_click_toggles_full_screen(desktop):
    clip = _demo()
    player, process = _start_video(desktop, clip)
    started = time.monotonic()
    window = desktop.visible_window(VIDEO_TITLE)
    expect((window["w"], window["h"]) == (320, 240), f"the window takes the native size: {window}")
    placed = _rect(_last(player, "video placed")[3])
    expect(placed == (17, 12, 286, 215), f"320 x 240 fitted inside the margin: {placed}")

    # The centre of the picture shows the clip's test pattern at about this time.
    time.sleep(1.5)
    shot = desktop.screenshot("windowed")
    elapsed = time.monotonic() - started
    left, top, width, height = placed
    cx, cy = window["x"] + left + width // 2, window["y"] + top + height // 2
    seen = _average(screen_rect(shot, cx - 1, cy - 1, 3, 3))
    frames = _frames(clip, width, height, desktop.work)
    near = [rows for t, rows in frames if abs(t - elapsed) <= 2.0]
    expected = [_average([row[width // 2 - 1:width // 2 + 2] for row in rows[height // 2 - 1:height // 2 + 2]])
                for rows in near]
    expect(any(_close(seen, e, 48) for e in expected),
           f"the picture's centre shows {seen}; the clip there has {expected}")

    # The margin shows the idle picture, stretched over the window.
    idle = read_bmp(desktop.build / "resources" / "ECRANIDLE.bmp")
    for x, y in ((5, window["h"] // 2), (window["w"] - 6, window["h"] // 3), (window["w"] // 2, 4)):
        want = idle[y * len(idle) // window["h"]][x * len(idle[0]) // window["w"]]
        got = desktop.pixel(shot, window["x"] + x, window["y"] + y)
        expect(_close(got, want, 16), f"frame pixel {x},{y}: {got}, the idle picture has {want}")

    # A double-click on the picture: full screen, the main window minimised.
    mark = _mark(player)
    _double_click(cx, cy)
    row = _wait_event(player, "full screen", mark, 10, "full screen")
    expect(row[3] == f"1 0 0 {SCREEN[0]} {SCREEN[1]}", f"full screen on monitor 1: {row[3]}")
    full = wait_until(lambda: (lambda w: w if w and (w["w"], w["h"]) == SCREEN else None)(
        desktop.visible_window(VIDEO_TITLE)), 10, "Ecran to cover the screen")
    expect((full["x"], full["y"]) == (0, 0), f"Ecran at {full}")
    main = [w for w in desktop.windows() if w["title"] == MAIN_TITLE]
    expect(main and main[0]["iconic"], "the main window is minimised")
    time.sleep(0.5)
    shot = desktop.screenshot("full_screen")
    elapsed = time.monotonic() - started
    centre = desktop.pixel(shot, SCREEN[0] // 2, SCREEN[1] // 2)
    # At about this time, or the last frame when the clip has ended; the small
    # frame's pixels around its centre, since the screen's is four times larger.
    candidates = [rows for t, rows in frames if abs(t - elapsed) <= 2.0] + [frames[-1][1]]
    wanted = [p for rows in candidates for row in rows[height // 2 - 1:height // 2 + 2]
              for p in row[width // 2 - 1:width // 2 + 2]]
    expect(any(_close(centre, e, 48) for e in wanted),
           f"the screen's centre shows {centre}; the clip there has {wanted}")
    placed_full = _rect(_last(player, "video placed")[3])
    expect(placed_full == (0, 32, 1280, 959), f"the picture fitted to the screen: {placed_full}")

    # Another double-click: the window again, at its place and size.
    mark = _mark(player)
    _double_click(SCREEN[0] // 2, SCREEN[1] // 2)
    _wait_event(player, "windowed", mark, 10, "the window again")
    back = wait_until(lambda: (lambda w: w if w and w["w"] == 320 else None)(
        desktop.visible_window(VIDEO_TITLE)), 10, "Ecran at its size")
    expect((back["x"], back["y"], back["w"], back["h"]) ==
           (window["x"], window["y"], window["w"], window["h"]), f"back at {back}, was {window}")
    expect(_rect(_last(player, "video placed")[3]) == placed, "the picture framed again")
    player.quit(process)


def test_full_screen_hides_the_resting_cursor_and_the_control_bar_acts(desktop):
    player, process = _start_video(desktop, _long_video("long1.avi", "testsrc"),
                                   _long_video("long2.avi", "smptebars"))
    window = desktop.visible_window(VIDEO_TITLE)
    mark = _mark(player)
    _double_click(window["x"] + window["w"] // 2, window["y"] + window["h"] // 2)
    _wait_event(player, "full screen", mark, 10, "full screen")

    # At rest above the bottom band the cursor hides; a move shows it.
    mark = _mark(player)
    _move(600, 300)
    _wait_event(player, "cursor", mark, 5, "the resting cursor to hide", "hidden")
    mark = _mark(player)
    _move(620, 320)
    _wait_event(player, "cursor", mark, 5, "the moved cursor to show", "shown")

    # The lowest 200 pixels bring the control bar.
    mark = _mark(player)
    _move(600, SCREEN[1] - 100)
    row = _wait_event(player, "control bar", mark, 5, "the control bar", "shown")
    bar_top, transport = SCREEN[1] - 69, int(row[3].split()[-1])
    bar = wait_until(lambda: desktop.visible_window("Form6"), 5, "the bar's window")
    expect((bar["x"], bar["y"], bar["w"], bar["h"]) == (0, bar_top, SCREEN[0], 69), f"bar at {bar}")

    def button(x):
        return x + 24, bar_top + 32 + 14

    # Pause (in front while playing), then play on the same spot: a second
    # click on that spot within the double-click time would be a double-click,
    # which is one click.
    mark = _mark(player)
    _click(*button(transport + 64))
    _wait_event(player, "transport change", mark, 5, "pause", "paused")
    time.sleep(0.6)
    mark = _mark(player)
    _click(*button(transport + 64))
    _wait_event(player, "transport change", mark, 5, "play", "running")
    # Next: the second entry starts, still full screen.
    mark = _mark(player)
    _click(*button(transport + 128))
    row = _wait_event(player, "entry started", mark, 30, "the next entry")
    expect(row[3] == "long2.avi", f"next started {row[3]}")
    _wait_event(player, "full screen", mark, 10, "the next entry in full screen")

    # The playlist button: the full-screen playlist lists the entries.
    _move(600, SCREEN[1] - 90)
    wait_until(lambda: desktop.visible_window("Form6"), 5, "the bar again")
    mark = _mark(player)
    _click(*button(5))
    _wait_event(player, "full-screen playlist", mark, 5, "the full-screen playlist", "shown")
    plist = wait_until(lambda: desktop.visible_window("Playlist"), 5, "the playlist's window")
    expect((plist["x"], plist["y"], plist["w"]) == (0, bar_top - 143, 853),
           f"the playlist above the bar, two thirds wide: {plist}")
    # A double-click on the first entry plays it.
    mark = _mark(player)
    _double_click(100, plist["y"] + 20 + 10)
    row = _wait_event(player, "entry started", mark, 30, "the entry double-clicked")
    expect(row[3] == "long1.avi", f"the double-click started {row[3]}")

    # Leave full screen: the overlays go with it.
    _move(600, SCREEN[1] - 80)
    wait_until(lambda: desktop.visible_window("Form6"), 5, "the bar again")
    mark = _mark(player)
    _click(*button(SCREEN[0] - 48 - 5))
    _wait_event(player, "windowed", mark, 5, "leaving full screen")
    expect(not desktop.visible_window("Form6"), "the bar hides with full screen")
    expect(not desktop.visible_window("Playlist"), "so does the full-screen playlist")

    # Stop, in full screen again. The player is not asked to quit after it:
    # under Wine, the engine's pause and seek after a stop can hang with the
    # picture's renderer (the desktop ends the process).
    window = desktop.visible_window(VIDEO_TITLE)
    mark = _mark(player)
    _double_click(window["x"] + window["w"] // 2, window["y"] + window["h"] // 2)
    _wait_event(player, "full screen", mark, 10, "full screen again")
    _move(600, SCREEN[1] - 80)
    wait_until(lambda: desktop.visible_window("Form6"), 5, "the bar again")
    mark = _mark(player)
    _click(*button(transport + 192))
    _wait_event(player, "transport change", mark, 5, "stop", "paused")


def test_the_pointer_hidden_over_full_screen_shows_over_the_main_window_after_a_sound_entry(desktop):
    """The pointer hidden at rest over a full-screen video stayed hidden when
    the list went on to a sound file and the main window came back."""
    desktop.reg("delete", r"HKCU\Software\Tivolane", "/f")
    desktop.reg("add", r"HKCU\Software\Tivolane\general", "/v", "fullscreen", "/d", "1", "/f")
    video = _long_video("short8.avi", "testsrc", seconds=8)
    player = Player(desktop)
    process = player.launch(winpath(video), winpath(_fixture("a.wav")))
    _wait_event(player, "full screen", 0, 60, "the video in full screen")
    _tray_aside(player)
    # At rest on the black band above the 4:3 picture, on the video window itself.
    mark = _mark(player)
    _move(SCREEN[0] // 2, 12)
    _wait_event(player, "cursor", mark, 5, "the resting pointer to hide", "hidden")
    time.sleep(0.2)
    expect(pointer_pixels() == 0, "the display draws no pointer while it is hidden")
    _wait_event(player, "entry started", mark, 30, "the sound entry", "a.wav")
    main = wait_until(lambda: (lambda w: w if w and not w["iconic"] else None)(
        desktop.visible_window(MAIN_TITLE)), 10, "the main window restored")
    expect(not desktop.visible_window(VIDEO_TITLE), "the video window is gone")
    _move(main["x"] + main["w"] // 2, main["y"] + main["h"] // 2)
    time.sleep(0.3)
    expect(pointer_pixels() > 0, "the pointer shows over the main window")
    player.quit(process)


def test_the_zoom_key_and_the_wheel_enlarge_the_picture_around_the_cursor(desktop):
    clip = _demo()
    desktop.reg("delete", r"HKCU\Software\Tivolane", "/f")
    desktop.reg("add", r"HKCU\Software\Tivolane\control", "/v", "zoom", "/d", "90", "/f")  # Z
    player = Player(desktop)
    process = player.launch(winpath(clip))
    wait_until(lambda: player.trace.of("entry started"), 60, "the clip to start")
    window = wait_until(lambda: desktop.visible_window(VIDEO_TITLE), 20, "the video window")
    _tray_aside(player)
    fitted = _rect(player.trace.of("video placed")[-1][3])
    ids = subprocess.run(["xdotool", "search", "--name", f"^{VIDEO_TITLE}$"], capture_output=True,
                         text=True).stdout.split()
    if not ids:
        raise Skip("the video window has no X window to focus")
    _xdotool("windowfocus", "--sync", ids[0])
    _move(window["x"] + 200, window["y"] + 120)
    mark = _mark(player)
    _xdotool("keydown", "z")
    try:
        for _ in range(3):
            _xdotool("click", 4)
            time.sleep(0.2)
        zoomed = _wait_event(player, "video zoomed", mark, 5, "the picture to zoom")
        time.sleep(0.3)
    finally:
        _xdotool("keyup", "z")
    last = _rect(_last(player, "video zoomed")[3])
    expect(last[2] > fitted[2] and last[3] > fitted[3], f"zoomed {last}, fitted {fitted}")
    expect(last[0] <= 0 and last[1] <= 0 and last[0] + last[2] >= window["w"] and
           last[1] + last[3] >= window["h"], f"no gap at an edge: {last} in {window}")
    expect(zoomed is not None, "zoom traced")
    # Placing the picture again (here: full screen and back) fits it again.
    mark = _mark(player)
    _double_click(window["x"] + 20, window["y"] + 20)
    _wait_event(player, "full screen", mark, 10, "full screen")
    mark = _mark(player)
    _double_click(SCREEN[0] // 2, SCREEN[1] // 2)
    _wait_event(player, "windowed", mark, 10, "the window again")
    expect(_rect(_last(player, "video placed")[3]) == fitted, "the picture fitted again")
    player.quit(process)


def _pointer(desktop):
    """The pointer the player set last (its handle)."""
    return desktop.probe("cursor").split()[0]


def test_the_edge_bands_keep_their_pointer_at_rest_and_through_a_drag(desktop):
    player, process = _start_video(desktop, _long_video("long1.avi", "testsrc"))
    window = desktop.visible_window(VIDEO_TITLE)
    x, y, w, h = window["x"], window["y"], window["w"], window["h"]
    _click(x + 20, y + 20)  # in neither band; the window comes to the front
    time.sleep(0.5)
    plain = _pointer(desktop)
    # Over the picture and over its frame: the right band, the bottom band, the corner.
    bands = {"right": (w - 20, 20), "bottom": (20, h - 20), "corner": (w - 20, h - 20),
             "right, frame": (w - 3, 20), "bottom, frame": (20, h - 3)}
    shapes = {}
    for band, (bx, by) in bands.items():
        _move(x + bx, y + by)
        time.sleep(0.3)
        shapes[band] = _pointer(desktop)
        expect(shapes[band] != plain, f"{band}: the band's pointer when the pointer comes")
        time.sleep(1.5)
        expect(_pointer(desktop) == shapes[band], f"{band}: the band's pointer stays at rest")
    expect(len({shapes["right"], shapes["bottom"], shapes["corner"]}) == 3,
           f"three different pointers: {shapes}")
    expect(shapes["right"] == shapes["right, frame"] and shapes["bottom"] == shapes["bottom, frame"],
           f"the same pointer over the picture and over its frame: {shapes}")

    # Regression: on the frame, the press and every move of the drag brought
    # the window's arrow back.
    _move(x + w - 3, y + 20)
    time.sleep(0.3)
    _xdotool("mousedown", 1)
    time.sleep(0.5)
    pressed = _pointer(desktop)
    for step in (10, 20, 30):
        _xdotool("mousemove", "--sync", x + w - 3 + step, y + 20)
    time.sleep(0.5)
    dragged = _pointer(desktop)
    _xdotool("mouseup", 1)
    wider = wait_until(lambda: (lambda v: v if v and v["w"] > w else None)(
        desktop.visible_window(VIDEO_TITLE)), 5, "the window to widen")
    expect(pressed == shapes["right"], "the band's pointer when the drag starts")
    expect(dragged == shapes["right"], f"the band's pointer through the drag (to {wider['w']} wide)")
    player.quit(process)


def test_a_click_on_the_progress_bar_soon_after_the_start_plays_on_from_there(desktop):
    player, process = _start_video(desktop, _demo())
    main = wait_until(lambda: desktop.visible_window(MAIN_TITLE), 20, "the main window")
    time.sleep(1)
    mark = _mark(player)
    _click(main["x"] + 6 + 180, main["y"] + 79)  # the bar's middle: about 5 s into the 10 s clip
    seek = _wait_event(player, "seek", mark, 5, "the seek", "play")
    end = _wait_event(player, "end of file", mark, 15, "the clip to play on to its end")
    stalls = [r for r in player.trace.events()[mark:] if r[2] == "engine stuck" and r[0] <= end[0]]
    expect(not stalls, f"the engine never stalls on the way: {stalls}")
    expect(2500 <= end[0] - seek[0] <= 8000, f"it played on from the middle: {end[0] - seek[0]} ms")
    player.quit(process)


def test_files_without_a_picture_leave_the_video_window_hidden(desktop):
    for name, path in (("a.wav", _fixture("a.wav")), ("tiny.avi", _tiny_video())):
        desktop.reg("delete", r"HKCU\Software\Tivolane", "/f")
        player = Player(desktop, name=f"trace-{name}")
        process = player.launch(winpath(path))
        wait_until(lambda: player.trace.of("entry started"), 60, f"{name} to start")
        time.sleep(1)
        expect(not desktop.visible_window(VIDEO_TITLE), f"{name}: Ecran stays hidden")
        expect(not player.trace.of("video placed"), f"{name}: no picture placed")
        player.quit(process)


def test_a_volume_change_in_full_screen_shows_the_indicator_for_a_few_seconds(desktop):
    player, process = _start_video(desktop, _long_video("long1.avi", "testsrc"))
    window = desktop.visible_window(VIDEO_TITLE)
    mark = _mark(player)
    _double_click(window["x"] + window["w"] // 2, window["y"] + window["h"] // 2)
    _wait_event(player, "full screen", mark, 10, "full screen")
    ids = subprocess.run(["xdotool", "search", "--name", f"^{VIDEO_TITLE}$"], capture_output=True,
                         text=True).stdout.split()
    if not ids:
        raise Skip("the video window has no X window to focus")
    _xdotool("windowfocus", "--sync", ids[0])
    _move(600, 400)
    _xdotool("click", 5)  # the wheel turned towards the user: the volume goes down
    shown = wait_until(lambda: desktop.visible_window("Affichage"), 5, "the volume indicator")
    expect((shown["x"], shown["y"], shown["h"]) == (SCREEN[0] - shown["w"], 0, SCREEN[1]),
           f"against the right edge, as tall as the screen: {shown}")
    begin = time.monotonic()
    wait_until(lambda: not desktop.visible_window("Affichage"), 8, "the indicator to hide")
    expect(time.monotonic() - begin >= 2, "it stays up a few seconds")
    player.quit(process)


def test_on_two_screens_the_second_monitor_entry_moves_full_screen_there(desktop):
    with two_screens(desktop.work / "two-screens") as second:
        player, process = _start_video(desktop, _long_video("long1.avi", "testsrc"))
        window = desktop.visible_window(VIDEO_TITLE)
        left, top, width, height = _rect(_last(player, "video placed")[3])
        mark = _mark(player)
        _double_click(window["x"] + left + width // 2, window["y"] + top + height // 2)
        row = _wait_event(player, "full screen", mark, 10, "full screen")
        expect(row[3] == f"1 0 0 {SCREEN[0]} {SCREEN[1]}", f"full screen on monitor 1: {row[3]}")

        menu, items = _open_menu(desktop, player, SCREEN[0] // 2, SCREEN[1] // 2)
        monitors = [item[0] for item in items if 801 <= item[0] <= 810]
        expect(monitors == [801, 802], f"one entry per monitor: {items}")
        mark = _mark(player)
        _choose(desktop, player, menu, items, 802)
        row = _wait_event(player, "full screen", mark, 10, "full screen on the second monitor")
        expect(row[3] == "2 {} {} {} {}".format(*second), f"full screen on monitor 2: {row[3]}")
        wait_until(lambda: (lambda w: w if w and (w["x"], w["y"], w["w"], w["h"]) == second
                            else None)(desktop.visible_window(VIDEO_TITLE)), 10,
                   "Ecran to cover the second screen")
        placed = _rect(_last(player, "video placed")[3])
        expect(placed[2] == 1024 and placed[1] >= 0 and placed[1] + placed[3] <= 768 and
               placed[3] >= 766, f"the 4:3 picture fits that screen: {placed}")
        player.quit(process)

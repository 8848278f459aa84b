"""The skinned main window as a user meets it: its shape cut from the skin,
buttons that follow the pointer, the transport buttons, seeking with the
progress bar, the volume gauge with the sound following it, dragging the
window with the playlist docked below, files dropped on it, a skin file of
the user's own, and the tray icon's notifications."""
import array
import os
import pathlib
import shutil
import subprocess
import time

import skin_file
from desktop import expect, wait_until, winpath
from pictures import differences, read_bmp, screen_rect
from player import MAIN_TITLE, Player

KEY = (237, 28, 36)
# Built-in places (x, y, width, height) of the controls on the main window.
NEXT = (135, 86, 57, 9)
PLAY = (193, 86, 57, 9)
STOP = (258, 86, 57, 9)
MINIMISE = (313, 8, 15, 11)
PROGRESS = (6, 75, 359, 9)
GAUGE = (350, 22, 13, 39)
TITLE = (10, 24, 330, 13)
WM_MOUSEMOVE = 512


def _bitmap(desktop, name):
    return read_bmp(desktop.build / "resources" / f"{name}.bmp")


def _xdotool(*args):
    subprocess.run(["xdotool", *[str(a) for a in args]], check=True, timeout=30)


def _centre(window, place):
    return window["x"] + place[0] + place[2] // 2, window["y"] + place[1] + place[3] // 2


def _shows(desktop, window, place, picture, name):
    """Waits until the control at `place` shows `picture` exactly."""
    def matches():
        png = desktop.screenshot(name)
        return differences(screen_rect(png, window["x"] + place[0], window["y"] + place[1],
                                       place[2], place[3]), picture) == 0
    wait_until(matches, 5, f"{name}: the control to show its picture")


def _shows_one_of(desktop, window, place, names, name):
    """Waits until the control at `place` shows one of the named pictures."""
    pictures = [_bitmap(desktop, n) for n in names]

    def matches():
        png = desktop.screenshot(name)
        seen = screen_rect(png, window["x"] + place[0], window["y"] + place[1], place[2],
                           place[3])
        return any(differences(seen, picture) == 0 for picture in pictures)
    wait_until(matches, 5, f"{name}: one of {names}")


def _hover(window, place):
    """Moves the pointer onto a control and once more over it: the first move
    names the control the pointer is over, the next one draws its hover state."""
    cx, cy = _centre(window, place)
    _xdotool("mousemove", cx, cy)
    time.sleep(0.1)
    _xdotool("mousemove", cx + 1, cy)


def _start_ready(desktop, *args, exe="Tivolane.exe"):
    player = Player(desktop, exe=exe)
    process = player.launch(*args)
    wait_until(lambda: player.trace.of("splash closed"), 40, "the splash to close")
    window = wait_until(lambda: desktop.visible_window(MAIN_TITLE), 10, "the main window")
    return player, process, window


def _long_wav(desktop, seconds=40, name="long.wav"):
    path = desktop.work / name
    subprocess.run(["sox", "-n", "-r", "44100", "-c", "2", "-b", "16", str(path), "synth",
                    str(seconds), "sine", "440", "vol", "0.5"], check=True)
    return path


def _sound_level():
    """The root mean square of what the sound server plays, over half a second."""
    recorder = subprocess.Popen(["parec", "--device=@DEFAULT_MONITOR@", "--format=s16le",
                                 "--rate=44100", "--channels=2", "--raw"],
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    data = recorder.stdout.read(44100 * 4 // 2)
    recorder.kill()
    recorder.wait()
    samples = array.array("h", data[:len(data) // 2 * 2])
    return (sum(s * s for s in samples) / max(1, len(samples))) ** 0.5


def test_built_in_skin_is_shaped_and_its_buttons_follow_the_pointer(desktop):
    desktop.reg("delete", r"HKCU\Software\Tivolane", "/f")
    player, process, window = _start_ready(desktop)
    expect((window["w"], window["h"]) == (371, 102), f"built-in size, got {window}")
    png = desktop.screenshot("built-in-skin")
    x, y = window["x"], window["y"]
    outside = desktop.pixel(png, x - 3, y + 1)
    for spot in ((1, 1), (369, 100), (200, 67), (2, 50)):  # corners and the gap: key colour
        seen = desktop.pixel(png, x + spot[0], y + spot[1])
        expect(seen != KEY and seen == outside, f"{spot} shows what lies behind, got {seen}")
    background = _bitmap(desktop, "PICTURESKIN")
    expect(desktop.pixel(png, x + 200, y + 72) == background[72][200], "the panel shows")
    for name, place in (("LECTURE0", PLAY), ("STOP0", STOP), ("REDUC0", MINIMISE)):
        _shows(desktop, window, place, _bitmap(desktop, name), f"normal-{name}")

    # Hover: onto play, then straight onto stop, then onto the window's panel.
    _hover(window, PLAY)
    _shows(desktop, window, PLAY, _bitmap(desktop, "LECTURE1"), "hover-play")
    _hover(window, STOP)
    _shows(desktop, window, STOP, _bitmap(desktop, "STOP1"), "hover-stop")
    _shows(desktop, window, PLAY, _bitmap(desktop, "LECTURE0"), "play-normal-again")
    # Pressed: shown while held and after the release, until the pointer leaves.
    _xdotool("mousedown", "1")
    _shows(desktop, window, STOP, _bitmap(desktop, "STOP2"), "pressed-stop")
    _xdotool("mouseup", "1")
    _shows(desktop, window, STOP, _bitmap(desktop, "STOP2"), "released-stop")
    _xdotool("mousemove", x + 100, y + 72)
    _shows(desktop, window, STOP, _bitmap(desktop, "STOP0"), "left-stop")

    # Minimise does nothing while no file is loaded.
    _xdotool("mousemove", *_centre(window, MINIMISE), "click", "1")
    time.sleep(1)
    now = desktop.visible_window(MAIN_TITLE)
    expect(now and not now["iconic"] and (now["x"], now["y"]) == (x, y), f"not minimised: {now}")

    # A right press on the window and the tray icon's right-button release
    # both ask for the context menu; other notifications do not.
    _xdotool("mousemove", x + 100, y + 72, "click", "3")
    desktop.probe("post", MAIN_TITLE, WM_MOUSEMOVE, 0, 512)
    desktop.probe("post", MAIN_TITLE, WM_MOUSEMOVE, 0, 517)
    wait_until(lambda: len(player.trace.of("menu shown")) == 2, 10, "the menu shown twice")
    time.sleep(0.5)
    expect(len(player.trace.of("menu shown")) == 2, "only two")
    expect(player.trace.of("skin loaded")[0][3] == "built-in", "the built-in skin")
    player.quit(process)


def _plain_elements():
    """A skin in the built-in layout, every picture of one grey, the border of
    the background in the key colour."""
    layout = [(57, 9, 86, 6), (57, 9, 86, 77), (57, 9, 86, 135), (57, 9, 86, 193),
              (57, 9, 86, 193), (57, 9, 86, 258), (30, 9, 86, 330), (15, 11, 8, 313),
              (15, 11, 8, 330), (15, 11, 8, 349), (371, 102, 0, 0), (359, 9, 75, 6),
              (13, 39, 22, 350), (191, 13, 8, 10), (330, 13, 24, 10), (290, 11, 38, 10),
              (0, 0, 0, 0), (0, 0, 0, 0)]
    grey = skin_file.solid(128, 128, 128)

    def background(px, py):
        return KEY if px == 0 or py == 0 else (128, 128, 128)
    elements = [dict(width=w, height=h, top=t, left=left, images=[grey] * 3)
                for w, h, t, left in layout]
    elements[10]["images"] = [background] * 3
    return elements


def _program_with_skin(desktop, elements=None, skin_bytes=None):
    """A copy of the program with a skin file beside it."""
    folder = desktop.work / "program"
    (folder / "Skins").mkdir(parents=True)
    shutil.copy(desktop.build / "Tivolane.exe", folder)
    target = folder / "Skins" / "Save.skn"
    if skin_bytes is not None:
        target.write_bytes(skin_bytes)
    else:
        skin_file.write_skin_file(target, elements)
    return str(folder / "Tivolane.exe")


def test_a_skin_file_shapes_the_window_and_pause_lies_over_play(desktop):
    magenta = (255, 0, 255)
    width, height = 300, 90

    def background(px, py):
        in_panel = 3 <= px <= 296 and 3 <= py <= 86
        in_hole = 150 <= px < 160 and 40 <= py < 50
        return (90, 110, 130) if in_panel and not in_hole else magenta

    elements = _plain_elements()
    elements[10] = dict(width=width, height=height, top=0, left=0, images=[background] * 3)
    # Play low on the left, pause far away: the start puts pause over play.
    elements[3] = dict(width=40, height=10, top=70, left=20,
                       images=[skin_file.solid(0, 200, 0), skin_file.solid(0, 120, 0),
                               skin_file.solid(0, 250, 0)])
    elements[4] = dict(width=40, height=10, top=5, left=220,
                       images=[skin_file.solid(200, 200, 0), skin_file.solid(120, 120, 0),
                               skin_file.solid(250, 250, 0)])
    exe = _program_with_skin(desktop, elements)
    wav = _long_wav(desktop)
    desktop.reg("delete", r"HKCU\Software\Tivolane", "/f")
    player, process, window = _start_ready(desktop, winpath(wav), exe=exe)
    wait_until(lambda: player.trace.of("entry started"), 30, "the file to start")
    expect(player.trace.of("skin loaded")[0][3].endswith("Save.skn"), "the skin file is used")
    expect((window["w"], window["h"]) == (width, height), f"the skin's size, got {window}")
    x, y = window["x"], window["y"]
    # Playing: pause in front, exactly on play's place; nothing where pause was.
    _shows(desktop, window, (20, 70, 40, 10), [[(200, 200, 0)] * 40] * 10, "pause-over-play")
    png = desktop.screenshot("skin-file")
    outside = desktop.pixel(png, x - 3, y + 1)
    expect(desktop.pixel(png, x + 240, y + 10) == (90, 110, 130), "pause left its own place")
    expect(desktop.pixel(png, x + 155, y + 45) == outside, "the magenta hole shows behind")
    whole = screen_rect(png, x, y, width, height)
    expect(not any(p == magenta for row in whole for p in row), "no magenta pixel is shown")
    player.quit(process)


def test_a_damaged_skin_file_gives_the_built_in_skin(desktop):
    good = skin_file.skin_file_bytes(_plain_elements())
    lines = good.split(b"\r\n")
    not_a_number = b"\r\n".join(lines[:1] + [b"abc"] + lines[2:])
    for name, damaged in (("short text", good[:300]), ("short images", good[:-500]),
                          ("not a number", not_a_number)):
        exe = _program_with_skin(desktop, skin_bytes=damaged)
        player, process, window = _start_ready(desktop, exe=exe)
        expect(player.trace.of("skin rejected"), f"{name}: rejected")
        expect((window["w"], window["h"]) == (371, 102), f"{name}: built-in size {window}")
        player.quit(process)
        shutil.rmtree(desktop.work / "program")
        player.trace.path.unlink()


def test_transport_seeking_and_the_gauge_on_a_playing_file(desktop):
    wav = _long_wav(desktop)
    desktop.reg("delete", r"HKCU\Software\Tivolane", "/f")
    player, process, window = _start_ready(desktop, winpath(wav))
    wait_until(lambda: player.trace.of("entry started"), 30, "the file to start")
    x, y = window["x"], window["y"]

    def last_transport():
        changes = player.trace.of("transport change")
        return changes[-1][3] if changes else None

    # Pause and play share one place: a click there pauses, the next plays.
    # (The button in front keeps whichever of its images it last showed.)
    _xdotool("mousemove", *_centre(window, PLAY), "click", "1")
    wait_until(lambda: last_transport() == "paused", 5, "pause")
    _shows_one_of(desktop, window, PLAY, ["LECTURE0", "LECTURE1", "LECTURE2"], "play-in-front")
    _xdotool("mousemove", *_centre(window, PLAY), "click", "1")
    wait_until(lambda: last_transport() == "running", 5, "play")
    _shows_one_of(desktop, window, PLAY, ["PAUSE0", "PAUSE1", "PAUSE2"], "pause-in-front")

    # The gauge: its top row gives 128; pressed low and dragged below it, 0;
    # the sound follows.
    def volume_is(value):
        events = player.trace.of("volume")
        return events and events[-1][3].startswith(f"{value} ")

    top = (x + GAUGE[0] + 6, y + GAUGE[1])
    _xdotool("mousemove", *top, "click", "1")
    wait_until(lambda: volume_is(128), 5, "volume 128")
    time.sleep(0.5)
    loud = _sound_level()
    _xdotool("mousemove", x + GAUGE[0] + 6, y + GAUGE[1] + GAUGE[3] - 2, "mousedown", "1")
    _xdotool("mousemove", x + GAUGE[0] + 6, y + GAUGE[1] + GAUGE[3] + 20)
    _xdotool("mouseup", "1")
    wait_until(lambda: volume_is(0), 5, "volume 0")
    time.sleep(0.5)
    quiet = _sound_level()
    expect(loud > 1000 and quiet < loud / 30, f"sound level {loud:.0f} then {quiet:.0f}")
    _shows(desktop, window, GAUGE, _bitmap(desktop, "VOLUME1")[:37] +
           _bitmap(desktop, "VOLUME0")[37:], "gauge-at-zero")
    _xdotool("mousemove", *top, "click", "1")
    wait_until(lambda: volume_is(128), 5, "volume 128 again")

    # Dragging the bar holds the file at each position; the release plays from there.
    bar_y = y + PROGRESS[1] + 4
    holds_before = len(player.trace.of("seek"))
    _xdotool("mousemove", x + PROGRESS[0] + 90, bar_y, "mousedown", "1")
    for step in (140, 180):
        _xdotool("mousemove", x + PROGRESS[0] + step, bar_y)
        time.sleep(0.3)
    filled = _bitmap(desktop, "PROGRESS0")
    empty = _bitmap(desktop, "PROGRESS1")
    png = desktop.screenshot("dragging-the-bar")
    bar = screen_rect(png, x + PROGRESS[0], y + PROGRESS[1], PROGRESS[2], PROGRESS[3])
    expect(bar[0][:170] == filled[0][:170] and bar[0][190:] == empty[0][190:],
           "the bar is filled up to the pointer while dragging")
    held = _sound_level()
    _xdotool("mousemove", x + PROGRESS[0] + 270, bar_y)
    time.sleep(0.3)
    _xdotool("mouseup", "1")
    wait_until(lambda: last_transport() == "running", 5, "playing after the release")
    time.sleep(0.5)
    playing = _sound_level()
    expect(held < 50 and playing > 1000, f"silent while held ({held:.0f}), then {playing:.0f}")
    seeks = [r[3] for r in player.trace.of("seek")[holds_before:]]
    expect(seeks[0] == "hold 0h00m10s 000" and seeks[-1] == "play 0h00m30s 000"
           and all(s.startswith("hold") for s in seeks[:-1]), f"seeks {seeks}")

    # A double-click on the gauge turns the automatic volume on: a click then
    # moves only its target; another double-click turns it off.
    middle = (x + GAUGE[0] + 6, y + GAUGE[1] + GAUGE[3] // 2)
    _xdotool("mousemove", *middle, "click", "--repeat", "2", "--delay", "80", "1")
    wait_until(lambda: [r[3] for r in player.trace.of("automatic volume")] == ["on"], 5,
               "automatic volume on")
    # The automatic volume itself changes the volume meanwhile ("volume <n>").
    clicked = len(player.trace.of("volume"))
    _xdotool("mousemove", x + GAUGE[0] + 6, y + GAUGE[1] + GAUGE[3] - 4, "click", "1")
    moved = wait_until(lambda: [r[3] for r in player.trace.of("volume")[clicked:]
                                if r[3].endswith(" target 13")], 5, "the target alone to move")
    expect(int(moved[0].split()[0]) > 13, f"the volume stays: {moved}")
    _xdotool("mousemove", *middle, "click", "--repeat", "2", "--delay", "80", "1")
    wait_until(lambda: [r[3] for r in player.trace.of("automatic volume")] == ["on", "off"], 5,
               "automatic volume off")

    # Stop: paused at the start.
    _xdotool("mousemove", *_centre(window, STOP), "click", "1")
    wait_until(lambda: last_transport() == "paused", 5, "stop")

    # With a file loaded, minimise works; the tray icon's double-click brings it back.
    _xdotool("mousemove", *_centre(window, MINIMISE), "click", "1")
    wait_until(lambda: (desktop.visible_window(MAIN_TITLE) or {}).get("iconic"), 5, "minimised")
    desktop.probe("post", MAIN_TITLE, WM_MOUSEMOVE, 0, 515)
    wait_until(lambda: not (desktop.visible_window(MAIN_TITLE) or {"iconic": True})["iconic"], 5,
               "shown again")
    player.quit(process)


def test_a_double_click_on_next_moves_one_entry(desktop):
    names = ["one.wav", "two.wav", "three.wav"]
    paths = [winpath(_long_wav(desktop, name=name)) for name in names]
    desktop.reg("delete", r"HKCU\Software\Tivolane", "/f")
    player, process, window = _start_ready(desktop, *paths)

    def started():
        return [r[3] for r in player.trace.of("entry started")]
    wait_until(lambda: "one.wav" in started(), 30, "the first entry to start")
    _xdotool("mousemove", *_centre(window, NEXT), "click", "--repeat", "2", "--delay", "80", "1")
    wait_until(lambda: "two.wav" in started(), 10, "the second entry to start")
    time.sleep(2)
    expect(started() == ["one.wav", "two.wav"], f"started {started()}")
    player.quit(process)


def test_dragging_the_main_window_keeps_the_playlist_docked(desktop):
    desktop.reg("delete", r"HKCU\Software\Tivolane", "/f")
    player, process, window = _start_ready(desktop)
    _xdotool("mousemove", window["x"] + 330 + 15, window["y"] + 86 + 4, "click", "1")
    playlist = wait_until(lambda: desktop.visible_window("Playliste"), 5, "the playlist window")
    expect((playlist["x"], playlist["y"]) == (window["x"], window["y"] + window["h"]),
           f"docked below {window}: {playlist}")
    start = _centre(window, TITLE)
    _xdotool("mousemove", *start, "mousedown", "1")
    for step in range(1, 6):
        _xdotool("mousemove", start[0] + 24 * step, start[1] + 40 * step)
        time.sleep(0.1)
    _xdotool("mouseup", "1")
    moved = wait_until(lambda: (lambda w: w if w and w["y"] != window["y"] else None)(
        desktop.visible_window(MAIN_TITLE)), 5, "the window to move")
    expect((moved["x"] - window["x"], moved["y"] - window["y"]) == (120, 200), f"moved {moved}")
    playlist = desktop.visible_window("Playliste")
    expect((playlist["x"], playlist["y"]) == (moved["x"], moved["y"] + moved["h"]),
           f"the playlist follows: {playlist}")
    player.quit(process)


def test_files_dropped_on_the_main_window_join_the_playlist(desktop):
    fixtures = pathlib.Path(os.environ["TIVOLANE_FIXTURES_DIR"])
    desktop.reg("delete", r"HKCU\Software\Tivolane", "/f")
    player, process, window = _start_ready(desktop)
    desktop.drop_files(_centre(window, TITLE), winpath(fixtures / "a.wav"),
                       winpath(fixtures / "b.wav"))
    wait_until(lambda: player.trace.of("files dropped"), 10, "the drop")
    expect(player.trace.of("files dropped")[0][3] == "2", "two files dropped")
    wait_until(lambda: [r for r in player.trace.of("entry started") if r[3] == "a.wav"], 20,
               "the first dropped file to play")
    wait_until(lambda: [r for r in player.trace.of("entry started") if r[3] == "b.wav"], 20,
               "the second dropped file to follow")
    player.quit(process)

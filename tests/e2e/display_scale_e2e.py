"""The player on high-resolution screens (150 % and 200 %): every skinned
window comes out at its design size times the scale, the main window's skin
drawn pixel for pixel larger at a whole scale with its texts kept inside
their boxes, the playlist window docked under it, and buttons, boxes, bar,
gauge and context menu acting where the scaled windows show them; a move
to a monitor of another scale redraws the main window at that scale, docks
the playlist window below it again and leaves the video window's kept place
as it was."""
import subprocess
import time

from contextmenu_e2e import _fixture, _menu_window, _open_menu
from desktop import expect, wait_until, winpath
from mainwindow_e2e import GAUGE, MINIMISE, NEXT, PLAY, PROGRESS, STOP, _xdotool
from options_e2e import ALARM_TICK, TITLE as OPTIONS_TITLE
from pictures import key_pixels_around, read_bmp, screen_rect
from player import MAIN_TITLE, Player
from playlist_window_e2e import KEY, LOOP, TITLE as PLAYLIST_TITLE
from video_e2e import (SCREEN, VIDEO_TITLE, _demo, _double_click, _long_video, _mark, _move,
                       _rect, _start_video, _wait_event)

# Design places (x, y, width, height) of the main window's parts.
TEXT_BOXES = [(10, 8, 191, 13), (10, 24, 330, 13), (10, 38, 290, 23), (296, 38, 45, 22)]
PLAYLIST = (330, 86, 30, 9)
# Design sizes of the windows.
MAIN_SIZE = (371, 102)
SPLASH_SIZE = (463, 300)
PLAYLIST_SIZE = (385, 155)
OPTIONS_SIZE = (416, 280)


def _scale(desktop, percent):
    """The screen at `percent` for the programs started inside the block."""
    return desktop.screen_dpi(96 * percent // 100)


def _start(desktop, *args, name="trace"):
    desktop.reg("delete", r"HKCU\Software\Tivolane", "/f")
    player = Player(desktop, name=name)
    process = player.launch(*args)
    wait_until(lambda: player.trace.of("splash closed"), 40, "the splash to close")
    window = wait_until(lambda: desktop.visible_window(MAIN_TITLE), 10, "the main window")
    # The pointer away from the window: no button shows its hover picture.
    _xdotool("mousemove", 5, 1000)
    return player, process, window


def _outside_text_boxes(x, y):
    return not any(bx <= x < bx + bw and by <= y < by + bh for bx, by, bw, bh in TEXT_BOXES)


def _expect_doubled(window, design, what):
    expect((window["w"], window["h"]) == (2 * design[0], 2 * design[1]),
           f"{what} twice {design}: {window}")


def _not_doubled(small, large):
    """The design pixels outside the text boxes that the large picture does
    not show as a 2 x 2 block of the small picture's colour."""
    wrong = []
    for y in range(102):
        for x in range(371):
            if not _outside_text_boxes(x, y):
                continue
            block = {large[2 * y + dy][2 * x + dx] for dy in (0, 1) for dx in (0, 1)}
            if block != {small[y][x]}:
                wrong.append((x, y))
    return wrong


def _window_picture(desktop, window, name):
    png = desktop.screenshot(name)
    return screen_rect(png, window["x"], window["y"], window["w"], window["h"])


def _at(window, place, s, dx=None, dy=None):
    """The screen point at design offset (dx, dy) of a place (its centre by default)."""
    x = place[0] + (place[2] / 2 if dx is None else dx)
    y = place[1] + (place[3] / 2 if dy is None else dy)
    return window["x"] + int(x * s), window["y"] + int(y * s)


WM_DPICHANGED = 0x02E0


def _to_200_percent(desktop, main):
    """The system's notice of a move to a monitor at 192 dpi, without a
    suggested place; the main window once drawn at twice its design."""
    desktop.probe("post", MAIN_TITLE, WM_DPICHANGED, 192 | 192 << 16, 0)
    return wait_until(lambda: (lambda w: w if w and (w["w"], w["h"]) == (742, 204) else None)(
        desktop.visible_window(MAIN_TITLE)), 10, f"the main window at 742 x 204 (was {main})")


def test_the_main_window_grows_with_the_scale_and_keeps_its_pixels(desktop):
    pictures = {}
    for percent, size in ((100, [MAIN_SIZE]), (150, [(556, 153), (557, 153)]),
                          (200, [(742, 204)])):
        with _scale(desktop, percent):
            player, process, window = _start(desktop, name=f"trace-{percent}")
            expect((window["w"], window["h"]) in size,
                   f"{percent} %: the main window is {window['w']} x {window['h']}")
            time.sleep(1)
            pictures[percent] = _window_picture(desktop, window, f"main-{percent}")
            player.quit(process)
            desktop.close()
    small = pictures[100]
    large = pictures[200]
    wrong = _not_doubled(small, large)
    expect(not wrong, f"{len(wrong)} skin pixels differ at 200 %, first {wrong[:5]}")
    # At 200 % the texts stay inside their boxes: every pixel outside them
    # is the skin's (checked above), and the boxes hold text.
    time_box = [large[y][x] for y in range(16, 42) for x in range(20, 402)]
    expect(len(set(time_box)) > 2, "the time display shows its texts at 200 %")


def test_at_200_percent_buttons_bar_and_gauge_act_where_they_show(desktop):
    wav = desktop.work / "long.wav"
    subprocess.run(["sox", "-n", "-r", "44100", "-c", "2", "-b", "16", str(wav), "synth", "40",
                    "sine", "440", "vol", "0.5"], check=True)
    with _scale(desktop, 200):
        player, process, window = _start(desktop, winpath(wav))
        wait_until(lambda: player.trace.of("entry started"), 30, "the file to start")

        def last(event):
            rows = player.trace.of(event)
            return rows[-1][3] if rows else None

        # The bar: a press 90 design pixels into it holds the file at 10 s of
        # 40, and the release plays from there.
        _xdotool("mousemove", *_at(window, PROGRESS, 2, 90, 4), "click", "1")
        wait_until(lambda: last("seek") == "play 0h00m10s 000", 5, "the seek to 10 s")
        # The gauge's top row gives the full volume, its bottom row nearly none.
        _xdotool("mousemove", *_at(window, GAUGE, 2, 6, GAUGE[3] - 1), "click", "1")
        wait_until(lambda: (last("volume") or "").split()[0] in ("0", "3"), 5, "a low volume")
        _xdotool("mousemove", *_at(window, GAUGE, 2, 6, 0), "click", "1")
        wait_until(lambda: (last("volume") or "").startswith("128 "), 5, "the full volume")
        # Pause (on play's place), stop, the playlist and minimise.
        _xdotool("mousemove", *_at(window, PLAY, 2), "click", "1")
        wait_until(lambda: last("transport change") == "paused", 5, "pause")
        _xdotool("mousemove", *_at(window, PLAY, 2), "click", "1")
        wait_until(lambda: last("transport change") == "running", 5, "play")
        _xdotool("mousemove", *_at(window, STOP, 2), "click", "1")
        wait_until(lambda: last("transport change") == "paused", 5, "stop")
        _xdotool("mousemove", *_at(window, PLAYLIST, 2), "click", "1")
        wait_until(lambda: desktop.visible_window("Playliste"), 10, "the playlist window")
        _xdotool("mousemove", *_at(window, MINIMISE, 2), "click", "1")
        wait_until(lambda: (desktop.visible_window(MAIN_TITLE) or {}).get("iconic"), 5,
                   "minimised")
        process.kill()


def test_at_200_percent_full_screen_covers_the_monitors_pixels(desktop):
    with _scale(desktop, 200):
        player, process = _start_video(desktop, _demo())
        window = desktop.visible_window(VIDEO_TITLE)
        # The picture keeps its own pixels: the system stretches nothing.
        expect((window["w"], window["h"]) == (320, 240), f"the video window: {window}")
        mark = _mark(player)
        _double_click(window["x"] + 160, window["y"] + 120)
        row = _wait_event(player, "full screen", mark, 10, "full screen")
        expect(row[3] == f"1 0 0 {SCREEN[0]} {SCREEN[1]}", f"full screen: {row[3]}")
        full = wait_until(lambda: (lambda w: w if w and (w["w"], w["h"]) == SCREEN else None)(
            desktop.visible_window(VIDEO_TITLE)), 10, "the picture to cover the monitor")
        expect((full["x"], full["y"]) == (0, 0), f"full screen at {full}")
        process.kill()


def test_a_move_to_a_monitor_at_200_percent_redraws_the_window_at_that_scale(desktop):
    player, process, window = _start(desktop)
    time.sleep(1)
    small = _window_picture(desktop, window, "before")
    # Without a suggested place the window stays where it is.
    large_window = _to_200_percent(desktop, window)
    expect((large_window["x"], large_window["y"]) == (window["x"], window["y"]),
           f"the window stays in place: {large_window}")
    time.sleep(1)
    wrong = _not_doubled(small, _window_picture(desktop, large_window, "after"))
    expect(not wrong, f"{len(wrong)} skin pixels differ after the change, first {wrong[:5]}")
    # Its buttons act at their new places.
    _xdotool("mousemove", *_at(large_window, PLAYLIST, 2), "click", "1")
    wait_until(lambda: desktop.visible_window("Playliste"), 10, "the playlist window")
    player.quit(process)


def test_after_a_move_to_a_monitor_of_another_scale_the_playlist_window_docks_again(desktop):
    player, process, window = _start(desktop)
    _xdotool("mousemove", *_at(window, PLAYLIST, 1), "click", "1")
    playlist = wait_until(lambda: desktop.visible_window(PLAYLIST_TITLE), 10,
                          "the playlist window")
    expect((playlist["x"], playlist["y"]) == (window["x"], window["y"] + window["h"]),
           f"docked below {window}: {playlist}")
    large = _to_200_percent(desktop, window)
    wait_until(lambda: (lambda p: p if p and (p["x"], p["y"]) == (large["x"], large["y"] + 204)
                        else None)(desktop.visible_window(PLAYLIST_TITLE)), 10,
               f"the playlist window docked below {large}",
               seen=lambda: desktop.visible_window(PLAYLIST_TITLE))
    player.quit(process)


def test_the_video_windows_kept_place_stays_put_through_a_scale_change(desktop):
    """Kept at the main window's scale and read back at the system's, the
    place halved at each start of an entry after a move to a 200 % monitor."""
    clip = _long_video("long1.avi", "testsrc")
    player, process = _start_video(desktop, clip, clip, clip)
    main = _to_200_percent(desktop, desktop.visible_window(MAIN_TITLE))
    # A fresh prefix can put the picture under the topmost main window: the
    # main window is dragged by its background to the screen's lower part.
    grip = _at(main, (100, 72, 1, 1), 2, 0, 0)
    _move(*grip)
    _xdotool("mousedown", 1)
    for step in (1, 2, 3, 4):
        _xdotool("mousemove", "--sync", grip[0] + (400 - main["x"]) * step // 4,
                 grip[1] + (760 - main["y"]) * step // 4)
    _xdotool("mouseup", 1)
    main = wait_until(lambda: (lambda w: w if w and w["y"] >= 700 else None)(
        desktop.visible_window(MAIN_TITLE)), 10, "the main window moved down",
        seen=lambda: desktop.visible_window(MAIN_TITLE))
    video = desktop.visible_window(VIDEO_TITLE)
    # Dragged by a press inside, clear of the edge bands.
    x = video["x"] + video["w"] // 2
    y = video["y"] + video["h"] // 2
    _move(x, y)
    _xdotool("mousedown", 1)
    for step in (1, 2, 3, 4):
        _xdotool("mousemove", "--sync", x + (600 - video["x"]) * step // 4,
                 y + (400 - video["y"]) * step // 4)
    _xdotool("mouseup", 1)
    wait_until(lambda: (lambda v: v if v and (v["x"], v["y"]) == (600, 400) else None)(
        desktop.visible_window(VIDEO_TITLE)), 10, "the video window at 600, 400",
        seen=lambda: desktop.visible_window(VIDEO_TITLE))
    for entry in (2, 3):
        # A press on the main window keeps the video window's place; the
        # next entry shows the window there.
        _xdotool("mousemove", *_at(main, (100, 72, 1, 1), 2, 0, 0), "click", "1")
        time.sleep(0.5)
        mark = _mark(player)
        _xdotool("mousemove", *_at(main, NEXT, 2), "click", "1")
        row = _wait_event(player, "windowed", mark, 30, f"entry {entry} in its window")
        expect(_rect(row[3])[:2] == (600, 400), f"entry {entry} shown at {row[3]}")
    process.kill()


def _choose_at_200_percent(player, menu, items, index):
    """Clicks row `index` of a menu at 200 % (rows of 40 pixels under a top
    of 22) and waits for its command to run."""
    ran = len(player.trace.of("menu command"))
    _xdotool("mousemove", menu["x"] + menu["w"] // 2, menu["y"] + 22 + 40 * index + 20,
             "click", "1")
    wait_until(lambda: len(player.trace.of("menu command")) > ran, 10, "a command")
    expect(player.trace.of("menu command")[-1][3] == str(items[index][0]),
           f"row {index} {items[index]} ran {player.trace.of('menu command')[-1]}")


def test_at_200_percent_the_context_menu_rows_are_twice_as_high_and_act(desktop):
    with _scale(desktop, 200):
        player, process, window = _start(desktop, winpath(_fixture("a.wav")))
        wait_until(lambda: player.trace.of("entry started"), 60, "the sound file to start")
        # A right click on the main window's background, above the bar.
        x, y = _at(window, (100, 72, 1, 1), 2, 0, 0)
        for pick in ("first", "last"):
            menu, items = _open_menu(desktop, player, x, y)
            # Rows of 40 pixels under a 22-pixel top (11 design pixels).
            expect(menu["h"] >= 22 + 40 * len(items), f"{len(items)} rows in {menu}")
            index = 0 if pick == "first" else len(items) - 1
            while items[index][2] != 0 or not items[index][3]:  # a plain, named item
                index += 1 if pick == "first" else -1
            _choose_at_200_percent(player, menu, items, index)
            wait_until(lambda: not _menu_window(desktop), 10, "the menu to close")
        process.kill()


def test_every_window_at_200_percent_is_twice_its_design_and_clicks_act(desktop):
    desktop.reg("delete", r"HKCU\Software\Tivolane", "/f")
    with _scale(desktop, 200):
        player = Player(desktop)
        process = player.start_first()
        main = wait_until(lambda: desktop.visible_window(MAIN_TITLE), 10, "the main window")
        splash = [w for w in desktop.windows() if w["visible"] and w["class"] == "TivolaneForm"
                  and w["title"] == ""]
        expect(len(splash) == 1, f"one splash window visible, got {splash}")
        _expect_doubled(splash[0], SPLASH_SIZE, "the splash")
        _expect_doubled(main, MAIN_SIZE, "the main window")
        wait_until(lambda: player.trace.of("splash closed"), 20, "the splash to close")

        _xdotool("mousemove", *_at(main, PLAYLIST, 2), "click", "1")
        playlist = wait_until(lambda: desktop.visible_window(PLAYLIST_TITLE), 5,
                              "the playlist window")
        _expect_doubled(playlist, PLAYLIST_SIZE, "the playlist window")
        expect((playlist["x"], playlist["y"]) == (main["x"], main["y"] + main["h"]),
               f"docked below {main}: {playlist}")
        # Cut to the doubled panel, with no key red around it; each panel
        # pixel a 2 x 2 block (the pointer kept off the window, so that no
        # tool tip covers it).
        _xdotool("mousemove", 5, 1000)
        time.sleep(1)
        png = desktop.screenshot("playlist")
        reds = key_pixels_around(png, playlist, KEY)
        expect(reds == 0, f"{reds} key-red pixels show around the playlist window")
        panel = read_bmp(desktop.build / "resources" / "PLAYLISTFOND.bmp")
        for x, y in ((378, 60), (6, 150), (200, 152)):
            for dx, dy in ((0, 0), (1, 0), (0, 1), (1, 1)):
                seen = desktop.pixel(png, playlist["x"] + 2 * x + dx, playlist["y"] + 2 * y + dy)
                expect(seen == panel[y][x], f"panel pixel {(x, y)} at +{(dx, dy)}: {seen}")
        _xdotool("mousemove", *_at(playlist, (*LOOP, 0, 0), 2, 0, 0), "click", "1")
        wait_until(lambda: player.trace.of("loop"), 5, "the Loop box to act")
        expect(player.trace.of("loop")[-1][3] == "on", f"loop: {player.trace.of('loop')}")

        # The options, through the context menu.
        menu, items = _open_menu(desktop, player, *_at(main, (100, 72, 0, 0), 2, 0, 0))
        _choose_at_200_percent(player, menu, items,
                               next(i for i, item in enumerate(items) if item[0] == 20))
        options = wait_until(lambda: desktop.visible_window(OPTIONS_TITLE), 10,
                             "the options window")
        _expect_doubled(options, OPTIONS_SIZE, "the options window")
        # The alarm's box, at the bottom left: the main window, on top, lies
        # over the options' top at this size on this screen.
        _xdotool("mousemove", *_at(options, (*ALARM_TICK, 0, 0), 2, 0, 0), "click", "1")
        ticks = wait_until(lambda: player.trace.of("options ticks"), 5, "the box to act")
        expect("alarm=-1" in ticks[-1][3], f"the alarm ticked: {ticks[-1]}")
        desktop.probe("close", OPTIONS_TITLE)
        wait_until(lambda: not desktop.visible_window(OPTIONS_TITLE), 5, "the options to close")
        player.quit(process)

"""The player on a screen of 192 dots per inch (200 %): the splash and every
skinned window that shows come out exactly twice their design size, the
playlist window docks under the doubled main window, and clicks at the
doubled places of a button or a box act."""
import time

from desktop import expect, wait_until
from mainwindow_e2e import _xdotool
from options_e2e import ALARM_TICK, TITLE as OPTIONS_TITLE, _show_options
from player import MAIN_TITLE, Player
from pictures import key_pixels_around, read_bmp
from playlist_window_e2e import KEY, LOOP, TITLE as PLAYLIST_TITLE

SCALE = 2
# Design sizes (pixels at 96 dots per inch).
MAIN = (371, 102)
SPLASH = (463, 300)
PLAYLIST = (385, 155)
OPTIONS = (416, 280)
PLAYLIST_BUTTON = (345, 90)  # on the main window


def _doubled(size):
    return tuple(SCALE * v for v in size)


def _click(window, place):
    x, y = (SCALE * v for v in place)
    _xdotool("mousemove", window["x"] + x, window["y"] + y, "click", "1")
    time.sleep(0.3)


def _expect_size(window, design, what):
    expect((window["w"], window["h"]) == _doubled(design), f"{what} twice {design}: {window}")


def test_every_window_at_200_percent_is_twice_its_design_and_clicks_act(desktop):
    desktop.reg("delete", r"HKCU\Software\Tivolane", "/f")
    with desktop.screen_dpi(96 * SCALE):
        player = Player(desktop)
        process = player.start_first()
        main = wait_until(lambda: desktop.visible_window(MAIN_TITLE), 10, "the main window")
        splash = [w for w in desktop.windows() if w["visible"] and w["class"] == "TivolaneForm"
                  and w["title"] == ""]
        expect(len(splash) == 1, f"one splash window visible, got {splash}")
        _expect_size(splash[0], SPLASH, "the splash")
        _expect_size(main, MAIN, "the main window")
        wait_until(lambda: player.trace.of("splash closed"), 20, "the splash to close")

        _click(main, PLAYLIST_BUTTON)
        playlist = wait_until(lambda: desktop.visible_window(PLAYLIST_TITLE), 5,
                              "the playlist window")
        _expect_size(playlist, PLAYLIST, "the playlist window")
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
                seen = desktop.pixel(png, playlist["x"] + SCALE * x + dx,
                                     playlist["y"] + SCALE * y + dy)
                expect(seen == panel[y][x], f"panel pixel {(x, y)} at +{(dx, dy)}: {seen}")
        _click(playlist, LOOP)
        wait_until(lambda: player.trace.of("loop"), 5, "the Loop box to act")
        expect(player.trace.of("loop")[-1][3] == "on", f"loop: {player.trace.of('loop')}")

        options = _show_options(desktop, player, main)
        _expect_size(options, OPTIONS, "the options window")
        # The alarm's box, at the bottom left: the main window, on top, lies
        # over the options' top at this size on this screen.
        _click(options, ALARM_TICK)
        ticks = wait_until(lambda: player.trace.of("options ticks"), 5, "the box to act")
        expect("alarm=-1" in ticks[-1][3], f"the alarm ticked: {ticks[-1]}")
        desktop.probe("close", OPTIONS_TITLE)
        wait_until(lambda: not desktop.visible_window(OPTIONS_TITLE), 5, "the options to close")
        player.quit(process)

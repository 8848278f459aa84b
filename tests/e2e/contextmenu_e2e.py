"""The context menu as a user meets it: a right click opens it at the pointer
with the items of what plays, its commands act and are kept, its questions
can be declined, and every way of closing the player ends it."""
import os
import pathlib
import subprocess
import time

from desktop import expect, wait_until, winpath
from pictures import read_bmp, screen_rect
from player import MAIN_TITLE, Player

MENU_CLASS = "KIVmenuFrmMenu"
ITEM_HEIGHT = 20
WM_COMMAND = 273
WM_ENDSESSION = 22
IDNO = 7


def _fixture(name) -> pathlib.Path:
    return pathlib.Path(os.environ["TIVOLANE_FIXTURES_DIR"]) / name


def _xdotool(*args):
    subprocess.run(["xdotool", *[str(a) for a in args]], check=True, timeout=30)


def _menu_window(desktop):
    return next((w for w in desktop.windows() if w["class"] == MENU_CLASS and w["visible"]), None)


def _items(player):
    """The items of the menu shown last: (command, checked, style, caption)."""
    rows = player.trace.events()
    last = max(i for i, r in enumerate(rows) if r[2] == "menu shown")
    items = []
    for row in rows[last + 1:]:
        if row[2] != "menu item":
            continue
        command, checked, style, caption = (row[3].split(" ", 3) + [""])[:4]
        items.append((int(command), checked == "1", int(style), caption))
        if len(items) == int(rows[last][3].split()[2]):
            break
    return items


def _open_menu(desktop, player, x, y):
    """A right click at (x, y); the menu's items once it shows there."""
    shown = len(player.trace.of("menu shown"))
    _xdotool("mousemove", x, y, "click", "3")
    wait_until(lambda: len(player.trace.of("menu shown")) > shown, 10, "the menu to be shown")
    menu = wait_until(lambda: _menu_window(desktop), 10, "the menu window")
    # Centred across the pointer, its top at the pointer.
    expect(abs(menu["x"] + menu["w"] // 2 - x) <= 2 and abs(menu["y"] - y) <= 2,
           f"menu at the pointer ({x}, {y}): {menu}")
    return menu, _items(player)


def _choose(desktop, player, menu, items, command):
    """Clicks the item of this command and waits for the command to run."""
    index = next(i for i, item in enumerate(items) if item[0] == command)
    ran = len(player.trace.of("menu command"))
    _xdotool("mousemove", menu["x"] + menu["w"] // 2,
             menu["y"] + 1 + 10 + index * ITEM_HEIGHT + ITEM_HEIGHT // 2, "click", "1")
    wait_until(lambda: len(player.trace.of("menu command")) > ran, 10, f"command {command}")
    expect(player.trace.of("menu command")[-1][3] == str(command),
           f"command {command} ran: {player.trace.of('menu command')[-1]}")


def _answer_no(desktop, title):
    wait_until(lambda: desktop.visible_window(title), 10, f"the question '{title}'")
    desktop.probe("post", title, WM_COMMAND, IDNO, 0)
    wait_until(lambda: not desktop.visible_window(title), 10, "the question to close")


def _settings_saved_after(player, command):
    rows = player.trace.events()
    ran = max(i for i, r in enumerate(rows) if r[2] == "menu command" and r[3] == str(command))
    return any(r[2] == "settings saved" for r in rows[ran:])


def _registry_value(desktop, name):
    out = desktop.reg("query", r"HKCU\Software\Tivolane\general", "/v", name).stdout
    parts = out.decode("utf-8", "replace").split()
    return parts[-1] if name in parts else None


def _indicator_shows(desktop, window, picture):
    """The main window's automatic-volume indicator shows that resource picture."""
    want = read_bmp(desktop.build / "resources" / f"{picture}.bmp")
    shot = desktop.screenshot(f"indicator-{picture}")
    seen = screen_rect(shot, window["x"] + 296, window["y"] + 9, len(want[0]), len(want))
    return seen == want


def test_the_menu_shows_what_plays_and_its_commands_are_kept(desktop):
    desktop.reg("delete", r"HKCU\Software\Tivolane", "/f")
    player = Player(desktop)
    process = player.launch(winpath(_fixture("a.wav")), winpath(_fixture("raw.avi")))
    wait_until(lambda: player.trace.of("entry started"), 60, "the sound file to start")
    window = wait_until(lambda: desktop.visible_window(MAIN_TITLE), 10, "the main window")
    x, y = window["x"] + 100, window["y"] + 72
    menu, items = _open_menu(desktop, player, x, y)
    expect(items[0] == (0, False, 1, "Audio"), f"a sound file: the menu starts with Audio: {items}")
    expect(len(items) == 14 and all(i[0] not in (1, 2, 3, 4, 5, 555) for i in items),
           f"no video section: {items}")
    desktop.screenshot("audio-menu")
    _xdotool("mousemove", x, y, "click", "1")
    wait_until(lambda: not _menu_window(desktop), 10, "a click outside to close the menu")

    wait_until(lambda: any(r[3] == "raw.avi" for r in player.trace.of("entry started")), 30,
               "the video file to start after the sound")
    window = desktop.visible_window(MAIN_TITLE)
    x, y = window["x"] + 100, window["y"] + 72
    menu, items = _open_menu(desktop, player, x, y)
    expect(items[:7] == [(555, False, 0, "Plein écran"), (0, False, 1, "Vidéo"),
                         (1, True, 0, "Proportions d'origine"), (2, False, 0, "Proportions écran"),
                         (3, False, 0, "Proportions 16/9"), (4, False, 0, "Proportions 4/3"),
                         (5, False, 0, "Taille réelle")], f"the video section: {items[:7]}")
    expect(items[7] == (0, False, 1, "Audio"), f"one screen: no monitor entries: {items[7]}")
    desktop.screenshot("video-menu")

    expect(_indicator_shows(desktop, window, "CASEPTE0"), "the indicator shows automatic volume off")
    _choose(desktop, player, menu, items, 8)
    wait_until(lambda: _settings_saved_after(player, 8), 10, "the settings saved after the command")
    wait_until(lambda: _indicator_shows(desktop, window, "CASEPTE1"), 5,
               "the indicator to show automatic volume on")
    expect(player.trace.of("automatic volume")[-1][3] == "on", "automatic volume on")
    expect(_registry_value(desktop, "autovol") == "1", "the registry keeps automatic volume")
    menu, items = _open_menu(desktop, player, x, y)
    expect((8, True, 0, "Auto-volume") in items, f"the next menu shows it ticked: {items}")

    _choose(desktop, player, menu, items, 22)
    process.wait(timeout=20)
    names = [r[2] for r in player.trace.events()]
    expect("quit" in names and names[-1] == "instance end", f"the player ended: {names[-5:]}")


def test_declined_questions_leave_the_alarm_and_the_shutdown_off(desktop):
    desktop.reg("delete", r"HKCU\Software\Tivolane", "/f")
    player = Player(desktop)
    process = player.start_first()
    window = wait_until(lambda: desktop.visible_window(MAIN_TITLE), 10, "the main window")
    x, y = window["x"] + 100, window["y"] + 72

    menu, items = _open_menu(desktop, player, x, y)
    _choose(desktop, player, menu, items, 25)
    _answer_no(desktop, "Attention")
    wait_until(lambda: _settings_saved_after(player, 25), 10, "the alarm command to end")
    menu, items = _open_menu(desktop, player, x, y)
    alarm = next(i for i in items if i[3].startswith("Réveil à "))
    expect(alarm[:2] == (25, False), f"an empty playlist and No: the alarm stays off: {alarm}")

    _choose(desktop, player, menu, items, 12)
    _answer_no(desktop, "Attention")
    wait_until(lambda: _settings_saved_after(player, 12), 10, "the shutdown command to end")
    menu, items = _open_menu(desktop, player, x, y)
    expect((12, False, 0, "Arret PC fin de playlist") in items, f"shutdown unchanged: {items}")
    player.quit(process)


def _ends_on(desktop, player, process, request, source):
    request()
    try:
        process.wait(timeout=20)
    except subprocess.TimeoutExpired:
        raise AssertionError(f"the player did not end after {source}")
    names = [r[2] for r in player.trace.events()]
    closes = [r[3] for r in player.trace.of("close requested")]
    expect(source in closes, f"close requested by {source}: {closes}")
    expect("settings saved" in names and "quit" in names and names[-1] == "instance end",
           f"saved, quit and ended: {names[-6:]}")


def test_every_close_request_ends_the_player_even_during_the_start(desktop):
    desktop.reg("delete", r"HKCU\Software\Tivolane", "/f")
    player = Player(desktop, name="splash")
    process = player.launch(winpath(_fixture("a.wav")))
    wait_until(lambda: player.trace.of("transport change"), 60, "the file to play")
    expect(not player.trace.of("splash closed"), "the splash still shows")
    _ends_on(desktop, player, process,
             lambda: _xdotool("search", "--name", f"^{MAIN_TITLE}$", "windowclose"),
             "desktop window destroyed")

    player = Player(desktop, name="session")
    process = player.start_first(winpath(_fixture("a.wav")))
    wait_until(lambda: player.trace.of("entry started"), 60, "the file to start")
    _ends_on(desktop, player, process,
             lambda: desktop.probe("post", MAIN_TITLE, WM_ENDSESSION, 1, 0), "end of session")
    time.sleep(0.5)
    expect(not desktop.visible_window(MAIN_TITLE), "no window left")

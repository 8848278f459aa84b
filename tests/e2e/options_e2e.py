"""The options window as a user meets it: shown by the menu's "Afficher
options" between the main window and the rest of the desktop, shaped with
no key red around it; a control key chosen by clicking its label and
pressing the key, kept by the exit button and acting in the running
player; the alarm fields' rules; English chosen and applied to the menu,
the tool tips and the next start; the shutdown question; the alarm
starting the playlist with the volume rising from nothing; a close request
leaving as the exit button does, and a quit inside it ending the player
cleanly; and the device box's title and tool tip
without any sound input."""
import os
import pathlib
import subprocess
import time

from contextmenu_e2e import IDNO, WM_COMMAND, _choose, _open_menu
from desktop import Check, expect, wait_until, winpath
from mainwindow_e2e import _long_wav, _sound_level, _start_ready
from pictures import key_pixels_around, read_bmp, screen_rect
from player import MAIN_TITLE
from sound_analysis_e2e import _launch_without_sound_drivers

TITLE = "Options"
KEY = (255, 0, 0)
IDYES = 6
QUESTION = "Attention"
# Places (x, y) on the window of what a user clicks.
SHUTDOWN_TICK = (30, 49)
ALARM_TICK = (30, 253)
ALARM_FIELDS = [(124, 253), (157, 253), (190, 253)]
ENGLISH = (162, 215)
EXIT = (391, 22)
BMP = (136, 176)
MIXER = (202, 126)
DEVICES_EDIT = (80, 125)  # the device box's edit part
KEY_LABEL_X = 316
KEY_LABEL_Y = {"lecture": 165, "pause": 85, "zoom": 101, "suivant": 133, "precedent": 117,
               "screenshot": 69, "stop": 149}
# On the main window: the close button; on the playlist window: its hide button.
# (The menu's first showing closes at once on any left click made before it,
# so each test opens the menu before it clicks anything.)
MAIN_CLOSE = (356, 13)
PLAYLIST_BUTTON = (345, 90)
PLAYLIST_HIDE = (360, 12)


def _xdotool(*args) -> str:
    return subprocess.run(["xdotool", *[str(a) for a in args]], check=True, timeout=30,
                          capture_output=True, text=True).stdout


def _click(window, place, button="1"):
    _xdotool("mousemove", window["x"] + place[0], window["y"] + place[1], "click", button)
    time.sleep(0.3)


def _show_options(desktop, player, main):
    shown = len(player.trace.of("options shown"))
    menu, items = _open_menu(desktop, player, main["x"] + 100, main["y"] + 72)
    _choose(desktop, player, menu, items, 20)
    wait_until(lambda: len(player.trace.of("options shown")) > shown, 10, "the options window")
    return wait_until(lambda: desktop.visible_window(TITLE), 10, "the options window to show")


def _texts(desktop):
    """The texts of the options window's controls."""
    return [line.rstrip("\r").split("\t", 1)[-1] for line in desktop.probe("texts", TITLE).splitlines()]


def _focus(title):
    window = _xdotool("search", "--name", f"^{title}$").split()[0]
    _xdotool("windowfocus", "--sync", window)


def _choose_key(desktop, player, options, setting, keys):
    """Clicks the key's label, then presses the keys (xdotool names) with a
    window of the player focused, as Wine needs to see them."""
    before = len(player.trace.of("key assigned"))
    _click(options, (KEY_LABEL_X, KEY_LABEL_Y[setting]))
    _focus(TITLE)
    _xdotool("keydown", *keys)
    time.sleep(1.2)
    _xdotool("keyup", *reversed(keys))
    return wait_until(lambda: player.trace.of("key assigned")[before:], 10, "the key to be taken")[0][3]


def _exit(player, options):
    saved = len(player.trace.of("settings saved"))
    _click(options, EXIT)
    wait_until(lambda: len(player.trace.of("settings saved")) > saved, 10, "the options saved")


def _registry(desktop, section, name):
    out = desktop.reg("query", rf"HKCU\Software\Tivolane\{section}", "/v", name).stdout
    parts = out.decode("utf-8", "replace").split()
    return parts[-1] if name in parts else None


def _tip(desktop, window, place):
    """The tool tip shown with the pointer resting on that place."""
    _xdotool("mousemove", window["x"] + place[0] - 3, window["y"] + place[1] - 1)
    time.sleep(0.2)
    _xdotool("mousemove", window["x"] + place[0], window["y"] + place[1])
    tip = wait_until(lambda: [t.rstrip("\r") for t in desktop.probe("tips").splitlines()
                              if t.strip()], 10, f"a tool tip at {place}")[0]
    _xdotool("mousemove", 5, 1000)
    wait_until(lambda: not desktop.probe("tips").strip(), 10, "the tool tip to go")
    return tip


def test_the_window_shows_below_the_main_window_and_keeps_a_chosen_key(desktop):
    desktop.reg("delete", r"HKCU\Software\Tivolane", "/f")
    player, process, main = _start_ready(desktop)
    other = subprocess.Popen(["wine", "notepad"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    desktop.processes.append(other)
    wait_until(lambda: [w for w in desktop.windows() if w["visible"] and "Notepad" in w["title"]],
               20, "another program's window")
    # It came up over the player; the user brings the player back.
    desktop.probe("activate", MAIN_TITLE)
    time.sleep(1)
    options = _show_options(desktop, player, main)
    expect((options["w"], options["h"]) == (416, 280), f"its design size: {options}")
    titles = [w["title"] for w in desktop.windows() if w["visible"]]
    notepad = next(i for i, t in enumerate(titles) if "Notepad" in t)
    expect(titles.index(MAIN_TITLE) < titles.index(TITLE) < notepad,
           f"main window, then options, then the other program: {titles}")

    # Shaped, with nothing of the key red around the panel (pointer away, no tip).
    _xdotool("mousemove", 5, 1000)
    time.sleep(1)
    png = desktop.screenshot("options")
    reds = key_pixels_around(png, options, KEY)
    expect(reds == 0, f"{reds} key-red pixels show around the options window")
    panel = read_bmp(desktop.build / "resources" / "OPTIONSFOND.bmp")
    expect(desktop.pixel(png, options["x"] + 200, options["y"] + 275) == panel[275][200],
           "the panel shows")

    # Left Shift on the Zoom label: its left-side code, shown by name, saved on exit.
    expect(_choose_key(desktop, player, options, "zoom", ["Shift_L"]) == "zoom 160",
           f"Left Shift taken: {player.trace.of('key assigned')}")
    expect("Zoom        : Lshift" in _texts(desktop), f"the label: {_texts(desktop)}")
    _exit(player, options)
    expect(not desktop.visible_window(TITLE), "the exit button hides the window")
    expect(_registry(desktop, "control", "zoom") == "160", "the key kept in the settings")
    player.quit(process)

    player, process, main = _start_ready(desktop)
    options = _show_options(desktop, player, main)
    expect("Zoom        : Lshift" in _texts(desktop), f"after a restart: {_texts(desktop)}")
    player.quit(process)


def _pause_key_chosen(desktop):
    """A fresh player playing a long sound, with P chosen as its pause key in
    the options window, still shown."""
    desktop.reg("delete", r"HKCU\Software\Tivolane", "/f")
    player, process, main = _start_ready(desktop, winpath(_long_wav(desktop)))
    wait_until(lambda: player.trace.of("entry started"), 30, "the file to start")
    options = _show_options(desktop, player, main)
    expect(_choose_key(desktop, player, options, "pause", ["p"]) == "pause 80", "P taken")
    return player, process, options


def test_a_chosen_pause_key_acts_in_the_running_player(desktop):
    player, process, options = _pause_key_chosen(desktop)
    expect("Play/Pause  : P" in _texts(desktop), f"the label: {_texts(desktop)}")
    _exit(player, options)
    # Choosing paused the file; the key plays it again, then pauses it.
    paused = len(player.trace.of("transport change"))
    _focus(MAIN_TITLE)
    _xdotool("key", "p")
    time.sleep(1)
    wait_until(lambda: _sound_level() > 1000, 10, "the key to play the file again")
    _xdotool("key", "p")
    wait_until(lambda: [r for r in player.trace.of("transport change")[paused:] if r[3] == "paused"],
               10, "the key to pause")
    wait_until(lambda: _sound_level() < 50, 10, "the sound to stop")
    player.quit(process)


def test_the_alarm_fields_keep_two_digits_and_the_format_and_mixer_answer(desktop):
    desktop.reg("delete", r"HKCU\Software\Tivolane", "/f")
    player, process, main = _start_ready(desktop)
    options = _show_options(desktop, player, main)

    def typed(field, text):
        x, y = ALARM_FIELDS[field]
        _xdotool("mousemove", options["x"] + x, options["y"] + y, "click", "--repeat", "2", "1")
        time.sleep(0.3)
        _xdotool("type", "--delay", "100", text)
        _click(options, ALARM_FIELDS[2 if field != 2 else 0])  # leaves the field
        return _fields(desktop)

    expect(typed(1, "7")[1] == "07", f"7 becomes 07: {_fields(desktop)}")
    expect(typed(1, "75")[1] == "00", f"75 becomes 00: {_fields(desktop)}")
    expect(typed(1, "x")[1] == "00", f"x becomes 00: {_fields(desktop)}")
    expect(typed(0, "23")[0] == "23", f"23 hours stay: {_fields(desktop)}")
    expect(typed(0, "24")[0] == "00", f"24 hours become 00: {_fields(desktop)}")

    # "BMP" is ticked at first: clicking it ticks "JPG", kept by the exit button.
    _click(options, BMP)
    _exit(player, options)
    expect(_registry(desktop, "general", "jpg") == "1", "JPEG chosen")

    # The mixer: the first of its three commands that can start here.
    options = _show_options(desktop, player, main)
    _click(options, MIXER)
    mixer = wait_until(lambda: player.trace.of("mixer"), 10, "the mixer")[0][3]
    expect(mixer.startswith("started "), f"a mixer command started: {mixer}")
    print(f"mixer: {mixer}")
    player.quit(process)


def _fields(desktop):
    """The alarm's hours, minutes and seconds: the last three edit boxes
    (the device list's edit box comes first)."""
    return [line.rstrip("\r").split("\t", 1)[1] for line in desktop.probe("texts", TITLE).splitlines()
            if line.startswith("Edit\t")][-3:]


def _options_and_playlist(desktop):
    """A fresh player with the options window and the playlist window shown."""
    desktop.reg("delete", r"HKCU\Software\Tivolane", "/f")
    player, process, main = _start_ready(desktop)
    options = _show_options(desktop, player, main)
    _click(main, PLAYLIST_BUTTON)
    playlist = wait_until(lambda: desktop.visible_window("Playliste"), 10, "the playlist window")
    return player, process, main, options, playlist


def test_english_reaches_the_menu_the_tool_tips_and_the_next_start(desktop):
    player, process, main, options, playlist = _options_and_playlist(desktop)
    expect(_tip(desktop, main, MAIN_CLOSE) == "Fermer Tivolane", "French first")
    _click(options, ENGLISH)
    wait_until(lambda: player.trace.of("language"), 10, "the language chosen")
    expect(player.trace.of("language")[-1][3] == "1", f"English: {player.trace.of('language')}")
    expect("Slow search : " in "".join(_texts(desktop)), f"the key labels: {_texts(desktop)}")
    expect(_tip(desktop, main, MAIN_CLOSE) == "Close Tivolane", "the main window's tips")
    expect(_tip(desktop, playlist, PLAYLIST_HIDE) == "Hide play-list", "the playlist's tips")
    _xdotool("mousemove", main["x"] + 100, main["y"] + 72)
    menu, items = _open_menu(desktop, player, main["x"] + 100, main["y"] + 72)
    expect((22, False, 0, "Close Tivolane") in items and (20, False, 0, "Show options") in items,
           f"the menu in English: {items}")
    _xdotool("mousemove", main["x"] + 100, main["y"] + 72, "click", "1")  # its margin
    wait_until(lambda: not [w for w in desktop.windows() if w["class"] == "KIVmenuFrmMenu"
                            and w["visible"]], 10, "the menu to close")
    options = desktop.visible_window(TITLE)
    _exit(player, options)
    expect(_registry(desktop, "general", "langue") == "1", "English kept")
    player.quit(process)

    player, process, main = _start_ready(desktop)
    menu, items = _open_menu(desktop, player, main["x"] + 100, main["y"] + 72)
    expect((22, False, 0, "Close Tivolane") in items, f"a restart stays in English: {items}")
    player.quit(process)


def test_the_shutdown_asks_first_and_excludes_the_alarm_and_the_loop(desktop):
    player, process, main, options, playlist = _options_and_playlist(desktop)
    _click(playlist, (368, 117))  # Loop
    _click(options, ALARM_TICK)
    ticks = wait_until(lambda: player.trace.of("options ticks"), 10, "the alarm ticked")[-1][3]
    expect("alarm=-1" in ticks and "loop=-1" in ticks, f"alarm and loop on: {ticks}")

    for answer, want in ((IDNO, "shutdown=0 autovol=0 alarm=-1 loop=-1"),
                         (IDYES, "shutdown=-1 autovol=0 alarm=0 loop=0")):
        count = len(player.trace.of("options ticks"))
        _click(options, SHUTDOWN_TICK)
        wait_until(lambda: desktop.visible_window(QUESTION), 10, "the question")
        desktop.probe("post", QUESTION, WM_COMMAND, answer, 0)
        wait_until(lambda: not desktop.visible_window(QUESTION), 10, "the question to close")
        time.sleep(0.5)
        if answer == IDNO:
            expect(len(player.trace.of("options ticks")) == count, "No changes nothing")
            continue
        ticks = wait_until(lambda: player.trace.of("options ticks")[count:], 10, "Yes")[0][3]
        expect(ticks.endswith(want), f"Yes: shutdown on, alarm and loop off: {ticks}")
    _xdotool("mousemove", 5, 1000)
    time.sleep(1)
    png = desktop.screenshot("loop-cleared")
    box = screen_rect(png, playlist["x"] + 362, playlist["y"] + 111, 13, 13)
    expect(box == read_bmp(desktop.build / "resources" / "PLISTCASE0.bmp"),
           "the Loop box is cleared")
    _exit(player, options)
    menu, items = _open_menu(desktop, player, main["x"] + 100, main["y"] + 72)
    expect((13, True, 0, "Arret PC fin de playlist") in items, f"the menu agrees: {items}")
    expect(any(i[0] == 25 and not i[1] for i in items), f"the alarm is off: {items}")
    _xdotool("mousemove", main["x"] + 100, main["y"] + 72, "click", "1")  # the menu's margin

    # The end of the playlist asks the system to shut down (the test's
    # environment keeps the command itself from running) and ends the player.
    player.hand_over(winpath(pathlib.Path(os.environ["TIVOLANE_FIXTURES_DIR"]) / "a.wav"))
    wait_until(lambda: player.trace.of("shutdown requested"), 30, "the shutdown at the end")
    process.wait(timeout=20)


def test_the_alarm_starts_the_playlist_with_the_volume_rising_from_nothing(desktop):
    desktop.reg("delete", r"HKCU\Software\Tivolane", "/f")
    player, process, main = _start_ready(desktop)
    wav = _long_wav(desktop, seconds=60)
    player.hand_over(winpath(wav))
    wait_until(lambda: player.trace.of("entry started"), 30, "the file to start")
    options = _show_options(desktop, player, main)
    # Stopped, as a user leaves the player before going to sleep.
    _click(main, (286, 90))
    wait_until(lambda: _sound_level() < 50, 10, "silence")
    at = time.localtime(time.time() + 15)
    for field, value in enumerate((at.tm_hour, at.tm_min, at.tm_sec)):
        x, y = ALARM_FIELDS[field]
        _xdotool("mousemove", options["x"] + x, options["y"] + y, "click", "--repeat", "2", "1")
        time.sleep(0.2)
        _xdotool("type", "--delay", "60", f"{value:02d}")
    _click(options, ALARM_TICK)
    _exit(player, options)
    ran = len(player.trace.of("transport change"))
    wait_until(lambda: [r for r in player.trace.of("transport change")[ran:] if r[3] == "running"],
               30, "the alarm to start the playlist")
    levels = []
    for _ in range(4):
        time.sleep(2.5)
        levels.append(_sound_level())
    expect(levels[0] < 400 and all(a < b for a, b in zip(levels, levels[1:])),
           f"the volume rises from nothing: {levels}")
    player.quit(process)


def test_a_close_request_leaves_as_the_exit_button_does(desktop):
    player, process, options = _pause_key_chosen(desktop)
    # Another label listens for its key when Alt+F4 closes the window.
    _click(options, (KEY_LABEL_X, KEY_LABEL_Y["zoom"]))
    saved = len(player.trace.of("settings saved"))
    _focus(TITLE)
    _xdotool("key", "alt+F4")
    wait_until(lambda: len(player.trace.of("settings saved")) > saved, 10, "the options saved")
    wait_until(lambda: not desktop.visible_window(TITLE), 10, "the window to hide")
    expect(_registry(desktop, "control", "pause") == "80", "the key kept in the settings")
    # The main tick runs again: the new key plays the file that choosing
    # paused; and no key is taken any more.
    assigned = len(player.trace.of("key assigned"))
    _focus(MAIN_TITLE)
    _xdotool("key", "p")
    wait_until(lambda: _sound_level() > 1000, 10, "the pause key to play the file again")
    time.sleep(1)
    expect(len(player.trace.of("key assigned")) == assigned,
           f"no key taken after the close: {player.trace.of('key assigned')}")
    player.quit(process)


def test_a_quit_inside_the_close_of_the_window_ends_the_player_cleanly(desktop):
    # As a program closing every window of the player does: the options
    # window's close saves and lets events run, the main window's close
    # among them, which quits and unloads this window too.
    desktop.reg("delete", r"HKCU\Software\Tivolane", "/f")
    player, process, main = _start_ready(desktop)
    _show_options(desktop, player, main)
    saved = len(player.trace.of("settings saved"))
    desktop.probe("close", TITLE, MAIN_TITLE)
    try:
        code = process.wait(timeout=20)
    except subprocess.TimeoutExpired:
        raise Check("the player did not end after the close requests")
    expect(not player.trace.of("fatal"), f"a fault: {player.trace.of('fatal')}")
    expect(code == 0, f"exit code {code}")
    expect(len(player.trace.of("settings saved")) > saved and player.trace.of("quit"),
           "the options saved, then the quit")


def test_without_a_sound_input_the_device_box_shows_its_title_and_its_tip_all_over(desktop):
    player, process = _launch_without_sound_drivers(desktop)
    wait_until(lambda: player.trace.of("splash closed"), 40, "the splash to close")
    main = wait_until(lambda: desktop.visible_window(MAIN_TITLE), 10, "the main window")
    expect(player.trace.of("capture failed")[0][3] == "Aucune entrée audio", "no input listed")
    options = _show_options(desktop, player, main)
    texts = _texts(desktop)
    expect("Periph. Audio" in texts and "Aucune entrée audio" not in texts,
           f"the box titled after its list: {texts}")
    expect(_tip(desktop, options, DEVICES_EDIT) == "Sélection du péripherique audio",
           "the box's tip over its edit part")
    player.quit(process)

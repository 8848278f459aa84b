"""Resuming a long file as a user meets it: a 6-minute sound file moved to
2:00 and the player closed starts again, in a new player, at 1:57 (the
trace, the time display and, for 3 seconds, the title say so); the context
menu's "start from the beginning" moves it to 0 and forgets its place; with
the menu's choice unticked nothing is kept and it starts at 0."""
import subprocess
import time

from contextmenu_e2e import _choose, _open_menu, _xdotool
from desktop import expect, wait_until, winpath
from pictures import screen_rect
from player import MAIN_TITLE, Player

PROGRESS = (6, 75, 359, 9)  # the progress bar on the main window: one pixel a second here
TIME = (10, 8, 191, 13)     # the time display
POSITION_X = 80             # where its position text starts (the clock lies left of it)
RESUME_KEY = r"HKCU\Software\Tivolane\Resume"
START_FROM_BEGINNING, RESUME_ON, RESUME_OFF = 940, 941, 942


def _six_minutes(desktop):
    """A 6-minute WAV, small: 8 kHz, mono, 8 bits (2.9 MB)."""
    path = desktop.work / "film.wav"
    subprocess.run(["sox", "-n", "-r", "8000", "-c", "1", "-b", "8", str(path), "synth", "360",
                    "sine", "440", "vol", "0.3"], check=True)
    return path


def _start(desktop, film, name):
    """The player started with the film; the screen as soon as the film
    started (the main window is looked for after: that takes a while)."""
    player = Player(desktop, name)
    process = player.launch(winpath(film))
    wait_until(lambda: player.trace.of("entry started"), 60, "the film to start")
    started = desktop.screenshot(f"{name}-started")
    window = wait_until(lambda: desktop.visible_window(MAIN_TITLE), 10, "the main window")
    return player, process, window, started


def _kept(desktop):
    """The Resume key's values: name -> text."""
    out = desktop.reg("query", RESUME_KEY).stdout.decode("utf-8", "replace")
    return dict(line.strip().split(None, 2)[0::2] for line in out.splitlines()
                if "REG_SZ" in line)


def _display(desktop, window, name=None, shot=None):
    """The time display's position text and what follows it, as rows of
    pixels, from a new screenshot or the one given."""
    shot = shot or desktop.screenshot(name)
    return screen_rect(shot, window["x"] + TIME[0] + POSITION_X, window["y"] + TIME[1],
                       TIME[2] - POSITION_X, TIME[3])


def _agrees(seen, reference):
    pixels, columns = reference
    return all(row[:columns] == ref[:columns] for row, ref in zip(seen, pixels))


def _first_column_differing(a, b):
    return next(c for c in range(len(a[0])) if any(ra[c] != rb[c] for ra, rb in zip(a, b)))


def _hold(desktop, player, window, seconds, name):
    """The bar held at that second (the button down): what the display shows."""
    held = len(player.trace.of("seek"))
    _xdotool("mousemove", window["x"] + PROGRESS[0] + seconds, window["y"] + PROGRESS[1] + 4)
    wait_until(lambda: len(player.trace.of("seek")) > held, 5, f"the hold at {seconds} s")
    time.sleep(0.3)
    return _display(desktop, window, name)


def _references(desktop, player, window):
    """The display at 0:00 and 1:57, held with the bar, then the bar held at
    2:00 (the button still down). A display agrees with either up to a few
    columns into the minutes, where the two differ."""
    _xdotool("mousemove", window["x"] + PROGRESS[0] + 50, window["y"] + PROGRESS[1] + 4,
             "mousedown", "1")
    refs = {s: _hold(desktop, player, window, s, f"held-{s}") for s in (0, 117)}
    _hold(desktop, player, window, 120, "held-120")
    expect(player.trace.of("seek")[-1][3] == "hold 0h02m00s 000",
           f"held at 2:00: {player.trace.of('seek')[-1]}")
    near_start = (refs[0], _first_column_differing(refs[0], refs[117]) + 3)
    # Up to the minutes only: the screenshot of a start comes a moment late.
    at_157 = (refs[117], _first_column_differing(refs[117], refs[0]) + 3)
    return near_start, at_157


def _open_menu_on(desktop, player, window):
    """The context menu opened on the main window, above the progress bar."""
    return _open_menu(desktop, player, window["x"] + 100, window["y"] + 72)


def _play_from(player, window, seconds):
    """A click on the progress bar at that second."""
    seeks = len(player.trace.of("seek"))
    _xdotool("mousemove", window["x"] + PROGRESS[0] + seconds, window["y"] + PROGRESS[1] + 4,
             "click", "1")
    wait_until(lambda: len(player.trace.of("seek")) > seeks, 5, f"the play from {seconds} s")


def _setting(desktop, name):
    out = desktop.reg("query", r"HKCU\Software\Tivolane\general", "/v", name).stdout
    parts = out.decode("utf-8", "replace").split()
    return parts[-1] if name in parts else None


def test_a_film_left_at_two_minutes_starts_again_at_one_fifty_seven(desktop):
    desktop.reg("delete", r"HKCU\Software\Tivolane", "/f")
    film = _six_minutes(desktop)
    player, process, window, _ = _start(desktop, film, "first")
    expect(not player.trace.of("entry resumed"), "nothing kept yet")
    near_start, at_157 = _references(desktop, player, window)
    player.quit(process)  # closed right there
    # Let go over no Wine window: Wine counts the button as down until a
    # click reaches one of its windows. Away from where the next player's
    # bar will be, and released below once that player shows.
    _xdotool("mouseup", "1", "mousemove", 5, 1000)
    kept = _kept(desktop)
    expect(len(kept) == 1, f"one place kept: {kept}")
    milliseconds, _, _, _, path = next(iter(kept.values())).split("|", 4)
    expect(path == winpath(film) and milliseconds == "120000", f"kept at 2:00: {kept}")

    # Started again: 3 seconds before, the title saying so for 3 seconds.
    player, process, window, started = _start(desktop, film, "second")
    resumed = player.trace.of("entry resumed")
    expect(len(resumed) == 1 and abs(float(resumed[0][3]) - (int(milliseconds) / 1000 - 3)) < 0.002,
           f"resumed 3 s before {milliseconds} ms: {resumed}")
    expect(_agrees(_display(desktop, window, shot=started), at_157),
           "the time display shows 0h01m")
    titles = [r[3] for r in player.trace.of("title")]
    expect(any(t.startswith("Reprise à 0h01m57s ") for t in titles), f"titles {titles}")
    usual = wait_until(lambda: [r for r in player.trace.of("title")
                                if r[3].startswith("film.wav -  Durée: 0h06m00s")], 6,
                       "the usual title after 3 seconds")
    shown = next(r for r in player.trace.of("title") if r[3].startswith("Reprise à "))
    expect(2.5 <= (usual[-1][0] - shown[0]) / 1000 <= 4.5,
           f"the resumed title for 3 s: {shown[0]} to {usual[-1][0]}")

    # The button still down for Wine would close an open menu as a press
    # outside it: a click on the main window lets it go.
    _xdotool("mousemove", window["x"] + 100, window["y"] + 72, "click", "1")
    time.sleep(1)

    # From the beginning: at 0 at once, the place forgotten.
    menu, items = _open_menu_on(desktop, player, window)
    expect(items[0] == (START_FROM_BEGINNING, False, 0, "Reprendre au début")
           and (RESUME_OFF, True, 0, "Reprendre où j'en étais") in items,
           f"the menu of a resumed entry: {items}")
    _choose(desktop, player, menu, items, START_FROM_BEGINNING)
    wait_until(lambda: player.trace.of("entry restarted"), 5, "the entry to restart")
    wait_until(lambda: _agrees(_display(desktop, window, "restarted"), near_start), 5,
               "the time display to show 0h00m")
    wait_until(lambda: not _kept(desktop), 10, "the place to be forgotten")

    # Unticked in the menu while at 2:00: nothing is kept at the close and
    # the choice is kept with the settings.
    _play_from(player, window, 120)
    menu, items = _open_menu_on(desktop, player, window)
    expect(all(i[0] != START_FROM_BEGINNING for i in items), f"offered no more: {items}")
    _choose(desktop, player, menu, items, RESUME_OFF)
    wait_until(lambda: _setting(desktop, "reprise") == "0", 10, "the choice kept unticked")
    player.quit(process)
    expect(not _kept(desktop), f"nothing kept with the choice off: {_kept(desktop)}")

    player, process, window, started = _start(desktop, film, "third")
    expect(not player.trace.of("entry resumed"), "nothing resumed")
    expect(_agrees(_display(desktop, window, shot=started), near_start),
           "the time display shows 0h00m")
    player.quit(process)

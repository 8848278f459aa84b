"""Start-up as a user sees it: splash and main window, the single instance
and its hand-overs, and the settings the program reads at start."""
import os
import pathlib

from desktop import expect, wait_until, winpath
from player import MAIN_TITLE, Player, player_sound_flows


def _documents() -> pathlib.Path:
    users = pathlib.Path(os.environ["WINEPREFIX"]) / "drive_c" / "users"
    return next(p for p in users.iterdir() if p.name != "Public") / "Documents"


def test_first_start_shows_splash_and_main_window_then_the_splash_fades(desktop):
    desktop.reg("delete", r"HKCU\Software\Tivolane", "/f")
    player = Player(desktop)
    process = player.start_first()
    main = wait_until(lambda: desktop.visible_window(MAIN_TITLE), 10, "the main window")
    expect((main["w"], main["h"]) == (371, 102), f"main window size {main['w']}x{main['h']}")
    splash = [w for w in desktop.windows() if w["visible"] and w["class"] == "TivolaneForm"
              and w["title"] == ""]
    expect(len(splash) == 1, f"one splash window visible, got {splash}")
    expect((splash[0]["w"], splash[0]["h"]) == (463, 300), f"splash size {splash[0]}")
    shot = desktop.screenshot("splash-and-main")
    s = splash[0]
    expect(desktop.pixel(shot, s["x"] + 20, s["y"] + 20) == (0x40, 0x40, 0x40),
           "the splash background is dark grey")
    # Late in the fade the splash is see-through: its grey blends with what lies behind.
    wait_until(lambda: player.trace.of("splash closed"), 10, "the splash to close by itself")
    closed = player.trace.of("splash closed")[0]
    shown = player.trace.of("splash shown")[0]
    expect(closed[3] == "92 ticks", f"closed after {closed[3]}")
    expect(4000 <= closed[0] - shown[0] <= 8000, f"splash lasted {closed[0] - shown[0]} ms")
    expect(not [w for w in desktop.windows() if w["visible"] and w["title"] == ""
                and w["class"] == "TivolaneForm"], "the splash is gone")
    desktop.screenshot("main-after-splash")

    hwnd = desktop.reg("query", r"HKCU\Software\Tivolane\HwndInstance", "/v", "Hwnd")
    expect(b"Hwnd" in hwnd.stdout, "the rendezvous is published")
    expect((_documents() / "Tivolane Capture").is_dir(), "the capture folder exists")
    player.quit(process)
    expect(player.trace.of("quit") and player.trace.of("instance end"), "a clean end")


def test_a_file_on_the_command_line_starts_after_the_unseen_work_with_the_capture_on(desktop):
    # What cannot be seen at start follows the main window, and all of it is
    # done before the command line's file opens.
    fixture = pathlib.Path(os.environ["TIVOLANE_FIXTURES_DIR"]) / "a.wav"
    player = Player(desktop)
    process = player.launch(winpath(fixture))
    wait_until(lambda: [r for r in player.trace.of("entry started") if r[3] == "a.wav"], 60,
               "the command line's file to start")
    first = player.trace.pids()[0]
    events = [f"{r[2]} {r[3]}" if r[2] == "tray icon" else r[2]
              for r in player.trace.events() if r[1] == first]
    order = ["splash shown", "main window shown", "file types registered", "tray icon added",
             "capture started", "command line opened", "entry started"]
    missing = [e for e in order if e not in events]
    expect(not missing, f"missing {missing} in {events}")
    places = [events.index(e) for e in order]
    expect(places == sorted(places), f"start-up order {events}")
    age = int(player.trace.of("main window shown")[0][3])
    expect(0 < age < 30000, f"main window shown {age} ms after the process was made")
    wait_until(player_sound_flows, 10, "the file's sound in the sound server")
    player.quit(process)


def test_a_second_launch_hands_over_its_whole_line_and_shows_nothing(desktop):
    player = Player(desktop)
    process = player.start_first()
    line = [r"C:\musique\été 1.mp3", r"D:\b.wav"]
    seconds = player.hand_over(*line)
    print(f"second launch ran {seconds:.2f} s")
    expect(seconds < 5, f"the second launch took {seconds:.2f} s")
    second = [p for p in player.trace.pids() if p != player.trace.pids()[0]][0]
    mine = [r[2] for r in player.trace.events() if r[1] == second]
    expect(mine[:1] == ["instance start"] and "handed over" in mine, f"second launch: {mine}")
    expect(not {"window loaded", "splash shown"} & set(mine), "no window of the second launch")
    wait_until(lambda: player.trace.of("command line opened")[-1:], 5, "the hand-over to open")
    received = player.trace.of("command line received")
    expect([r[3] for r in received] == [r'"C:\musique\été 1.mp3" D:\b.wav'],
           f"received {received}")
    expect([r[3] for r in player.trace.of("command line opened")] == [received[0][3]],
           "opened once, as received")
    player.quit(process)


def test_a_second_launch_without_arguments_brings_the_first_to_the_front(desktop):
    player = Player(desktop)
    process = player.start_first()
    desktop.start("bare_window.exe")
    wait_until(lambda: desktop.visible_window("Bare"), 10, "the other program's window")
    desktop.probe("activate", "Bare")
    wait_until(lambda: desktop.probe("foreground").strip() == "Bare", 5, "Bare in front")
    player.hand_over()
    wait_until(lambda: desktop.probe("foreground").strip() == MAIN_TITLE, 5,
               "the player's main window in front")
    expect(not player.trace.of("command line received"), "nothing handed over")
    expect(not player.trace.of("command line opened"), "nothing opened")
    player.quit(process)


def test_hand_overs_during_loading_open_in_arrival_order_after_loading(desktop):
    for own in (["own.mp3"], []):
        player = Player(desktop, f"trace-{len(own)}")
        slow = {"TIVOLANE_LOAD_PAUSE_MS": "4000"}
        process = player.launch(*own, extra_env=slow, cwd=desktop.work)
        wait_until(lambda: player.trace.of("splash shown"), 30, "loading to begin")
        player.hand_over("one.mp3", cwd=desktop.work)
        player.hand_over("two.mp3", cwd=desktop.work)
        expect(not player.trace.of("window loaded"), "hand-overs arrived while loading")
        wait_until(lambda: len(player.trace.of("command line opened")) == len(own) + 2, 30,
                   "every line to open")
        opened = [r[3] for r in player.trace.of("command line opened")]
        names = own + ["one.mp3", "two.mp3"]
        expect(opened == [f'"{winpath(desktop.work / n)}"' for n in names], f"opened {opened}")
        loaded = player.trace.of("window loaded")[-1][0]
        expect(all(r[0] >= loaded for r in player.trace.of("command line opened")),
               "everything opens after loading")
        player.quit(process)


def test_relative_names_are_taken_in_the_folder_each_launch_started_in(desktop):
    # The first instance and a later launch start in folders of their own;
    # the running player, in neither, finds both files, and its list keeps
    # their whole paths.
    fixtures = pathlib.Path(os.environ["TIVOLANE_FIXTURES_DIR"])
    other = desktop.work / "other folder"
    other.mkdir()
    (other / "x y.wav").write_bytes((fixtures / "a.wav").read_bytes())
    player = Player(desktop)
    process = player.start_first("a.wav", cwd=fixtures)
    wait_until(lambda: [r for r in player.trace.of("entry started") if r[3] == "a.wav"], 60,
               "the first instance's own file to start")
    player.hand_over("x y.wav", cwd=other)
    wait_until(lambda: len(player.trace.of("command line opened")) == 2, 10,
               "the hand-over to open")
    opened = [r[3] for r in player.trace.of("command line opened")]
    paths = [winpath(fixtures / "a.wav"), winpath(other / "x y.wav")]
    expect(opened == [f'"{p}"' for p in paths], f"opened {opened}")
    listed = [line.rstrip("\r").split("\t", 1)[-1]
              for line in desktop.probe("list-items", "Playliste").splitlines()]
    expect(all(p in listed for p in paths), f"the list holds {listed}")
    player.quit(process)


def test_stale_rendezvous_and_huge_hand_over_leave_the_player_working(desktop):
    # Left by an instance that ended abnormally: the next first instance replaces it.
    desktop.reg("add", r"HKCU\Software\Tivolane\HwndInstance", "/v", "Hwnd", "/d", "123456",
                "/f")
    player = Player(desktop)
    process = player.start_first()
    player.hand_over("after-stale.mp3")
    wait_until(lambda: player.trace.of("command line opened"), 10, "the hand-over to open")

    huge = desktop.work / "huge.txt"
    # A megabyte: 10^6 characters (Wine carries a message's text across
    # processes up to 2 MiB of UTF-16; a launch's own line is at most 32767).
    huge.write_text("x" * 1_000_000)
    out = desktop.probe("handover", winpath(huge))
    expect("sent=1" in out, f"probe: {out}")
    received = wait_until(lambda: player.trace.of("command line received")[1:], 20,
                          "the 1 MB text to arrive")
    expect(len(received[0][3]) == 1_000_000, f"received {len(received[0][3])} characters")

    # A stale entry while the player runs: later launches end and the player lives on.
    desktop.reg("add", r"HKCU\Software\Tivolane\HwndInstance", "/v", "Hwnd", "/d", "123456",
                "/f")
    player.hand_over("lost.mp3")
    expect(process.poll() is None, "the player still runs")
    expect(desktop.visible_window(MAIN_TITLE), "its main window still shows")
    player.quit(process)


def test_stored_settings_that_are_not_numbers_fall_back_to_defaults(desktop):
    desktop.reg("delete", r"HKCU\Software\Tivolane", "/f")
    values = {("control", "zoom"): "zoom!", ("control", "pause"): "32",
              ("general", "langue"): "anglais", ("general", "fullscreen"): "yes",
              ("general", "reveil"): "not a time", ("general", "peripherique"): "-4"}
    for (section, key), value in values.items():
        desktop.reg("add", rf"HKCU\Software\Tivolane\{section}", "/v", key, "/d", value, "/f")
    player = Player(desktop)
    process = player.start_first()
    loaded = player.trace.of("settings loaded")[0][3]
    for want in ("zoom=0", "pause=32", "langue=0", "fullscreen=-1", "reveil=00:00:00",
                 "peripherique=0", "autovol=0", "level=100", "jpg=0"):
        expect(want in loaded.split(), f"{want} not in: {loaded}")
    player.quit(process)
    desktop.reg("delete", r"HKCU\Software\Tivolane", "/f")

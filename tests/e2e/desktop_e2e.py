"""The player on the desktop, as a user meets it: the screenshot key saves
the frame that shows (BMP, or JPEG alone when asked), a file that is not AVI
gets a message and playback goes on, the media file types open in the
running player from the shell, the wheel over the main window turns the
volume and the keyboard's play key pauses, and the screen saver stays off while media plays."""
import os
import pathlib
import re
import subprocess

from desktop import Skip, expect, wait_until, winpath
from player import MAIN_TITLE, Player

SCREENSHOT_KEY = "F8"
SCREENSHOT_VK = "119"


def _fixture(name) -> pathlib.Path:
    return pathlib.Path(os.environ["TIVOLANE_FIXTURES_DIR"]) / name


def _xdotool(*args) -> str:
    return subprocess.run(["xdotool", *[str(a) for a in args]], check=True, timeout=30,
                          capture_output=True, text=True).stdout


def _focus_main_window():
    window = _xdotool("search", "--name", f"^{MAIN_TITLE}$").split()[0]
    _xdotool("windowfocus", "--sync", window)
    return window


def _settings(desktop, jpeg):
    desktop.reg("delete", r"HKCU\Software\Tivolane", "/f")
    desktop.reg("add", r"HKCU\Software\Tivolane\control", "/v", "screenshot", "/d", SCREENSHOT_VK, "/f")
    desktop.reg("add", r"HKCU\Software\Tivolane\general", "/v", "jpg", "/d", "1" if jpeg else "0", "/f")


def _unix(desktop, windows_path) -> pathlib.Path:
    out = desktop.wine("winepath", "-u", windows_path).stdout.decode("utf-8", "replace").strip()
    return pathlib.Path(out)


def _rgb(path, size):
    """The picture's pixels as bytes r, g, b, rows top to bottom."""
    return subprocess.run(["convert", str(path), "-resize", f"{size}!", "-depth", "8", "rgb:-"],
                          capture_output=True, check=True, timeout=30).stdout


def _mean_difference(a, b):
    return sum(abs(x - y) for x, y in zip(a, b)) / max(1, len(a))


def _ffmpeg_frame(desktop, source, number):
    out = desktop.work / f"frame{number}.png"
    subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-i", str(source), "-vf",
                    f"select=eq(n\\,{number})", "-vframes", "1", str(out)], check=True, timeout=60)
    return out


def _press_screenshot_key(player, before):
    _focus_main_window()
    _xdotool("key", SCREENSHOT_KEY)
    return wait_until(lambda: player.trace.of("screenshot saved")[before:] or
                      player.trace.of("screenshot failed")[before:], 20, "the screenshot")[0]


def _shot_matches_the_frame(desktop, shot, source, tolerance):
    """The shot's time names the frame shown; the frame ffmpeg decodes there
    (or one frame beside it: the time shown and the frame decoded are taken
    a moment apart) matches it, and a frame a second away does not."""
    seconds = [int(v) for v in re.search(r"(\d+)h(\d\d)m(\d\d)s (\d{3})", shot.name).groups()]
    position = seconds[0] * 3600 + seconds[1] * 60 + seconds[2] + seconds[3] / 1000
    frame = round(position * 25)
    picture = _rgb(shot, "160x120")
    differences = {n: _mean_difference(picture, _rgb(_ffmpeg_frame(desktop, source, n), "160x120"))
                   for n in {max(0, frame - 1), frame, min(74, frame + 1)}}
    best = min(differences.values())
    expect(best <= tolerance, f"shot {shot.name} against frames {differences}")
    far = (frame + 25) % 75
    other = _mean_difference(picture, _rgb(_ffmpeg_frame(desktop, source, far), "160x120"))
    expect(other > best + 1, f"a frame a second away differs too little: {other} against {best}")


def test_the_screenshot_key_saves_the_frame_shown_as_bmp_then_as_jpeg_alone(desktop):
    source = _fixture("cinepak.avi")
    for jpeg in (False, True):
        _settings(desktop, jpeg)
        player = Player(desktop, name=f"trace-{'jpg' if jpeg else 'bmp'}")
        process = player.launch(winpath(source), extra_env={"TIVOLANE_NO_SHUTDOWN": "1"})
        wait_until(lambda: player.trace.of("entry started"), 60, "the AVI to start")
        wait_until(lambda: player.trace.of("transport change"), 10, "playback")
        saved = _press_screenshot_key(player, 0)
        expect(saved[2] == "screenshot saved", f"the screenshot failed: {saved}")
        shot = _unix(desktop, saved[3])
        expect(shot.name.startswith("cinepak.avi - ") and shot.suffix == (".jpg" if jpeg else ".bmp"),
               f"named {shot.name}")
        expect(shot.exists(), f"{shot} exists")
        if jpeg:
            expect(not shot.with_suffix(".bmp").exists(), "only the JPEG is left")
            expect(shot.read_bytes()[:2] == b"\xff\xd8", "a JPEG file")
        else:
            data = shot.read_bytes()
            expect(data[:2] == b"BM" and int.from_bytes(data[2:6], "little") == len(data) == 54 + 160 * 120 * 3
                   and int.from_bytes(data[10:14], "little") == 54, "a 24-bit BMP of the video's size")
        _shot_matches_the_frame(desktop, shot, source, 12 if jpeg else 8)
        expect(process.poll() is None, "the player goes on")
        player.quit(process)
        shot.unlink()


def test_a_file_the_avi_library_cannot_open_gets_its_message_and_plays_on(desktop):
    _settings(desktop, False)
    player = Player(desktop)
    mpeg = _fixture("a.mpg")
    process = player.launch(winpath(mpeg))
    wait_until(lambda: player.trace.of("entry started"), 60, "the MPEG file to start")
    failed = _press_screenshot_key(player, 0)
    expect(failed[2] == "screenshot failed" and winpath(mpeg) in failed[3], f"trace {failed}")
    texts = wait_until(lambda: desktop.probe("dialog-texts", "Tivolane").strip(), 20, "the message box")
    expect("Il y a eu une erreur avec ce fichier:" in texts and winpath(mpeg) in texts, f"message {texts!r}")
    # The tick goes on under the message: the file plays to its end.
    wait_until(lambda: player.trace.of("end of file"), 20, "the MPEG file to play to its end")
    expect(process.poll() is None, "the player goes on")
    # Closed with the message still up, the player ends as from anywhere.
    player.quit(process)
    expect(player.trace.of("screen saver")[-1][3] == "allowed", "the screen saver allowed again")


def test_the_shell_opens_the_media_types_in_the_running_player(desktop):
    desktop.reg("delete", r"HKCU\Software\Tivolane", "/f")
    player = Player(desktop)
    process = player.start_first()
    wait_until(lambda: player.trace.of("file types registered"), 20, "the file types")
    command = f'"{winpath(desktop.build)}\\Tivolane.exe" "%1"'
    for ext in (".avi", ".mp3", ".wav", ".mpg", ".mpeg", ".m3u", ".mpc", ".m3u8"):
        out = desktop.reg("query", f"HKCR\\{ext}", "/ve").stdout.decode("utf-8", "replace")
        expect("Tivolane.Files" in out, f"{ext}: {out}")
        user = desktop.reg("query", "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\"
                           f"{ext}\\OpenWithList").stdout.decode("utf-8", "replace")
        expect(re.search(r"MRUList\s+REG_SZ\s+b", user) and re.search(r"\bb\s+REG_SZ\s+Tivolane\.exe", user),
               f"{ext} open-with list: {user}")
    values = {
        r"HKCR\Tivolane.Files\shell\open\command": command,
        r"HKCR\Tivolane.Files": "Tivolane",
        r"HKCR\Tivolane.Files\shell": "play",
        r"HKCR\Tivolane.Files\shell\play": "&Ouvrir avec Tivolane",
        r"HKCR\Tivolane.Files\shell\play\command": command,
    }
    for key, data in values.items():
        out = desktop.reg("query", key, "/ve").stdout.decode("utf-8", "replace")
        expect(out.rstrip().endswith(data), f"{key}: {out!r} should end with {data!r}")
    # A second start has nothing to change but the counter's values.
    player.quit(process)
    again = Player(desktop, name="again")
    process = again.start_first()
    wait_until(lambda: again.trace.of("file types registered"), 20, "the file types again")

    desktop.wine("start", winpath(_fixture("cinepak.avi")))
    wait_until(lambda: [r for r in again.trace.of("entry started") if r[3] == "cinepak.avi"], 60,
               "the file opened from the shell to play in the running player")
    pid = again.trace.pids()[0]
    expect([r for r in again.trace.of("entry started") if r[3] == "cinepak.avi" and r[1] == pid] and
           again.trace.of("command line received", pid), "the running player received and played it")
    expect([r for r in again.trace.of("tray icon") if r[3] == "added"], "the tray icon")
    again.quit(process)
    expect([r for r in again.trace.of("tray icon") if r[3] == "removed"], "the tray icon removed")


def test_the_wheel_turns_the_volume_and_the_play_key_pauses(desktop):
    desktop.reg("delete", r"HKCU\Software\Tivolane", "/f")
    player = Player(desktop)
    process = player.launch(winpath(_fixture("a.wav")))
    wait_until(lambda: player.trace.of("entry started"), 60, "the file to start")
    window = _focus_main_window()
    _xdotool("mousemove", "--window", window, 40, 40)
    _xdotool("click", "5")  # a notch towards the user
    wait_until(lambda: [r for r in player.trace.of("volume") if r[3].startswith("123 ")], 10,
               "the volume to go down a step")
    _xdotool("click", "4")
    wait_until(lambda: [r for r in player.trace.of("volume") if r[3].startswith("128 ")], 10,
               "the volume to go up a step")
    # The keyboard's play/pause key pauses what plays, as the pause button does.
    _focus_main_window()
    _xdotool("key", "XF86AudioPlay")
    wait_until(lambda: player.trace.of("media key"), 10, "the media key")
    wait_until(lambda: player.trace.of("transport change")[-1][3] == "paused", 10, "the pause")
    player.quit(process)


def test_the_screen_saver_is_held_off_while_media_plays(desktop):
    before = desktop.probe("screensaver").strip()
    if before != "on":
        raise Skip(f"the screen saver of this session is {before!r}, not on")
    desktop.reg("delete", r"HKCU\Software\Tivolane", "/f")
    player = Player(desktop)
    process = player.launch(winpath(_fixture("a.wav")))
    wait_until(lambda: player.trace.of("screen saver"), 60, "the screen saver to be held")
    expect(desktop.probe("screensaver").strip() == "off", "off while the file plays")
    player.quit(process)
    after = desktop.probe("screensaver").strip()
    expect(after == "on", f"on again after the player quit, not {after!r}")

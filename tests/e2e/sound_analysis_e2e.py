"""The sound analysis as a user sees it: the curves and the level meter of
the main window follow what the player plays (the sound input records the
sound server's output), the automatic volume levels a loud and a quiet
file, and a computer without any sound input plays on without capture."""
import os
import pathlib
import time

from desktop import Check, expect, wait_until, winpath
from pictures import differences, screen_rect
from player import MAIN_TITLE, Player

CURVES = (10, 38, 290, 23)  # x, y, width, height on the main window
METER = (296, 38, 45, 22)
CENTRE_LINE = (240, 240, 240)
METER_BAR = (255, 224, 192)


def _fixture(name) -> pathlib.Path:
    return pathlib.Path(os.environ["TIVOLANE_FIXTURES_DIR"]) / name


def _start(desktop, *names, auto_volume=False):
    desktop.reg("delete", r"HKCU\Software\Tivolane", "/f")
    if auto_volume:
        desktop.reg("add", r"HKCU\Software\Tivolane\general", "/v", "autovol", "/d", "-1", "/f")
    player = Player(desktop)
    process = player.launch(*[winpath(_fixture(n)) for n in names])
    wait_until(lambda: player.trace.of("capture started") or player.trace.of("capture failed"),
               60, "the capture to start")
    expect(player.trace.of("capture started"), f"capture failed: {player.trace.of('capture failed')}")
    return player, process


def _wait_entry(player, name, index=0):
    rows = wait_until(lambda: [r for r in player.trace.of("entry started") if r[3] == name][index:],
                      60, f"{name} to start")
    return rows[0][0]


def _rect(desktop, place, name):
    window = desktop.visible_window(MAIN_TITLE)
    png = desktop.screenshot(name)
    return screen_rect(png, window["x"] + place[0], window["y"] + place[1], place[2], place[3])


def _column_heights(curves, reference):
    """Rows of each drawn column (x = 20, 22, ... 274) that differ from the reference."""
    return [sum(curves[y][x] != reference[y][x] for y in range(len(curves)))
            for x in range(20, 276, 2)]


def test_curves_show_a_tone_where_its_bins_fall_and_silence_as_the_background(desktop):
    player, process = _start(desktop, "silent.wav", "loud.wav", "silent.wav")
    _wait_entry(player, "silent.wav")
    started = time.monotonic()
    time.sleep(1.0)  # the capture's first buffers come a moment after its start
    # The curves come in from the right as buffers arrive, and a slow first
    # buffer makes them late: look again while the 3 s silent file plays.
    silence = None
    while silence is None and time.monotonic() - started < 2.6:
        shot = _rect(desktop, CURVES, "silence-before")
        if all(shot[11][x] == CENTRE_LINE for x in range(12, 276)):
            silence = shot
    expect(silence is not None, "the sound timer draws the centre line over the prepared background")
    _wait_entry(player, "loud.wav")

    # The tone's abrupt start is a click that spreads over the whole
    # spectrum for a buffer or two; the steady tone shows in a narrow band.
    seen = []

    def steady_tone():
        heights = _column_heights(_rect(desktop, CURVES, "tone"), silence)
        seen.append(heights)
        return heights if max(heights) >= 6 and not any(heights[20:]) else None
    try:
        heights = wait_until(steady_tone, 8, "the tone alone in the curves, nothing above 1.7 kHz")
    except Check as error:
        raise Check(f"{error}; last columns {seen[-3:]}") from None
    # 440 Hz is bin 20.4 of 1024 at 22050 Hz: column 4 (bins 17 to 20) or
    # its neighbours.
    highest = [k for k, h in enumerate(heights) if h == max(heights)]
    expect(all(3 <= k <= 6 for k in highest), f"highest columns {highest}: {heights}")
    _wait_entry(player, "silent.wav", 1)
    wait_until(lambda: differences(_rect(desktop, CURVES, "silence-after"), silence) == 0, 5,
               "the curves to show the background again in silence")
    player.quit(process)


def _bar_lengths(desktop, name):
    meter = _rect(desktop, METER, name)
    return [sum(p == METER_BAR for p in meter[row]) for row in (10, 12)]


def test_level_meter_grows_with_a_loud_file_and_shrinks_with_a_quiet_one(desktop):
    player, process = _start(desktop, "loud.wav", "quiet.wav")
    _wait_entry(player, "loud.wav")
    # One screenshot per look: the bars it is judged on are the ones kept.
    loud = wait_until(lambda: (lambda bars: min(bars) >= 35 and bars)(_bar_lengths(desktop, "loud")),
                      8, "both bars long with the loud file")
    _wait_entry(player, "quiet.wav")
    quiet = wait_until(lambda: (lambda bars: max(bars) <= 5 and bars)(_bar_lengths(desktop, "quiet")),
                       8, "both bars short with the quiet file")
    expect(loud[0] > quiet[0] + 30 and loud[1] > quiet[1] + 30, f"loud {loud}, quiet {quiet}")
    player.quit(process)


def _volumes_since(player, since):
    return [int(r[3]) for r in player.trace.of("volume") if r[0] >= since and r[3].isdigit()]


def test_automatic_volume_lowers_a_loud_file_and_raises_a_quiet_one(desktop):
    player, process = _start(desktop, "loud.wav", "quiet.wav", auto_volume=True)
    loud_start = _wait_entry(player, "loud.wav")
    wait_until(lambda: [v for v in _volumes_since(player, loud_start) if v <= 120], 5,
               "the volume to go down with the loud file")
    # Levelled around the target while the loud file plays, it rises one
    # step each 100 ms once the file is quiet, up to the top.
    quiet_start = _wait_entry(player, "quiet.wav")
    wait_until(lambda: _volumes_since(player, quiet_start)[-1:] == [128], 6,
               "the volume to rise to the top with the quiet file")
    steps = _volumes_since(player, quiet_start)
    expect(len(steps) >= 3 and all(b - a == 1 for a, b in zip(steps, steps[1:])),
           f"the volume rises by steps of 1: {steps}")
    player.quit(process)


def _launch_without_sound_drivers(desktop, *args):
    """A player with fresh settings whose Wine, without its sound drivers,
    finds no sound device at all."""
    desktop.reg("delete", r"HKCU\Software\Tivolane", "/f")
    player = Player(desktop)
    overrides = os.environ.get("WINEDLLOVERRIDES", "")
    process = player.launch(*args, extra_env={
        "WINEDLLOVERRIDES": f"{overrides};winepulse.drv,winealsa.drv,wineoss.drv=d"})
    return player, process


def test_without_a_sound_input_the_player_plays_on_without_capture(desktop):
    # No input is listed, and the video file plays without its sound.
    player, process = _launch_without_sound_drivers(desktop, winpath(_fixture("raw.avi")))
    failed = wait_until(lambda: player.trace.of("capture failed"), 60, "the device list")
    expect(failed[0][3] == "Aucune entrée audio", f"no input listed: {failed}")
    _wait_entry(player, "raw.avi")
    wait_until(lambda: player.trace.of("transport change"), 10, "playback to run")
    time.sleep(2)
    expect(not player.trace.of("capture started"), "no capture")
    expect(not player.trace.of("fatal"), f"no fault: {player.trace.of('fatal')}")
    expect(process.poll() is None and desktop.visible_window(MAIN_TITLE), "still running")
    player.quit(process)

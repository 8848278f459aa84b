"""Playback as a user sees and hears it: files given on the command line play
one after the other with real sound, and damaged or missing files leave the
player running and responsive."""
import os
import pathlib
import shutil

from desktop import expect, wait_until, winpath
from player import MAIN_TITLE, Player, player_sound_flows


def _fixture(name) -> pathlib.Path:
    return pathlib.Path(os.environ["TIVOLANE_FIXTURES_DIR"]) / name


def test_two_audio_files_play_in_order_with_sound_then_stop_and_rewind(desktop):
    desktop.reg("delete", r"HKCU\Software\Tivolane", "/f")
    player = Player(desktop)
    process = player.launch(winpath(_fixture("a.wav")), winpath(_fixture("b.wav")))
    wait_until(lambda: [r for r in player.trace.of("entry started") if r[3] == "a.wav"], 60,
               "the first file to start")
    wait_until(player_sound_flows, 10, "the player's sound stream in the sound server")
    titles = [r[3] for r in player.trace.of("title")]
    expect(any(t.startswith("a.wav -  Durée: 0h00m03s") for t in titles), f"titles {titles}")
    desktop.screenshot("first-file-playing")
    wait_until(lambda: [r for r in player.trace.of("entry started") if r[3] == "b.wav"], 15,
               "the second file to start after the first")
    wait_until(lambda: [r for r in player.trace.of("end of file") if r[3] == "b.wav"], 15,
               "the end of the last file")
    # Stopping the graph comes between the end of the file and the play button
    # showing again, so the stop is waited for, not read at once.
    end_time = player.trace.of("end of file")[-1][0]
    wait_until(lambda: [r for r in player.trace.events() if r[0] >= end_time and
                        r[2] == "transport change" and r[3] == "paused"], 10,
               "the player to stop at the end of the list")
    expect(len(player.trace.of("entry started")) == 2, "nothing more started")
    expect(process.poll() is None and desktop.visible_window(MAIN_TITLE), "still running")
    player.quit(process)


def test_damaged_and_missing_files_leave_the_player_running(desktop):
    work = desktop.work
    cinepak = _fixture("cinepak.avi").read_bytes()
    (work / "truncated.avi").write_bytes(cinepak[:len(cinepak) // 3])
    noise = bytes((i * 7919 + 13) & 0xFF for i in range(20000))
    for name in ("noise.avi", "noise.mpg", "noise.wmv"):
        (work / name).write_bytes(noise)
    (work / "empty.mp3").write_bytes(b"")
    (work / "garbage.m3u").write_bytes(noise)
    (work / "self.m3u").write_text(winpath(work / "self.m3u") + "\n" +
                                   winpath(_fixture("a.wav")) + "\n")
    shutil.copy(_fixture("b.wav"), work / "last.wav")

    desktop.reg("delete", r"HKCU\Software\Tivolane", "/f")
    player = Player(desktop)
    process = player.start_first()
    for name in ("truncated.avi", "noise.avi", "noise.mpg", "noise.wmv", "empty.mp3",
                 "missing.wav", "garbage.m3u", "self.m3u"):
        player.hand_over(winpath(work / name))
        expect(process.poll() is None, f"the player ended after {name}")
    player.hand_over(winpath(work / "last.wav"))
    wait_until(lambda: [r for r in player.trace.of("entry started") if r[3] == "last.wav"], 90,
               "the good file handed over last to play after the damaged ones")
    failed = {pathlib.PureWindowsPath(r[3]).name for r in player.trace.of("file failed")}
    expect({"noise.avi", "noise.wmv", "empty.mp3", "missing.wav"} <= failed,
           f"failed files: {failed}")
    titles = [r[3] for r in player.trace.of("title")]
    expect(any(t.startswith("Impossible a ouvrir") for t in titles), "the title says so")
    opened = [pathlib.PureWindowsPath(r[3]).name for r in player.trace.of("file opened")]
    expect(opened.count("a.wav") >= 1 and "self.m3u" not in opened, f"opened {opened}")
    expect(desktop.visible_window(MAIN_TITLE), "the main window still shows")
    player.quit(process)


def test_video_and_sound_kinds_each_play_to_their_end(desktop):
    desktop.reg("delete", r"HKCU\Software\Tivolane", "/f")
    player = Player(desktop)
    names = ["cinepak.avi", "raw.avi", "a.mpg", "a.mp3"]
    process = player.launch(*[winpath(_fixture(n)) for n in names])
    for name in names:
        wait_until(lambda: [r for r in player.trace.of("end of file") if r[3] == name], 60,
                   f"{name} to play to its end")
    started = [r[3] for r in player.trace.of("entry started")]
    expect(started == names, f"started {started}")
    titles = [r[3] for r in player.trace.of("title")]
    expect(any(t.startswith("cinepak.avi - Durée: 0h00m03s") and "Codec: cvid " in t and
               "Taille: 160 x 120" in t for t in titles), f"titles {titles}")
    expect(any(t.startswith("raw.avi - ") and "Codec:  - " in t for t in titles),
           "an uncompressed AVI shows an empty codec")
    player.quit(process)

"""Real-world files that froze or killed the player: one of each kind in a
list, between files that play. Needs ../shared/realworld (or the folder
TIVOLANE_REALWORLD names); skipped without it. scripts/realworld_sweep.sh
tries every file of that folder."""
import os
import pathlib

from desktop import Skip, expect, wait_until, winpath
from player import MAIN_TITLE, Player
from realworld_sweep import our_processes, realworld


def test_a_file_that_cannot_be_built_a_faulting_header_and_a_file_without_duration_do_not_stop_the_list(desktop):
    media = realworld() / "media"
    if not media.is_dir():
        raise Skip(f"no real-world files at {media}")
    fixtures = pathlib.Path(os.environ["TIVOLANE_FIXTURES_DIR"])
    names = ["wmv-drm-protected-wmv3.wmv",  # no graph: once held a list walk in the build
             "wav-fuzz-oom-22bytes.wav",  # the AVI library's wave reader divides by zero
             "mp3-552bytes-24k.mp3"]  # no duration: the start used to stall
    desktop.reg("delete", r"HKCU\Software\Tivolane", "/f")
    player = Player(desktop)
    process = player.launch(*[winpath(media / n) for n in names], winpath(fixtures / "a.wav"))
    wait_until(lambda: [r for r in player.trace.of("end of file") if r[3] == "a.wav"], 90,
               "the good file after them to play to its end")
    failed = [pathlib.PureWindowsPath(r[3]).name for r in player.trace.of("file failed")]
    expect(names[0] in failed, f"failed {failed}")
    titles = [r[3] for r in player.trace.of("title")]
    expect(f"Impossible a ouvrir {names[0]}" in titles, f"titles {titles}")
    ended = [r[3] for r in player.trace.of("end of file")]
    expect(names[2] in ended, f"the short file ends by itself: {ended}")
    expect(desktop.visible_window(MAIN_TITLE), "the main window still shows")
    player.quit(process)
    wait_until(lambda: not our_processes(desktop.build), 10, "no process of ours left")

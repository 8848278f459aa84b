"""The packages as a Windows user meets them: the setup run silently puts the
programs, a Start menu shortcut and an "Apps & features" entry in place;
the installed player plays and registers its file types and capabilities;
a second setup asks the running player to close and keeps its settings; the
silent uninstaller gives ".mp3" back to the program that had it, removes
every file and entry, and keeps the settings unless told "/PURGE". The
portable zip's player plays from the folder it was unpacked to."""
import os
import pathlib
import re
import shutil
import subprocess
import zipfile

from desktop import Skip, expect, wait_until, winpath
from player import Player, player_sound_flows

ROOT = pathlib.Path(__file__).resolve().parents[2]
UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tivolane"
SETTINGS_KEY = r"HKCU\Software\Tivolane"
PROGRAMS = ("Tivolane.exe", "TivolaneCheck.exe", "kivmeacx.ocx")
_packages = {}


def _version():
    text = (ROOT / "player" / "startup" / "version.h").read_text()
    return ".".join(re.search(rf"{part} = (\d+);", text).group(1)
                    for part in ("kVersionMajor", "kVersionMinor", "kVersionRevision"))


def _package():
    """The setup and the zip, made once by scripts/package.sh (which installs
    NSIS when it can)."""
    if not _packages:
        build = pathlib.Path(os.environ["TIVOLANE_WINDOWS_BUILD"]).parent
        run = subprocess.run([str(ROOT / "scripts" / "package.sh")], capture_output=True, text=True,
                             env=dict(os.environ, TIVOLANE_BUILD=str(build)), timeout=900)
        if run.returncode != 0 and not shutil.which("makensis"):
            raise Skip("NSIS (makensis) is missing and could not be installed here: "
                       + run.stderr.strip().splitlines()[-1])
        expect(run.returncode == 0, f"scripts/package.sh failed: {run.stderr[-2000:]}")
        dist = build / "dist"
        _packages["setup"] = dist / f"Tivolane-{_version()}-setup.exe"
        _packages["zip"] = dist / f"Tivolane-{_version()}-portable.zip"
        for path in _packages.values():
            expect(path.is_file(), f"{path} was not made")
    return _packages


def _text(result) -> str:
    return result.stdout.decode("utf-8", "replace")


def _query(desktop, key, *value):
    """The text of `reg query`, or None when the key or value is missing."""
    result = desktop.reg("query", key, *value)
    return _text(result) if result.returncode == 0 else None


def _value(desktop, key, name=None):
    out = _query(desktop, key, *(["/v", name] if name else ["/ve"]))
    if out is None:
        return None
    match = re.search(r"REG_(?:SZ|DWORD)\s+(.*)", out)
    return match.group(1).rstrip("\r") if match else None


def _folder(desktop, variable) -> pathlib.Path:
    windows = _text(desktop.wine("cmd", "/c", "echo", f"%{variable}%")).strip()
    return pathlib.Path(_text(desktop.wine("winepath", "-u", windows)).strip())


def _install(desktop, setup):
    result = desktop.wine(setup, "/S")
    expect(result.returncode == 0, f"the silent setup ended with {result.returncode}")
    return _folder(desktop, "LOCALAPPDATA") / "Programs" / "Tivolane"


def _uninstall(desktop, folder, *switches):
    """The uninstaller hands its work to a copy of itself and ends at once:
    its end shows as the entry and the folder gone."""
    desktop.wine(folder / "Uninstall.exe", "/S", *switches)
    wait_until(lambda: _query(desktop, UNINSTALL_KEY) is None and not folder.exists(), 60,
               "the uninstaller to finish")


def _plays(desktop, exe, name):
    wav = pathlib.Path(os.environ["TIVOLANE_FIXTURES_DIR"]) / "a.wav"
    player = Player(desktop, name=name, exe=str(exe))
    process = player.launch(winpath(wav))
    wait_until(lambda: [r for r in player.trace.of("entry started") if r[3] == "a.wav"], 60,
               f"{exe} to start the WAV")
    wait_until(player_sound_flows, 10, "the player's sound stream in the sound server")
    return player, process


def test_the_silent_setup_installs_and_the_uninstaller_gives_everything_back(desktop):
    setup = _package()["setup"]
    desktop.reg("delete", SETTINGS_KEY, "/f")
    desktop.reg("add", r"HKCR\.mp3", "/ve", "/d", "OtherPlayer.mp3", "/f")
    folder = _install(desktop, setup)

    for name in PROGRAMS + ("Uninstall.exe",):
        expect((folder / name).is_file(), f"{name} in {folder}: {os.listdir(folder)}")
    shortcut = _folder(desktop, "APPDATA") / "Microsoft/Windows/Start Menu/Programs/Tivolane.lnk"
    expect(shortcut.is_file(), f"the Start menu shortcut {shortcut}")
    place = _value(desktop, UNINSTALL_KEY, "InstallLocation")
    expect(place and pathlib.Path(_text(desktop.wine("winepath", "-u", place)).strip()) == folder,
           f"InstallLocation {place}")
    entry = {name: _value(desktop, UNINSTALL_KEY, name) for name in (
        "DisplayName", "DisplayIcon", "DisplayVersion", "Publisher", "UninstallString",
        "QuietUninstallString", "EstimatedSize", "NoModify", "NoRepair")}
    expect(entry["DisplayName"] == "Tivolane" and entry["DisplayVersion"] == _version() and
           entry["Publisher"] and entry["DisplayIcon"] == f"{place}\\Tivolane.exe,0" and
           entry["UninstallString"] == f'"{place}\\Uninstall.exe"' and
           entry["QuietUninstallString"] == f'"{place}\\Uninstall.exe" /S' and
           int(entry["EstimatedSize"], 16) > 100 and entry["NoModify"] == "0x1" and
           entry["NoRepair"] == "0x1", f"the uninstall entry {entry}")

    player, process = _plays(desktop, folder / "Tivolane.exe", "installed")
    wait_until(lambda: player.trace.of("file types registered"), 20, "the file types")
    expect(_value(desktop, r"HKCR\.mp3") == "Tivolane.Files", "the player claims .mp3")
    expect(_value(desktop, r"HKCU\Software\Tivolane\ReplacedFileTypes", ".mp3") == "OtherPlayer.mp3",
           "the class .mp3 had is kept")
    expect(_value(desktop, r"HKCR\Tivolane.Files\shell\play\command") ==
           f'"{place}\\Tivolane.exe" "%1"', "the play verb runs the installed program")
    expect(_value(desktop, r"HKCU\Software\Tivolane\Capabilities\FileAssociations", ".wav") ==
           "Tivolane.Files", "the capabilities name the class")
    expect(_value(desktop, r"HKCU\Software\RegisteredApplications", "Tivolane") ==
           r"Software\Tivolane\Capabilities", "among the registered applications")
    expect(_query(desktop, r"HKCU\Software\Classes\Applications\Tivolane.exe\SupportedTypes",
                  "/v", ".avi") is not None, "the supported types")

    # A setup over a running player asks it to close and keeps its settings.
    desktop.reg("add", r"HKCU\Software\Tivolane\general", "/v", "kept", "/d", "yes", "/f")
    _install(desktop, setup)
    expect(process.wait(timeout=30) is not None and player.trace.of("close requested") and
           player.trace.of("quit"), "the running player was asked to close and quit")
    expect(_value(desktop, r"HKCU\Software\Tivolane\general", "kept") == "yes", "settings kept")

    _uninstall(desktop, folder)
    expect(_value(desktop, r"HKCR\.mp3") == "OtherPlayer.mp3", "the class of .mp3 given back")
    expect(_value(desktop, r"HKCR\.avi") != "Tivolane.Files", "no extension names the class")
    for key in (r"HKCR\Tivolane.Files", r"HKCU\Software\Tivolane\Capabilities",
                r"HKCU\Software\Tivolane\ReplacedFileTypes",
                r"HKCU\Software\Classes\Applications\Tivolane.exe"):
        expect(_query(desktop, key) is None, f"{key} removed")
    expect(_value(desktop, r"HKCU\Software\RegisteredApplications", "Tivolane") is None,
           "no registered application")
    file_exts = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\FileExts"
    open_with = _query(desktop, file_exts + r"\.mp3", "/s") or ""
    expect("Tivolane.exe" not in open_with, f"the open-with list of .mp3: {open_with}")
    # Keys only the player filled go: no other program here names ".mpc".
    for key in (r"HKCR\.mpc", file_exts + r"\.mpc"):
        expect(_query(desktop, key) is None, f"{key} left behind: {_query(desktop, key, '/s')}")
    expect(not shortcut.exists(), "the shortcut removed")
    expect(_value(desktop, r"HKCU\Software\Tivolane\general", "kept") == "yes",
           "the settings stay after an uninstall")

    folder = _install(desktop, setup)
    _uninstall(desktop, folder, "/PURGE")
    expect(_query(desktop, SETTINGS_KEY) is None, "/PURGE removes the settings")


def test_a_silent_setup_fails_and_changes_nothing_while_the_player_will_not_close(desktop):
    setup = _package()["setup"]
    folder = _folder(desktop, "LOCALAPPDATA") / "Programs" / "Tivolane"
    shutil.rmtree(folder, ignore_errors=True)
    desktop.reg("delete", UNINSTALL_KEY, "/f")
    # A window of the player's class that stays when asked to close: a player that hangs.
    hung = desktop.start("probe.exe", "deaf-window", "TivolaneApplication")
    wait_until(lambda: [w for w in desktop.windows() if w["class"] == "TivolaneApplication"], 20,
               "the window that will not close")
    result = desktop.wine(setup, "/S")
    expect(result.returncode == 2, f"the setup ended with {result.returncode}, not 2")
    expect(hung.poll() is None, "the program that would not close was ended")
    expect(not (folder / "Tivolane.exe").exists() and _query(desktop, UNINSTALL_KEY) is None,
           "the setup changed nothing")


def test_the_portable_zips_player_plays_from_its_unpacked_folder(desktop):
    archive = _package()["zip"]
    with zipfile.ZipFile(archive) as opened:
        names = sorted(opened.namelist())
        expect(names == sorted(PROGRAMS + ("README.txt",)), f"the zip holds {names}")
        folder = desktop.work / "unpacked"
        opened.extractall(folder)
    player, process = _plays(desktop, folder / "Tivolane.exe", "portable")
    expect(not [r for r in player.trace.events() if r[2] == "fatal"], "no fault")
    player.quit(process)

"""A display of two screens side by side for one test: Xorg with its dummy
driver (two outputs arranged with xrandr: 1280 x 1024 at 0,0 and 1024 x 768
at 1280,0) and a Wine prefix of its own (a copy of the session's,
whose server then knows only this display). Inside the `with`, DISPLAY and
WINEPREFIX name them; afterwards the prefix's programs, its server and the
display end and the session's environment comes back. The display is checked
to show Wine both screens before the test begins."""
import contextlib
import os
import pathlib
import shutil
import subprocess
import time

from desktop import Check, Skip

DUMMY_DRIVER = pathlib.Path("/usr/lib/xorg/modules/drivers/dummy_drv.so")
SECOND = (1280, 0, 1024, 768)

CONFIG = """
Section "ServerFlags"
    Option "DontVTSwitch" "true"
    Option "AutoAddDevices" "false"
EndSection
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam 256000
EndSection
Section "Monitor"
    Identifier "monitor"
    HorizSync 5.0 - 1000.0
    VertRefresh 5.0 - 200.0
EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    Monitor "monitor"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Virtual 2304 1024
    EndSubSection
EndSection
"""


def _free_display():
    number = 120
    while pathlib.Path(f"/tmp/.X11-unix/X{number}").exists() or \
            pathlib.Path(f"/tmp/.X{number}-lock").exists():
        number += 1
    return f":{number}"


def _xrandr(display, *args):
    subprocess.run(["xrandr", *args], env=dict(os.environ, DISPLAY=display), check=True,
                   capture_output=True, timeout=30)


@contextlib.contextmanager
def two_screens(work: pathlib.Path):
    if not DUMMY_DRIVER.exists() or not shutil.which("Xorg") or not shutil.which("xrandr"):
        raise Skip("no Xorg with its dummy driver and xrandr for a display of two screens")
    work.mkdir(parents=True, exist_ok=True)
    (work / "xorg.conf").write_text(CONFIG)
    display = _free_display()
    server = subprocess.Popen(["Xorg", display, "-noreset", "-nolisten", "tcp", "-config",
                               str(work / "xorg.conf"), "-logfile", str(work / "xorg.log")],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    saved = {name: os.environ.get(name) for name in ("DISPLAY", "WINEPREFIX")}
    prefix = work / "wineprefix"
    try:
        for _ in range(100):
            if subprocess.run(["xdpyinfo"], env=dict(os.environ, DISPLAY=display),
                              capture_output=True).returncode == 0:
                break
            time.sleep(0.1)
        _xrandr(display, "--output", "DUMMY0", "--mode", "1280x1024")
        _xrandr(display, "--addmode", "DUMMY1", "1024x768")
        _xrandr(display, "--output", "DUMMY1", "--mode", "1024x768", "--right-of", "DUMMY0")
        # Until the outputs are queried in full once, Wine is told of the first only.
        _xrandr(display)
        shutil.rmtree(prefix, ignore_errors=True)
        subprocess.run(["cp", "-a", os.environ["WINEPREFIX"], str(prefix)], check=True)
        os.environ["DISPLAY"] = display
        os.environ["WINEPREFIX"] = str(prefix)
        probe = pathlib.Path(os.environ["TIVOLANE_WINDOWS_BUILD"]) / "probe.exe"
        monitors = subprocess.run(["wine", str(probe), "monitors"], capture_output=True,
                                  text=True, stdin=subprocess.DEVNULL, timeout=60).stdout.split("\n")
        second = "{} {} {} {}".format(SECOND[0], SECOND[1], SECOND[0] + SECOND[2],
                                      SECOND[1] + SECOND[3])
        if second not in monitors:
            raise Check(f"Wine sees the monitors {monitors}, not the second screen")
        yield SECOND
    finally:
        if os.environ.get("WINEPREFIX") == str(prefix):
            subprocess.run(["wineserver", "-k"], capture_output=True)
            subprocess.run(["wineserver", "-w"], capture_output=True)
        for name, value in saved.items():
            if value is None:
                os.environ.pop(name, None)
            else:
                os.environ[name] = value
        server.terminate()
        try:
            server.wait(timeout=10)
        except subprocess.TimeoutExpired:
            server.kill()
            server.wait()
        shutil.rmtree(prefix, ignore_errors=True)

"""The popup-menu component as its hosts use it: registered with regsvr32,
driven from a script by its ProgID, and shown by a C++ host that receives
its events, over a plain background whose pixels show the window's shape,
colours, pictures, opacity and hover images."""
import pathlib
import re
import subprocess
import time

from desktop import expect, wait_until, winpath, xdotool_shell

CLSID = "{DC75F893-0715-4721-835E-C6900914A961}"
BACKGROUND = (0x80, 0x60, 0x40)
OPACITY = 220  # the host's TransparenceMenu


def wine(desktop, *args, timeout=60):
    return subprocess.run(["wine", *args], capture_output=True, timeout=timeout,
                          cwd=str(desktop.build))


def register(desktop):
    result = wine(desktop, "regsvr32", "/s", winpath(desktop.build / "kivmeacx.ocx"))
    expect(result.returncode == 0, f"regsvr32 failed: {result.returncode}")


def unregister(desktop):
    result = wine(desktop, "regsvr32", "/s", "/u", winpath(desktop.build / "kivmeacx.ocx"))
    expect(result.returncode == 0, f"regsvr32 /u failed: {result.returncode}")


def shown(menu, background=BACKGROUND, opacity=OPACITY):
    """What the screen shows of a menu colour at the window's opacity."""
    return tuple(round(m * opacity / 255 + b * (255 - opacity) / 255)
                 for m, b in zip(menu, background))


def near(actual, wanted, tolerance=4):
    return all(abs(a - w) <= tolerance for a, w in zip(actual, wanted))


class Host:
    """menu_host show, with its printed rectangles and events."""

    def __init__(self, desktop, *args):
        self.desktop = desktop
        self.output = desktop.work / "host.txt"
        self.file = open(self.output, "w")
        self.process = subprocess.Popen(["wine", str(desktop.build / "menu_host.exe"), "show",
                                         *args], stdout=self.file, stderr=subprocess.DEVNULL)
        desktop.processes.append(self.process)
        wait_until(lambda: "ready" in self.text(), 60, "the host's menu")
        self.items = []
        for line in self.lines():
            parts = line.split()
            if parts[0] == "menu":
                self.menu = tuple(int(v) for v in parts[2:6])
            if parts[0] == "item":
                self.items.append(tuple(int(v) for v in parts[2:6]))

    def text(self):
        self.file.flush()
        return self.output.read_text(errors="replace")

    def lines(self):
        return [line for line in self.text().splitlines() if line.strip()]

    def item_point(self, index, x, y):
        left, top, _, _ = self.items[index]
        return left + x, top + y

    def wait_for(self, line):
        wait_until(lambda: line in self.lines(), 10, f"'{line}' from the host",
                   seen=self.lines)

    def click(self, point):
        """Clicks there once the display shows the menu's window under the
        pointer: the host is ready before the display has mapped it."""
        subprocess.run(["xdotool", "mousemove", *map(str, point)], check=True)
        wait_until(lambda: _window_under_pointer() == self.menu, 10, "the menu under the pointer",
                   seen=_window_under_pointer)
        subprocess.run(["xdotool", "click", "1"], check=True)


def _window_under_pointer():
    """(left, top, width, height) of the window the pointer is over."""
    window = xdotool_shell("getmouselocation").get("WINDOW")
    geometry = xdotool_shell("getwindowgeometry", window) if window else {}
    try:
        return tuple(int(geometry[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))
    except (KeyError, ValueError):
        return None


def test_menucontrol_script_host(desktop):
    register(desktop)
    query = desktop.reg("query", r"HKCR\KIVmenuActiveX.KIVmenu\CLSID")
    expect(CLSID.encode() in query.stdout, "ProgID not registered")
    script = wine(desktop, "cscript", "//nologo",
                  winpath(pathlib.Path(__file__).parent / "menu_script.vbs"))
    out = script.stdout.decode("utf-8", "replace").replace("\r", "")
    (desktop.work / "script.txt").write_text(out)
    for wanted in ["created=", "additems=0", "ItemHeight=20", "Largeur=220", "BackColor=303030",
                   "ItemBorderColor=8000000F", "Vbar=True", "TransparenceMenu=230",
                   "overflow=6 Overflow", "stored=300", "valid=0", "show=0 6000 3000",
                   "showliteral=0", "showbad=13"]:
        expect(any(line.startswith(wanted) for line in out.splitlines()),
               f"script output lacks {wanted}: {out}")
    unregister(desktop)
    expect(desktop.reg("query", r"HKCR\KIVmenuActiveX.KIVmenu").returncode != 0,
           "ProgID still registered after regsvr32 /u")
    expect(desktop.reg("query", rf"HKCR\CLSID\{CLSID}").returncode != 0,
           "class still registered after regsvr32 /u")


def test_menucontrol_window_hover_and_click(desktop):
    register(desktop)
    try:
        host = Host(desktop)
        expect("connect 00000000" in host.lines(), f"events not connected: {host.lines()}")
        left, top, width, height = host.menu
        # Show(6000, 3000): centred on x = 400 px, top at 200 px; 5 items of 20 px.
        expect((left, top, width, height) == (300, 200, 200, 120), f"menu at {host.menu}")
        expect([i[1] for i in host.items] == [211, 231, 251, 271, 291], f"items {host.items}")
        time.sleep(0.5)
        png = desktop.screenshot("menu")
        px = lambda x, y: desktop.pixel(png, x, y)
        checks = [
            ("rounded corner shows the background", px(left, top), BACKGROUND),
            ("BorderColor frame", px(left + 100, top), shown((0x80, 0x80, 0x80))),
            ("panel", px(left + 100, top + 4), shown((0x40, 0x40, 0x40))),
            ("side bar on the panel", px(left + 31, top + 8), shown((0x20, 0x20, 0x20))),
            ("item in its normal colour", px(*host.item_point(1, 150, 3)), shown((0x40, 0x40, 0x40))),
            ("side bar continued on the item", px(*host.item_point(1, 25, 10)),
             shown((0x20, 0x20, 0x20))),
            ("title rule", px(*host.item_point(0, 30, 10)), shown((0x20, 0x20, 0x20))),
            ("title second rule", px(*host.item_point(0, 30, 11)), shown((0x80, 0x80, 0x80))),
            ("separator rule", px(*host.item_point(3, 120, 10)), shown((0x20, 0x20, 0x20))),
            ("separator second rule", px(*host.item_point(3, 120, 11)), shown((0x80, 0x80, 0x80))),
            ("right-aligned check mark", px(*host.item_point(1, 168 + 14, 4 + 1)),
             shown((0xF0, 0xF0, 0xF0))),
            ("picture pixel", px(*host.item_point(2, 2 + 11, 2 + 7)), shown((0, 0xA0, 0))),
            ("picture key colour left out", px(*host.item_point(2, 2 + 1, 2 + 1)),
             shown((0x40, 0x40, 0x40))),
            ("black picture pixels are holes", px(*host.item_point(2, 2 + 4, 2 + 7)), BACKGROUND),
        ]
        for what, actual, wanted in checks:
            expect(near(actual, wanted), f"{what}: {actual}, wanted {wanted}")

        # Hover: "Lecture" (Retour 12) takes the hover image, and gives it back.
        subprocess.run(["xdotool", "mousemove", *map(str, host.item_point(1, 150, 10))], check=True)
        hover = shown(tuple(round(p * 150 / 255 + s * 105 / 255)
                            for p, s in zip((0x40, 0x40, 0x40), (0xC0, 0xC0, 0xFF))))
        wait_until(lambda: near(px_of(desktop, "hover", host.item_point(1, 150, 3)), hover),
                   5, "the hover image")
        subprocess.run(["xdotool", "mousemove", "900", "900"], check=True)
        host.wait_for("MouseLeave 12")
        wait_until(lambda: near(px_of(desktop, "left", host.item_point(1, 150, 3)),
                                shown((0x40, 0x40, 0x40))), 5, "the normal image back")

        # A click reports the item's Retour and hides the menu.
        host.click(host.item_point(1, 150, 10))
        host.wait_for("MouseClick 12")
        host.wait_for("visible 0")
        expect(host.lines().index("MouseClick 12") < host.lines().index("visible 0"),
               "menu hidden before MouseClick returned")
    finally:
        unregister(desktop)


def px_of(desktop, name, point):
    return desktop.pixel(desktop.screenshot(name), *point)


def test_menucontrol_click_outside_closes_without_event(desktop):
    host = Host(desktop, "file")
    subprocess.run(["xdotool", "mousemove", "50", "50", "click", "1"], check=True)
    host.wait_for("visible 0")
    expect(not any(line.startswith("MouseClick") for line in host.lines()),
           f"a click outside raised an event: {host.lines()}")


def test_menucontrol_unregistered_from_file(desktop):
    expect(desktop.reg("query", r"HKCR\KIVmenuActiveX.KIVmenu").returncode != 0,
           "the component is registered: this test needs it unregistered")
    # Near the bottom of the screen the menu is pushed up to end there.
    host = Host(desktop, "file", "6000", "15000")
    left, top, width, height = host.menu
    expect(top + height == 1024, f"menu not at the screen bottom: {host.menu}")
    # The title has Retour 0: no hover, yet a click reports 0 and closes.
    host.click(host.item_point(0, 150, 10))
    host.wait_for("MouseClick 0")
    host.wait_for("visible 0")


def set_log_pixels(desktop, dpi):
    """The screen resolution Wine reports to the processes started after."""
    result = desktop.reg("add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t",
                         "REG_DWORD", "/d", str(dpi), "/f")
    expect(result.returncode == 0, f"LogPixels {dpi} not set: {result.returncode}")


def column_pixels(png, x, top, bottom):
    """The pixels of column x from row top to row bottom (left out), in one read."""
    out = subprocess.run(["convert", str(png), "-crop", f"1x{bottom - top}+{x}+{top}", "-depth",
                          "8", "txt:-"], capture_output=True, text=True, check=True).stdout
    pixels = {}
    for line in out.splitlines()[1:]:
        match = re.match(r"0,(\d+): \((\d+),(\d+),(\d+)", line)
        if match:
            pixels[top + int(match.group(1))] = tuple(int(v) for v in match.groups()[1:])
    return [pixels.get(y) for y in range(top, bottom)]


def hover_run(desktop, name, x, top, bottom, colour):
    """The longest run of screen rows in column x showing the colour, as
    (first row, number of rows); None when no row shows it."""
    best = None
    start = None
    column = column_pixels(desktop.screenshot(name), x, top, bottom) + [None]
    for y, pixel in enumerate(column, top):
        if pixel and near(pixel, colour):
            start = y if start is None else start
        elif start is not None:
            if not best or y - start > best[1]:
                best = (start, y - start)
            start = None
    return best


def test_menucontrol_at_twice_the_scale(desktop):
    set_log_pixels(desktop, 192)
    try:
        host = Host(desktop, "file")
        left, top, width, height = host.menu
        # Every design pixel is 2 x 2: 200 x 120 becomes 400 x 240, rows of 40.
        expect((width, height) == (400, 240), f"menu at {host.menu}")
        expect([i[1] - top for i in host.items] == [22, 62, 102, 142, 182]
               and all(i[3] == 40 for i in host.items), f"items {host.items}")
        time.sleep(0.5)
        png = desktop.screenshot("menu200")
        px = lambda x, y: desktop.pixel(png, x, y)
        bar1, bar2 = shown((0x20, 0x20, 0x20)), shown((0x80, 0x80, 0x80))
        checks = [
            ("rounded corner shows the background", px(left + 1, top + 1), BACKGROUND),
            ("BorderColor frame, 2 pixels", px(left + 200, top + 1), shown((0x80, 0x80, 0x80))),
            ("panel inside the frame", px(left + 200, top + 2), shown((0x40, 0x40, 0x40))),
            ("side bar's first line, 2 pixels", (px(left + 62, top + 14), px(left + 63, top + 14)),
             (bar1, bar1)),
            ("side bar's second line", (px(left + 64, top + 14), px(left + 65, top + 14)),
             (bar2, bar2)),
            ("panel right of the bar", px(left + 66, top + 14), shown((0x40, 0x40, 0x40))),
            ("title rule, 2 pixels", (px(*host.item_point(0, 60, 20)), px(*host.item_point(0, 60, 21))),
             (bar1, bar1)),
            ("title second rule", (px(*host.item_point(0, 60, 22)), px(*host.item_point(0, 60, 23))),
             (bar2, bar2)),
            ("picture pixel doubled", (px(*host.item_point(2, 26, 18)), px(*host.item_point(2, 27, 19))),
             (shown((0, 0xA0, 0)), shown((0, 0xA0, 0)))),
            ("black picture pixels are holes", px(*host.item_point(2, 12, 18)), BACKGROUND),
        ]
        for what, actual, wanted in checks:
            pairs = zip(actual, wanted) if isinstance(actual[0], tuple) else [(actual, wanted)]
            expect(all(near(a, w) for a, w in pairs), f"{what}: {actual}, wanted {wanted}")

        # The hover images of "Image" and "Quitter" show their rows: 40 screen
        # rows apart, each but its last row (cut by the item's rounded
        # outline, as 19 of 20 are shown at 100 %) in the hover colour.
        hover = shown(tuple(round(p * 150 / 255 + s * 105 / 255)
                            for p, s in zip((0x40, 0x40, 0x40), (0xC0, 0xC0, 0xFF))))
        column = host.item_point(2, 300, 0)[0]
        runs = []
        for index in (2, 4):
            subprocess.run(["xdotool", "mousemove", *map(str, host.item_point(index, 300, 20))],
                           check=True)
            runs.append(wait_until(
                lambda: hover_run(desktop, f"hover{index}", column, top, top + height, hover),
                5, f"the hover image of item {index}"))
        expect(runs == [(host.items[2][1], 39), (host.items[2][1] + 80, 39)],
               f"hovered rows (first, count): {runs}, items {host.items}")

        # A click in the lower half of "Lecture"'s row (design y 10 to 19) runs its command.
        subprocess.run(["xdotool", "mousemove", *map(str, host.item_point(1, 300, 30))], check=True)
        time.sleep(0.3)
        subprocess.run(["xdotool", "click", "1"], check=True)
        host.wait_for("MouseClick 12")
        host.wait_for("visible 0")
    finally:
        set_log_pixels(desktop, 96)

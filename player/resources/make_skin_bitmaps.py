#!/usr/bin/env python3
"""Draws the player's built-in pictures as 24-bit BMP files.

    make_skin_bitmaps.py FOLDER   writes NAME.bmp for every picture into FOLDER,
                                  and skin_bitmaps.rc naming each as a bitmap resource
    make_skin_bitmaps.py --list   prints the picture names, one a line

Every pixel is computed here (no randomness), so a build always draws the
same pictures. A picture is a list of rows, top to bottom, of (r, g, b).
"""

import os
import struct
import sys

KEY = (237, 28, 36)  # the background's key colour, cut out of the main window
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)


def blank(width, height, colour):
    return [[colour] * width for _ in range(height)]


def noise(a, b, span):
    """A fixed pseudo-random integer in 0..span-1 for the pair (a, b)."""
    value = (a * 73856093 ^ b * 19349663) & 0xFFFFFFFF
    value = (value ^ (value >> 13)) * 0x5BD1E995 & 0xFFFFFFFF
    return (value >> 16) % span


def clamp(value):
    return max(0, min(255, int(value)))


def metal(x, y, height, base):
    """Brushed metal: a grey lighter at the top and darker at the bottom, with
    streaks that run along the rows."""
    shade = base + 16 - 32 * y / max(1, height - 1)
    streak = noise(y, x // 9, 9) - 4 + noise(y, 7, 5) - 2
    level = clamp(shade + streak)
    return (level, level, clamp(level + 4))


def metal_bar(width, height, base):
    return [[metal(x, y, height, base) for x in range(width)] for y in range(height)]


def stamp(picture, art, colours, left=None, top=None):
    """Draws character rows onto the picture, centred unless placed; a
    character missing from `colours` leaves the pixel as it is."""
    if left is None:
        left = (len(picture[0]) - len(art[0])) // 2
    if top is None:
        top = (len(picture) - len(art)) // 2
    for y, row in enumerate(art):
        for x, char in enumerate(row):
            if char in colours:
                picture[top + y][left + x] = colours[char]
    return picture


# Button symbols, drawn black in the middle of the button.
SYMBOLS = {
    "OPEN": ["...#...", "..###..", ".#####.", "#######", ".......", "#######"],
    "GAUCHE": ["...#...#", "..##..##", ".###.###", "########", ".###.###", "..##..##",
               "...#...#"],
    "DROIT": ["#...#...", "##..##..", "###.###.", "########", "###.###.", "##..##..",
              "#...#..."],
    "LECTURE": ["#.....", "###...", "#####.", "######", "#####.", "###...", "#....."],
    "PAUSE": ["##.##"] * 7,
    "STOP": ["######"] * 6,
    "PLIST": ["#.#####", ".......", "#.#####", ".......", "#.#####"],
    "REDUC": [".......", ".......", ".......", ".......", "#######", "#######"],
    "PE": ["#########", "#########", "#.......#", "#.......#", "#.......#", "#########"],
    "FERMETURE": ["##...##", "###.###", ".#####.", "..###..", ".#####.", "###.###",
                  "##...##"],
}
BUTTON_SIZES = {"PLIST": (30, 9), "REDUC": (15, 11), "PE": (15, 11), "FERMETURE": (15, 11)}
STATE_BASES = (176, 144, 208)  # normal, hover (darker), pressed (lighter)


def button(name, state):
    width, height = BUTTON_SIZES.get(name, (57, 9))
    return stamp(metal_bar(width, height, STATE_BASES[state]), SYMBOLS[name], {"#": BLACK})


def progress(state):
    if state == 1:
        return blank(359, 9, WHITE)
    rows = []
    for y in range(9):
        t = y / 8
        rows.append([(clamp(210 - 90 * t), clamp(255 - 40 * t), clamp(200 - 90 * t))] * 359)
    return rows


def volume(state):
    width, height = 13, 39
    border = (48, 48, 48)
    picture = blank(width, height, border)
    for y in range(1, height - 1):
        t = (y - 1) / (height - 3)  # 0 at the top, 1 at the bottom
        if state == 1:
            colour = (224, 224, 224)
        elif t < 0.5:  # red to yellow
            colour = (240, clamp(60 + 340 * t), 40)
        else:  # yellow to green
            colour = (clamp(240 - 360 * (t - 0.5)), clamp(230 - 40 * (t - 0.5)), 50)
        for x in range(1, width - 1):
            picture[y][x] = colour
    return picture


# The background: two metal panels on the key colour, with a dark inset
# under the time display, the title, the curves and the level meter.
PANELS = ((4, 4, 366, 64), (4, 71, 366, 97))  # left, top, right, bottom, inclusive
INSETS = ((8, 6, 202, 22), (8, 22, 342, 62))
CORNER = 3


def in_panel(x, y):
    for left, top, right, bottom in PANELS:
        if left <= x <= right and top <= y <= bottom:
            # Rounded corners: the distance to the nearest corner's centre.
            cx = min(max(x, left + CORNER), right - CORNER)
            cy = min(max(y, top + CORNER), bottom - CORNER)
            return (x - cx) ** 2 + (y - cy) ** 2 <= CORNER * CORNER + 1
    return False


def in_inset(x, y):
    return any(left <= x <= right and top <= y <= bottom for left, top, right, bottom in INSETS)


def background():
    width, height = 371, 102
    picture = blank(width, height, KEY)
    for y in range(height):
        for x in range(width):
            if not in_panel(x, y):
                continue
            if not in_inset(x, y):
                picture[y][x] = metal(x, y, height, 186)
            elif not in_inset(x, y - 1) or not in_inset(x - 1, y):
                picture[y][x] = (70, 70, 74)  # shadowed upper and left edge
            elif not in_inset(x, y + 1) or not in_inset(x + 1, y):
                picture[y][x] = (225, 225, 228)  # lit lower and right edge
            else:
                picture[y][x] = (36, 40, 44)
    return picture


BOX = {"o": (64, 64, 64), ".": WHITE, "#": BLACK}
CASE = [
    "oooooooooooooo",
    "o............o",
    "o..........#.o",
    "o.........##.o",
    "o.#......##..o",
    "o.##....##...o",
    "o..##..##....o",
    "o...####.....o",
    "o....##......o",
    "o............o",
    "oooooooooooooo",
]
# The playlist window's Loop and Alea boxes, 13 x 13.
PLISTCASE = [
    "ooooooooooooo",
    "o...........o",
    "o...........o",
    "o.........#.o",
    "o........##.o",
    "o.#.....##..o",
    "o.##...##...o",
    "o..##.##....o",
    "o...###.....o",
    "o....#......o",
    "o...........o",
    "o...........o",
    "ooooooooooooo",
]
CASEPTE = [
    "oooooooooooo",
    "o..........o",
    "o.......##.o",
    "o.#....##..o",
    "o.##..##...o",
    "o..####....o",
    "o...##.....o",
    "o..........o",
    "oooooooooooo",
]


def box(art, ticked):
    colours = dict(BOX) if ticked else {**BOX, "#": WHITE}
    return stamp(blank(len(art[0]), len(art), WHITE), art, colours)


def cursor_vertical():
    return [[(224, 224, 224), (64, 64, 64), (40, 40, 40)] for _ in range(9)]


def cursor_target():
    return [[(255, 150, 0)] * 10, [(255, 130, 0)] * 10, [(200, 100, 0)] * 10]


# The displays' small pictures: '#' in the picture's colour, anything else
# the dark ground.
DISPLAY_GROUND = (0x30, 0x30, 0x30)
DISPLAY_PICTURES = {
    "PICTLEC0": ((0x80, 0xFF, 0x80), [
        "...........", "..#........", "..###......", "..#####....", "..#######..", "..#########",
        "..#######..", "..#####....", "..###......", "..#........", "..........."]),
    "PICTLEC1": ((0xC0, 0xC0, 0xC0), [
        "...........", "..###..###.", "..###..###.", "..###..###.", "..###..###.", "..###..###.",
        "..###..###.", "..###..###.", "..###..###.", "..###..###.", "..........."]),
    "MINIAT0": ((0x80, 0xC0, 0xFF), [
        "....####.", "....#..#.", "....#..#.", "....#..#.", "....#..#.", ".###..#..",
        "####.###.", ".##.####.", "......##."]),
    "MINIAT1": ((0x80, 0xC0, 0xFF), [
        "#.#####.#", "#########", "#.......#", "##.....##", "#.......#", "##.....##",
        "#.......#", "#########", "#.#####.#"]),
    "MINIAT2": ((0xFF, 0xC0, 0x40), [
        "....#....", "...###...", "..#####..", "..#####..", "..#####..", ".#######.",
        "#########", ".........", "...###..."]),
    "MINIAT3": ((0xFF, 0x40, 0x40), [
        "....#....", ".#..#..#.", "#...#...#", "#...#...#", "#.......#", "#.......#",
        ".#.....#.", "..#####..", "........."]),
    "MINIAT4": ((0xC0, 0xC0, 0xC0), [
        ".........", ".........", ".........", "...###...", "...###...", "...###...",
        ".........", ".........", "........."]),
}


def display_picture(name):
    colour, art = DISPLAY_PICTURES[name]
    return [[colour if char == "#" else DISPLAY_GROUND for char in row] for row in art]


# The context menu's 16 x 16 icons. The menu leaves out every pixel that
# matches the top-left pixel in any one channel, so the ground is magenta
# and no drawing colour has a red or blue of 255 or a green of 0.
MENU_GROUND = (255, 0, 255)
MENU_COLOURS = {
    "d": (40, 40, 48),     # dark outline
    "w": (240, 240, 232),  # light face
    "g": (40, 168, 64),    # green curve
    "r": (208, 48, 40),    # red
    "b": (64, 112, 208),   # blue screen
    "y": (232, 192, 40),   # yellow
}
MENU_ICONS = {
    "MENUREDUCTION": [
        "................", ".dddddddddddddd.", ".dbbbbbbbbbbbbd.", ".dbbbbbbbbbbbbd.",
        ".dbbddddddddbbd.", ".dbbdwwwwwwdbbd.", ".dbbdwwwwwwdbbd.", ".dbbdwwwwwwdbbd.",
        ".dbbdwwwwwwdbbd.", ".dbbddddddddbbd.", ".dbbbbbbbbbbbbd.", ".dbbbbbbbbbbbbd.",
        ".dddddddddddddd.", "......dddd......", "....dddddddd....", "................"],
    "MENUPECRAN": [
        "................", ".dddddddddddddd.", ".dbbbbbbbbbbbbd.", ".dbwwwbbbbwwwbd.",
        ".dbwwbbbbbbwwbd.", ".dbwbbbbbbbbwbd.", ".dbbbbbbbbbbbbd.", ".dbbbbbbbbbbbbd.",
        ".dbwbbbbbbbbwbd.", ".dbwwbbbbbbwwbd.", ".dbwwwbbbbwwwbd.", ".dbbbbbbbbbbbbd.",
        ".dddddddddddddd.", "......dddd......", "....dddddddd....", "................"],
    "MENUCOURBEVERT": [
        "................", "................", "..........ggg...", ".........g...g..",
        "........g.....g.", "........g.....g.", ".......g........", "..g....g........",
        ".g.g..g.........", ".g..gg..........", "g...............", "g...............",
        "dddddddddddddddd", "................", "................", "................"],
    "MENUVEILLE": [
        ".......dd.......", ".......rr.......", "...dd..rr..dd...", "..drr..rr..rrd..",
        ".drr...rr...rrd.", ".dr....rr....rd.", "dr.....rr.....rd", "dr............rd",
        "dr............rd", "dr............rd", ".dr..........rd.", ".drr........rrd.",
        "..drrr....rrrd..", "...ddrrrrrrdd...", ".....dddddd.....", "................"],
    "MENUREVEIL": [
        ".yy..........yy.", "yyy..dddddd..yyy", "yy.ddwwwwwwdd.yy", "..dwwwwddwwwwd..",
        ".dwwwwwddwwwwwd.", ".dwwwwwddwwwwwd.", "dwwwwwwddwwwwwwd", "dwwwwwwddddddwwd",
        "dwwwwwwddddddwwd", "dwwwwwwwwwwwwwwd", ".dwwwwwwwwwwwwd.", ".dwwwwwwwwwwwwd.",
        "..dwwwwwwwwwwd..", "...dddwwwwddd...", "..dd..dddd..dd..", "................"],
    "MENUFERMETURE": [
        "................", ".rrr........rrr.", ".rrrr......rrrr.", "..rrrr....rrrr..",
        "...rrrr..rrrr...", "....rrrrrrrr....", ".....rrrrrr.....", "......rrrr......",
        "......rrrr......", ".....rrrrrr.....", "....rrrrrrrr....", "...rrrr..rrrr...",
        "..rrrr....rrrr..", ".rrrr......rrrr.", ".rrr........rrr.", "................"],
}


def menu_icon(name):
    return stamp(blank(16, 16, MENU_GROUND), MENU_ICONS[name], MENU_COLOURS, 0, 0)


# The playlist window: one metal panel with cut corners on pure red, the
# key colour its shape removes, and a light well behind the list.
PLAYLIST_KEY = (255, 0, 0)
PLAYLIST_PANEL = (2, 2, 380, 153)  # left, top, right, bottom, inclusive
PLAYLIST_CUT = 6
PLAYLIST_WELL = (6, 5, 351, 150)


def playlist_background():
    width, height = 388, 163
    picture = blank(width, height, PLAYLIST_KEY)
    left, top, right, bottom = PLAYLIST_PANEL
    for y in range(top, bottom + 1):
        for x in range(left, right + 1):
            # Corners cut at 45 degrees.
            dx = min(x - left, right - x)
            dy = min(y - top, bottom - y)
            if dx + dy < PLAYLIST_CUT:
                continue
            wl, wt, wr, wb = PLAYLIST_WELL
            if wl <= x <= wr and wt <= y <= wb:
                edge = x in (wl, wr) or y in (wt, wb)
                picture[y][x] = (96, 96, 100) if edge else (224, 224, 224)
            else:
                picture[y][x] = metal(x, y, height, 180)
    return picture


# The playlist window's buttons, drawn black on a small metal bar.
PLAYLIST_BUTTONS = {
    "PLISTEXIT": (11, ["#...#", ".#.#.", "..#..", ".#.#.", "#...#"]),
    "PLISTSAVE": (15, ["#######", "#.###.#", "#.###.#", "#.....#", "#.###.#", "#.#.#.#",
                       "#######"]),
    "PLISTUP": (11, ["...#...", "..###..", ".#####.", "#######"]),
    "PLISTDOWN": (11, ["#######", ".#####.", "..###..", "...#..."]),
    "PLISTSUPPR": (11, ["#######", "#######"]),
    "PLISTCLEAR": (11, ["#.#.#.#", ".......", "#.#.#.#", ".......", "#.#.#.#"]),
}


def playlist_button(name):
    height, art = PLAYLIST_BUTTONS[name]
    return stamp(metal_bar(20, height, 176), art, {"#": BLACK})
# The video window's idle picture, stretched over the window: it frames the
# picture by the margin. A night-blue ground that lightens downwards, with
# a pale film frame in the middle (under the picture while a file plays).
IDLE_SIZE = (160, 120)


def idle_colour(y, height):
    t = y / (height - 1)
    return (clamp(24 + 24 * t), clamp(32 + 32 * t), clamp(72 + 64 * t))


def video_idle():
    width, height = IDLE_SIZE
    picture = [[idle_colour(y, height)] * width for y in range(height)]
    frame = (120, 136, 184)
    for y in range(40, 80):
        for x in range(56, 104):
            edge = y in (40, 79) or x in (56, 103)
            hole = x in (59, 100) and y % 6 < 3
            if edge or hole:
                picture[y][x] = frame
    return picture


# The full-screen control bar's buttons, 48 x 28: a dark plate with a
# light symbol; the bar's black is see-through, so no pixel is pure black.
BAR_SYMBOLS = ("GAUCHE", "LECTURE", "PAUSE", "DROIT", "STOP", "PLIST", "REDUC", "OPEN")
BAR_PLATE = (72, 72, 80)
BAR_SYMBOL = (232, 232, 224)


def bar_button(index):
    width, height = 48, 28
    picture = blank(width, height, BAR_PLATE)
    for y in range(height):
        for x in range(width):
            if x in (0, width - 1) or y in (0, height - 1):
                picture[y][x] = (112, 112, 120)
    art = [row.replace(".", " ") for row in SYMBOLS[BAR_SYMBOLS[index]]]
    big = [row.replace("#", "##") for row in art]  # twice as wide
    big = [row for row in big for _ in (0, 1)]  # and twice as tall
    return stamp(picture, big, {"#": BAR_SYMBOL})


# The volume indicator's picture, 50 x 50: a loudspeaker and its waves.
VOLUME_ICON = [
    "..........................",
    "............#.............",
    "...........##......#......",
    "..........###...#...#.....",
    ".....#######.....#...#....",
    ".....#######..#...#...#...",
    ".....#######...#..#...#...",
    ".....#######...#..#...#...",
    ".....#######..#...#...#...",
    ".....#######.....#...#....",
    "..........###...#...#.....",
    "...........##......#......",
    "............#.............",
    "..........................",
]


def volume_icon():
    picture = blank(50, 50, (64, 64, 64))
    art = [row.replace("#", "##") for row in VOLUME_ICON]
    art = [row for row in art for _ in (0, 1)]
    return stamp(picture, art, {"#": (224, 224, 255)})


# The options window: a metal panel with cut corners on the same pure red
# as the playlist window, a darker well behind the control keys, and its
# small pictures (the exit cross, the mixer's faders, the two flags).
OPTIONS_SIZE = (416, 280)
OPTIONS_CUT = 8
OPTIONS_WELL = (242, 38, 392, 180)  # left, top, right, bottom, inclusive


def options_background():
    width, height = OPTIONS_SIZE
    picture = blank(width, height, PLAYLIST_KEY)
    for y in range(1, height - 1):
        for x in range(1, width - 1):
            dx = min(x - 1, width - 2 - x)
            dy = min(y - 1, height - 2 - y)
            if dx + dy < OPTIONS_CUT:
                continue
            edge = dx == 0 or dy == 0 or dx + dy == OPTIONS_CUT
            picture[y][x] = (72, 72, 80) if edge else metal(x, y, height, 176)
    wl, wt, wr, wb = OPTIONS_WELL
    for y in range(wt, wb + 1):
        for x in range(wl, wr + 1):
            edge = x in (wl, wr) or y in (wt, wb)
            picture[y][x] = (96, 96, 100) if edge else (200, 200, 204)
    return picture


def options_exit():
    art = ["#.....#", ".#...#.", "..#.#..", "...#...", "..#.#..", ".#...#.", "#.....#"]
    return stamp(metal_bar(15, 13, 150), art, {"#": BLACK})


def options_mixer():
    art = [".#...#...#.", ".#...#...#.", "###..#...#.", ".#...#..###", ".#..###..#.",
           ".#...#...#.", ".#...#...#."]
    return stamp(metal_bar(21, 13, 190), art, {"#": BLACK})


def flag(stripes, width=21, height=14):
    picture = blank(width, height, BLACK)
    for y in range(1, height - 1):
        for x in range(1, width - 1):
            picture[y][x] = stripes(x - 1, y - 1, width - 2, height - 2)
    return picture


def flag_french(x, y, w, h):
    return [(0, 60, 160), WHITE, (220, 30, 50)][min(2, x * 3 // w)]


def flag_english(x, y, w, h):
    # A red cross on white over a blue ground.
    if abs(x - w // 2) <= 1 or abs(y - h // 2) <= 1:
        return (200, 16, 46)
    if abs(x - w // 2) <= 2 or abs(y - h // 2) <= 2:
        return WHITE
    return (1, 33, 105)


def pictures():
    """Every picture by resource name, as a function that draws it."""
    drawn = {}
    for name in SYMBOLS:
        for state in range(3):
            drawn[f"{name}{state}"] = lambda n=name, s=state: button(n, s)
    for state in range(3):
        drawn[f"PROGRESS{state}"] = lambda s=state: progress(s)
        drawn[f"VOLUME{state}"] = lambda s=state: volume(s)
    drawn["PICTURESKIN"] = background
    drawn["CASE0"] = lambda: box(CASE, False)
    drawn["CASE1"] = lambda: box(CASE, True)
    drawn["PLISTCASE0"] = lambda: box(PLISTCASE, False)
    drawn["PLISTCASE1"] = lambda: box(PLISTCASE, True)
    drawn["CASEPTE0"] = lambda: box(CASEPTE, False)
    drawn["CASEPTE1"] = lambda: box(CASEPTE, True)
    drawn["CURSEURV"] = cursor_vertical
    drawn["CURSEUR0"] = cursor_target
    for name in DISPLAY_PICTURES:
        drawn[name] = lambda n=name: display_picture(n)
    for name in MENU_ICONS:
        drawn[name] = lambda n=name: menu_icon(n)
    drawn["PLAYLISTFOND"] = playlist_background
    for name in PLAYLIST_BUTTONS:
        drawn[name] = lambda n=name: playlist_button(n)
    drawn["ECRANIDLE"] = video_idle
    for index in range(len(BAR_SYMBOLS)):
        drawn[f"CTRLBTN{index}"] = lambda i=index: bar_button(i)
    drawn["VOLUMEICON"] = volume_icon
    drawn["OPTIONSFOND"] = options_background
    drawn["OPTIONSEXIT"] = options_exit
    drawn["OPTIONSMIXER"] = options_mixer
    drawn["LANGUEFR"] = lambda: flag(flag_french)
    drawn["LANGUEEN"] = lambda: flag(flag_english)
    return drawn


def bmp_bytes(picture):
    """A 24-bit BMP: file header, BITMAPINFOHEADER, rows bottom-up, each
    padded to four bytes."""
    height, width = len(picture), len(picture[0])
    stride = (width * 3 + 3) & ~3
    pixels = bytearray()
    for row in reversed(picture):
        for r, g, b in row:
            pixels += bytes((b, g, r))
        pixels += bytes(stride - width * 3)
    header_size = 14 + 40
    file_header = struct.pack("<2sIHHI", b"BM", header_size + len(pixels), 0, 0, header_size)
    info_header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels),
                              2835, 2835, 0, 0)
    return file_header + info_header + bytes(pixels)


# The program's icon: a play triangle on a blue disc, drawn at 32 and 16
# pixels; the corners outside the disc are see-through.
def app_icon_picture(size):
    centre, radius = (size - 1) / 2, size / 2 - 0.5
    picture = []
    for y in range(size):
        row = []
        for x in range(size):
            dx, dy = x - centre, y - centre
            if dx * dx + dy * dy > radius * radius:
                row.append(None)
                continue
            shade = clamp(200 - 90 * (y / size))
            row.append((clamp(shade // 4), clamp(shade // 2), shade))
        picture.append(row)
    # The triangle: its left side at 35 % of the width, its point at 75 %.
    left, right = size * 0.35, size * 0.75
    for y in range(size):
        for x in range(size):
            half = (right - x) / (right - left) * size * 0.22
            if left <= x <= right and abs(y - centre) <= half and picture[y][x]:
                picture[y][x] = (240, 240, 232)
    return picture


def ico_bytes(pictures):
    """An icon file of 32-bit images (rows bottom-up, then the 1-bit mask of
    see-through pixels, rows padded to four bytes)."""
    images = []
    for picture in pictures:
        size = len(picture)
        colours = bytearray()
        mask = bytearray()
        mask_stride = ((size + 31) // 32) * 4
        for row in reversed(picture):
            bits = bytearray(mask_stride)
            for x, pixel in enumerate(row):
                if pixel is None:
                    colours += bytes(4)
                    bits[x // 8] |= 0x80 >> (x % 8)
                else:
                    r, g, b = pixel
                    colours += bytes((b, g, r, 255))
            mask += bits
        header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0,
                             len(colours) + len(mask), 0, 0, 0, 0)
        images.append((size, header + bytes(colours) + bytes(mask)))
    offset = 6 + 16 * len(images)
    directory = struct.pack("<HHH", 0, 1, len(images))
    for size, data in images:
        directory += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return directory + b"".join(data for _, data in images)


def write(path, data):
    with open(path, "wb") as file:
        file.write(data)


def main(argv):
    drawn = pictures()
    if argv[1:] == ["--list"]:
        print("\n".join(drawn))
        return 0
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    folder = argv[1]
    os.makedirs(folder, exist_ok=True)
    for name, draw in drawn.items():
        write(os.path.join(folder, name + ".bmp"), bmp_bytes(draw()))
    write(os.path.join(folder, "APPICON.ico"),
          ico_bytes([app_icon_picture(32), app_icon_picture(16)]))
    script = "".join(f'{name} BITMAP "{name}.bmp"\n' for name in drawn)
    script += 'APPICON ICON "APPICON.ico"\n'
    write(os.path.join(folder, "skin_bitmaps.rc"), script.encode("ascii"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

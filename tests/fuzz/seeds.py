#!/usr/bin/env python3
"""Writes the first inputs of a fuzz target into a folder, one file each:
the cases of the unit tables in the form the target reads them, and a few
whole files (skins) that are easier made than kept.

    tests/fuzz/seeds.py <target> <folder>
"""
import struct
import sys
from pathlib import Path


def skin(sizes, line_end=b"\r\n", display=None):
    """A skin file: 97 lines, filler up to byte 20003, then three images of
    each element's size, each followed by one unused byte."""
    lines = []
    for element, (width, height) in enumerate(sizes):
        lines += [width, height, 100 + element, -element]
    for element in range(13, 18):
        lines += display or [1, 0x00C0FFC0, 0x00808080, 4294967295, element]
    text = b"".join(str(value).encode() + line_end for value in lines)
    data = bytearray(text.ljust(20003, b"."))
    for element, (width, height) in enumerate(sizes):
        for image in range(3):
            for index in range(width * height):
                data += struct.pack("<I", element << 16 | image << 8 | index)
            data += b"\0"
    return bytes(data)


def riff_avi(width, height, codec):
    data = bytearray(b"RIFF\x10\0\0\0AVI ".ljust(200, b"\0"))
    data[64:66] = struct.pack("<H", width)
    data[68:70] = struct.pack("<H", height)
    data[188:192] = codec
    return bytes(data)


def mpeg(at, width, height):
    data = bytearray(b"\0\0\x01\xba".ljust(at + 8, b"\0"))
    data[at:at + 7] = bytes([0, 0, 1, 0xB3, width >> 4, (width & 0xF) << 4 | height >> 8, height & 0xFF])
    return bytes(data)


def asf(header_size, file_size, mark_at, width, height):
    data = bytearray(file_size)
    data[0:4] = b"\x30\x26\xb2\x75"
    data[16:20] = struct.pack("<I", header_size)
    data[mark_at:mark_at + 3] = b"MP4"
    data[mark_at - 12:mark_at - 10] = struct.pack("<H", width)
    data[mark_at - 8:mark_at - 6] = struct.pack("<H", height)
    return bytes(data)


def picture(width, height, pixels):
    return bytes([width, height]) + b"".join(struct.pack("<I", p) for p in pixels)


def frame(width, height, bits, compression=0, colours=0, image_size=None, pixels=None):
    """A decoded frame as a decoder hands it over: its 40-byte header, the
    colour table or masks, then the rows."""
    rows = (width * bits + 31) // 32 * 4 * abs(height)
    size = rows if image_size is None else image_size
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, compression, size, 0, 0,
                         colours, 0)
    table = b"\x10" * (colours * 4 + (12 if compression == 3 else 0))
    return header + table + (bytes(range(256)) * (rows // 256 + 1))[:rows if pixels is None else pixels]


SMALL = [(2 + e % 3, 1 + e % 2) for e in range(18)]

SEEDS = {
    "skin_file": [
        skin(SMALL),
        skin(SMALL, line_end=b"\n"),
        skin(SMALL[:15] + [(0, 0)] * 3),
        skin([(1, 1)] * 18, display=[0, 0, 0, 0, 0]),
        skin(SMALL)[:20100],
        b"12\r\n" * 50,
    ],
    "m3u": [
        b"C:\\m\\a.mp3\r\nC:\\m\\gone.mp3\r\nC:\\m\\b.mp3\r\n",
        b"C:\\m\\a.mp3\rC:\\m\\gone.mp3\rC:\\m\\b.mp3\r",
        b"C:\\m\\a.mp3\nC:\\m\\gone.mp3\nC:\\m\\b.mp3\n",
        b"a.mp3\r\n\r\nsub\\b.mp3\r\n..\\c.mp3\r\n",
        b"C:\\m\\a.mp3\nC:\\m\\b.wav\n\r\n",
        b"\\\\server\\share\\.\\x\\..\\A.M3U\r\nc:/lists//b.m3u\r\n",
    ],
    "text_encoding": [
        b"\xef\xbb\xbf#EXTM3U\r\n\xc3\x89t\xc3\xa9 \xc3\xa0 Paris.wav\r\n",
        b"\xff\xfe" + "#EXTM3U\r\nМой трек.wav\n東京.wav\r🎵 note.wav\r\n".encode("utf-16-le"),
        b"\xfe\xff" + "東京.wav\r\n\ud83c".encode("utf-16-be", "surrogatepass"),
        "C:\\m\\Été à Paris.wav\r\nC:\\m\\🎵 note.wav\n".encode("utf-8"),
        b"C:\\m\\\xc9t\xe9 \xe0 Paris.wav\r\nC:\\m\\\xc3\x83\xc2\xa9.wav\r\n",
        b"a.mp3\n\xc0\xaf\xed\xa0\x80\xf4\x90\x80\x80.mp3\n",
    ],
    "subtitles": [
        b"1\r\n00:00:02,000 --> 00:00:06,000\r\nD\xe9j\xe0 l\xe0, \xe7a va ?\r\n\r\n"
        b"2\r\n00:00:05.500 --> 00:00:07.000 X1:10 X2:90 Y1:5 Y2:40\r\n<i>one</i>\r\ntwo\r\n",
        b"\xef\xbb\xbf1\n0:00:01,000 --> 0:00:02,000\n<font color=\"#FF8000\">or<b>ange</b></font>\n\n"
        b"2\n100:00:00,000 --> 100:00:01,000\n{\\an8}<u>top</u> <3 <span>x</span>\n",
        b"1\r00:00:01,000 --> 00:00:02,000\r<font color='red'>a\r2\r00:00:03,000 --> 00:00:02,000\rb\r",
        b"1\n00:00:01 --> 00:00:02,000\nbroken\n\n2\n00:00:03,000 --> 00:00:04,000\n\n"
        b"3\n00:00:05,000 --> 00:00:06,000\nkept\n",
        b"[Script Info]\nDialogue: 0,0:00:01.00,0:00:02.00,Default,,0,0,0,,Hi\n",
        # One long line of short words, most in one style.
        b"1\n00:00:0,000 --> 00:00:10,5\n" + b"ab " * 1300 + b"<i>c d</i> " * 200 + b"\n",
    ],
    "playlist_load": [
        b"\x03a.mp3\r\n1.m3u\r\nb.mp3\r\n\x00C:\\l\\2.m3u\r\nC:\\m\\c.mp3\r\n\x00C:\\L\\0.M3U\r\nd.mp3\r\n",
        b"\x01" + b"1.m3u\r\n" * 30 + b"\x00" + b"2.m3u\r\n" * 30 + b"\x00" + b"3.m3u\r\n" * 30
        + b"\x00" + b"x.mp3\r\n" * 30,
        b"\x02C:\\m\\x.mp3\r\nC:\\l\\.\\0.m3u\r\nC:\\m\\y.mp3\r\n",
        b"\x00a.mp3\nb.exe\nc.M3U\n\x00",
    ],
    "media_header": [
        riff_avi(320, 240, b"cvid"),
        riff_avi(40000, 240, b"cvid"),
        b"RIFF\x10\0\0\0WAVEfmt ",
        mpeg(100, 352, 288),
        mpeg(29999, 720, 576),
        asf(400, 500, 100, 640, 360),
        asf(0xFFFFFFFF, 300, 100, 176, 144),
        b".RMF\0\0\0\x12",
        b"MThd\0\0\0\x06",
        b"ID3\x03\0\0\0\0\0\0\x06",
    ],
    "command_line": [
        b"\"C:\\Program Files\\Tivolane\\Tivolane.exe\" C:\\m\\a.mp3 C:\\m\\b.mp3",
        b"C:\\m\\a.mp3 c:\\m\\b.MP3 C:\\m\\c d.wav",
        b"\"C:\\l\\my list.m3u\"",
        b"ab",
        b"Tivolane.exe\t \"D:\\\xc3\xa9t\xc3\xa9\\\xf0\x9f\x8e\xb5.mp3\"",
        b"\\\\server\\share\\a.mp3 \\\\server\\share\\b.mp3",
    ],
    "settings": [
        b"65\x0080\x0090\x0078\x0079\x0083\x00124\x003\x001\x0007:30:00\x001\x000\x001",
        b" 42 \x00-1\x00256\x002.5\x003.5\x001e3\x00+7\x00\x00x\x007:30 PM\x00AM 12:05\x000\x00yes",
        b"\x00\x00\x00\x00\x00\x00\x00\x00\x00\x0023.59.59\x00\x00\x00",
        b"99999999999999999999\x00.5\x00-.5\x00nan\x00inf\x0024:00\x0012:60\x001:2:3:4",
    ],
    "trace": [
        b"C:\\m\\a.mp3",
        b"two\r\nlines\\n\r",
        b"",
        b"\\\\\\",
    ],
    "window_shape": [
        picture(4, 3, [0xFF00FF, 0xFF00FF, 1, 1, 0xFF00FF, 2, 0xFF00FF, 2, 0x01FF00FF, 3, 3, 0xFF00FF]),
        picture(1, 1, [0]),
        picture(0, 5, []),
        picture(8, 8, [i % 3 for i in range(64)]),
    ],
    "screenshot": [
        frame(3, 2, 24),
        frame(2, -2, 16, compression=3),
        frame(4, 4, 32, colours=2),
        frame(5, 3, 24, image_size=1 << 20),
        frame(640, 480, 24, pixels=100),
        frame(1, 1, 8, colours=256),
        frame(6, 4, 24, image_size=24),
    ],
    "options": [
        b"7\n75\nx",
        b"\x01" + bytes([0xA0, 0, 0, 0, 0x20, 0, 0, 0, 0x80, 0, 0, 0, 0x01, 0, 0, 0]),
        b"23\n59\n59" + b"\xff" * 20,
        b"\x00\n\n\n-1\n+5",
        bytes([0x9F, 0x88, 0x13, 0, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0x80]),
    ],
    "menu_command": [
        b"cli3", b"out 12 ", b"cli+-3", b"cli-32768", b"cli32768", b"out+7", b"xyz1", b"cl",
        b"cli 1 2", b"cli\t5",
    ],
    "menu_properties": [
        bytes(range(64)),
        b"\xff" * 80,
        b"\x00" * 40 + b"largeur",
    ],
    "menu_pixels": [
        bytes(range(256)) * 8,
        b"\x10\x10\x08\x08\x01\x01" + b"\0" * 26 + bytes(range(256)) * 6,
        b"\xff" * 200,
    ],
}


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in SEEDS:
        sys.exit(f"usage: {sys.argv[0]} <{'|'.join(SEEDS)}> <folder>")
    folder = Path(sys.argv[2])
    folder.mkdir(parents=True, exist_ok=True)
    for index, seed in enumerate(SEEDS[sys.argv[1]]):
        (folder / f"seed-{index:02d}").write_bytes(seed)


if __name__ == "__main__":
    main()

"""Writes skin files (Skins\\Save.skn) for the e2e tests.

A skin file holds 97 text lines (CR LF): width, height, top, left of the
elements 0 to 17, then shadow flag and four colours of the elements 13 to 17;
filler up to byte 20003; then, for every element, three images of
width x height 32-bit pixels (bytes blue, green, red, 0), each followed by one
unused byte.

    elements = [{"width": 57, "height": 9, "top": 86, "left": 6,
                 "images": [solid(200, 200, 200), solid(150, 150, 150), rows]}, ...]
    write_skin_file(path, elements)

Each of the 18 element dicts has width, height, top and left (pixels) and
`images`, three entries, each either
- a list of `height` rows of `width` colours written 0xRRGGBB (red in the
  high byte, as in HTML; not the program's 0x00BBGGRR form), or
- a callable (x, y) -> (r, g, b).
Elements 13 to 17 may also give `shadow_on` (default 1) and `colours`, four
colours in the program's 0x00BBGGRR form (default: the built-in skin's for 13
and 14, black for the others).
"""

import struct

TEXT_PART_END = 20003
BUILT_IN_COLOURS = {13: [0xC0FFC0, 0x808080, 0xC0E0FF, 0x808080], 14: [0x808080, 0xF0F0F0, 0, 0]}


def solid(r, g, b):
    """An image of one colour, for any size."""
    return lambda x, y: (r, g, b)


def _image_bytes(image, width, height):
    out = bytearray()
    for y in range(height):
        for x in range(width):
            if callable(image):
                r, g, b = image(x, y)
            else:
                value = image[y][x]
                r, g, b = value >> 16 & 0xFF, value >> 8 & 0xFF, value & 0xFF
            out += bytes((b, g, r, 0))
    return bytes(out)


def skin_file_bytes(elements):
    """The whole file for 18 element dicts (see the module's note)."""
    if len(elements) != 18:
        raise ValueError("a skin has 18 elements")
    lines = []
    for element in elements:
        lines += [element["width"], element["height"], element["top"], element["left"]]
    for index in range(13, 18):
        element = elements[index]
        lines.append(element.get("shadow_on", 1))
        lines += element.get("colours", BUILT_IN_COLOURS.get(index, [0, 0, 0, 0]))
    text = "".join(f"{value}\r\n" for value in lines).encode("ascii")
    if len(text) > TEXT_PART_END:
        raise ValueError("text part too long")
    data = bytearray(text.ljust(TEXT_PART_END, b" "))
    for element in elements:
        for image in element["images"]:
            data += _image_bytes(image, element["width"], element["height"])
            data += b"\0"
    return bytes(data)


def write_skin_file(path, elements):
    """Writes the skin file at `path` (a Unix path; make its folder first)."""
    with open(path, "wb") as file:
        file.write(skin_file_bytes(elements))

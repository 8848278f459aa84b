"""What the X display shows of the mouse pointer: the image the server
draws for it right now (XFixes), read through the system's X libraries.
A screenshot of the root window leaves the pointer out, and a program's
own word that it showed the pointer is no proof: this is what a person sees."""
import ctypes
import ctypes.util
import os

from desktop import Skip


class _CursorImage(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort),
                ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("cursor_serial", ctypes.c_ulong),
                ("pixels", ctypes.POINTER(ctypes.c_ulong)),
                ("atom", ctypes.c_ulong), ("name", ctypes.c_char_p)]


def _libraries():
    names = [ctypes.util.find_library("X11"), ctypes.util.find_library("Xfixes")]
    if not all(names):
        raise Skip("the X11 and XFixes libraries are not installed")
    x11, xfixes = (ctypes.CDLL(name) for name in names)
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x11.XFree.argtypes = [ctypes.c_void_p]
    xfixes.XFixesQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                            ctypes.POINTER(ctypes.c_int)]
    xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(_CursorImage)
    xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
    return x11, xfixes


def pointer_pixels():
    """How many pixels of the pointer's image are not fully transparent:
    0 while the pointer is hidden."""
    x11, xfixes = _libraries()
    display = x11.XOpenDisplay(os.environ["DISPLAY"].encode())
    if not display:
        raise Skip("the X display does not answer")
    try:
        event, error = ctypes.c_int(), ctypes.c_int()
        if not xfixes.XFixesQueryExtension(display, ctypes.byref(event), ctypes.byref(error)):
            raise Skip("the X display has no XFixes extension")
        image = xfixes.XFixesGetCursorImage(display)
        if not image:
            raise Skip("the X display gave no pointer image")
        try:
            count = image.contents.width * image.contents.height
            return sum(1 for i in range(count) if image.contents.pixels[i] >> 24 & 0xFF)
        finally:
            x11.XFree(image)
    finally:
        x11.XCloseDisplay(display)

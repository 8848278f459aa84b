/*
 * Manages a 32-bit top-down DIB section selected into one memory DC. Resize builds a new bitmap,
 * fills it, copies in the part of the old pixels that overlaps, and then swaps it into the DC.
 * View flushes pending GDI drawing before handing out the raw pixels. The file also provides the
 * header helper and the translation of stored OLE colours to RGB.
 */
#include "menucontrol/dib_surface_win.h"

#include <olectl.h>

#include <algorithm>

namespace kivmenu {

namespace {

// COLORREF's top byte is dropped, leaving only the colour bits.
Colour AsColour(COLORREF rgb) { return static_cast<Colour>(rgb & 0x00FFFFFF); }

}  // namespace

DibSurface::DibSurface() : dc_(CreateCompatibleDC(nullptr)) {}

bool DibSurface::Resize(int width, int height, COLORREF fill) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    // An unchanged size keeps the bitmap and its pixels untouched, and fill is not applied; -5 and
    // 0 count as the same size.
    if (width == width_ && height == height_) return true;
    UniqueBitmap bitmap;
    void* bits = nullptr;
    bool made = true;
    // A zero width or height makes no bitmap, which is not a failure, so made stays true.
    if (width > 0 && height > 0) {
        BITMAPINFO info = TopDownBitmapInfo(width, height, 32);
        bitmap.Reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        if (!bitmap) {
            made = false;
            bits = nullptr;
        }
    }
    // A bitmap that could not be made gives a 0 x 0 view, so the copy loop below does nothing.
    PixelView fresh{static_cast<uint8_t*>(bits), bitmap ? width : 0, bitmap ? height : 0};
    Fill(fresh, AsColour(fill));
    // A picture box with a persistent image keeps what it had drawn.
    const PixelView old = View();
    for (int y = 0; y < std::min(old.height, fresh.height); ++y) {
        // Four bytes per pixel: going from 10 x 10 to 20 x 5 copies 5 rows of 10 pixels (40 bytes)
        // each.
        std::copy_n(old.Row(y), std::min(old.width, fresh.width) * 4, fresh.Row(y));
    }
    // The DC's first bitmap goes back in before the old one is released, since GDI should not
    // delete a bitmap that is still selected.
    if (original_) SelectObject(dc_.Get(), original_);
    // After that restore, SelectObject returns the DC's first bitmap again, which is kept for the
    // next resize.
    original_ = bitmap ? SelectObject(dc_.Get(), bitmap.Get()) : nullptr;
    bitmap_ = std::move(bitmap);
    bits_ = bits;
    width_ = fresh.width;
    height_ = fresh.height;
    return made;
}

PixelView DibSurface::View() {
    GdiFlush();
    return {static_cast<uint8_t*>(bits_), width_, height_};
}

void DibSurface::Paint(HDC target) const {
    if (bitmap_) BitBlt(target, 0, 0, width_, height_, dc_.Get(), 0, 0, SRCCOPY);
}

BITMAPINFO TopDownBitmapInfo(int width, int height, WORD bitsPerPixel) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // A negative height makes the rows run top to bottom.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = bitsPerPixel;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

COLORREF ResolveColour(uint32_t colour) {
    COLORREF rgb = 0;
    // A value OleTranslateColor rejects is taken as plain RGB with its top byte dropped.
    if (FAILED(OleTranslateColor(colour, nullptr, &rgb))) rgb = colour & 0x00FFFFFF;
    return rgb;
}

}  // namespace kivmenu

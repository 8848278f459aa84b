// A drawing surface backed by a 32-bit top-down DIB section in a memory DC:
// its pixels are a PixelView (blue, green, red, fourth byte; rows top to
// bottom) and GDI text can be drawn on it. Resizing keeps the pixels that
// still fit and fills the new area.
#pragma once

#include "menucontrol/handles_win.h"
#include "menucontrol/pixels.h"

namespace kivmenu {

class DibSurface {
  public:
    DibSurface();
    // False when the bitmap cannot be made (too large): the surface is then
    // empty. Sizes below 0 count as 0.
    bool Resize(int width, int height, COLORREF fill);
    PixelView View();  // flushes GDI first
    HDC Dc() const { return dc_.Get(); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void Paint(HDC target) const;

  private:
    UniqueMemoryDC dc_;
    UniqueBitmap bitmap_;
    HGDIOBJ original_ = nullptr;
    void* bits_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

// The header of a top-down DIB of that size and depth.
BITMAPINFO TopDownBitmapInfo(int width, int height, WORD bitsPerPixel);

// The RGB form of a stored colour, system colours translated.
COLORREF ResolveColour(uint32_t colour);

}  // namespace kivmenu

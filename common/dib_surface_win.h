// Off-screen pixels that GDI can draw on: a 32-bit top-down DIB section
// selected into a memory DC of its own. The pixels are raw 32-bit words
// (bytes blue, green, red, fourth; rows top to bottom), written directly or
// through the DC. Resizing keeps the pixels that still fit and fills the new
// area; the bitmap keeps room for half as many rows again, so a surface that
// grows downwards row by row (a menu's panel) is not made anew each time.
// The surface owns its DC and bitmap; it knows nothing of windows.
#pragma once

#include <windows.h>

#include <cstdint>

#include "common/handles_win.h"

namespace tivolane::ui {

// The header of a top-down DIB of that size and depth.
BITMAPINFO TopDownBitmapInfo(int width, int height, WORD bitsPerPixel);

// A 32-bit DIB section of width x height pixels, rows top to bottom; *bits
// receives its pixels (null on failure).
UniqueBitmap CreateTopDownBitmap(int width, int height, uint32_t** bits);

class DibSurface {
  public:
    DibSurface();  // 0 x 0 pixels
    ~DibSurface();
    DibSurface(const DibSurface&) = delete;
    DibSurface& operator=(const DibSurface&) = delete;

    // Sizes below 0 count as 0. The old pixels that still fit stay at the
    // top left; the rest is `fill`. False when the bitmap cannot be made
    // (too large): the surface is then 0 x 0.
    bool Resize(int width, int height, COLORREF fill);
    // Every pixel `fill`.
    void Clear(COLORREF fill);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // The Width() x Height() pixels, after any pending GDI drawing has
    // landed; null when the surface is empty.
    uint32_t* Pixels();
    const uint32_t* Pixels() const;
    HDC Dc() const { return dc_.Get(); }
    // Copies the whole surface to (0, 0) of `target`.
    void Paint(HDC target) const;

  private:
    void Select(UniqueBitmap bitmap, uint32_t* bits, int width, int height);

    UniqueMemoryDC dc_;
    UniqueBitmap bitmap_;
    HGDIOBJ original_ = nullptr;  // the DC's own bitmap while ours is selected
    uint32_t* bits_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int rows_ = 0;  // the bitmap's own height, Height() or more
};

}  // namespace tivolane::ui

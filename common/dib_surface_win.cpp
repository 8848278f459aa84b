/*
 * Keeps a 32-bit DIB section selected into the surface's own memory DC, with bits_ pointing at its
 * pixels. Resize either reuses spare rows of the current bitmap or makes a new one, copies the old
 * pixels over and swaps it in through Select. Select also puts the DC's original bitmap back
 * before the old one is released. Pixels flushes GDI first, so direct reads and writes see
 * finished drawing.
 */
#include "common/dib_surface_win.h"

#include <algorithm>

#include "common/pixel_block.h"

namespace tivolane::ui {

BITMAPINFO TopDownBitmapInfo(int width, int height, WORD bitsPerPixel) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // rows top to bottom
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = bitsPerPixel;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

UniqueBitmap CreateTopDownBitmap(int width, int height, uint32_t** bits) {
    const BITMAPINFO info = TopDownBitmapInfo(width, height, 32);
    void* pixels = nullptr;
    UniqueBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0));
    *bits = bitmap ? static_cast<uint32_t*>(pixels) : nullptr;
    return bitmap;
}

DibSurface::DibSurface() : dc_(CreateCompatibleDC(nullptr)) {}

DibSurface::~DibSurface() {
    // A bitmap still selected into a DC cannot be deleted.
    Select(UniqueBitmap(), nullptr, 0, 0);
}

bool DibSurface::Resize(int width, int height, COLORREF fill) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == width_ && height == height_) return true;
    // The mask drops fill's top byte, so PixelOf gets a plain 0x00BBGGRR colour.
    const uint32_t pixel = PixelOf(fill & 0x00FFFFFF);
    // With the same width and a height within rows_, the bitmap already has the rows and only
    // height_ changes. For example, with rows_ 15 and height 8 going to 12, rows 8 to 11 are
    // filled.
    if (width == width_ && width > 0 && height > 0 && height <= rows_) {
        // The rows are there already: only the new ones are filled.
        uint32_t* pixels = Pixels();
        if (height > height_)
            std::fill(pixels + static_cast<size_t>(width) * height_,
                      pixels + static_cast<size_t>(width) * height, pixel);
        height_ = height;
        return true;
    }
    UniqueBitmap bitmap;
    uint32_t* bits = nullptr;
    // Half as many rows again, for a surface that keeps growing downwards.
    int rows = height + height / 2;
    if (width > 0 && height > 0) {
        bitmap = CreateTopDownBitmap(width, rows, &bits);
        if (!bitmap) bitmap = CreateTopDownBitmap(width, rows = height, &bits);
    }
    // A zero size counts as success with no bitmap. A failed bitmap leaves every size 0, so the
    // fill and copy below touch no pixels.
    const bool made = bitmap || width == 0 || height == 0;
    if (!bitmap) width = height = rows = 0;

    std::fill(bits, bits + static_cast<size_t>(width) * height, pixel);
    // A picture that grows keeps what had been drawn on it.
    const uint32_t* old = Pixels();
    const int keptWidth = std::min(width, width_);
    for (int y = 0; y < std::min(height, height_); ++y) {
        std::copy_n(old + static_cast<size_t>(y) * width_, keptWidth,
                    bits + static_cast<size_t>(y) * width);
    }
    // The old pixels are read before this call, since moving the new bitmap into bitmap_ deletes
    // the old one.
    Select(std::move(bitmap), bits, width, height);
    rows_ = rows;
    return made;
}

void DibSurface::Clear(COLORREF fill) {
    uint32_t* pixels = Pixels();
    std::fill(pixels, pixels + static_cast<size_t>(width_) * height_, PixelOf(fill & 0x00FFFFFF));
}

uint32_t* DibSurface::Pixels() {
    GdiFlush();
    return bits_;
}

const uint32_t* DibSurface::Pixels() const {
    GdiFlush();
    return bits_;
}

void DibSurface::Paint(HDC target) const {
    if (bitmap_) BitBlt(target, 0, 0, width_, height_, dc_.Get(), 0, 0, SRCCOPY);
}

void DibSurface::Select(UniqueBitmap bitmap, uint32_t* bits, int width, int height) {
    // Restoring the original bitmap first means the old bitmap is no longer selected when bitmap_
    // is replaced and deletes it.
    if (original_) SelectObject(dc_.Get(), original_);
    original_ = bitmap && dc_ ? SelectObject(dc_.Get(), bitmap.Get()) : nullptr;
    bitmap_ = std::move(bitmap);
    bits_ = bits;
    width_ = width;
    height_ = height;
}

}  // namespace tivolane::ui

/*
 * Loads a bitmap resource as a DIB section, checks its sides against a fixed limit, then has GDI
 * convert its rows into a 32-bit top-down buffer, which becomes the returned block. Any failure
 * along the way yields an empty block.
 */
#include "common/bitmap_resource_win.h"

#include <windows.h>

#include <vector>

#include "common/handles_win.h"

namespace tivolane {
namespace {

// Wider than any built-in picture; guards the pixel buffer's size.
constexpr LONG kLargestBitmapSide = 4096;

}  // namespace

PixelBlock LoadBitmapResource(const wchar_t* name) {
    ui::UniqueBitmap bitmap(static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    BITMAP facts{};
    if (!bitmap || !GetObjectW(bitmap.Get(), sizeof(facts), &facts) || facts.bmWidth <= 0 ||
        facts.bmHeight <= 0 || facts.bmWidth > kLargestBitmapSide ||
        facts.bmHeight > kLargestBitmapSide) {
        return {};
    }
    // The limit keeps the product at most 4096 x 4096 (16,777,216 pixels), so the size_t product
    // and the vector stay bounded.
    PixelBlock block{facts.bmWidth, facts.bmHeight,
                     std::vector<uint32_t>(size_t(facts.bmWidth) * size_t(facts.bmHeight))};
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = block.width;
    info.bmiHeader.biHeight = -block.height;  // top-down, as raw blocks are
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    ui::UniqueMemoryDC dc(CreateCompatibleDC(nullptr));
    // GetDIBits returns how many rows it copied, and anything short of all of them counts as
    // failure, so a partly filled block is never returned.
    if (!dc || GetDIBits(dc.Get(), bitmap.Get(), 0, static_cast<UINT>(block.height),
                         block.pixels.data(), &info, DIB_RGB_COLORS) != block.height) {
        return {};
    }
    return block;
}

}  // namespace tivolane

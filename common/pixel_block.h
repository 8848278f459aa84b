// Raw 32-bit pixel blocks, the form in which skin images and display
// pictures are kept and copied: bytes blue, green, red, unused; rows top to
// bottom; width x 4 bytes per row. Portable: no drawing surface is needed.
#pragma once

#include <cstdint>
#include <vector>

namespace tivolane {

// A colour as the skin gives it, 0x00BBGGRR.
using Colour = uint32_t;

// Raw 32-bit pixels: bytes blue, green, red, unused; rows top to bottom.
struct PixelBlock {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // width * height

    static PixelBlock Filled(int width, int height, Colour colour);
    // The colour at (x, y); 0 outside the block.
    Colour At(int x, int y) const;
};

// A pixel of a raw block holding the given colour.
uint32_t PixelOf(Colour colour);

// Copies the width x height pixels at (sourceX, sourceY) of `source` to
// (x, y) of the `target` block of targetWidth x targetHeight pixels; the
// parts outside either block are left out.
void CopyPixels(const PixelBlock& source, int sourceX, int sourceY, int width, int height,
                uint32_t* target, int targetWidth, int targetHeight, int x, int y);

}  // namespace tivolane

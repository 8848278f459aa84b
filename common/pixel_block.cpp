#include "common/pixel_block.h"

#include <algorithm>

namespace tivolane {

uint32_t PixelOf(Colour colour) {
    // 0x00BBGGRR to the bytes B, G, R, unused of a little-endian 32-bit word.
    return (colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF);
}

PixelBlock PixelBlock::Filled(int width, int height, Colour colour) {
    width = std::max(0, width);
    height = std::max(0, height);
    return PixelBlock{width, height,
                      std::vector<uint32_t>(static_cast<size_t>(width) * height, PixelOf(colour))};
}

Colour PixelBlock::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return PixelOf(pixels[static_cast<size_t>(y) * width + x]);  // the swap is its own inverse
}

void CopyPixels(const PixelBlock& source, int sourceX, int sourceY, int width, int height,
                uint32_t* target, int targetWidth, int targetHeight, int x, int y) {
    if (!target || source.pixels.size() < static_cast<size_t>(source.width) * source.height) {
        return;
    }
    // Clip the rectangle against the source, then against the target, in
    // 64-bit arithmetic so that far-off coordinates cannot overflow.
    int64_t left = std::max<int64_t>({0, -int64_t{sourceX}, -int64_t{x}});
    int64_t top = std::max<int64_t>({0, -int64_t{sourceY}, -int64_t{y}});
    int64_t right = std::min<int64_t>(
        {int64_t{width}, int64_t{source.width} - sourceX, int64_t{targetWidth} - x});
    int64_t bottom = std::min<int64_t>(
        {int64_t{height}, int64_t{source.height} - sourceY, int64_t{targetHeight} - y});
    if (left >= right || top >= bottom) return;
    for (int64_t row = top; row < bottom; ++row) {
        const uint32_t* from =
            source.pixels.data() + (sourceY + row) * source.width + sourceX + left;
        std::copy(from, from + (right - left), target + (y + row) * targetWidth + x + left);
    }
}

}  // namespace tivolane

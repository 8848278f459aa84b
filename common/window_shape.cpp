#include "common/window_shape.h"

#include <cstddef>
#include <cstdint>

namespace tivolane {

std::vector<ShapeRect> ShapeRuns(const PixelBlock& picture) {
    std::vector<ShapeRect> runs;
    const int width = picture.width;
    const int height = picture.height;
    if (width <= 0 || height <= 0 ||
        picture.pixels.size() < static_cast<size_t>(width) * static_cast<size_t>(height)) {
        return runs;
    }
    // The fourth byte of a pixel is unused (pictures read back from a
    // surface may carry anything there): only blue, green and red count.
    constexpr uint32_t kColourBits = 0x00FFFFFF;
    const uint32_t key = picture.pixels[0] & kColourBits;
    for (int y = 1; y < height; ++y) {
        const uint32_t* row = picture.pixels.data() + static_cast<size_t>(y) * width;
        int x = 1;
        for (;;) {
            while (x < width && (row[x] & kColourBits) == key) ++x;
            if (x == width) break;
            const int start = x;
            while (x < width && (row[x] & kColourBits) != key) ++x;
            runs.push_back({start, y, x, y + 1});
        }
    }
    return runs;
}

namespace {

// The first screen coordinate whose pixel centre lies at or past design
// coordinate c: the smallest X with (4X + 2) / q >= c.
int FirstScreenAt(int c, int quarters) {
    const int64_t numerator = int64_t{quarters} * c - 2;
    return static_cast<int>(numerator >= 0 ? (numerator + 3) / 4 : -(-numerator / 4));
}

}  // namespace

std::vector<ShapeRect> ShapeRuns(const PixelBlock& picture, DisplayScale scale) {
    std::vector<ShapeRect> runs = ShapeRuns(picture);
    if (scale.IsOne()) return runs;
    const int q = scale.Quarters();
    for (ShapeRect& run : runs) {
        run = {FirstScreenAt(run.left, q), FirstScreenAt(run.top, q), FirstScreenAt(run.right, q),
               FirstScreenAt(run.bottom, q)};
    }
    return runs;
}

}  // namespace tivolane

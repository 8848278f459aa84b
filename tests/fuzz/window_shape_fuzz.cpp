// The runs of a window shape: a picture of up to 64 x 64 pixels (its sides
// from the first two bytes, its pixels from the rest, zeros past the end)
// gives one-row runs inside the picture, off row and column 0, in region
// order, apart from one another, that cover exactly the pixels whose colour
// is not the key's.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/window_shape.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    tivolane::PixelBlock picture;
    picture.width = data[0] % 65;
    picture.height = data[1] % 65;
    picture.pixels.assign(size_t(picture.width) * picture.height, 0);
    const size_t bytes = std::min(size - 2, picture.pixels.size() * sizeof(uint32_t));
    if (bytes > 0) std::memcpy(picture.pixels.data(), data + 2, bytes);

    const std::vector<tivolane::ShapeRect> runs = tivolane::ShapeRuns(picture);
    std::vector<bool> covered(picture.pixels.size(), false);
    const tivolane::ShapeRect* previous = nullptr;
    for (const tivolane::ShapeRect& run : runs) {
        FUZZ_CHECK(run.top >= 1 && run.bottom == run.top + 1 && run.bottom <= picture.height);
        FUZZ_CHECK(run.left >= 1 && run.left < run.right && run.right <= picture.width);
        if (previous) {
            FUZZ_CHECK(run.top > previous->top ||
                       (run.top == previous->top && run.left > previous->right));
        }
        previous = &run;
        for (int x = run.left; x < run.right; ++x)
            covered[size_t(run.top) * picture.width + x] = true;
    }
    if (picture.pixels.empty()) return 0;
    const uint32_t key = picture.pixels[0] & 0xFFFFFF;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const size_t i = size_t(y) * picture.width + x;
            const bool inShape = x > 0 && y > 0 && (picture.pixels[i] & 0xFFFFFF) != key;
            FUZZ_CHECK(covered[i] == inShape);
        }
    }
    return 0;
}

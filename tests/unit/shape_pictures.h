// Pictures for the window-shape tests and benchmarks, drawn in code, and the
// shape they must give worked out pixel by pixel.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "common/window_shape.h"
#include "common/pixel_block.h"

namespace tivolane::testing {

// The key red of the built-in skin's background.
inline constexpr Colour kSkinKey = 0x00241CED;  // R 237, G 28, B 36

// One flag per pixel, rows top to bottom: true where the pixel is in the shape.
using PixelMask = std::vector<bool>;

// Pixel by pixel: every pixel off row 0 and column 0 whose colour (the
// fourth byte left out) differs from pixel (0, 0). An undersized block has
// no shape.
inline PixelMask ReferenceShape(const PixelBlock& picture) {
    const size_t count = static_cast<size_t>(picture.width) * picture.height;
    PixelMask mask(count, false);
    if (picture.width <= 0 || picture.height <= 0 || picture.pixels.size() < count) return mask;
    for (int y = 1; y < picture.height; ++y) {
        for (int x = 1; x < picture.width; ++x) {
            mask[static_cast<size_t>(y) * picture.width + x] = picture.At(x, y) != picture.At(0, 0);
        }
    }
    return mask;
}

// The pixels of width x height covered by the rectangles.
inline PixelMask MaskOf(const std::vector<ShapeRect>& rects, int width, int height) {
    PixelMask mask(static_cast<size_t>(width) * height, false);
    for (const ShapeRect& rect : rects) {
        for (int y = rect.top; y < rect.bottom; ++y) {
            for (int x = rect.left; x < rect.right; ++x) {
                if (x >= 0 && y >= 0 && x < width && y < height) mask[y * width + x] = true;
            }
        }
    }
    return mask;
}

// A grey panel from (left, top) to (right, bottom), both inclusive, its
// corners rounded off with the given radius; brushed-metal streaks from a
// fixed seed.
inline void PaintRoundedPanel(PixelBlock& picture, int left, int top, int right, int bottom,
                              int radius, uint32_t seed) {
    std::minstd_rand streaks(seed);
    for (int y = top; y <= bottom; ++y) {
        const int dy =
            y < top + radius ? top + radius - y : (y > bottom - radius ? y - (bottom - radius) : 0);
        for (int x = left; x <= right; ++x) {
            const int dx = x < left + radius ? left + radius - x
                                             : (x > right - radius ? x - (right - radius) : 0);
            if (dx * dx + dy * dy > radius * radius) continue;
            const uint32_t grey = 0x90 + streaks() % 0x30;
            picture.pixels[static_cast<size_t>(y) * picture.width + x] =
                PixelOf(grey | grey << 8 | grey << 16);
        }
    }
}

// Like the built-in skin's background: 371 x 102, an upper panel (rows 4 to
// 64) and a lower strip (rows 71 to 97), both from column 4 to 366, on the
// key red.
inline PixelBlock SkinLikePicture() {
    PixelBlock picture = PixelBlock::Filled(371, 102, kSkinKey);
    PaintRoundedPanel(picture, 4, 4, 366, 64, 6, 1);
    PaintRoundedPanel(picture, 4, 71, 366, 97, 4, 2);
    return picture;
}

// A full-screen picture: one large rounded panel with round holes of the key
// colour and scattered key-coloured dots, so most rows hold several runs.
inline PixelBlock LargeHolePicture() {
    PixelBlock picture = PixelBlock::Filled(1920, 1080, kSkinKey);
    PaintRoundedPanel(picture, 20, 20, 1899, 1059, 60, 3);
    const uint32_t key = PixelOf(kSkinKey);
    for (int hole = 0; hole < 6; ++hole) {
        const int cx = 200 + hole * 300;
        const int cy = 250 + (hole % 3) * 280;
        for (int y = cy - 90; y <= cy + 90; ++y) {
            for (int x = cx - 90; x <= cx + 90; ++x) {
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= 90 * 90) {
                    picture.pixels[static_cast<size_t>(y) * picture.width + x] = key;
                }
            }
        }
    }
    std::minstd_rand dots(4);
    for (int i = 0; i < 3000; ++i) {
        picture.pixels[dots() % picture.pixels.size()] = key;
    }
    return picture;
}

}  // namespace tivolane::testing

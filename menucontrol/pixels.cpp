/*
 * Drawing primitives on 32-bit views: solid fills, 1-pixel horizontal and vertical lines in design
 * coordinates mapped through a SurfaceScale, a weighted blend from the panel into an item, and
 * picture copies with an optional key colour. Offsets are added in int64_t and clamped back with
 * Held, so far-off positions clip instead of wrapping.
 */
#include "menucontrol/pixels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace kivmenu {

PixelView ViewOf(PixelBlock& block) {
    return {reinterpret_cast<uint8_t*>(block.pixels.data()), block.width, block.height};
}

ConstPixelView ViewOf(const PixelBlock& block) {
    return {reinterpret_cast<const uint8_t*>(block.pixels.data()), block.width, block.height};
}

namespace {

// Blue sits in the stored colour's high byte, so shifts of 16, 8 and 0 give the blue, green, red
// memory order.
void Put(uint8_t* pixel, Colour colour) {
    pixel[0] = static_cast<uint8_t>(colour >> 16);
    pixel[1] = static_cast<uint8_t>(colour >> 8);
    pixel[2] = static_cast<uint8_t>(colour);
}

}  // namespace

void Fill(PixelView target, Colour colour) {
    for (int y = 0; y < target.height; ++y) {
        uint8_t* row = target.Row(y);
        for (int x = 0; x < target.width; ++x) {
            Put(row + x * 4, colour);
            // Fill clears the fourth byte; the other writers keep it.
            row[x * 4 + 3] = 0;
        }
    }
}

namespace {

// The pixels from a towards b with b itself left out, as [first, end).
struct Span {
    int64_t first;
    int64_t end;
};

// OpenSpan(2, 5) is [2, 5); OpenSpan(5, 2) is [3, 6), pixels 5, 4 and 3. Equal ends give an empty
// span; int64_t keeps a + 1 from overflowing.
Span OpenSpan(int a, int b) { return a <= b ? Span{a, b} : Span{int64_t{b} + 1, int64_t{a} + 1}; }

int Held(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// Fills the screen pixels [x0, x1) × [y0, y1), clipped to the target.
void FillArea(PixelView target, int x0, int y0, int x1, int y1, Colour colour) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, target.width);
    y1 = std::min(y1, target.height);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) Put(target.Row(y) + x * 4, colour);
}

}  // namespace

void DrawLine(PixelView target, int x1, int y1, int x2, int y2, Colour colour) {
    DrawScaledLine(target, SurfaceScale(), x1, y1, x2, y2, colour);
}

void DrawScaledLine(PixelView target, const SurfaceScale& map, int x1, int y1, int x2, int y2,
                    Colour colour) {
    // Thickness is the mapped extent of the one design row or column the line covers; equal ends
    // draw nothing.
    if (y1 == y2) {
        const Span span = OpenSpan(x1, x2);
        if (span.first >= span.end) return;
        FillArea(target, map.X(Held(span.first)), map.Y(y1), map.X(Held(span.end)),
                 map.Y(Held(int64_t{y1} + 1)), colour);
    } else if (x1 == x2) {
        const Span span = OpenSpan(y1, y2);
        if (span.first >= span.end) return;
        FillArea(target, map.X(x1), map.Y(Held(span.first)), map.X(Held(int64_t{x1} + 1)),
                 map.Y(Held(span.end)), colour);
    }
}

void BlendFrom(PixelView target, ConstPixelView panel, int panelX, int panelY, uint8_t weight) {
    const unsigned w = weight;
    for (int y = 0; y < target.height; ++y) {
        const int64_t py = int64_t{panelY} + y;  // an item far down the panel: no wrap-around
        // Target pixels with no panel pixel behind them are left as they were.
        if (py < 0 || py >= panel.height) continue;
        uint8_t* out = target.Row(y);
        const uint8_t* in = panel.Row(py);
        for (int x = 0; x < target.width; ++x) {
            const int64_t px = int64_t{panelX} + x;
            if (px < 0 || px >= panel.width) continue;
            for (int c = 0; c < 3; ++c) {
                // At most 255 × 255 = 65025; adding 127 rounds to nearest: weight 128 of 255 over
                // 0 gives 32767 / 255 = 128.
                const unsigned mixed = in[px * 4 + c] * w + out[x * 4 + c] * (255 - w);
                out[x * 4 + c] = static_cast<uint8_t>((mixed + 127) / 255);
            }
        }
    }
}

Offset PictureOffset(int targetWidth, int targetHeight, int sourceWidth, int sourceHeight,
                     bool rightAligned) {
    // Right-aligned, a 16-wide source in 40 goes at x = 22. Vertically, 13 high in 20 gives 3.5,
    // rounded half-even to 4; 15 high gives 2.5, rounded to 2.
    const int x = rightAligned ? Held(int64_t{targetWidth} - sourceWidth - 2) : 2;
    return {x, RoundHalfEven(std::abs(int64_t{targetHeight} - sourceHeight) / 2.0)};
}

void CopyPicture(PixelView target, ConstPixelView source, int x, int y, const uint8_t* key) {
    if (source.width <= 0 || source.height <= 0 || target.width <= 0 || target.height <= 0) return;
    for (int sy = 0; sy < source.height; ++sy) {
        const int64_t ty = int64_t{sy} + y;
        if (ty < 0) continue;
        // ty only grows with sy, so the first row past the bottom ends the copy.
        if (ty >= target.height) break;
        const uint8_t* in = source.Row(sy);
        uint8_t* out = target.Row(static_cast<int>(ty));
        for (int sx = 0; sx < source.width; ++sx) {
            const int64_t tx = int64_t{sx} + x;
            if (tx < 0 || tx >= target.width) continue;
            const uint8_t* pixel = in + sx * 4;
            if (key && (pixel[0] == key[0] || pixel[1] == key[1] || pixel[2] == key[2])) continue;
            std::copy(pixel, pixel + 3, out + tx * 4);
        }
    }
}

void DrawKeyedPicture(PixelView target, ConstPixelView source, bool keyed, bool rightAligned) {
    if (source.width <= 0 || source.height <= 0) return;
    const Offset at =
        PictureOffset(target.width, target.height, source.width, source.height, rightAligned);
    // The top-left pixel's colour marks the transparent area, black for the built-in mark.
    CopyPicture(target, source, at.x, at.y, keyed ? source.data : nullptr);
}

}  // namespace kivmenu

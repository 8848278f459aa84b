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
            row[x * 4 + 3] = 0;
        }
    }
}

namespace {

// The pixels from a towards b with b itself left out, clipped to [0, limit).
struct Span {
    int first;
    int last;
};

Span OpenSpan(int a, int b, int limit) {
    // In 64 bits: the end left out next to either end of int's range.
    const int64_t first = std::max<int64_t>(a <= b ? a : int64_t{b} + 1, 0);
    const int64_t last = std::min<int64_t>(a <= b ? int64_t{b} - 1 : a, int64_t{limit} - 1);
    if (last < first) return {0, -1};
    return {static_cast<int>(first), static_cast<int>(last)};
}

}  // namespace

void DrawLine(PixelView target, int x1, int y1, int x2, int y2, Colour colour) {
    if (y1 == y2 && y1 >= 0 && y1 < target.height) {
        const Span span = OpenSpan(x1, x2, target.width);
        for (int x = span.first; x <= span.last; ++x) Put(target.Row(y1) + x * 4, colour);
    } else if (x1 == x2 && x1 >= 0 && x1 < target.width) {
        const Span span = OpenSpan(y1, y2, target.height);
        for (int y = span.first; y <= span.last; ++y) Put(target.Row(y) + x1 * 4, colour);
    }
}

void BlendFrom(PixelView target, ConstPixelView panel, int panelX, int panelY, uint8_t weight) {
    const unsigned w = weight;
    for (int y = 0; y < target.height; ++y) {
        const int64_t py = int64_t{panelY} + y;  // an item far down the panel: no wrap-around
        if (py < 0 || py >= panel.height) continue;
        uint8_t* out = target.Row(y);
        const uint8_t* in = panel.Row(py);
        for (int x = 0; x < target.width; ++x) {
            const int64_t px = int64_t{panelX} + x;
            if (px < 0 || px >= panel.width) continue;
            for (int c = 0; c < 3; ++c) {
                const unsigned mixed = in[px * 4 + c] * w + out[x * 4 + c] * (255 - w);
                out[x * 4 + c] = static_cast<uint8_t>((mixed + 127) / 255);
            }
        }
    }
}

void DrawKeyedPicture(PixelView target, ConstPixelView source, bool keyed, bool rightAligned) {
    if (source.width <= 0 || source.height <= 0 || target.width <= 0 || target.height <= 0) return;
    const int xoff = rightAligned ? target.width - source.width - 2 : 2;
    const int yoff = RoundHalfEven(std::abs(target.height - source.height) / 2.0);
    const uint8_t* key = source.data;
    for (int sy = 0; sy < source.height; ++sy) {
        const int ty = sy + yoff;
        if (ty >= target.height) break;
        const uint8_t* in = source.Row(sy);
        uint8_t* out = target.Row(ty);
        for (int sx = 0; sx < source.width; ++sx) {
            const int tx = sx + xoff;
            if (tx < 0 || tx >= target.width) continue;
            const uint8_t* pixel = in + sx * 4;
            if (keyed && (pixel[0] == key[0] || pixel[1] == key[1] || pixel[2] == key[2])) continue;
            std::copy(pixel, pixel + 3, out + tx * 4);
        }
    }
}

}  // namespace kivmenu

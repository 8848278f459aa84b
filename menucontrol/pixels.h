// The pixel operations of the menu on raw 32-bit pixels: blue, green, red
// and a fourth byte per pixel, rows top to bottom, width × 4 bytes per row.
// Views borrow the bytes of a pixel block (common/pixel_block.h) or of a DIB
// section. Every operation clips to the target: nothing is read or written
// outside the blocks it is given.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/pixel_block.h"
#include "common/rounding.h"
#include "menucontrol/surface_scale.h"

namespace kivmenu {

using tivolane::PixelBlock;
using tivolane::RoundHalfEven;

// A colour as the control stores it: 0x00BBGGRR.
using tivolane::Colour;

struct PixelView {
    uint8_t* data = nullptr;
    int width = 0;
    int height = 0;
    uint8_t* Row(int y) const { return data + static_cast<size_t>(y) * width * 4; }
};

struct ConstPixelView {
    const uint8_t* data = nullptr;
    int width = 0;
    int height = 0;
    ConstPixelView() = default;
    ConstPixelView(const uint8_t* d, int w, int h) : data(d), width(w), height(h) {}
    ConstPixelView(PixelView v) : data(v.data), width(v.width), height(v.height) {}
    const uint8_t* Row(int y) const { return data + static_cast<size_t>(y) * width * 4; }
};

// The bytes of a block (the pixels' own memory).
PixelView ViewOf(PixelBlock& block);
ConstPixelView ViewOf(const PixelBlock& block);

void Fill(PixelView target, Colour colour);

// A 1-pixel horizontal or vertical line from (x1, y1) towards (x2, y2); the end
// point itself is not drawn. Lines that are neither are ignored.
void DrawLine(PixelView target, int x1, int y1, int x2, int y2, Colour colour);
// The same line in design coordinates on a surface at a scale: the screen
// pixels of the design pixels it covers (a 1-pixel line is s pixels thick).
void DrawScaledLine(PixelView target, const SurfaceScale& map, int x1, int y1, int x2, int y2,
                    Colour colour);

// target = panel × weight/255 + target × (1 − weight/255) per colour channel,
// with the panel read from (panelX, panelY) onwards.
void BlendFrom(PixelView target, ConstPixelView panel, int panelX, int panelY, uint8_t weight);

struct Offset {
    int x;
    int y;
};

// Where a source goes in a target (sizes in pixels): x = 2, or right-aligned
// 2 pixels from the right edge; centred vertically by |height difference| / 2
// (a taller source moves down).
Offset PictureOffset(int targetWidth, int targetHeight, int sourceWidth, int sourceHeight,
                     bool rightAligned);

// Copies source into target with its top-left at (x, y). With a key pixel, a
// source pixel matching it in any of its blue, green or red bytes is left
// out. The fourth target byte is kept. Source pixels that fall outside the
// target are dropped.
void CopyPicture(PixelView target, ConstPixelView source, int x, int y, const uint8_t* key);

// CopyPicture at PictureOffset; keyed: the key is the source's top-left pixel.
void DrawKeyedPicture(PixelView target, ConstPixelView source, bool keyed, bool rightAligned);

}  // namespace kivmenu

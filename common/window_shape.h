// The shape of a window cut from a picture: every pixel whose colour differs
// from the key colour (the colour of pixel (0, 0)) belongs to the shape,
// except row 0 and column 0, which never do. ShapeRuns gives that set of
// pixels as horizontal runs, one rectangle per run of a row, rows top to
// bottom and runs left to right (the order a window region's rectangles
// take), so the Win32 side hands them to the system as they are, in a few
// calls rather than one per pixel.
#pragma once

#include <vector>

#include "common/display_scale.h"
#include "common/pixel_block.h"

namespace tivolane {

// A rectangle of whole pixels, right and bottom exclusive.
struct ShapeRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const ShapeRect&, const ShapeRect&) = default;
};

std::vector<ShapeRect> ShapeRuns(const PixelBlock& picture);

// The shape of the picture shown at `scale`, in screen pixels: a screen
// pixel belongs when the picture's pixel under its centre does, so an edge
// stays one clean step at every scale (at a whole scale, each run's corners
// times s).
std::vector<ShapeRect> ShapeRuns(const PixelBlock& picture, DisplayScale scale);

}  // namespace tivolane

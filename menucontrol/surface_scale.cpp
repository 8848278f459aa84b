/*
 * Maps a surface's local design coordinates to screen pixels by scaling the position in window
 * coordinates (origin plus coordinate) and subtracting the scaled origin. Two surfaces whose edges
 * meet in window coordinates therefore get the same screen edge. Held clamps 64-bit sums back into
 * int, so extreme origins saturate instead of wrapping.
 */
#include "menucontrol/surface_scale.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace kivmenu {
namespace {

// Places come from 32-bit properties: sums are worked out wide, then held to int.
int Held(int64_t value) {
    // Clamps a 64-bit sum into int's range, e.g. INT_MAX + 1 becomes INT_MAX.
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

// Example: origin 10 and design 5 give ToScreen(15) - ToScreen(10), so the result depends on where
// the surface sits and not only on its size.
int Edge(DisplayScale scale, int origin, int design) {
    return Held(int64_t{scale.ToScreen(Held(int64_t{origin} + design))} - scale.ToScreen(origin));
}

// The inverse of Edge: the local screen pixel is moved to window space, converted back to design
// units, and the design origin is taken off.
int Design(DisplayScale scale, int origin, int screen) {
    return Held(int64_t{scale.ToDesign(Held(int64_t{scale.ToScreen(origin)} + screen))} - origin);
}

}  // namespace

int SurfaceScale::X(int design) const { return Edge(scale_, originX_, design); }
int SurfaceScale::Y(int design) const { return Edge(scale_, originY_, design); }
int SurfaceScale::DesignX(int screen) const { return Design(scale_, originX_, screen); }
int SurfaceScale::DesignY(int screen) const { return Design(scale_, originY_, screen); }

Rect SurfaceScale::ToScreen(const Rect& design) const {
    const int left = X(design.left);
    const int top = Y(design.top);
    // Width and height are the scaled right and bottom edges minus the scaled left and top, so
    // rectangles that share an edge in design units share it on screen as well.
    return {left, top, Held(int64_t{X(Held(int64_t{design.left} + design.width))} - left),
            Held(int64_t{Y(Held(int64_t{design.top} + design.height))} - top)};
}

SurfaceScale SurfaceScale::Child(const Rect& place) const {
    // The child's origin is this origin plus the place's left and top, in design units; the scale
    // is shared.
    return {scale_, Held(int64_t{originX_} + place.left), Held(int64_t{originY_} + place.top)};
}

}  // namespace kivmenu

// How the design coordinates of the menu's surfaces (the window, its panel
// and its items, in 96-dpi pixels) land on screen pixels at a display scale.
// A surface knows its origin in the window in design units and scales its
// edges from the window's own top-left: neighbouring surfaces meet with no
// gap or overlap, and a line continued from the panel onto an item stays in
// line, at quarter steps too. At 100 % every mapping is the identity.
// Portable.
#pragma once

#include "common/display_scale.h"

namespace kivmenu {

using tivolane::DisplayScale;

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

class SurfaceScale {
  public:
    // The window itself at 100 %.
    SurfaceScale() = default;
    SurfaceScale(DisplayScale scale, int originX, int originY)
        : scale_(scale), originX_(originX), originY_(originY) {}

    DisplayScale Scale() const { return scale_; }
    // The screen pixel edge of a design coordinate of the surface.
    int X(int design) const;
    int Y(int design) const;
    // The design pixel that holds a screen pixel of the surface.
    int DesignX(int screen) const;
    int DesignY(int screen) const;
    // A design rectangle of the surface as its screen pixels.
    Rect ToScreen(const Rect& design) const;
    // The mapping of a child surface placed at `place` on this one.
    SurfaceScale Child(const Rect& place) const;

  private:
    DisplayScale scale_;
    int originX_ = 0;
    int originY_ = 0;
};

}  // namespace kivmenu

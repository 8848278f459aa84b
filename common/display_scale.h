// The scale a skinned window draws at on a screen of a given resolution.
// Designs (skins, places, sizes) are in 96-dpi pixels, the design's units;
// a screen of d dots per inch shows them at s = d / 96 rounded to the
// nearest quarter, never below 1: 100 %, 125 %, 150 %, 175 %, 200 %...
// At a whole scale every design pixel is an s x s block; at a quarter step
// pictures are resampled (common/pixel_scaling.h). Lengths scale at the
// edges of the program (window sizes, places, pointer positions) while the
// arithmetic stays in design units. Portable.
#pragma once

namespace tivolane {

class DisplayScale {
  public:
    // 100 %.
    constexpr DisplayScale() = default;
    // The scale for a screen of `dpi` dots per inch (96 and below: 100 %).
    static DisplayScale ForDpi(int dpi);
    // From quarters: 4 is 100 %, 6 is 150 %; below 4 counts as 4.
    static DisplayScale FromQuarters(int quarters);

    int Quarters() const { return quarters_; }
    double Factor() const { return quarters_ / 4.0; }
    bool IsOne() const { return quarters_ == 4; }
    bool IsWhole() const { return quarters_ % 4 == 0; }
    // The resolution the scale stands for, what fonts are made for: 96 x s.
    int Dpi() const { return 24 * quarters_; }

    // A design length or coordinate on screen, halves away from zero
    // (371 at 150 % is 557).
    int ToScreen(int design) const;
    // The design pixel of the screen pixel at `screen`: the one under the
    // screen pixel's centre (also below zero). Drawing, window shapes and
    // pointer positions all take this one rule, so a screen pixel drawn as
    // part of a picture is inside its shape and a click on it hits it.
    int ToDesign(int screen) const;
    // A screen edge or length (between pixels, not a pixel) as the design
    // edge at or before it, so what ends there in design pixels never
    // reaches past it on screen (rounded down, also below zero).
    int EdgeToDesign(int screen) const;
    // A screen length as design units, rounded up, so that what fits the
    // screen length fits the design length (text widths).
    int LengthToDesign(int screen) const;

    friend bool operator==(DisplayScale, DisplayScale) = default;

  private:
    constexpr explicit DisplayScale(int quarters) : quarters_(quarters) {}
    int quarters_ = 4;
};

}  // namespace tivolane

#include "common/display_scale.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tivolane {
namespace {

// Quarters above this (a screen of over 3,000 dpi) are taken as this: the
// arithmetic below then cannot overflow for any int coordinate it is given.
constexpr int kMostQuarters = 128;

int Clamp(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

// a / b rounded towards minus infinity, for b > 0.
int64_t FloorDivide(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

DisplayScale DisplayScale::ForDpi(int dpi) {
    // dpi / 96 in quarters is dpi / 24; the nearest one, halves up.
    const int64_t quarters = (int64_t{std::max(dpi, 0)} + 12) / 24;
    return FromQuarters(static_cast<int>(std::min<int64_t>(quarters, kMostQuarters)));
}

DisplayScale DisplayScale::FromQuarters(int quarters) {
    return DisplayScale(std::clamp(quarters, 4, kMostQuarters));
}

int DisplayScale::ToScreen(int design) const {
    const int64_t scaled = int64_t{design} * quarters_;
    // Quarters to whole pixels, halves away from zero.
    return Clamp(scaled >= 0 ? (scaled + 2) / 4 : -((-scaled + 2) / 4));
}

int DisplayScale::ToDesign(int screen) const {
    // The centre of screen pixel X lies at design coordinate (X + 1/2) / s,
    // that is (4X + 2) / q.
    return Clamp(FloorDivide(int64_t{screen} * 4 + 2, quarters_));
}

int DisplayScale::EdgeToDesign(int screen) const {
    return Clamp(FloorDivide(int64_t{screen} * 4, quarters_));
}

int DisplayScale::LengthToDesign(int screen) const {
    return Clamp(-FloorDivide(-int64_t{screen} * 4, quarters_));
}

}  // namespace tivolane

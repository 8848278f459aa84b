#include "common/rounding.h"

#include <cmath>

namespace tivolane {

int32_t RoundHalfEven(double value) {
    if (!std::isfinite(value) || std::fabs(value) > 2e9) return 0;
    return static_cast<int32_t>(std::nearbyint(value));  // the default mode: halves to even
}

}  // namespace tivolane

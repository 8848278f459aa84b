#include "player/playlist/random_draws.h"

#include <algorithm>
#include <cmath>

namespace tivolane {

double RandomDraws::Next() {
    // 24 random bits scaled by 2^-24: exactly uniform and always below 1.
    return static_cast<double>(engine_() >> 8) * (1.0 / 16777216.0);
}

int RandomDraws::Index(int count) {
    if (count < 1) return 0;
    const int index = static_cast<int>(std::floor(count * Next()));
    return std::min(index, count - 1);
}

}  // namespace tivolane

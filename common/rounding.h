// Rounding to whole numbers as the program's arithmetic wants it: to the
// nearest integer, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
#pragma once

#include <cstdint>

namespace tivolane {

// Out of the 32-bit range, or not a number, gives 0.
int32_t RoundHalfEven(double value);

}  // namespace tivolane

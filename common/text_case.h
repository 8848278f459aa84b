// Comparing texts without regard to letter case, for names typed by people
// or written by other programs (ASCII letters only; other bytes must match).
#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

namespace tivolane {

inline bool SameLetterIgnoringCase(char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
}

inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, SameLetterIgnoringCase);
}

}  // namespace tivolane

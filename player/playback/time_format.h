// The player's two time texts. FormatTime writes seconds as hours, minutes,
// seconds and milliseconds ("1h02m05s 042"); FormatSeconds writes whole
// seconds without milliseconds ("0h01m23s"). Hours take as many digits as
// they need. Negative and not-a-number inputs read as 0; inputs beyond about
// 31,700 years are held there, so every value gives a text.
#pragma once

#include <cstdint>
#include <string>

namespace tivolane {

std::string FormatTime(double seconds);
std::string FormatSeconds(int32_t seconds);

}  // namespace tivolane

#include "player/playback/time_format.h"

#include <cmath>
#include <cstdio>

namespace tivolane {
namespace {

// Far beyond any media length, small enough for exact whole seconds in a double.
constexpr double kLongestSeconds = 1e12;

std::string HoursMinutesSeconds(int64_t totalSeconds) {
    const int64_t minutes = totalSeconds / 60;
    char text[48];
    std::snprintf(text, sizeof text, "%lldh%02lldm%02llds", static_cast<long long>(minutes / 60),
                  static_cast<long long>(minutes % 60), static_cast<long long>(totalSeconds % 60));
    return text;
}

}  // namespace

std::string FormatTime(double seconds) {
    if (!(seconds > 0)) seconds = 0;  // negative and NaN
    if (seconds > kLongestSeconds) seconds = kLongestSeconds;
    int64_t whole = static_cast<int64_t>(seconds);
    // Milliseconds round to the nearest, halves to even (the default rounding mode).
    int64_t milliseconds = static_cast<int64_t>(std::nearbyint((seconds - whole) * 1000));
    // A fraction such as .9996 rounds to 1000 ms: carry it into the seconds
    // rather than print "1000".
    if (milliseconds >= 1000) {
        whole += 1;
        milliseconds = 0;
    }
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, " %03d", static_cast<int>(milliseconds));
    return HoursMinutesSeconds(whole) + fraction;
}

std::string FormatSeconds(int32_t seconds) {
    return HoursMinutesSeconds(seconds > 0 ? seconds : 0);
}

}  // namespace tivolane

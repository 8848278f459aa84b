/*
 * Computes the process's age from its creation time and the current system time, both read as
 * FILETIME counts.
 */
#include "player/app/process_age_win.h"

#include <windows.h>

namespace tivolane {
namespace {

int64_t Ticks(const FILETIME& time) {
    return static_cast<int64_t>((static_cast<uint64_t>(time.dwHighDateTime) << 32) |
                                time.dwLowDateTime);
}

}  // namespace

int64_t ProcessAgeMs() {
    FILETIME created{}, exited{}, kernel{}, user{};
    // -1 when the creation time can't be read.
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) return -1;
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    // A gap of 25,000,000 ticks gives 2500 ms.
    return (Ticks(now) - Ticks(created)) / 10000;  // 100 ns units
}

}  // namespace tivolane

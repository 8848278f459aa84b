// How long the running process has existed: milliseconds since the system
// created it (GetProcessTimes), so that a start-up figure counts the loading
// of the program and its libraries too, not only what runs after wWinMain.
#pragma once

#include <cstdint>

namespace tivolane {

int64_t ProcessAgeMs();

}  // namespace tivolane

// Times one run of a timer tick for a TickTiming with the performance
// counter: made at the run's start, it hands the run's length over when it
// goes. Reads no clock while the trace is off.
#pragma once

#include <windows.h>

#include <cstdint>

#include "player/core/tick_timing.h"
#include "player/core/trace.h"

namespace tivolane {

class TickStopwatch {
  public:
    explicit TickStopwatch(TickTiming& timing) : timing_(timing), on_(TraceEnabled()) {
        if (on_) QueryPerformanceCounter(&start_);
    }
    ~TickStopwatch() {
        if (!on_) return;
        LARGE_INTEGER end{}, frequency{};
        QueryPerformanceCounter(&end);
        QueryPerformanceFrequency(&frequency);
        timing_.Add((end.QuadPart - start_.QuadPart) * 1000000 / frequency.QuadPart);
    }
    TickStopwatch(const TickStopwatch&) = delete;
    TickStopwatch& operator=(const TickStopwatch&) = delete;

  private:
    TickTiming& timing_;
    bool on_;
    LARGE_INTEGER start_{};
};

}  // namespace tivolane

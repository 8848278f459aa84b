// How long the runs of one timer tick take, summed up while the trace is on:
// every `window` runs (1,000 by default) the trace gets the line
// "tick time <name> <median> <mean> <longest>", in whole microseconds, and
// the count starts over. The caller measures each run; this only keeps the
// figures. With the trace off nothing is kept.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tivolane {

class TickTiming {
  public:
    explicit TickTiming(std::string name, size_t window = 1000);

    // One run took `micros` microseconds.
    void Add(int64_t micros);

  private:
    std::string name_;
    size_t window_;
    std::vector<int64_t> runs_;
};

}  // namespace tivolane

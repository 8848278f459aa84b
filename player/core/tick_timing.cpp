/*
 * Collects the run times of one tick in runs_ and, once window_ of them are kept, traces their
 * median, mean and longest, then starts over.
 */
#include "player/core/tick_timing.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "player/core/trace.h"

namespace tivolane {

// A window of 0 is kept as 1, so every run is then reported alone.
TickTiming::TickTiming(std::string name, size_t window)
    : name_(std::move(name)), window_(std::max<size_t>(window, 1)) {}

void TickTiming::Add(int64_t micros) {
    // Turning the trace off drops the runs already kept, so a new window starts when it is on
    // again.
    if (!TraceEnabled()) {
        runs_.clear();
        return;
    }
    runs_.push_back(micros);
    if (runs_.size() < window_) return;
    const int64_t longest = *std::max_element(runs_.begin(), runs_.end());
    const int64_t total = std::accumulate(runs_.begin(), runs_.end(), int64_t{0});
    // Integer division truncates: runs 3, 4 and 4 total 11 and give a mean of 3.
    const int64_t mean = total / static_cast<int64_t>(runs_.size());
    // The upper median of an even count: one of the runs, never a blend.
    const auto middle = runs_.begin() + static_cast<std::ptrdiff_t>(runs_.size() / 2);
    // nth_element reorders runs_, which is why the longest and the total are taken first; for runs
    // 1, 5, 2, 9 the middle is index 2 of 1, 2, 5, 9, so the median reported is 5.
    std::nth_element(runs_.begin(), middle, runs_.end());
    TraceEvent("tick time", name_ + " " + std::to_string(*middle) + " " + std::to_string(mean) +
                                " " + std::to_string(longest));
    runs_.clear();
}

}  // namespace tivolane

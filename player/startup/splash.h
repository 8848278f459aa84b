// The splash's clock: every 50 ms tick fills the progress bar by one step
// until it is full after 40 ticks, then fades the window from opacity 250
// down to 0 in steps of 5 and asks for the window to close on the tick after
// (the 92nd, about 4.6 s after the splash showed).
#pragma once

#include <optional>

namespace tivolane {

class SplashProgress {
  public:
    static constexpr int kIntervalMs = 50;
    static constexpr int kLimit = 40;

    struct Step {
        bool close = false;          // close the splash now; nothing else to do
        std::optional<int> opacity;  // new window opacity, 0..255
        int barEnd = 0;              // fill the bar from 0 to here, in bar units (0..40)
    };

    Step Tick();
    int Counter() const { return counter_; }

  private:
    int counter_ = 0;
    int alpha_ = 255;
};

}  // namespace tivolane

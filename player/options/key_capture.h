// Choosing a control key: once the label's press is released, Listen notes
// the key that is down (the left button that clicked) so it is not taken;
// then each Poll, every 500 ms, scans every key from the right button (2)
// to 255 and gives the highest code pressed since the previous scan, or
// nothing. Scanning every key and keeping the highest means Shift, Ctrl
// and Alt are taken by their side-specific codes (160 to 165), never by
// the generic ones (16 to 18), and that of a letter and a digit pressed in
// the same half second the letter wins. The left button is never taken.
// Every query also clears the system's memory of a press.
#pragma once

#include <optional>

#include "player/core/ports.h"

namespace tivolane {

class KeyCapture {
  public:
    explicit KeyCapture(KeyState& keys) : keys_(keys) {}

    // Every key from 1 to 255 queried; the highest one pressed is skipped
    // by the polls that follow.
    void Listen();
    std::optional<int> Poll();
    int IgnoredKey() const { return ignoredKey_; }

  private:
    // The highest key from `first` to 255 that is pressed, skipping
    // `skipped`; every key in the range is queried.
    std::optional<int> HighestPressed(int first, int skipped);

    KeyState& keys_;
    int ignoredKey_ = 0;
};

}  // namespace tivolane

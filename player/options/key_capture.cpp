/*
 * Finds which control key the user presses by querying every key code and keeping the highest one
 * that is down, apart from the one noted by Listen.
 */
#include "player/options/key_capture.h"

namespace tivolane {
namespace {

constexpr int kLastKey = 255;
constexpr int kRightButton = 2;

}  // namespace

std::optional<int> KeyCapture::HighestPressed(int first, int skipped) {
    std::optional<int> highest;
    for (int code = first; code <= kLastKey; ++code) {
        if (code == skipped) continue;
        // A later code replaces an earlier one, yet every code is still queried.
        if (keys_.KeyPressed(code)) highest = code;
    }
    return highest;
}

void KeyCapture::Listen() {
    // Nothing pressed: the previous key to skip stays.
    if (const std::optional<int> pressed = HighestPressed(1, 0)) ignoredKey_ = *pressed;
}

// Starting at code 2 leaves the left button (1) out.
std::optional<int> KeyCapture::Poll() { return HighestPressed(kRightButton, ignoredKey_); }

}  // namespace tivolane

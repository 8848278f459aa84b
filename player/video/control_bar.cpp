/*
 * Lays out the control bar as plain integer arithmetic on design pixels. LayOutControlBar fixes
 * every rectangle for a width. BarButtonAt hit-tests those rectangles, while BarSeconds and
 * PlayedWidth map between x positions inside the progress bar's one-pixel border and seconds.
 * HoverPixels derives the tinted button pictures.
 */
#include "player/video/control_bar.h"

#include <algorithm>
#include <cmath>

#include "common/rounding.h"

namespace tivolane {
namespace {

constexpr int kTransportWidth = 249;
constexpr int kButtonsTop = 32;
constexpr int kTimeGap = 20;
constexpr int kLeaveMargin = 5;
// These are offsets for previous, play, pause, next and stop. Play and pause share offset 64
// because only one of them is shown at a time.
constexpr std::array<int, 5> kTransportX = {0, 64, 64, 128, 192};

bool Inside(const VideoRect& r, int x, int y) {
    return x >= r.left && x < r.left + r.width && y >= r.top && y < r.top + r.height;
}

}  // namespace

ControlBarLayout LayOutControlBar(int width, int timeWidth) {
    ControlBarLayout layout;
    layout.progress = {0, 4, width, 12};
    layout.plate = {0, 24, width, 43};
    // The transport buttons and the time are centred together, whatever the width.
    const int transportLeft = RoundHalfEven((width - kTransportWidth - timeWidth) / 2.0);
    for (size_t i = 0; i < kTransportX.size(); ++i)
        layout.buttons[i] = {transportLeft + kTransportX[i], kButtonsTop, kBarButtonWidth,
                             kBarButtonHeight};
    layout.buttons[kBarPlaylist] = {5, kButtonsTop, kBarButtonWidth, kBarButtonHeight};
    layout.buttons[kBarOpen] = {64, kButtonsTop, kBarButtonWidth, kBarButtonHeight};
    layout.buttons[kBarLeave] = {width - kBarButtonWidth - kLeaveMargin, kButtonsTop,
                                 kBarButtonWidth, kBarButtonHeight};
    layout.time = {transportLeft + kTransportWidth + kTimeGap, 36, timeWidth, 24};
    return layout;
}

std::optional<int> BarButtonAt(const ControlBarLayout& layout, int x, int y, bool pauseShown) {
    for (int i = 0; i < kBarButtons; ++i) {
        // The hidden one of play and pause is skipped. Both cover the same rectangle, so without
        // this skip play would always be found first.
        if (i == (pauseShown ? kBarPlay : kBarPause)) continue;
        if (Inside(layout.buttons[static_cast<size_t>(i)], x, y)) return i;
    }
    return std::nullopt;
}

bool PauseButtonShown(const TransportState& transport) { return !transport.Paused; }

double BarSeconds(const ControlBarLayout& layout, int x, double duration) {
    const int inside = layout.progress.width - 2;  // the border takes a pixel each side
    // The !(duration > 0) form also rejects NaN. For a progress bar 620 wide, inside is 618, and x
    // = 310 reads (310 - 0 - 1) / 618 = 0.5 of the duration.
    if (inside <= 0 || !(duration > 0)) return 0;
    return std::clamp((x - layout.progress.left - 1) / static_cast<double>(inside), 0.0, 1.0) *
           duration;
}

int PlayedWidth(const ControlBarLayout& layout, double seconds, double duration) {
    const int inside = layout.progress.width - 2;
    if (inside <= 0 || !(duration > 0) || !(seconds > 0)) return 0;
    // For 30 s of 120 with inside 618, 154.5 rounds half-even to 154. Positions past the duration
    // are capped at the full inside.
    return std::min(inside, RoundHalfEven(seconds / duration * inside));
}

std::vector<uint32_t> HoverPixels(const std::vector<uint32_t>& normal) {
    std::vector<uint32_t> hover(normal);
    for (uint32_t& pixel : hover) {
        const uint32_t b0 = pixel & 0xFF, b1 = (pixel >> 8) & 0xFF, b2 = (pixel >> 16) & 0xFF;
        // The fourth byte is kept as it is. The three colour bytes are raised only on pixels
        // without any component already at 255.
        if (b0 == 255 || b1 == 255 || b2 == 255) continue;
        pixel = (pixel & 0xFF000000u) | std::min<uint32_t>(b2 + 10, 255) << 16 |
                std::min<uint32_t>(b1 + 80, 255) << 8 | std::min<uint32_t>(b0 + 10, 255);
    }
    return hover;
}

}  // namespace tivolane

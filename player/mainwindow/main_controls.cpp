/*
 * Turns pointer positions into gauge levels or bar seconds, and draws the volume gauge and the
 * progress bar into pixel blocks. Each drawing starts from an empty skin picture and copies rows
 * or columns of the filled picture over it, then adds a line, a marker or a cursor.
 * DrawProgressBar writes the second it drew into the shared state, so a later call at an earlier
 * position starts again from the empty bar.
 */
#include "player/mainwindow/main_controls.h"

#include <algorithm>
#include <cmath>

namespace tivolane {
namespace {

constexpr double kGaugeTop = 128;
constexpr Colour kGaugeLineColour = 0x00404040;

void FillRow(PixelBlock& block, int y, Colour colour) {
    if (y < 0 || y >= block.height) return;
    auto row = block.pixels.begin() + static_cast<ptrdiff_t>(y) * block.width;
    std::fill(row, row + block.width, PixelOf(colour));
}

bool Complete(const PixelBlock& block) {
    return block.width > 0 && block.height > 0 &&
           block.pixels.size() >= static_cast<size_t>(block.width) * block.height;
}

}  // namespace

// The scale is linear: row 0 gives 128 and row `height` gives 0, so row 6 of a 12-pixel gauge
// gives 64. A height of zero or less gives 0 rather than dividing by zero.
double GaugeLevelAt(int y, int height) {
    if (height <= 0) return 0;
    return kGaugeTop - static_cast<double>(y) * kGaugeTop / height;
}

// A press keeps a level outside the scale; for example, row -2 of a 128-pixel gauge gives 130.
double GaugePointerLevel(GaugeEvent event, int y, int height) {
    const double level = GaugeLevelAt(y, height);
    return event == GaugeEvent::Press ? level : std::clamp(level, 0.0, kGaugeTop);
}

// This is the inverse of GaugeLevelAt: level 64 on a 12-pixel gauge gives row 6.
int GaugeRowOf(double level, int height) {
    return RoundHalfEven((kGaugeTop - level) * height / kGaugeTop);
}

double ProgressSecondsAt(int x, int width, double duration) {
    if (width <= 0) return 0;
    return static_cast<double>(x) * duration / width;
}

void DrawVolumeGauge(PixelBlock& gauge, const GaugePictures& pictures, double level,
                     const PlayerState& state) {
    gauge = pictures.empty;
    if (!Complete(gauge)) return;
    const int c = gauge.height - 2;
    // This is the number of filled rows out of c. With height 14, c is 12, and level 64 gives e 6
    // and firstRow 6, so rows 6 to 13 come from the filled picture.
    const int e = RoundHalfEven(level / kGaugeTop * c);
    // The filled rows from the level down to the bottom edge.
    const int firstRow = std::max(0, c - e);
    CopyPixels(pictures.filled, 0, firstRow, gauge.width, gauge.height - firstRow,
               gauge.pixels.data(), gauge.width, gauge.height, 0, firstRow);
    // The line marks the level just above the filled part; above the top edge
    // it is not seen.
    if (level > 3 && level + 2 <= kGaugeTop) {
        // The test keeps level + 2 at or below 128, so the line's row is never above the top edge.
        FillRow(gauge, GaugeRowOf(level + 2, gauge.height), kGaugeLineColour);
    }
    if (state.volume.AutoVolume) {
        // The marker's row is scaled like e, but from the automatic-volume target, and it is drawn
        // one column in from the left.
        const int f = RoundHalfEven(c * state.volume.AutoVolumeLevel / kGaugeTop);
        CopyPixels(pictures.marker, 0, 0, pictures.marker.width, pictures.marker.height,
                   gauge.pixels.data(), gauge.width, gauge.height, 1, c - f);
    }
}

int ProgressFilledWidth(double seconds, double duration, int width) {
    // The negated test also rejects a duration that is not a number.
    if (!(duration > 0)) return 0;
    // For example, 30 of 120 seconds on a 200-pixel bar gives 50. The clamp keeps a position past
    // the duration within the bar.
    return std::clamp(RoundHalfEven(seconds / duration * width), 0, std::max(0, width));
}

bool DrawProgressBar(PixelBlock& bar, const ProgressPictures& pictures, double seconds,
                     PlayerState& state) {
    if (!(state.media.Duration > 0)) return false;
    bool emptied = false;
    // Filled columns past an earlier position would otherwise stay, so the bar restarts from the
    // empty picture. It also restarts when the bar has not been sized yet.
    if (seconds < state.ui.ProgressDrawnPos || !Complete(bar)) {
        bar = pictures.empty;
        emptied = true;
    }
    if (Complete(bar)) {
        const int x = ProgressFilledWidth(seconds, state.media.Duration, bar.width);
        CopyPixels(pictures.filled, 0, 0, x, bar.height, bar.pixels.data(), bar.width, bar.height,
                   0, 0);
        // The cursor is centred vertically and starts one column left of the filled edge.
        const int y = RoundHalfEven((bar.height - pictures.cursor.height) / 2.0);
        CopyPixels(pictures.cursor, 0, 0, pictures.cursor.width, pictures.cursor.height,
                   bar.pixels.data(), bar.width, bar.height, x - 1, y);
    }
    // The position is stored rounded, so the next backward check compares against whole seconds.
    state.ui.ProgressDrawnPos = RoundHalfEven(seconds);
    return emptied;
}

int32_t FineSeekTarget(double position, double pointerSeconds) {
    return RoundHalfEven(position - (position - RoundHalfEven(pointerSeconds)) / 100);
}

}  // namespace tivolane

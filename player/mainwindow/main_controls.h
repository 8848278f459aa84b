// The arithmetic and drawing of the main window's progress bar and volume
// gauge, on raw pixel blocks, and the conversions of a pointer position into
// seconds (progress bar) or a volume level (gauge).
//
// The gauge's level scale runs from 128 at its top edge to 0 at its bottom
// edge; the bar's scale from 0 seconds at its left edge to the duration at
// its right edge. Every drawing is clipped to its target.
#pragma once

#include <cstdint>

#include "player/core/player_state.h"
#include "common/pixel_block.h"
#include "common/rounding.h"

namespace tivolane {

// The gauge's level at pixel row y of a gauge `height` pixels tall.
double GaugeLevelAt(int y, int height);
// The level a pointer event on the gauge chooses at row y: a press takes it
// as it is; a move or a release, which may come from outside the gauge
// while it holds the pointer, is held to 0..128.
enum class GaugeEvent { Press, MoveOrRelease };
double GaugePointerLevel(GaugeEvent event, int y, int height);
// The pixel row of `level` on that gauge (rounded).
int GaugeRowOf(double level, int height);
// The bar's position in seconds at pixel column x of a bar `width` wide.
double ProgressSecondsAt(int x, int width, double duration);

// The pictures the gauge is drawn from.
struct GaugePictures {
    const PixelBlock& empty;   // the empty gauge
    const PixelBlock& filled;  // the filled gauge, same size
    const PixelBlock& marker;  // the automatic-volume target marker
};

// Draws the gauge at `level` (0..128) into `gauge` (the empty gauge's
// size): the filled rows up to the level, a dark line just above it when
// the level is over 3, and the target marker when automatic volume is on.
void DrawVolumeGauge(PixelBlock& gauge, const GaugePictures& pictures, double level,
                     const PlayerState& state);

// The pictures the progress bar is drawn from.
struct ProgressPictures {
    const PixelBlock& empty;   // the empty bar
    const PixelBlock& filled;  // the filled bar, same size
    const PixelBlock& cursor;  // the position cursor
};

// Draws the bar at `seconds` into `bar`: emptied first when the position went
// back (true is then returned, so the caller empties its other bars too),
// filled up to the position, the cursor over it. ProgressDrawnPos follows.
// Nothing is drawn while the duration is not positive.
bool DrawProgressBar(PixelBlock& bar, const ProgressPictures& pictures, double seconds,
                     PlayerState& state);

// The filled width of a bar `width` pixels wide at `seconds`.
int ProgressFilledWidth(double seconds, double duration, int width);

// Fine seeking with the right button: one hundredth of the way from the
// position to the pointer, in whole seconds.
int32_t FineSeekTarget(double position, double pointerSeconds);

}  // namespace tivolane

// The pictures of the main window's two sound displays, as raw pixel
// blocks. The curves: a stereo spectrum of 128 columns, each two pixels
// apart from x = 20, the right channel upwards and the left downwards from
// the centre row 11, drawn over a background prepared once (the skin
// under the box, the letters and a grey axis with tick dots at x = 12/13).
// The level meter: two bars for the peaks in a grey frame, in a scale of
// 0 to 35000 across the meter, and the automatic-volume target mark.
// Every drawing stays inside the block, whatever its size.
#pragma once

#include <optional>

#include "common/pixel_block.h"
#include "player/sound/sound_analysis.h"

namespace tivolane {

inline constexpr Colour kCurveAxisColour = 0x00E0E0E0;
inline constexpr Colour kCurveCentreColour = 0x00F0F0F0;
inline constexpr Colour kMeterBarColour = 0x00C0E0FF;
inline constexpr Colour kMeterFrameColour = 0x00808080;
// The meter's scale across its width: a peak (0 .. 32768) is drawn as is.
inline constexpr double kMeterScaleWidth = 35000;
// A target of the automatic volume (0 .. 128) times this is a peak.
inline constexpr int kPeakPerVolumeStep = 273;

// The grey axis and its tick dots, drawn on the curves' background.
void DrawCurveAxis(PixelBlock& background);

// `frame` becomes the background with the columns of both spectra and the
// centre line; `frame` takes the background's size.
void ComposeCurveFrame(const PixelBlock& background, const Spectrum& left, const Spectrum& right,
                       PixelBlock& frame);

// Draws the bars of both peaks and the frame on `meter` (which already
// holds the meter's background), and the target mark when there is one.
void DrawMeter(PixelBlock& meter, double peakLeft, double peakRight,
               std::optional<int> autoVolumeTarget);

}  // namespace tivolane

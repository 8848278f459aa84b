#include "player/sound/sound_curves.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "common/rounding.h"

namespace tivolane {
namespace {

constexpr int kCentreRow = 11;
constexpr int kFirstColumnX = 20;
constexpr int kColumns = 128;
constexpr int kAxisX = 12;
constexpr int kCentreLineEnd = 276;  // the centre line ends before this x

// Pixels are drawn as the picture's own drawing would: blue, green and red
// change, the fourth byte stays.
void PutPixel(PixelBlock& block, int x, int y, uint32_t pixelOfColour) {
    if (x < 0 || y < 0 || x >= block.width || y >= block.height) return;
    uint32_t& pixel = block.pixels[static_cast<size_t>(y) * block.width + x];
    pixel = (pixel & 0xFF000000u) | pixelOfColour;
}

void Put(PixelBlock& block, int x, int y, Colour colour) { PutPixel(block, x, y, PixelOf(colour)); }

Colour Grey(int level) {
    const uint32_t v = static_cast<uint32_t>(std::clamp(level, 0, 255));
    return v | v << 8 | v << 16;
}

// A line as the drawing surface draws one: from the first point up to, not
// including, the last.
void HorizontalLine(PixelBlock& block, int x1, int x2, int y, Colour colour) {
    const uint32_t pixel = PixelOf(colour);
    for (int x = std::max(0, x1); x < std::min(x2, block.width); ++x) PutPixel(block, x, y, pixel);
}

void VerticalLine(PixelBlock& block, int x, int y1, int y2, Colour colour) {
    const uint32_t pixel = PixelOf(colour);
    for (int y = std::max(0, y1); y < std::min(y2, block.height); ++y) PutPixel(block, x, y, pixel);
}

// The height of a half-bar from four bins: the first one's value, raised by
// any later one that exceeds it. As rounding never reverses an order, that
// is the largest of the four values, rounded.
int BarOf(const Spectrum& spectrum, int firstBin) {
    const float* bins = spectrum.data() + firstBin;
    return RoundHalfEven(std::max({bins[0], bins[1], bins[2], bins[3]}) / 6.0);
}

// The pixels of the bars' colours, worked out once. The fade: white at the
// centre row to pure blue eleven rows away and beyond, by the distance from
// the centre row. The grey end of a half-bar, by its height of 0 to 11.
struct BarColours {
    static constexpr int kSteps = kCentreRow + 1;
    std::array<uint32_t, kSteps> fade;
    std::array<uint32_t, kSteps> end;

    uint32_t FadeAt(int distance) const { return fade[std::min(distance, kSteps - 1)]; }

    static const BarColours& Get() {
        static const BarColours colours = [] {
            BarColours built{};
            for (int d = 0; d < kSteps; ++d) {
                const int g = std::min(255, RoundHalfEven(255.0 / 11 * d));
                built.fade[d] =
                    PixelOf(static_cast<Colour>(0xFF0000u | (255 - g) << 8 | (255 - g)));
                built.end[d] = PixelOf(Grey(RoundHalfEven(20.0 / 11 * std::abs(d - 11)) + 80));
            }
            return built;
        }();
        return colours;
    }
};

}  // namespace

void DrawCurveAxis(PixelBlock& background) {
    VerticalLine(background, kAxisX, 0, 23, kCurveAxisColour);
    for (int y : {0, 4, 8, 14, 18, 22}) Put(background, kAxisX + 1, y, kCurveAxisColour);
}

void ComposeCurveFrame(const PixelBlock& background, const Spectrum& left, const Spectrum& right,
                       PixelBlock& frame) {
    frame.width = background.width;
    frame.height = background.height;
    frame.pixels = background.pixels;
    if (frame.pixels.size() < static_cast<size_t>(frame.width) * frame.height) return;
    const BarColours& colours = BarColours::Get();
    for (int k = 0; k < kColumns; ++k) {
        const int x = kFirstColumnX + 2 * k;
        if (x >= frame.width) break;
        int l = BarOf(left, 4 * k + 1);
        int r = BarOf(right, 4 * k + 1);
        // A taller box than the design's keeps pure blue further out.
        for (int j = std::max(0, kCentreRow - r); j < frame.height && j <= kCentreRow + l; ++j) {
            PutPixel(frame, x, j, colours.FadeAt(std::abs(j - kCentreRow)));
        }
        l = std::clamp(l, 0, 11);
        r = std::clamp(r, 0, 11);
        PutPixel(frame, x, kCentreRow + l, colours.end[l]);
        PutPixel(frame, x, kCentreRow - r, colours.end[r]);
    }
    HorizontalLine(frame, kAxisX, kCentreLineEnd, kCentreRow, kCurveCentreColour);
}

void DrawMeter(PixelBlock& meter, double peakLeft, double peakRight,
               std::optional<int> autoVolumeTarget) {
    const auto column = [&meter](double units) {
        return RoundHalfEven(units * meter.width / kMeterScaleWidth);
    };
    const int full = column(kMeterScaleWidth);
    HorizontalLine(meter, 0, column(peakRight), 10, kMeterBarColour);
    HorizontalLine(meter, 0, column(peakLeft), 12, kMeterBarColour);
    HorizontalLine(meter, 0, full, 11, kMeterFrameColour);
    VerticalLine(meter, 0, 9, 14, kMeterFrameColour);
    HorizontalLine(meter, 0, full, 9, kMeterFrameColour);
    HorizontalLine(meter, 0, full, 13, kMeterFrameColour);
    if (autoVolumeTarget) {
        VerticalLine(meter, column(static_cast<double>(*autoVolumeTarget) * kPeakPerVolumeStep), 0,
                     22, kMeterFrameColour);
    }
}

}  // namespace tivolane

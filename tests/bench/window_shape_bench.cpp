// The window shape made from runs of pixels, against the same shape made as
// a region is made one square at a time: an empty region joined with each
// shape pixel's 1 x 1 square. The second needs a region; BandedRegion below
// keeps its rectangles as a system region does (bands of rows, each with
// sorted, disjoint spans; touching bands with the same spans joined).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "common/window_shape.h"
#include "tests/unit/shape_pictures.h"

namespace tivolane {
namespace {

using testing::PixelMask;

class BandedRegion {
  public:
    void Union(int left, int top, int right, int bottom) {
        if (left >= right || top >= bottom) return;
        SplitAt(top);
        SplitAt(bottom);
        // Join the span to every band in [top, bottom), filling the gaps
        // between bands with new ones.
        auto band = FirstBandEndingAfter(top);
        int y = top;
        while (y < bottom) {
            if (band == bands_.end() || band->top >= bottom || band->top > y) {
                const int gapEnd = band == bands_.end() ? bottom : std::min(bottom, band->top);
                band = bands_.insert(band, Band{y, gapEnd, {{left, right}}});
            } else {
                AddSpan(band->spans, left, right);
            }
            y = band->bottom;
            ++band;
        }
        Coalesce(top, bottom);
    }

    PixelMask Mask(int width, int height) const {
        PixelMask mask(static_cast<size_t>(width) * height, false);
        for (const Band& band : bands_) {
            for (int y = band.top; y < band.bottom; ++y) {
                for (const Span& span : band.spans) {
                    for (int x = span.left; x < span.right; ++x) mask[y * width + x] = true;
                }
            }
        }
        return mask;
    }

  private:
    struct Span {
        int left;
        int right;
        friend bool operator==(const Span&, const Span&) = default;
    };
    struct Band {
        int top;
        int bottom;
        std::vector<Span> spans;
    };

    std::vector<Band>::iterator FirstBandEndingAfter(int y) {
        return std::upper_bound(bands_.begin(), bands_.end(), y,
                                [](int value, const Band& band) { return value < band.bottom; });
    }

    // A band across row y becomes two, one ending and one starting at y.
    void SplitAt(int y) {
        const auto band = FirstBandEndingAfter(y);
        if (band == bands_.end() || band->top >= y) return;
        Band upper{band->top, y, band->spans};
        band->top = y;
        bands_.insert(band, std::move(upper));
    }

    static void AddSpan(std::vector<Span>& spans, int left, int right) {
        // Spans touching or overlapping [left, right) melt into it.
        auto first = std::lower_bound(spans.begin(), spans.end(), left,
                                      [](const Span& span, int x) { return span.right < x; });
        auto last = first;
        while (last != spans.end() && last->left <= right) {
            left = std::min(left, last->left);
            right = std::max(right, last->right);
            ++last;
        }
        spans.insert(spans.erase(first, last), Span{left, right});
    }

    // Joins touching bands with the same spans from the band above top to
    // the band below bottom.
    void Coalesce(int top, int bottom) {
        auto band = FirstBandEndingAfter(top - 1);
        if (band != bands_.begin()) --band;
        while (band != bands_.end() && std::next(band) != bands_.end() && band->top <= bottom) {
            const auto below = std::next(band);
            if (band->bottom == below->top && band->spans == below->spans) {
                band->bottom = below->bottom;
                bands_.erase(below);
            } else {
                ++band;
            }
        }
    }

    std::vector<Band> bands_;
};

// The pixel-by-pixel construction as the algorithm is worded.
BandedRegion UnionOfSquares(const PixelBlock& picture) {
    BandedRegion region;
    const Colour key = picture.At(0, 0);
    for (int y = 1; y < picture.height; ++y) {
        for (int x = 1; x < picture.width; ++x) {
            if (picture.At(x, y) != key) region.Union(x, y, x + 1, y + 1);
        }
    }
    return region;
}

// Not timed: both constructions give the reference set of pixels.
bool BothGiveTheReference(const PixelBlock& picture) {
    const PixelMask reference = testing::ReferenceShape(picture);
    return testing::MaskOf(ShapeRuns(picture), picture.width, picture.height) == reference &&
           UnionOfSquares(picture).Mask(picture.width, picture.height) == reference;
}

void Runs(benchmark::State& state, const PixelBlock& picture) {
    if (!BothGiveTheReference(picture)) state.SkipWithError("the shapes differ");
    size_t rects = 0;
    for (auto _ : state) {
        const std::vector<ShapeRect> runs = ShapeRuns(picture);
        rects = runs.size();
        benchmark::DoNotOptimize(runs.data());
    }
    state.counters["rects"] = static_cast<double>(rects);
}

void SquareByUnion(benchmark::State& state, const PixelBlock& picture) {
    for (auto _ : state) {
        BandedRegion region = UnionOfSquares(picture);
        benchmark::DoNotOptimize(&region);
    }
}

const PixelBlock& SkinPicture() {
    static const PixelBlock picture = testing::SkinLikePicture();
    return picture;
}

const PixelBlock& ScreenPicture() {
    static const PixelBlock picture = testing::LargeHolePicture();
    return picture;
}

void SkinRuns(benchmark::State& state) { Runs(state, SkinPicture()); }
void SkinSquareByUnion(benchmark::State& state) { SquareByUnion(state, SkinPicture()); }
void ScreenRuns(benchmark::State& state) { Runs(state, ScreenPicture()); }
void ScreenSquareByUnion(benchmark::State& state) { SquareByUnion(state, ScreenPicture()); }
BENCHMARK(SkinRuns)->Unit(benchmark::kMicrosecond);
BENCHMARK(SkinSquareByUnion)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScreenRuns)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScreenSquareByUnion)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tivolane

// Times, with the real GDI, the window shape of the skin background made
// from runs (ShapeFromPicture) against the same shape made a square at a
// time (an empty region joined with each shape pixel's 1 x 1 square), and
// the runs of a full-screen picture. Prints the median of several runs of
// each in milliseconds; exits 1 when the two skin regions differ.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "common/window_shape_win.h"
#include "tests/unit/shape_pictures.h"

namespace tivolane {
namespace {

ui::UniqueRegion SquareBySquare(const PixelBlock& picture) {
    ui::UniqueRegion region(CreateRectRgn(0, 0, 0, 0));
    const Colour key = picture.At(0, 0);
    for (int y = 1; y < picture.height; ++y) {
        for (int x = 1; x < picture.width; ++x) {
            if (picture.At(x, y) == key) continue;
            const ui::UniqueRegion square(CreateRectRgn(x, y, x + 1, y + 1));
            CombineRgn(region.Get(), region.Get(), square.Get(), RGN_OR);
        }
    }
    return region;
}

template <typename Make>
double MedianMilliseconds(int runs, Make make) {
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QueryPerformanceCounter(&start);
        const ui::UniqueRegion region = make();
        QueryPerformanceCounter(&end);
        times.push_back(1000.0 * (end.QuadPart - start.QuadPart) / frequency.QuadPart);
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[runs / 2];
}

int Run() {
    const PixelBlock skin = testing::SkinLikePicture();
    const PixelBlock screen = testing::LargeHolePicture();
    if (!EqualRgn(SquareBySquare(skin).Get(), ShapeFromPicture(skin).Get())) {
        std::printf("the two skin regions differ\n");
        return 1;
    }
    std::printf("skin 371 x 102, square by square: %.3f ms\n",
                MedianMilliseconds(5, [&] { return SquareBySquare(skin); }));
    std::printf("skin 371 x 102, ShapeFromPicture: %.3f ms\n",
                MedianMilliseconds(21, [&] { return ShapeFromPicture(skin); }));
    std::printf("screen 1920 x 1080, ShapeFromPicture: %.3f ms\n",
                MedianMilliseconds(11, [&] { return ShapeFromPicture(screen); }));
    return 0;
}

}  // namespace
}  // namespace tivolane

int main() { return tivolane::Run(); }

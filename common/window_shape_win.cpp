#include "common/window_shape_win.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <vector>

#include "common/layered_window_win.h"

namespace tivolane {
namespace {

// Wine's ExtCreateRegion joins its rectangles to the region one at a time,
// each join walking the whole region so far: n rectangles cost n² steps (a
// full-screen shape of 4,700 runs took about 80 ms in one call). Blocks of a
// few dozen runs joined two by two cost n log n (about 2 ms there) and make
// the same region everywhere.
constexpr size_t kRunsPerCall = 64;

ui::UniqueRegion RegionOfBlock(std::span<const ShapeRect> runs) {
    // The runs are in the order of a region's own rectangles (rows top to
    // bottom, left to right within a row), so they go in as they are.
    RGNDATAHEADER header{};
    header.dwSize = sizeof(RGNDATAHEADER);
    header.iType = RDH_RECTANGLES;
    header.nCount = static_cast<DWORD>(runs.size());
    header.nRgnSize = static_cast<DWORD>(runs.size() * sizeof(RECT));
    header.rcBound = {runs.front().left, runs.front().top, runs.front().right, runs.back().bottom};
    std::vector<unsigned char> data(sizeof header + header.nRgnSize);
    unsigned char* out = data.data() + sizeof header;
    for (const ShapeRect& run : runs) {
        const RECT rect{run.left, run.top, run.right, run.bottom};
        std::memcpy(out, &rect, sizeof rect);
        out += sizeof rect;
        header.rcBound.left = std::min(header.rcBound.left, rect.left);
        header.rcBound.right = std::max(header.rcBound.right, rect.right);
    }
    std::memcpy(data.data(), &header, sizeof header);
    return ui::UniqueRegion(ExtCreateRegion(nullptr, static_cast<DWORD>(data.size()),
                                            reinterpret_cast<const RGNDATA*>(data.data())));
}

ui::UniqueRegion RegionOfRuns(std::span<const ShapeRect> runs) {
    if (runs.size() <= kRunsPerCall) return RegionOfBlock(runs);
    const size_t half = runs.size() / 2;
    ui::UniqueRegion region = RegionOfRuns(runs.first(half));
    const ui::UniqueRegion rest = RegionOfRuns(runs.subspan(half));
    if (!region || !rest || CombineRgn(region.Get(), region.Get(), rest.Get(), RGN_OR) == ERROR) {
        return {};
    }
    return region;
}

}  // namespace

ui::UniqueRegion ShapeFromPicture(const PixelBlock& picture, DisplayScale scale) {
    const std::vector<ShapeRect> runs = ShapeRuns(picture, scale);
    if (runs.empty()) return ui::UniqueRegion(CreateRectRgn(0, 0, 0, 0));
    return RegionOfRuns(runs);
}

bool ApplyWindowShape(HWND window, const PixelBlock& picture, DisplayScale scale) {
    return ui::SetWindowRegion(window, ShapeFromPicture(picture, scale), true);
}

}  // namespace tivolane

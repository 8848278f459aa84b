#include "player/video/subtitle_outline.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace tivolane {

void AddSubtitleOutline(uint32_t* pixels, int width, int height, int radius, uint32_t background,
                        uint32_t outline) {
    if (radius < 1 || width <= 0 || height <= 0) return;
    const auto w = static_cast<size_t>(width);
    // First across: a pixel is near a letter of its own row when it lies
    // within `radius` of one of the row's runs of letter pixels.
    std::vector<uint8_t> across(w * static_cast<size_t>(height), 0);
    int first = width, last = -1;  // the columns reached at all
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = pixels + y * w;
        uint8_t* near = across.data() + y * w;
        for (int x = 0; x < width;) {
            if (row[x] == background) {
                ++x;
                continue;
            }
            int end = x + 1;
            while (end < width && row[end] != background) ++end;
            const int from = std::max(0, x - radius), to = std::min(width, end + radius);
            std::memset(near + from, 1, static_cast<size_t>(to - from));
            first = std::min(first, from);
            last = std::max(last, to - 1);
            x = end;
        }
    }
    if (last < first) return;
    // Then down: a pixel is near a letter when a row within `radius` above
    // or below it has one near across; a count per column of such rows in
    // the window of 2 x radius + 1 rows slides down the picture.
    std::vector<int> rowsNear(w, 0);
    for (int y = 0; y < height + radius; ++y) {
        if (y < height) {
            const uint8_t* near = across.data() + y * w;
            for (int x = first; x <= last; ++x) rowsNear[x] += near[x];
        }
        if (const int gone = y - 2 * radius - 1; gone >= 0) {
            const uint8_t* near = across.data() + gone * w;
            for (int x = first; x <= last; ++x) rowsNear[x] -= near[x];
        }
        const int target = y - radius;
        if (target < 0) continue;
        uint32_t* row = pixels + target * w;
        for (int x = first; x <= last; ++x) {
            if (rowsNear[x] > 0 && row[x] == background) row[x] = outline;
        }
    }
}

}  // namespace tivolane

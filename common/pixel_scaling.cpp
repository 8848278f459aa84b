#include "common/pixel_scaling.h"

#include <algorithm>
#include <vector>

namespace tivolane {
namespace {

// What one screen pixel covers along one axis: at most two picture pixels
// (the scale is never below 1), each with the length it covers. Lengths are
// in 1/q of a picture pixel (q the scale's quarters), where picture pixel i
// spans [q*i, q*i + q) and screen pixel p spans [4p, 4p + 4): every boundary
// is whole and the two weights add up to 4.
struct Cover {
    int first = 0;
    int second = 0;
    int firstWeight = 0;
    int secondWeight = 0;
    // The picture pixel under the screen pixel's centre is `second`
    // (display_scale.h's one rule); else it is `first`.
    bool centreInSecond = false;
    // The last screen pixel's centre may lie past the picture's end.
    bool centreOutside = false;
};

std::vector<Cover> Covers(int length, DisplayScale scale) {
    const int q = scale.Quarters();
    const int screenLength = scale.ToScreen(length);
    std::vector<Cover> covers(static_cast<size_t>(std::max(screenLength, 0)));
    for (int p = 0; p < screenLength; ++p) {
        const int64_t start = int64_t{4} * p;
        // The last screen pixel may reach half a pixel past the picture.
        const int first = static_cast<int>(std::min<int64_t>(start / q, length - 1));
        const int64_t firstEnd = (int64_t{first} + 1) * q;
        Cover& cover = covers[static_cast<size_t>(p)];
        cover.first = first;
        cover.second = first;
        cover.firstWeight = 4;
        cover.centreOutside = scale.ToDesign(p) >= length;
        if (firstEnd < start + 4 && first + 1 < length) {
            cover.second = first + 1;
            cover.firstWeight = static_cast<int>(firstEnd - start);
            cover.secondWeight = 4 - cover.firstWeight;
            cover.centreInSecond = scale.ToDesign(p) > first;
        }
    }
    return covers;
}

struct Sum {
    uint32_t blue = 0, green = 0, red = 0, weight = 0;
    void Add(uint32_t pixel, uint32_t weight) {
        blue += (pixel & 0xFF) * weight;
        green += (pixel >> 8 & 0xFF) * weight;
        red += (pixel >> 16 & 0xFF) * weight;
        this->weight += weight;
    }
    uint32_t Pixel() const {
        auto channel = [this](uint32_t total) { return (total + weight / 2) / weight; };
        return channel(blue) | channel(green) << 8 | channel(red) << 16;
    }
};

void NearestInto(const PixelBlock& picture, DisplayScale scale, uint32_t* target) {
    const int s = scale.Quarters() / 4;
    const int width = picture.width * s;
    for (int y = 0; y < picture.height; ++y) {
        uint32_t* row = target + static_cast<size_t>(y) * s * width;
        const uint32_t* from = picture.pixels.data() + static_cast<size_t>(y) * picture.width;
        for (int x = 0; x < picture.width; ++x) std::fill_n(row + x * s, s, from[x]);
        for (int copy = 1; copy < s; ++copy) std::copy_n(row, width, row + copy * width);
    }
}

void AreaInto(const PixelBlock& picture, DisplayScale scale, std::optional<Colour> key,
              uint32_t* target) {
    const std::vector<Cover> columns = Covers(picture.width, scale);
    const std::vector<Cover> rows = Covers(picture.height, scale);
    const std::optional<uint32_t> keyPixel =
        key ? std::optional<uint32_t>(PixelOf(*key) & 0xFFFFFF) : std::nullopt;
    auto at = [&picture](int x, int y) {
        return picture.pixels[static_cast<size_t>(y) * picture.width + x];
    };
    for (const Cover& row : rows) {
        for (const Cover& column : columns) {
            const uint32_t pixels[4] = {at(column.first, row.first), at(column.second, row.first),
                                        at(column.first, row.second),
                                        at(column.second, row.second)};
            const uint32_t weights[4] = {
                static_cast<uint32_t>(column.firstWeight * row.firstWeight),
                static_cast<uint32_t>(column.secondWeight * row.firstWeight),
                static_cast<uint32_t>(column.firstWeight * row.secondWeight),
                static_cast<uint32_t>(column.secondWeight * row.secondWeight)};
            const auto isKey = [&keyPixel](uint32_t pixel) {
                return keyPixel && (pixel & 0xFFFFFF) == *keyPixel;
            };
            // The key under its centre: the screen pixel is the key, as the
            // shape leaves it out and a click there misses the picture.
            const uint32_t centre =
                pixels[(row.centreInSecond ? 2 : 0) + (column.centreInSecond ? 1 : 0)];
            if (isKey(centre)) {
                *target++ = centre;
                continue;
            }
            if (keyPixel && (row.centreOutside || column.centreOutside)) {
                *target++ = *keyPixel;
                continue;
            }
            Sum sum;
            for (int i = 0; i < 4; ++i) {
                if (weights[i] && !isKey(pixels[i])) sum.Add(pixels[i], weights[i]);
            }
            *target++ = sum.Pixel();
        }
    }
}

}  // namespace

void ScalePictureInto(const PixelBlock& picture, DisplayScale scale, std::optional<Colour> key,
                      uint32_t* target) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() < static_cast<size_t>(picture.width) * picture.height) {
        return;
    }
    if (scale.IsWhole()) {
        NearestInto(picture, scale, target);
    } else {
        AreaInto(picture, scale, key, target);
    }
}

PixelBlock ScalePicture(const PixelBlock& picture, DisplayScale scale, std::optional<Colour> key) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() < static_cast<size_t>(picture.width) * picture.height) {
        return {};
    }
    PixelBlock scaled{scale.ToScreen(picture.width), scale.ToScreen(picture.height), {}};
    scaled.pixels.resize(static_cast<size_t>(scaled.width) * scaled.height);
    ScalePictureInto(picture, scale, key, scaled.pixels.data());
    return scaled;
}

}  // namespace tivolane

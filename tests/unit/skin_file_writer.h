// Writes skin files for tests: every element with a small size and images
// whose pixels tell where they came from, so that a reader's offsets can be
// checked pixel by pixel.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "player/mainwindow/skin.h"

namespace tivolane::test_skin {

inline constexpr int kLineCount = 97;

inline int GeometryLine(int element, int value) { return 4 * element + value; }  // W, H, T, L
inline int DisplayLine(int element, int value) { return 72 + 5 * (element - 13) + value; }

// A pixel that tells where it came from.
inline uint32_t SourcePixel(int element, int image, size_t index) {
    return 0xA0000000u | uint32_t(element) << 20 | uint32_t(image) << 16 | uint32_t(index);
}

// Writes skin files: the text lines as given, filler up to the images, then
// every element's images of the sizes in `sizes` (set apart from the lines
// so that a damaged line does not change the binary part).
struct SkinFileWriter {
    std::vector<std::string> lines;
    std::vector<std::pair<int, int>> sizes;
    std::string lineEnd = "\r\n";

    SkinFileWriter() {
        for (int e = 0; e < kSkinElementCount; ++e) {
            sizes.emplace_back(2 + e % 3, 1 + e % 2);
            for (const int value : {sizes[e].first, sizes[e].second, 100 + e, -e}) {
                lines.push_back(std::to_string(value));
            }
        }
        for (int e = 13; e < kSkinElementCount; ++e) {
            for (int k = 0; k < 5; ++k) lines.push_back(std::to_string(k == 0 ? e : e * 1000 + k));
        }
    }

    void SetSize(int element, int width, int height) {
        sizes[element] = {width, height};
        lines[GeometryLine(element, 0)] = std::to_string(width);
        lines[GeometryLine(element, 1)] = std::to_string(height);
    }

    std::vector<uint8_t> Bytes() const {
        std::string text;
        for (const std::string& line : lines) text += line + lineEnd;
        std::vector<uint8_t> bytes(text.begin(), text.end());
        bytes.resize(std::max(bytes.size(), kSkinImagesOffset), '.');
        for (int e = 0; e < kSkinElementCount; ++e) {
            const size_t count = size_t(sizes[e].first) * sizes[e].second;
            for (int image = 0; image < 3; ++image) {
                for (size_t i = 0; i < count; ++i) {
                    const uint32_t pixel = SourcePixel(e, image, i);
                    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(pixel >> shift);
                }
                bytes.push_back(0xEE);  // the unused byte
            }
        }
        return bytes;
    }
};

}  // namespace tivolane::test_skin

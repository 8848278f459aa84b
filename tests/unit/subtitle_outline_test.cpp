// The outline grown around subtitle letters against the outline of before:
// the letters stamped in the outline's colour at every offset of the square
// around them, then drawn on top.
#include "player/video/subtitle_outline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tivolane {
namespace {

constexpr uint32_t kBack = 0, kLine = '#';

std::vector<uint32_t> Stamped(const std::vector<uint32_t>& letters, int width, int height,
                              int radius) {
    std::vector<uint32_t> out(letters.size(), kBack);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (letters[y * width + x] == kBack) continue;
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx) {
                    const int sx = x + dx, sy = y + dy;
                    if (sx >= 0 && sx < width && sy >= 0 && sy < height)
                        out[sy * width + sx] = kLine;
                }
        }
    for (size_t i = 0; i < out.size(); ++i)
        if (letters[i] != kBack) out[i] = letters[i];
    return out;
}

// A picture from rows of text: '.' the background, any other character a
// letter pixel of its own colour.
std::vector<uint32_t> Picture(const std::vector<std::string>& rows) {
    std::vector<uint32_t> pixels;
    for (const std::string& row : rows)
        for (const char c : row) pixels.push_back(c == '.' ? kBack : static_cast<uint32_t>(c));
    return pixels;
}

TEST(SubtitleOutline, TheSquareAroundEachLetterPixel) {
    std::vector<uint32_t> pixels = Picture({
        ".........",
        "....W....",
        ".........",
        ".........",
        "........Y",
    });
    AddSubtitleOutline(pixels.data(), 9, 5, 2, kBack, kLine);
    EXPECT_EQ(pixels, Picture({
                          "..#####..",
                          "..##W##..",
                          "..#######",
                          "..#######",
                          "......##Y",
                      }));
}

TEST(SubtitleOutline, SameAsStampingTheLettersAtEveryOffset) {
    // Letters of pseudo-random pixels, at the edges too, for several radii
    // and sizes.
    uint32_t seed = 12345;
    const auto next = [&] { return seed = seed * 1103515245u + 12345u; };
    for (const int radius : {0, 1, 2, 3, 5, 9})
        for (const auto& [width, height] : {std::pair{1, 1}, {7, 3}, {40, 17}, {3, 30}, {64, 64}})
            for (const int density : {2, 20, 60}) {
                std::vector<uint32_t> letters(static_cast<size_t>(width * height), kBack);
                for (uint32_t& pixel : letters)
                    if (static_cast<int>(next() >> 16) % 100 < density)
                        pixel = 0xFFFFFF - next() % 3;
                const std::vector<uint32_t> expected =
                    radius < 1 ? letters : Stamped(letters, width, height, radius);
                std::vector<uint32_t> grown = letters;
                AddSubtitleOutline(grown.data(), width, height, radius, kBack, kLine);
                EXPECT_EQ(grown, expected)
                    << width << " x " << height << ", radius " << radius << ", density " << density;
            }
}

}  // namespace
}  // namespace tivolane

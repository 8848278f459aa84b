/*
 * Checks ShapeRuns, which turns a pixel block into one-row rectangles over the pixels that differ
 * from the key, never taking row 0 or column 0. Fixed pictures, random ones from a fixed seed and
 * a skin-like picture are each compared with the reference mask from the shared test pictures.
 * Malformed blocks must give no runs.
 */
#include "common/window_shape.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/unit/shape_pictures.h"

namespace tivolane {
namespace {

using testing::MaskOf;
using testing::ReferenceShape;

constexpr Colour kMagenta = 0x00FF00FF;

// A picture from rows of characters on the given key colour: '.' the key,
// '~' the key with the unused fourth byte set, '#' grey, 'r', 'g' and 'b' the
// key with only its red, green or blue one step off.
PixelBlock Picture(Colour key, const std::vector<std::string>& rows) {
    // The width comes from the first row, so all rows must be as long. No rows at all make a 0 x 0
    // block.
    const int width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    PixelBlock picture{width, static_cast<int>(rows.size()), {}};
    for (const std::string& row : rows) {
        for (char c : row) {
            const uint32_t pixel = PixelOf(key);
            switch (c) {
                case '~':
                    picture.pixels.push_back(pixel | 0xFF000000u);
                    break;
                case '#':
                    picture.pixels.push_back(PixelOf(0x00808080));
                    break;
                case 'r':
                    picture.pixels.push_back(pixel ^ 0x00010000u);
                    break;
                case 'g':
                    picture.pixels.push_back(pixel ^ 0x00000100u);
                    break;
                case 'b':
                    picture.pixels.push_back(pixel ^ 0x00000001u);
                    break;
                default:
                    picture.pixels.push_back(pixel);
                    break;
            }
        }
    }
    return picture;
}

// The runs hold exactly the reference pixels, one rectangle per maximal run
// of a row, inside the picture off row 0 and column 0, rows top to bottom
// and runs left to right.
void ExpectRunsOfShape(const PixelBlock& picture) {
    const std::vector<ShapeRect> runs = ShapeRuns(picture);
    for (size_t i = 0; i < runs.size(); ++i) {
        const ShapeRect& run = runs[i];
        SCOPED_TRACE("run " + std::to_string(i));
        // Each run is one row high and not empty, has an exclusive bottom and right, and lies off
        // the first row and column.
        EXPECT_EQ(run.bottom, run.top + 1);
        EXPECT_LT(run.left, run.right);
        EXPECT_GE(run.left, 1);
        EXPECT_GE(run.top, 1);
        EXPECT_LE(run.right, picture.width);
        EXPECT_LE(run.bottom, picture.height);
        if (i > 0) {
            const ShapeRect& before = runs[i - 1];
            // Runs on one row must leave a gap between them, so two touching runs fail here: a
            // maximal run would have covered both.
            EXPECT_TRUE(before.top < run.top || (before.top == run.top && before.right < run.left))
                << "out of order or not maximal";
        }
    }
    // The mask painted from the runs must match the reference pixel for pixel, so no shape pixel
    // is missed and no key pixel covered.
    EXPECT_EQ(MaskOf(runs, picture.width, picture.height), ReferenceShape(picture));
}

TEST(ShapeRuns, HoldTheNonKeyPixelsOffTheFirstRowAndColumn) {
    const Colour red = testing::kSkinKey;
    struct Case {
        const char* name;
        PixelBlock picture;
        size_t runs;
    } cases[] = {
        {"all key", Picture(red, {"....", "....", "...."}), 0},
        {"all but the key pixel", Picture(red, {".###", "####", "####"}), 2},
        {"key holes inside", Picture(red, {".....", ".###.", ".#.#.", ".###."}), 4},
        {"runs touching the right edge", Picture(red, {"....", "..##", ".#.#"}), 3},
        {"magenta key, magenta holes", Picture(kMagenta, {"....", ".#.#", ".##."}), 3},
        {"fourth byte set inside", Picture(red, {"....", ".~~#", ".#.~"}), 2},
        {"fourth byte set on the key pixel", Picture(red, {"~...", "..~#", ".#.."}), 2},
        {"one channel one step off", Picture(red, {"....", ".r.g", ".b.."}), 3},
        {"1 x 1", Picture(red, {"#"}), 0},
        {"one column", Picture(red, {".", "#", "#"}), 0},
        {"one row", Picture(red, {".###"}), 0},
        {"2 x 2", Picture(red, {"##", "##"}), 0},
        {"2 x 2, one shape pixel", Picture(red, {"..", ".#"}), 1},
    };
    // With key holes inside, rows 1 and 3 give one run each and row 2 gives two around its hole,
    // so 4 in all. '~' counts as key, and one step off in a single channel counts as shape. A
    // single row or column leaves nothing once row 0 and column 0 are dropped.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShapeRuns(c.picture).size(), c.runs);
        ExpectRunsOfShape(c.picture);
    }
}

TEST(ShapeRuns, EmptyOrUndersizedBlocksGiveNone) {
    PixelBlock undersized = Picture(testing::kSkinKey, {"....", ".##.", ".##."});
    // One pixel short of width times height is enough to give no runs at all.
    undersized.pixels.pop_back();
    // Zero width, zero height, a negative width, and a 3 x 3 block with no pixels.
    const PixelBlock cases[] = {
        undersized,           PixelBlock{0, 5, {}},
        PixelBlock{5, 0, {}}, PixelBlock{-3, 2, {PixelOf(0), PixelOf(0x808080)}},
        PixelBlock{3, 3, {}},
    };
    for (const PixelBlock& picture : cases) {
        EXPECT_TRUE(ShapeRuns(picture).empty()) << picture.width << " x " << picture.height;
    }
}

TEST(ShapeRuns, MatchTheReferenceOnRandomPictures) {
    // The fixed seed gives every run of the test the same twenty pictures.
    std::mt19937 random(20240611);
    const uint32_t key = PixelOf(testing::kSkinKey);
    // Both kinds of near-key pixel, the fourth byte set and green one step off, appear beside real
    // grey shape.
    const uint32_t palette[] = {key, key | 0x7F000000u, PixelOf(0x00808080), key ^ 0x00000100u};
    for (int round = 0; round < 20; ++round) {
        PixelBlock picture{
            1 + static_cast<int>(random() % 40), 1 + static_cast<int>(random() % 30), {}};
        for (int i = 0; i < picture.width * picture.height; ++i) {
            picture.pixels.push_back(palette[random() % 4]);
        }
        SCOPED_TRACE(std::to_string(picture.width) + " x " + std::to_string(picture.height));
        ExpectRunsOfShape(picture);
    }
}

TEST(ShapeRuns, CutTheSkinBackgroundToItsTwoPanels) {
    const PixelBlock picture = testing::SkinLikePicture();
    ExpectRunsOfShape(picture);
    const std::vector<ShapeRect> runs = ShapeRuns(picture);
    // The panels cover rows 4 to 64 and 71 to 97 with one run each: 61 + 27 = 88 runs. The last
    // run ends at 97 + 1 = 98.
    EXPECT_EQ(runs.size(), (64 - 4 + 1) + (97 - 71 + 1)) << "one run per panel row";
    EXPECT_EQ(runs.front().top, 4);
    EXPECT_EQ(runs.back().bottom, 98);
}

}  // namespace
}  // namespace tivolane

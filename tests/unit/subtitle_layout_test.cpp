// The subtitles' place over the picture: text height, wrapping and the box,
// with every character measured 10 pixels wide (20 in bold).
#include "player/video/subtitle_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tivolane {
namespace {

int Measure(const SubtitleSpan& style, std::string_view text) {
    return static_cast<int>(text.size()) * (style.bold ? 20 : 10);
}

SubtitleCue Cue(std::vector<SubtitleLine> lines) { return {0, 1000, std::move(lines)}; }
SubtitleLine Plain(std::string text) { return {SubtitleSpan{.text = std::move(text)}}; }

// The rows as text, "|" between the pieces of a row.
std::vector<std::string> Texts(const std::vector<SubtitleRow>& rows) {
    std::vector<std::string> texts;
    for (const SubtitleRow& row : rows) {
        std::string text;
        int x = 0;
        for (const SubtitlePiece& piece : row.pieces) {
            // Each piece must start where the one before ended, beginning at x = 0, and be as wide
            // as Measure gives for its own text. The row's width must equal their sum.
            EXPECT_EQ(piece.x, x) << "pieces follow each other";
            EXPECT_EQ(piece.width, Measure(piece.span, piece.span.text));
            x += piece.width;
            text += (text.empty() ? "" : "|") + piece.span.text;
        }
        EXPECT_EQ(row.width, x);
        texts.push_back(text);
    }
    return texts;
}

TEST(SubtitleLayout, TextHeightIsAnEighteenthOfThePictureAndNeverUnreadable) {
    // Heights come from the picture height over 18: 1080 gives exactly 60, 768 gives 43 and 442
    // gives 25. Any picture of 288 or less, zero and negative included, gets the floor of 16.
    for (const auto& [picture, height] :
         {std::pair{1080, 60}, {768, 43}, {442, 25}, {288, 16}, {200, 16}, {0, 16}, {-5, 16}})
        EXPECT_EQ(SubtitleTextHeight(picture), height) << picture;
    // Widths are nine tenths of the picture (590 gives 531) and never fall below 1, so 0 gives 1.
    for (const auto& [picture, width] :
         std::initializer_list<std::pair<int, int>>{{1000, 900}, {590, 531}, {1, 1}, {0, 1}})
        EXPECT_EQ(SubtitleRowWidth(picture), width) << picture;
}

TEST(SubtitleLayout, LinesWrapAtBlanksWithinTheWidth) {
    struct Case {
        const char* name;
        std::vector<SubtitleLine> lines;
        int maxWidth;
        std::vector<std::string> rows;
    };
    const SubtitleSpan bold{.text = "bb", .bold = true};
    // At 80 pixels, "one two" is 70 and adding " three" would reach 130, so the line breaks at
    // that blank. In the styled case, "aa " (30) plus bold "bb" (40) fill 70 exactly, so " cc"
    // starts the next row without its blank.
    const Case cases[] = {
        {"fits", {Plain("one two")}, 70, {"one two"}},
        {"breaks, the blank left out", {Plain("one two three")}, 80, {"one two", "three"}},
        {"the file's own lines stay", {Plain("one"), Plain("two")}, 500, {"one", "two"}},
        {"a word wider than the width stands alone",
         {Plain("a verylongword b")},
         50,
         {"a", "verylongword", "b"}},
        {"blanks in a row count once per break", {Plain("  one   two  ")}, 40, {"one", "two"}},
        {"styles measured each in their own, a piece each",
         {{SubtitleSpan{.text = "aa "}, bold, SubtitleSpan{.text = " cc"}}},
         70,
         {"aa |bb", "cc"}},
        {"a style that comes back is a piece again",
         {{SubtitleSpan{.text = "a "}, bold, SubtitleSpan{.text = " c d"}}},
         500,
         {"a |bb| c d"}},
        {"blank lines left out", {Plain("   "), Plain(""), Plain("x")}, 100, {"x"}},
    };
    for (const Case& c : cases) {
        const SubtitleCue cue = Cue(c.lines);
        EXPECT_EQ(Texts(WrapSubtitleCues({&cue}, c.maxWidth, Measure)), c.rows) << c.name;
    }
}

// One line of 40 KB: every word measured once, and the rows hold the text
// once (a copy of the line per word took gigabytes).
TEST(SubtitleLayout, ALongLineCostsItsLengthOnce) {
    // The loop stops at exactly 40,000 bytes, which is 8,000 words.
    std::string line;
    while (line.size() < 40'000) line += "word ";
    const SubtitleCue cue = Cue({Plain(line)});
    size_t measured = 0;
    // Counts the bytes handed to the measure and checks that the style argument is always the
    // whole span, so each word is measured as a view into it.
    const SubtitleMeasure counting = [&](const SubtitleSpan& style, std::string_view text) {
        EXPECT_EQ(style.text.size(), line.size()) << "the span itself, not a copy";
        measured += text.size();
        return Measure(style, text);
    };
    const std::vector<SubtitleRow> rows = WrapSubtitleCues({&cue}, 1000, counting);
    EXPECT_EQ(measured, line.size());
    // Twenty words of 40 pixels with 19 blanks of 10 take 990 of the 1000 pixels; a 21st word
    // would need 1040. So 8,000 words make 400 rows.
    ASSERT_EQ(rows.size(), 400u) << "20 words of 50 pixels a row";
    size_t kept = 0;
    for (const SubtitleRow& row : rows) {
        ASSERT_EQ(row.pieces.size(), 1u);
        EXPECT_EQ(row.pieces[0].span.text,
                  "word word word word word word word word word word "
                  "word word word word word word word word word word");
        kept += row.pieces[0].span.text.capacity();
    }
    // 400 rows each holding the whole line would reserve at least 16,000,000 bytes, against this
    // limit of 80,000.
    EXPECT_LT(kept, 2 * line.size()) << "each row's text is its own size";
}

TEST(SubtitleLayout, ALaterCueLiesAboveAnEarlierOne) {
    const SubtitleCue first = Cue({Plain("first")});
    const SubtitleCue second = Cue({Plain("second"), Plain("two")});
    // The later cue's rows come first and so sit higher; each cue keeps its own line order.
    EXPECT_EQ(Texts(WrapSubtitleCues({&first, &second}, 500, Measure)),
              (std::vector<std::string>{"second", "two", "first"}));
}

TEST(SubtitleLayout, RowsBeyondThePicturesHeightGoFromTheTop) {
    const SubtitleCue first = Cue({Plain("a"), Plain("b"), Plain("c")});
    const SubtitleCue later = Cue({Plain("d"), Plain("e")});
    // The rows come as d, e, a, b, c, each 20 pixels high. A height of 200 holds all five, 90
    // holds four and drops d from the top, 40 holds b and c, and 25 holds only c. At zero or a
    // negative height the bottom row still stays.
    for (const auto& [height, kept] :
         {std::pair{200, std::vector<std::string>{"d", "e", "a", "b", "c"}},
          {90, {"e", "a", "b", "c"}},
          {40, {"b", "c"}},
          {25, {"c"}},
          {0, {"c"}},
          {-3, {"c"}}}) {
        std::vector<SubtitleRow> rows = WrapSubtitleCues({&first, &later}, 500, Measure);
        KeepRowsWithin(rows, height, 20);
        EXPECT_EQ(Texts(rows), kept) << height;
    }
}

TEST(SubtitleLayout, TheBoxSitsAHalfRowAboveThePicturesBottom) {
    const VideoRect picture{25, 25, 590, 442};
    // The picture's bottom is 25 + 442 = 467, and half a row of 30 above it is 452. Two rows
    // therefore end there and start at 452 - 60 = 392, while zero rows give an empty box at 452.
    // On the negative monitor, -768 + 768 - 20 - 40 gives -60.
    EXPECT_EQ(SubtitleBox(picture, 2, 30), (VideoRect{25, 392, 590, 60}));
    EXPECT_EQ(SubtitleBox(picture, 0, 30), (VideoRect{25, 452, 590, 0}));
    // Anywhere on a second monitor (negative coordinates).
    EXPECT_EQ(SubtitleBox({-1024, -768, 1024, 768}, 1, 40), (VideoRect{-1024, -60, 1024, 40}));
}

}  // namespace
}  // namespace tivolane

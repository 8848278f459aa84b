/*
 * Checks ParseSkinFile against files from SkinFileWriter, whose pixels carry their element, image
 * and index, so any offset slip shows up as one wrong pixel. The good-file tests cover accepted
 * number forms, bare line feeds, empty images, the optional last byte and where the text part may
 * end. Each damaged file must give no skin and exactly the expected reason. ButtonStateImage's
 * accepted elements and states and the built-in layout and colours are checked last.
 */
#include "player/mainwindow/skin.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "player/playback/time_display.h"
#include "tests/unit/skin_file_writer.h"

namespace tivolane {
namespace {

using namespace test_skin;

// ASSERT in a void helper leaves only the helper, so the caller's loop goes on with the next
// image. The size is checked first, so the pixel loop never reads past a short image. Pixel i of
// image `index` must equal SourcePixel(element, index, i).
void ExpectImage(const PixelBlock& image, int element, int index, int width, int height) {
    ASSERT_EQ(image.width, width);
    ASSERT_EQ(image.height, height);
    ASSERT_EQ(image.pixels.size(), size_t(width) * height);
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        ASSERT_EQ(image.pixels[i], SourcePixel(element, index, i))
            << "element " << element << " image " << index << " pixel " << i;
    }
}

// The writer's defaults give element e a width of 2 + e % 3, a height of 1 + e % 2, Top 100 + e
// and Left -e. Display element e gets ShadowOn e and Colour k = e * 1000 + k; for example, element
// 13 has Colour1 13001 and Colour4 13004.
TEST(ParseSkinFile, GoodFileGivesEveryValueAndImage) {
    const SkinFileWriter writer;
    const SkinFileResult result = ParseSkinFile(writer.Bytes());
    ASSERT_TRUE(result.skin) << result.problem;
    EXPECT_EQ(result.problem, "");
    const SkinRecord& skin = *result.skin;
    for (int e = 0; e < kSkinElementCount; ++e) {
        const auto [width, height] = writer.sizes[e];
        EXPECT_EQ(skin[e].Width, width);
        EXPECT_EQ(skin[e].Height, height);
        EXPECT_EQ(skin[e].Top, 100 + e);
        EXPECT_EQ(skin[e].Left, -e);
        ExpectImage(skin[e].Image0, e, 0, width, height);
        ExpectImage(skin[e].Image1, e, 1, width, height);
        ExpectImage(skin[e].Image2, e, 2, width, height);
    }
    for (int e = 13; e < kSkinElementCount; ++e) {
        EXPECT_EQ(skin[e].ShadowOn, e);
        EXPECT_EQ(skin[e].Colour1, Colour(e * 1000 + 1));
        EXPECT_EQ(skin[e].Colour4, Colour(e * 1000 + 4));
    }
    EXPECT_EQ(skin[12].ShadowOn, 0);  // elements before 13 have no display values
}

// Each case replaces one text line in an otherwise good file. The field getter widens to int64_t,
// so signed geometry and unsigned colours compare without narrowing. Colour lines take the full
// unsigned 32-bit range and also negative values as their two's-complement bits: -1 gives
// 0xFFFFFFFF and -2147483648 gives 0x80000000. 12632256 is 192 * 65536 + 192 * 256 + 192.
TEST(ParseSkinFile, LineForms) {
    struct Case {
        int line;
        std::string text;
        std::function<int64_t(const SkinRecord&)> field;
        int64_t expected;
    };
    const auto top = [](const SkinRecord& skin) { return skin[0].Top; };
    const auto shadow = [](const SkinRecord& skin) { return skin[13].ShadowOn; };
    const auto colour = [](const SkinRecord& skin) { return skin[13].Colour1; };
    const Case cases[] = {
        {GeometryLine(0, 2), "  +12\t ", top, 12},
        {GeometryLine(0, 2), "-0", top, 0},
        {GeometryLine(0, 2), "007", top, 7},
        {GeometryLine(0, 2), "-2147483648", top, INT32_MIN},
        {GeometryLine(0, 2), "2147483647", top, INT32_MAX},
        {DisplayLine(13, 0), "-1", shadow, -1},
        {DisplayLine(13, 1), "4294967295", colour, 0xFFFFFFFF},
        {DisplayLine(13, 1), "-2147483648", colour, 0x80000000},
        {DisplayLine(13, 1), "-1", colour, 0xFFFFFFFF},
        {DisplayLine(13, 1), "12632256", colour, 0x00C0C0C0},
    };
    for (const Case& c : cases) {
        // A fresh writer per case keeps one case's altered line out of the next.
        SkinFileWriter writer;
        writer.lines[c.line] = c.text;
        const SkinFileResult result = ParseSkinFile(writer.Bytes());
        ASSERT_TRUE(result.skin) << c.text << ": " << result.problem;
        EXPECT_EQ(c.field(*result.skin), c.expected) << c.text;
    }
}

// Bare line feeds make the text shorter, but Bytes pads with '.' up to kSkinImagesOffset, so the
// images still start there. Element 17's Left and Colour4 come from near the end of the text.
TEST(ParseSkinFile, BareLineFeedsAccepted) {
    SkinFileWriter writer;
    writer.lineEnd = "\n";
    const SkinFileResult result = ParseSkinFile(writer.Bytes());
    ASSERT_TRUE(result.skin) << result.problem;
    EXPECT_EQ((*result.skin)[17].Left, -17);
    EXPECT_EQ((*result.skin)[17].Colour4, Colour(17004));
}

// SetSize changes both the text and the image sizes, so these elements carry zero image bytes plus
// their unused byte. Element 14's images are written after them, so matching them shows the reader
// skips empty images correctly.
TEST(ParseSkinFile, ElementsWithoutImagesAccepted) {
    SkinFileWriter writer;
    writer.SetSize(15, 0, 4);
    writer.SetSize(16, 0, 0);
    writer.SetSize(17, 3, 0);
    const SkinFileResult result = ParseSkinFile(writer.Bytes());
    ASSERT_TRUE(result.skin) << result.problem;
    const SkinRecord& skin = *result.skin;
    EXPECT_EQ(skin[15].Height, 4);
    EXPECT_EQ(skin[16].Image1.pixels.size(), 0u);
    EXPECT_EQ(skin[17].Width, 3);
    ExpectImage(skin[14].Image2, 14, 2, writer.sizes[14].first, writer.sizes[14].second);
}

TEST(ParseSkinFile, LastUnusedByteMayBeMissing) {
    std::vector<uint8_t> bytes = SkinFileWriter().Bytes();
    // Drops the 0xEE byte that follows the last image.
    bytes.pop_back();
    EXPECT_TRUE(ParseSkinFile(bytes).skin);
}

// A good file whose last text line, padded with blanks, ends with its line
// feed at `lineFeedAt`.
std::vector<uint8_t> TextEndingAt(size_t lineFeedAt) {
    SkinFileWriter writer;
    size_t before = 0;
    // Each line before the last takes its length plus 2 bytes for the default "\r\n".
    for (int i = 0; i + 1 < kLineCount; ++i) before += writer.lines[i].size() + 2;
    std::string& last = writer.lines.back();
    // The last line then runs up to byte lineFeedAt - 2, its "\r" sits at lineFeedAt - 1 and its
    // "\n" at lineFeedAt. lineFeedAt must leave room for the unpadded line, or the size_t count
    // wraps.
    last.insert(0, lineFeedAt - 1 - before - last.size(), ' ');
    return writer.Bytes();
}

// With the line feed at kSkinImagesOffset - 1 the text just fills the bytes before the images. One
// byte later it runs into them, and the reported byte, 20003, is kSkinImagesOffset, as the "text
// only" case below also shows.
TEST(ParseSkinFile, TextPartMustEndBeforeTheImages) {
    EXPECT_TRUE(ParseSkinFile(TextEndingAt(kSkinImagesOffset - 1)).skin);
    EXPECT_EQ(ParseSkinFile(TextEndingAt(kSkinImagesOffset)).problem,
              "text part does not end before byte 20003");
}

TEST(ParseSkinFile, DamagedFilesGiveNoSkinAndAReason) {
    struct Case {
        const char* what;
        std::function<std::vector<uint8_t>()> bytes;
        std::string problem;
    };
    const auto withLine = [](int line, std::string text) {
        return [=] {
            SkinFileWriter writer;
            writer.lines[line] = text;
            return writer.Bytes();
        };
    };
    // Sizes in the text only: the images keep the writer's sizes.
    const auto withSize = [](int element, int width, int height) {
        return [=] {
            SkinFileWriter writer;
            writer.lines[GeometryLine(element, 0)] = std::to_string(width);
            writer.lines[GeometryLine(element, 1)] = std::to_string(height);
            return writer.Bytes();
        };
    };
    // A good file needs goodSize - 1 bytes, since its final unused byte is optional; the reported
    // image ends are counted from that.
    const size_t goodSize = SkinFileWriter().Bytes().size();
    const Case cases[] = {
        {"empty", [] { return std::vector<uint8_t>(); }, "text part shorter than 97 lines"},
        {"96 lines",
         [] {
             std::string text;
             for (int i = 0; i < kLineCount - 1; ++i) text += "1\r\n";
             return std::vector<uint8_t>(text.begin(), text.end());
         },
         "text part shorter than 97 lines"},
        {"last line unended",
         [] {
             std::string text;
             // The last line lacks its line ending, so only 96 complete lines are counted.
             for (int i = 0; i < kLineCount; ++i) text += i + 1 < kLineCount ? "1\r\n" : "1";
             return std::vector<uint8_t>(text.begin(), text.end());
         },
         "text part shorter than 97 lines"},
        {"letters", withLine(4, "abc"), "line 5 is not a number"},
        {"empty line", withLine(4, ""), "line 5 is not a number"},
        {"sign alone", withLine(4, " - "), "line 5 is not a number"},
        {"trailing garbage", withLine(4, "12x"), "line 5 is not a number"},
        {"two numbers", withLine(4, "1 2"), "line 5 is not a number"},
        {"lone CR inside", withLine(4, "1\r2"), "line 5 is not a number"},
        {"beyond int32", withLine(3, "2147483648"), "line 4 is out of range"},
        {"below int32", withLine(3, "-2147483649"), "line 4 is out of range"},
        {"shadow beyond int32", withLine(DisplayLine(13, 0), "4294967295"),
         "line 73 is out of range"},
        {"colour beyond 32 bits", withLine(DisplayLine(17, 4), "4294967296"),
         "line 97 is out of range"},
        {"very long number", withLine(0, "123456789012345678901234567890"),
         "line 1 is out of range"},
        {"button width 0", withSize(3, 0, 5), "element 3 has width 0"},
        {"title height 0", withSize(14, 5, 0), "element 14 has height 0"},
        {"negative height", withSize(16, 1, -1), "element 16 has height -1"},
        {"width 5000", withSize(10, 5000, 1), "element 10 has width 5000"},
        {"images one byte short",
         [] {
             std::vector<uint8_t> bytes = SkinFileWriter().Bytes();
             bytes.resize(bytes.size() - 2);
             return bytes;
         },
         "images end at byte " + std::to_string(goodSize - 1) + " but the file has " +
             std::to_string(goodSize - 2) + " bytes"},
        {"text only",
         [] {
             std::vector<uint8_t> bytes = SkinFileWriter().Bytes();
             bytes.resize(kSkinImagesOffset);
             return bytes;
         },
         "images end at byte " + std::to_string(goodSize - 1) + " but the file has 20003 bytes"},
        {"largest images announced, small ones given", withSize(10, 4096, 4096),
         "images end at byte " + std::to_string(goodSize - 1 + 3 * (4096 * 4096 - 3) * 4) +
             " but the file has " + std::to_string(goodSize) + " bytes"},
    };
    for (const Case& c : cases) {
        const SkinFileResult result = ParseSkinFile(c.bytes());
        EXPECT_FALSE(result.skin) << c.what;
        EXPECT_EQ(result.problem, c.problem) << c.what;
    }
}

// Elements 0 to 9 with states 0 to 2 map to Image0 to Image2. Every other pair tried here,
// including negative, display-element and large values, gives null.
TEST(ButtonStateImage, ButtonsAndStatesOnly) {
    // Only addresses are compared, so a default record with no images is enough.
    SkinRecord skin;
    EXPECT_EQ(ButtonStateImage(skin, 0, 0), &skin[0].Image0);
    EXPECT_EQ(ButtonStateImage(skin, 9, 1), &skin[9].Image1);
    EXPECT_EQ(ButtonStateImage(skin, 4, 2), &skin[4].Image2);
    const std::pair<int, int> none[] = {{-1, 0}, {10, 0}, {17, 1}, {1000, 2},
                                        {0, -1}, {0, 3},  {9, 255}};
    for (const auto& [element, state] : none) {
        EXPECT_EQ(ButtonStateImage(skin, element, state), nullptr) << element << ", " << state;
    }
}

TEST(BuiltInSkin, PauseLiesOnPlay) {
    SkinRecord skin;
    SetBuiltInSkinLayout(skin);
    const SkinElement& play = skin[kSkinPlay];
    const SkinElement& pause = skin[kSkinPause];
    // Pause has exactly Play's box, so the two share one place on the window.
    EXPECT_EQ(std::tie(pause.Left, pause.Top, pause.Width, pause.Height),
              std::tie(play.Left, play.Top, play.Width, play.Height));
    EXPECT_EQ(play.Width, 57);
    EXPECT_EQ(skin[kSkinBackground].Width, 371);
}

TEST(BuiltInSkin, ColoursAreTheDisplaysDefaults) {
    SkinRecord skin;
    // The skin colours must match the defaults of TimeColours for element 13 and of TitleColours
    // for element 14.
    SetBuiltInSkinColours(skin);
    const TimeColours time;
    const TitleColours title;
    EXPECT_EQ(std::tie(skin[13].Colour1, skin[13].Colour2, skin[13].Colour3, skin[13].Colour4,
                       skin[13].ShadowOn),
              std::tie(time.colour1, time.colour2, time.colour3, time.colour4, time.shadowOn));
    EXPECT_EQ(std::tie(skin[14].Colour1, skin[14].Colour2, skin[14].ShadowOn),
              std::tie(title.colour1, title.colour2, title.shadowOn));
    for (int e = 15; e < kSkinElementCount; ++e) EXPECT_EQ(skin[e].ShadowOn, 1);
}

}  // namespace
}  // namespace tivolane

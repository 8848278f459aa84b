#include "player/video/subtitles.h"

#include <gtest/gtest.h>

#include "player/core/text_encoding.h"
#include "tests/unit/latin1_code_page.h"

namespace tivolane {
namespace {

// The start and end of each cue read, or nothing when the text is refused.
std::optional<std::vector<std::pair<int64_t, int64_t>>> Times(std::string_view text) {
    const std::optional<std::vector<SubtitleCue>> cues = ReadSubRip(text);
    if (!cues) return std::nullopt;
    std::vector<std::pair<int64_t, int64_t>> times;
    for (const SubtitleCue& cue : *cues) times.emplace_back(cue.startMs, cue.endMs);
    return times;
}

std::vector<std::string> Texts(std::string_view text) {
    std::vector<std::string> texts;
    for (const SubtitleCue& cue : ReadSubRip(text).value_or(std::vector<SubtitleCue>{})) {
        texts.push_back(cue.PlainText());
    }
    return texts;
}

using Times_ = std::vector<std::pair<int64_t, int64_t>>;

TEST(ReadSubRip, TimingLines) {
    const struct {
        const char* timing;
        std::optional<Times_> times;
    } cases[] = {
        {"00:00:02,000 --> 00:00:06,000", Times_{{2000, 6000}}},
        {"01:02:03,456 --> 01:02:04,007", Times_{{3723456, 3724007}}},
        {"00:00:02.000 --> 00:00:06.500", Times_{{2000, 6500}}},
        {"0:00:02,000 --> 0:00:03,000", Times_{{2000, 3000}}},
        {"123:00:00,000 --> 0123:00:01,000", Times_{{442800000, 442801000}}},
        {"  00:00:01,000-->00:00:02,000  ", Times_{{1000, 2000}}},
        {"00:00:01,000 --> 00:00:02,000 X1:10 X2:200 Y1:5 Y2:50", Times_{{1000, 2000}}},
        {"00:00:05,000 --> 00:00:05,000", Times_{{5000, 5000}}},
        // Refused lines leave a file with nothing in it.
        {"00:00:06,000 --> 00:00:02,000", std::nullopt},
        {"00:00:02 --> 00:00:06", std::nullopt},
        {"00:00:02,00 --> 00:00:06,000", std::nullopt},
        {"00:00:02,0000 --> 00:00:06,000", std::nullopt},
        {"00:60:00,000 --> 01:00:00,000", std::nullopt},
        {"00:00:60,000 --> 00:01:00,000", std::nullopt},
        {"0:0:02,000 --> 0:0:06,000", std::nullopt},
        {"00:00:02,000 -> 00:00:06,000", std::nullopt},
        {"00:00:02,000 --> 00:00:06,000x", std::nullopt},
        {"00:00:02,000 -->", std::nullopt},
        {"-1:00:02,000 --> 00:00:06,000", std::nullopt},
        {"99999999999999999999:00:00,000 --> 99999999999999999999:00:01,000", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Times(std::string("1\n") + c.timing + "\nText\n"), c.times) << c.timing;
    }
}

// The spans of the first line of the first cue.
SubtitleLine Spans(std::string_view textLines) {
    const std::optional<std::vector<SubtitleCue>> cues =
        ReadSubRip(std::string("1\n00:00:01,000 --> 00:00:02,000\n") + std::string(textLines));
    if (!cues || cues->front().lines.empty()) return {};
    return cues->front().lines.front();
}

SubtitleSpan Span(std::string text, bool italic = false, bool bold = false, bool underline = false,
                  uint32_t colour = 0xFFFFFF) {
    return SubtitleSpan{std::move(text), italic, bold, underline, colour};
}

TEST(ReadSubRip, TagsShapeTheTextAndOthersAreDropped) {
    const struct {
        const char* text;
        SubtitleLine spans;
    } cases[] = {
        {"plain", {Span("plain")}},
        {"<i>it</i> up", {Span("it", true), Span(" up")}},
        {"<B>bold</B><U>under</U>", {Span("bold", false, true), Span("under", false, false, true)}},
        {"<i><b>both</b> it</i>", {Span("both", true, true), Span(" it", true)}},
        {"<i>open to the end", {Span("open to the end", true)}},
        {"</i>closed first", {Span("closed first")}},
        {"<i><i>x</i>y</i>z", {Span("xy", true), Span("z")}},
        {"<font color=\"#FF8000\">or</font>w",
         {Span("or", false, false, false, 0xFF8000), Span("w")}},
        {"<font color='#0f0'>g</font>", {Span("g", false, false, false, 0x00FF00)}},
        {"<font face=\"Arial\" COLOR=red>r</font>", {Span("r", false, false, false, 0xFF0000)}},
        {"<font color=\"yellow\">y<font color=\"#0000FF\">b</font>y</font>w",
         {Span("y", false, false, false, 0xFFFF00), Span("b", false, false, false, 0x0000FF),
          Span("y", false, false, false, 0xFFFF00), Span("w")}},
        {"<font color=\"nonsense\">same</font>", {Span("same")}},
        {"<font face=\"x\">no colour</font></font>", {Span("no colour")}},
        {"<span class=\"x\">a</span><ruby>b</ruby><br/>c", {Span("abc")}},
        {"{\\an8}top", {Span("top")}},
        {"a < b > c", {Span("a < b > c")}},
        {"<3 and <i", {Span("<3 and <i")}},
        {"{not a tag}", {Span("{not a tag}")}},
        {"  <i> spaced </i>  ", {Span(" spaced ", true)}},
    };
    for (const auto& c : cases) EXPECT_EQ(Spans(c.text), c.spans) << c.text;
}

TEST(ReadSubRip, ATagHoldsOverTheCuesNextLinesButNotTheNextCue) {
    const std::vector<SubtitleCue> cues = ReadSubRip(
                                              "1\n00:00:01,000 --> 00:00:02,000\n<i>one\n"
                                              "two</i>\n<b>three\n\n"
                                              "2\n00:00:03,000 --> 00:00:04,000\nfour\n")
                                              .value();
    ASSERT_EQ(cues.size(), 2u);
    EXPECT_EQ(cues[0].lines,
              (std::vector<SubtitleLine>{
                  {Span("one", true)}, {Span("two", true)}, {Span("three", false, true)}}));
    EXPECT_EQ(cues[0].PlainText(), "one\ntwo\nthree");
    EXPECT_EQ(cues[1].lines, (std::vector<SubtitleLine>{{Span("four")}}));
}

TEST(ReadSubRip, BrokenBlocksAreSkippedAndTheRestRead) {
    const struct {
        const char* what;
        const char* text;
        std::vector<std::string> texts;
    } cases[] = {
        {"bad times first",
         "1\n00:00:01 --> 00:00:02,000\nlost\n\n2\n00:00:03,000 --> 00:00:04,000\nkept\n",
         {"kept"}},
        {"end before start between",
         "1\n00:00:01,000 --> 00:00:02,000\na\n\n2\n00:00:09,000 --> 00:00:04,000\nlost\n\n"
         "3\n00:00:05,000 --> 00:00:06,000\nc\n",
         {"a", "c"}},
        {"a block without text",
         "1\n00:00:01,000 --> 00:00:02,000\n\n2\n00:00:03,000 --> 00:00:04,000\nb\n",
         {"b"}},
        {"a block of tags alone",
         "1\n00:00:01,000 --> 00:00:02,000\n<i></i>\n\n2\n00:00:03,000 --> 00:00:04,000\nb\n",
         {"b"}},
        {"garbage between blocks",
         "1\n00:00:01,000 --> 00:00:02,000\na\n\nrandom words\nmore\n\n2\n00:00:03,000 --> "
         "00:00:04,000\nb\n",
         {"a", "b"}},
        {"no index line", "00:00:01,000 --> 00:00:02,000\na\n", {"a"}},
        {"no blank line before the next block",
         "1\n00:00:01,000 --> 00:00:02,000\na\n2\n00:00:03,000 --> 00:00:04,000\nb\n",
         {"a", "b"}},
        {"a number as text",
         "1\n00:00:01,000 --> 00:00:02,000\n42\n\n2\n00:00:03,000 --> 00:00:04,000\nb\n",
         {"42", "b"}},
        {"blank lines of spaces",
         "1\n00:00:01,000 --> 00:00:02,000\na\n \t \n2\n00:00:03,000 --> 00:00:04,000\nb",
         {"a", "b"}},
        {"a mark left at the start",
         "\xEF\xBB\xBF"
         "1\n00:00:01,000 --> 00:00:02,000\na\n",
         {"a"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Texts(c.text), c.texts) << c.what;
}

TEST(ReadSubRip, TextsThatAreNotSubRipAreRefused) {
    for (const char* text : {
             "",
             "\n\n\n",
             "Just a letter to a friend.\nNothing timed here.\n",
             "[Script Info]\nTitle: x\n[Events]\nDialogue: "
             "0,0:00:01.00,0:00:02.00,Default,,0,0,0,,Hi\n",
             "{10}{50}A frame-counted line\n",
             "1\n00:00:01,000 --> 00:00:02,000\n",
         }) {
        EXPECT_EQ(ReadSubRip(text), std::nullopt) << text;
    }
}

TEST(ReadSubRip, AnyLineEnd) {
    for (const char* end : {"\r\n", "\n", "\r"}) {
        const std::string e = end;
        const std::string text = "1" + e + "00:00:01,000 --> 00:00:02,000" + e + "a" + e + "b" + e +
                                 e + "2" + e + "00:00:03,000 --> 00:00:04,000" + e + "c" + e;
        EXPECT_EQ(Texts(text), (std::vector<std::string>{"a\nb", "c"}))
            << testing::PrintToString(e);
    }
}

TEST(ReadSubRip, FilesOfEitherEncodingReadTheSameAccents) {
    const std::string expected =
        "D\xC3\xA9j\xC3\xA0 l\xC3\xA0, \xC3\xA7"
        "a va ?";
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"Windows-1252",
         "1\r\n00:00:02,000 --> 00:00:06,000\r\nD\xE9j\xE0 l\xE0, \xE7"
         "a va ?\r\n\r\n"},
        {"UTF-8 with its mark",
         "\xEF\xBB\xBF"
         "1\n00:00:02,000 --> 00:00:06,000\n" +
             expected + "\n"},
        {"UTF-8 without a mark", "1\n00:00:02,000 --> 00:00:06,000\n" + expected + "\n"},
    };
    Latin1CodePage ansi;
    for (const auto& c : cases) {
        const std::optional<std::vector<SubtitleCue>> cues = ReadSubRip(DecodeText(c.bytes, ansi));
        ASSERT_TRUE(cues) << c.what;
        ASSERT_EQ(cues->size(), 1u) << c.what;
        EXPECT_EQ(cues->front().PlainText(), expected) << c.what;
        EXPECT_EQ(cues->front().startMs, 2000) << c.what;
    }
}

TEST(CuesShowingAt, OverlappingCuesInFileOrderStartIncludedEndExcluded) {
    const std::vector<SubtitleCue> cues =
        ReadSubRip(
            "1\n00:00:01,000 --> 00:00:05,000\nlong\n\n"
            "2\n00:00:02,000 --> 00:00:03,000\nshort\n\n"
            "3\n00:00:00,500 --> 00:00:01,500\nearly, later in the file\n")
            .value();
    const struct {
        int64_t positionMs;
        std::vector<size_t> showing;
    } cases[] = {
        {0, {}},        {499, {}},      {500, {2}},  {1000, {0, 2}}, {1499, {0, 2}}, {1500, {0}},
        {2000, {0, 1}}, {2999, {0, 1}}, {3000, {0}}, {4999, {0}},    {5000, {}},     {-1, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CuesShowingAt(cues, c.positionMs), c.showing) << c.positionMs;
}

}  // namespace
}  // namespace tivolane

/*
 * Tests ReadSubRip and CueTimeline. ReadSubRip turns decoded SubRip text into cues with
 * millisecond times and lines of styled spans, or refuses the text. CueTimeline answers which cue
 * indices show at a position. Times and Texts reduce the reader's result to time pairs or plain
 * texts for comparison. The reader's cases cover timing syntax, tags, broken blocks, line ends and
 * encodings, then real files from other programs when their folder is present. The timeline's
 * cases fix file order, an included start and excluded end, and the cap on cues shown.
 */
#include "player/video/subtitles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "player/core/text_encoding.h"
#include "tests/unit/latin1_code_page.h"

namespace tivolane {
namespace {

// The start and end of each cue read, or nothing when the text is refused.
std::optional<std::vector<std::pair<int64_t, int64_t>>> Times(std::string_view text) {
    // Passes a refusal through as nullopt, unlike Texts, which turns it into no texts.
    const std::optional<std::vector<SubtitleCue>> cues = ReadSubRip(text);
    if (!cues) return std::nullopt;
    std::vector<std::pair<int64_t, int64_t>> times;
    for (const SubtitleCue& cue : *cues) times.emplace_back(cue.startMs, cue.endMs);
    return times;
}

std::vector<std::string> Texts(std::string_view text) {
    std::vector<std::string> texts;
    // A refused text gives the same empty result as a text with no cues.
    for (const SubtitleCue& cue : ReadSubRip(text).value_or(std::vector<SubtitleCue>{})) {
        texts.push_back(cue.PlainText());
    }
    return texts;
}

using Times_ = std::vector<std::pair<int64_t, int64_t>>;

TEST(ReadSubRip, TimingLines) {
    // Worked: 01:02:03,456 is 3,600,000 + 120,000 + 3,000 + 456 = 3,723,456 ms. A short fraction
    // reads as decimal places, so ",77" is 770 ms and ",8" is 800 ms. Minutes 0059 and seconds
    // 0000059 give 3,599,000. Equal start and end are kept, and text after the end time is
    // ignored.
    const struct {
        const char* timing;
        std::optional<Times_> times;
    } cases[] = {
        {"00:00:02,000 --> 00:00:06,000", Times_{{2000, 6000}}},
        {"01:02:03,456 --> 01:02:04,007", Times_{{3723456, 3724007}}},
        {"00:00:02.000 --> 00:00:06.500", Times_{{2000, 6500}}},
        {"0:00:02,000 --> 0:00:03,000", Times_{{2000, 3000}}},
        // Minutes and seconds of any width, below 60; a fraction of one,
        // two or three digits.
        {"00:00:0,000 --> 00:00:01,000", Times_{{0, 1000}}},
        {"00:00:013,567 --> 00:00:015,002", Times_{{13567, 15002}}},
        {"0:0:02,000 --> 0:0:06,000", Times_{{2000, 6000}}},
        {"00:05:01,77 --> 00:05:02,8", Times_{{301770, 302800}}},
        {"00:00:02,00 --> 00:00:06,000", Times_{{2000, 6000}}},
        {"00:00:02.05 --> 00:00:02.5", Times_{{2050, 2500}}},
        {"00:0059:0000059,000 --> 01:00:00,000", Times_{{3599000, 3600000}}},
        {"123:00:00,000 --> 0123:00:01,000", Times_{{442800000, 442801000}}},
        {"  00:00:01,000-->00:00:02,000  ", Times_{{1000, 2000}}},
        {"00:00:01,000 --> 00:00:02,000 X1:10 X2:200 Y1:5 Y2:50", Times_{{1000, 2000}}},
        {"00:00:05,000 --> 00:00:05,000", Times_{{5000, 5000}}},
        // Refused lines leave a file with nothing in it.
        {"00:00:06,000 --> 00:00:02,000", std::nullopt},
        {"00:00:02 --> 00:00:06", std::nullopt},
        {"00:00:02, --> 00:00:06,000", std::nullopt},
        {"00:00:02,0000 --> 00:00:06,000", std::nullopt},
        {"00:60:00,000 --> 01:00:00,000", std::nullopt},
        {"00:00:60,000 --> 00:01:00,000", std::nullopt},
        {"00:00:060,000 --> 00:01:00,000", std::nullopt},
        {"00::02,000 --> 00:00:06,000", std::nullopt},
        {"00:00:02,000 -> 00:00:06,000", std::nullopt},
        {"00:00:02,000 --> 00:00:06,000x", std::nullopt},
        {"00:00:02,000 -->", std::nullopt},
        {"-1:00:02,000 --> 00:00:06,000", std::nullopt},
        {"99999999999999999999:00:00,000 --> 99999999999999999999:00:01,000", std::nullopt},
    };
    for (const auto& c : cases) {
        // Each timing is the only one in a one-cue file, so a refused timing makes Times return
        // nullopt.
        EXPECT_EQ(Times(std::string("1\n") + c.timing + "\nText\n"), c.times) << c.timing;
    }
}

// The spans of the first line of the first cue.
SubtitleLine Spans(std::string_view textLines) {
    const std::optional<std::vector<SubtitleCue>> cues =
        ReadSubRip(std::string("1\n00:00:01,000 --> 00:00:02,000\n") + std::string(textLines));
    // Empty when the text is refused or the first cue has no line.
    if (!cues || cues->front().lines.empty()) return {};
    return cues->front().lines.front();
}

// Arguments follow SubtitleSpan's field order, so Span("x", true) is an italic span with the
// default colour 0xFFFFFF.
SubtitleSpan Span(std::string text, bool italic = false, bool bold = false, bool underline = false,
                  uint32_t colour = 0xFFFFFF) {
    return SubtitleSpan{std::move(text), italic, bold, underline, colour};
}

TEST(ReadSubRip, TagsShapeTheTextAndOthersAreDropped) {
    // Neighbours of the same style merge. In "<i><i>x</i>y</i>z" the text stays italic after the
    // first close, since opens and closes are counted, and "xy" comes out as one span. An
    // unmatched close is ignored. A font colour holds until its own close and then restores the
    // outer one. An unknown colour or tag leaves the style as it was, and a "<" or "{" that forms
    // no tag stays as text. Blanks around the line go; blanks inside a tag stay.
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
    // The <i> opened on the first line holds until "two</i>", while the unclosed <b> ends with its
    // cue, so "four" is plain. PlainText joins the lines with a newline.
    ASSERT_EQ(cues.size(), 2u);
    EXPECT_EQ(cues[0].lines,
              (std::vector<SubtitleLine>{
                  {Span("one", true)}, {Span("two", true)}, {Span("three", false, true)}}));
    EXPECT_EQ(cues[0].PlainText(), "one\ntwo\nthree");
    EXPECT_EQ(cues[1].lines, (std::vector<SubtitleLine>{{Span("four")}}));
}

TEST(ReadSubRip, BrokenBlocksAreSkippedAndTheRestRead) {
    // A block whose timing is refused, or whose lines give no text, is dropped whole. Text after
    // blank lines joins the cue before it unless a timing line follows, whether or not an index or
    // blank line comes first.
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
        {"text after a blank line goes on the cue",
         "1\n00:00:01,000 --> 00:00:02,000\na\n\nrandom words\nmore\n\n2\n00:00:03,000 --> "
         "00:00:04,000\nb\n",
         {"a\nrandom words\nmore", "b"}},
        {"lines spaced out by blank lines",
         "311\n00:16:46,465 --> 00:16:49,009\nUna vez\n\nde que\n\n"
         "312\n00:16:49,092 --> 00:16:51,470\neste lugar\n \n\nen un\n",
         {"Una vez\nde que", "este lugar\nen un"}},
        {"blank lines before the next times alone",
         "1\n00:00:01,000 --> 00:00:02,000\na\n\n\n00:00:03,000 --> 00:00:04,000\nb\n",
         {"a", "b"}},
        {"a number after a blank line is text unless times follow",
         "1\n00:00:01,000 --> 00:00:02,000\na\n\n42\nb\n\n7\n00:00:03,000 --> 00:00:04,000\nc\n",
         {"a\n42\nb", "c"}},
        {"blank lines at the end", "1\n00:00:01,000 --> 00:00:02,000\na\n\n\n \n", {"a"}},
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
    // An empty or blank text, text with no timing line, other timed formats and a timing with no
    // text line all give no cue and are refused.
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
        // The same two cues are built with each line end, "\r" alone included, and the empty line
        // still separates the blocks.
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
    // Each encoding must decode to the same UTF-8 text through DecodeText, using the Latin-1 page
    // for the Windows-1252 case.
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

// The real-world files of other projects: ../shared/realworld beside the
// sources, or where TIVOLANE_REALWORLD says.
std::filesystem::path RealWorldSubtitles() {
    const char* named = std::getenv("TIVOLANE_REALWORLD");
    // The environment variable wins; otherwise the folder lies beside the parent of
    // TIVOLANE_SOURCE_DIR.
    const std::filesystem::path root =
        named ? std::filesystem::path(named)
              : std::filesystem::path(TIVOLANE_SOURCE_DIR).parent_path() / "shared" / "realworld";
    return root / "subtitles";
}

// Cues other programs show that the reader once lost: one-digit and
// three-digit seconds, two-digit fractions, text spaced out by blank lines.
TEST(ReadSubRip, FilesWrittenByOtherPrograms) {
    const std::filesystem::path folder = RealWorldSubtitles();
    // Skipped rather than failed when the files are absent.
    if (!std::filesystem::is_directory(folder)) GTEST_SKIP() << "no real-world files in " << folder;
    const struct {
        const char* file;
        size_t cues;
        int64_t startMs;  // of the cue looked at
        int64_t endMs;
        const char* text;
    } cases[] = {
        {"srt10-overlapping.srt", 4, 0, 1000, "I am the 1st dialogue"},
        {"srt40-jellyfin-example2.srt", 2, 1006465, 1009009,
         "Una vez que la gente se entere\nde que ustedes est\xC3\xA1n aqu\xC3\xAD,"},
        {"srt61-exo-tags.srt", 14, 13567, 14901,
         "This  is the fifth subtitle with multiple  valid  tags."},
        // One of its two-digit fractions ends a cue before it starts: 1,480 timing lines.
        {"srt69-sp-annie-hall.srt", 1479, 296197, 301770,
         "Sometimes l wonder where\nmy classmates are today."},
    };
    Latin1CodePage ansi;
    for (const auto& c : cases) {
        // Binary mode keeps the bytes, CR LF ends included, as they lie on disk for DecodeText.
        std::ifstream file(folder / c.file, std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        const std::optional<std::vector<SubtitleCue>> cues =
            ReadSubRip(DecodeText(bytes.str(), ansi));
        ASSERT_TRUE(cues) << c.file;
        EXPECT_EQ(cues->size(), c.cues) << c.file;
        // Finds the cue by its start; the first cue with that start is the one checked.
        const auto cue = std::ranges::find(*cues, c.startMs, &SubtitleCue::startMs);
        ASSERT_NE(cue, cues->end()) << c.file << " " << c.startMs;
        EXPECT_EQ(cue->endMs, c.endMs) << c.file;
        EXPECT_EQ(cue->PlainText(), c.text) << c.file;
    }
}

TEST(CueTimeline, OverlappingCuesInFileOrderStartIncludedEndExcluded) {
    const CueTimeline cues(
        ReadSubRip("1\n00:00:01,000 --> 00:00:05,000\nlong\n\n"
                   "2\n00:00:02,000 --> 00:00:03,000\nshort\n\n"
                   "3\n00:00:00,500 --> 00:00:01,500\nearly, later in the file\n")
            .value());
    // Cue 2 starts first yet is listed after cue 0, because results follow file order. Since an
    // end is excluded, cue 2 has ended at 1500 and cue 0 has ended at 5000. A negative position
    // shows nothing.
    const struct {
        int64_t positionMs;
        std::vector<size_t> showing;
    } cases[] = {
        {0, {}},        {499, {}},      {500, {2}},  {1000, {0, 2}}, {1499, {0, 2}}, {1500, {0}},
        {2000, {0, 1}}, {2999, {0, 1}}, {3000, {0}}, {4999, {0}},    {5000, {}},     {-1, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(cues.ShowingAt(c.positionMs), c.showing) << c.positionMs;
    // A timeline built from no cues shows nothing.
    EXPECT_TRUE(CueTimeline().ShowingAt(0).empty());
}

TEST(CueTimeline, AtMostTheCuesThatStartedLastShow) {
    // Twenty cues from 0 s to 100 s, each starting a second after the one
    // before, listed out of order; and one from 50 s to 51 s.
    std::vector<SubtitleCue> cues;
    // Because 7 and 20 share no factor, i * 7 % 20 takes each value from 0 to 19 once: i = 1 gives
    // 7 s, i = 2 gives 14 s and i = 3 gives 1 s.
    for (int64_t i = 0; i < 20; ++i) cues.push_back({(i * 7 % 20) * 1000, 100'000, {}});
    cues.push_back({50'000, 51'000, {}});
    const CueTimeline timeline(cues);
    const auto starts = [&](const std::vector<size_t>& showing) {
        std::vector<int64_t> seconds;
        for (const size_t i : showing) seconds.push_back(cues[i].startMs / 1000);
        return seconds;
    };
    EXPECT_EQ(starts(timeline.ShowingAt(2'500)), (std::vector<int64_t>{0, 1, 2}));
    // At 50.5 s all 21 cues are on, so the default cap of kMostCuesShown decides the size.
    EXPECT_EQ(timeline.ShowingAt(50'500).size(), kMostCuesShown);
    // The three that started last, in file order.
    EXPECT_EQ(starts(timeline.ShowingAt(50'500, 3)), (std::vector<int64_t>{18, 19, 50}));
    // By 60 s the 50 s cue has ended, which leaves the three latest starts: 17, 18 and 19.
    EXPECT_EQ(starts(timeline.ShowingAt(60'000, 3)), (std::vector<int64_t>{17, 18, 19}));
    EXPECT_TRUE(timeline.ShowingAt(60'000, 0).empty());
}

// A million cues, a few of which overlap: each look-up reaches only the
// cues it returns.
TEST(CueTimeline, AMillionCues) {
    std::vector<SubtitleCue> cues(1'000'000);
    for (size_t i = 0; i < cues.size(); ++i) {
        const auto start = static_cast<int64_t>(i) * 10;
        // Cue i starts at 10i ms and lasts 10 ms. Every thousandth cue lasts 25 ms instead and
        // overlaps the next two.
        cues[i] = {start, start + (i % 1000 == 0 ? 25 : 10), {}};
    }
    const CueTimeline timeline(cues);
    // 5,000,005 lies only in cue 500,000, which runs from 5,000,000 to 5,000,025. At 5,000,015,
    // cue 500,001 (5,000,010 to 5,000,020) joins it. At 5,000,025 both have ended, which leaves
    // 500,002.
    EXPECT_EQ(timeline.ShowingAt(5'000'005), (std::vector<size_t>{500'000}));
    EXPECT_EQ(timeline.ShowingAt(5'000'015), (std::vector<size_t>{500'000, 500'001}));
    EXPECT_EQ(timeline.ShowingAt(5'000'025), (std::vector<size_t>{500'002}));
    // The last cue, 999,999, ends at 10,000,000, and an end is excluded.
    EXPECT_TRUE(timeline.ShowingAt(10'000'000).empty());
    EXPECT_TRUE(timeline.ShowingAt(-1).empty());
}

}  // namespace
}  // namespace tivolane

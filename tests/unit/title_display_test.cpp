// The two text displays against a buffer that keeps its pixels and notes
// every text it is asked to print.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/playback/time_display.h"
#include "player/playback/title_display.h"

namespace tivolane {
namespace {

// One PrintText call as the fake buffer saw it. Defaulted equality lets a test compare the whole
// ordered list of calls at once.
struct PrintedText {
    int x;
    int y;
    std::string text;
    Colour colour;
    friend bool operator==(const PrintedText&, const PrintedText&) = default;
};

// Text is 6 pixels per character; a frame's texts are those printed since
// the buffer was last filled. With `inkTexts` a text also paints its width
// of its top row in its colour, so that pixels tell where texts are.
class FakeBuffer : public DisplayBuffer {
  public:
    FakeBuffer(int width, int height) : pixels(PixelBlock::Filled(width, height, 0)) {}
    int Width() const override { return pixels.width; }
    int Height() const override { return pixels.height; }
    // Fill also forgets the printed texts, so the texts list holds only what was printed since the
    // frame was last cleared.
    void Fill(Colour colour) override {
        pixels = PixelBlock::Filled(pixels.width, pixels.height, colour);
        texts.clear();
    }
    // Painting goes through CopyPixels, the clipping checked below, so pictures placed partly off
    // the buffer are cut rather than written outside it.
    void Paint(const PixelBlock& source, int sourceX, int sourceY, int width, int height, int x,
               int y) override {
        CopyPixels(source, sourceX, sourceY, width, height, pixels.pixels.data(), pixels.width,
                   pixels.height, x, y);
    }
    int TextWidth(std::string_view text) override {
        int characters = 0;
        // Characters are counted as UTF-8 lead bytes; bytes whose top two bits are 10 are
        // continuation bytes and are not counted. "Réveil" is 7 bytes but 6 characters, so 36
        // pixels wide.
        for (unsigned char byte : text) characters += (byte & 0xC0) != 0x80;
        return 6 * characters;
    }
    void PrintText(int x, int y, std::string_view text, Colour colour) override {
        texts.push_back({x, y, std::string(text), colour});
        // A one-row block the width of the text is painted at the text's position. Later pixel
        // comparisons can then see where texts landed, and whether a redraw covered them.
        if (inkTexts)
            Paint(PixelBlock::Filled(TextWidth(text), 1, colour), 0, 0, TextWidth(text), 1, x, y);
    }
    // Counts the frames shown, so a test can tell a skipped redraw from a real one.
    void Present() override { ++presents; }
    PixelBlock Read() const override { return textsApart ? PixelBlock{} : pixels; }

    bool inkTexts = false;
    bool textsApart = false;  // as a scaled screen keeps them: Read gives nothing
    PixelBlock pixels;
    std::vector<PrintedText> texts;
    int presents = 0;
};

PixelBlock Block(int width, int height, Colour colour) {
    return PixelBlock::Filled(width, height, colour);
}

// Small, distinct pictures, so that a test can tell which one was painted where.
DisplayLook TestLook() {
    DisplayLook look;
    // The background colour differs from every picture colour, so a single pixel tells background
    // from picture. The separator sizes, 9 x 9 for audio and 7 x 5 for video, drive the layout
    // sums in the tests below.
    look.backColour = 0x00111111;
    look.pictures.playing = Block(11, 11, 0x000000A1);
    look.pictures.stopped = Block(11, 11, 0x000000A2);
    look.pictures.audioSeparator = Block(9, 9, 0x000000A3);
    look.pictures.videoSeparator = Block(7, 5, 0x000000A4);
    look.pictures.alarm = Block(9, 9, 0x000000A5);
    look.pictures.shutdown = Block(9, 9, 0x000000A6);
    look.pictures.neither = Block(9, 9, 0x000000A7);
    return look;
}

TEST(CopyPixels, ClipsToBothBlocks) {
    PixelBlock source = Block(4, 3, 0x00ABCDEF);
    struct Case {
        int sourceX, sourceY, width, height, x, y;
        int painted;  // pixels of the 6 x 5 target that change
    } cases[] = {
        {0, 0, 4, 3, 0, 0, 12},
        {0, 0, 4, 3, 4, 3, 4},           // over the right and bottom edges
        {0, 0, 4, 3, -2, -1, 4},         // over the left and top edges
        {2, 1, 10, 10, 0, 0, 4},         // more than the source holds
        {-1, -1, 4, 3, 0, 0, 6},         // a source rectangle partly before the source
        {0, 0, 4, 3, 2147483647, 0, 0},  // far away: nothing, no overflow
        {0, 0, 2147483647, 2147483647, -2147483647 - 1, 0, 0},
        {0, 0, -3, 2, 0, 0, 0},
    };
    // Worked counts on the 6 x 5 target. Placed at 4,3, only 2 columns and 2 rows fit: 4. Placed
    // at -2,-1, 2 columns and 2 rows remain: 4. From 2,1, the source has only 2 x 2 left: 4. From
    // -1,-1, one column and one row fall before the source: 3 x 2 = 6. The extreme positions and
    // sizes must clip to nothing without integer overflow, and a negative width paints nothing.
    for (const Case& c : cases) {
        PixelBlock target = Block(6, 5, 0);
        CopyPixels(source, c.sourceX, c.sourceY, c.width, c.height, target.pixels.data(), 6, 5, c.x,
                   c.y);
        int painted = 0;
        // The source colour is nonzero and the target starts at 0, so counting nonzero pixels
        // counts the pixels written.
        for (uint32_t pixel : target.pixels) painted += pixel != 0;
        EXPECT_EQ(painted, c.painted)
            << c.sourceX << "," << c.sourceY << " to " << c.x << "," << c.y;
    }
    PixelBlock target = Block(6, 5, 0);
    CopyPixels(source, 0, 0, 4, 3, target.pixels.data(), 6, 5, 1, 1);
    // At returns the colour as written, while the raw word has red and blue swapped. Index 6 + 1
    // is row 1, column 1 of the 6-wide block.
    EXPECT_EQ(target.At(1, 1), 0x00ABCDEFu) << "colours keep their channels";
    EXPECT_EQ(target.pixels[6 + 1], 0x00EFCDABu) << "stored blue, green, red";
}

TEST(TitleText, ShortTitlesArePaddedInFrontToFiftyFiveCharacters) {
    std::string title = "abc";
    // Padding counts UTF-8 characters, not bytes. "abc" gets 52 spaces and "Réveil" gets 49, and a
    // title already 55 characters long is left unchanged.
    PadTitle(title);
    EXPECT_EQ(title, std::string(52, ' ') + "abc");
    std::string accented = "Réveil";  // six characters, seven bytes
    PadTitle(accented);
    EXPECT_EQ(accented, std::string(49, ' ') + "Réveil");
    std::string full(55, 'x');
    PadTitle(full);
    EXPECT_EQ(full, std::string(55, 'x'));
}

TEST(TitleTimer, IntervalsAndPointerArea) {
    EXPECT_EQ(kTitleTimerStartMs, 50u);
    EXPECT_EQ(TitleTimerInterval(true), 10u);
    EXPECT_EQ(TitleTimerInterval(false), 25u);
    // Both edges count as inside. In a 330 x 13 area, x runs 0 to 330 and y runs 0 to 13
    // inclusive, so 331, 14 or -1 is outside.
    EXPECT_FALSE(PointerOutside(0, 0, 330, 13));
    EXPECT_FALSE(PointerOutside(330, 13, 330, 13)) << "the far edges still count as inside";
    EXPECT_TRUE(PointerOutside(-1, 5, 330, 13));
    EXPECT_TRUE(PointerOutside(5, -1, 330, 13));
    EXPECT_TRUE(PointerOutside(331, 5, 330, 13));
    EXPECT_TRUE(PointerOutside(5, 14, 330, 13));
}

class TitleDisplayTest : public ::testing::Test {
  protected:
    DisplayLook look = TestLook();
    FakeBuffer buffer{330, 13};
    TitleDisplay title{buffer, look};
    PlayerState state;
};

// The default state has an empty InfoText. Neither call presents a frame or moves ScrollX, and
// both return false.
TEST_F(TitleDisplayTest, EmptyTitleDrawsNothing) {
    EXPECT_FALSE(title.Draw(state));
    EXPECT_FALSE(title.Tick(state, "Chargement"));
    EXPECT_EQ(buffer.presents, 0);
    EXPECT_EQ(state.ui.ScrollX, 0);
}

TEST_F(TitleDisplayTest, DrawTitlePadsTheFieldAndSetsTheCycle) {
    state.ui.InfoText = "Song";
    ASSERT_TRUE(title.Draw(state));
    EXPECT_EQ(state.ui.InfoText, std::string(51, ' ') + "Song");
    // The cycle is three widths of the 9-pixel audio separator plus 55 characters of 6 pixels: 27
    // + 330 = 357.
    EXPECT_EQ(title.CycleWidth(), 3 * 9 + 55 * 6);
    EXPECT_EQ(buffer.presents, 1);
    ASSERT_EQ(buffer.texts.size(), 1u);
    EXPECT_EQ(buffer.texts[0], (PrintedText{0, 0, state.ui.InfoText, look.titleColours.colour1}));
}

// Each Tick moves ScrollX one pixel left. Reaching exactly minus the cycle is allowed; the next
// step would go below it, so ScrollX goes back to 0, and scrolling continues from there.
TEST_F(TitleDisplayTest, ScrollsOnePixelPerTickAndWrapsBelowMinusTheCycle) {
    state.ui.InfoText = "Song";
    title.Draw(state);
    const int cycle = title.CycleWidth();
    for (int tick = 1; tick <= 20; ++tick) title.Tick(state, "Chargement");
    EXPECT_EQ(state.ui.ScrollX, -20) << "20 ticks of 50 ms: 20 pixels a second";
    state.ui.ScrollX = -cycle + 1;
    title.Tick(state, "Chargement");
    EXPECT_EQ(state.ui.ScrollX, -cycle) << "at minus the cycle, not yet below it";
    title.Tick(state, "Chargement");
    EXPECT_EQ(state.ui.ScrollX, 0);
    title.Tick(state, "Chargement");
    EXPECT_EQ(state.ui.ScrollX, -1);
}

// While InfoText equals the loading text passed to Tick, it is drawn but not scrolled. Once Draw
// has padded it, it no longer equals that text, so Tick scrolls it.
TEST_F(TitleDisplayTest, TheLoadingTextStandsStillUntilPadded) {
    state.ui.InfoText = "Chargement";
    title.Tick(state, "Chargement");
    EXPECT_EQ(state.ui.ScrollX, 0);
    EXPECT_EQ(buffer.presents, 1) << "it is still drawn";
    title.Draw(state);
    title.Tick(state, "Chargement");
    EXPECT_EQ(state.ui.ScrollX, -1);
}

TEST_F(TitleDisplayTest, TwoCopiesWithShadowsAndTheSeparatorInTheGap) {
    state.ui.InfoText = std::string(55, 'x');
    state.ui.ScrollX = -100;
    state.playlist.TitleChanged = true;
    state.ui.TitleIcon = 1;  // video: the 7 x 5 separator
    title.Tick(state, "Chargement");
    // With the video separator the cycle is 3 x 7 + 55 x 6 = 351. The tick moves ScrollX from -100
    // to -101, and a second copy one cycle later fills the gap.
    const int c = 3 * 7 + 55 * 6;
    const Colour text = look.titleColours.colour1, shadow = look.titleColours.colour2;
    // Both copies are printed in the text colour at y 1 first. Then both are printed in the shadow
    // colour one pixel left and one pixel up.
    const std::vector<PrintedText> expected = {{-101, 1, state.ui.InfoText, text},
                                               {-101 + c, 1, state.ui.InfoText, text},
                                               {-102, 0, state.ui.InfoText, shadow},
                                               {-102 + c, 0, state.ui.InfoText, shadow}};
    EXPECT_EQ(buffer.texts, expected);
    // The separator ends 8 pixels before the second copy: -101 + 351 - 7 - 8 = 235. It is 5 rows
    // high, covering rows 4 to 8 and columns 235 to 241, with background on every side.
    const int separatorX = -101 + c - 7 - 8;
    EXPECT_EQ(buffer.pixels.At(separatorX, 4), 0x000000A4u) << "centred: (13 - 5) / 2 = 4";
    EXPECT_EQ(buffer.pixels.At(separatorX + 6, 8), 0x000000A4u);
    EXPECT_EQ(buffer.pixels.At(separatorX, 3), look.backColour);
    EXPECT_EQ(buffer.pixels.At(separatorX, 9), look.backColour);
    EXPECT_EQ(buffer.pixels.At(separatorX - 1, 4), look.backColour);
}

// With shadowOn 0 only the two copies are printed. No separator is painted until TitleChanged is
// set, which the row-6 scan checks across the whole width.
TEST_F(TitleDisplayTest, SeparatorOnlyOnceAnEntryStartedAndShadowOnlyWhenSwitchedOn) {
    look.titleColours.shadowOn = 0;
    state.ui.InfoText = std::string(55, 'x');
    state.ui.ScrollX = -100;  // the gap is on screen
    title.Tick(state, "Chargement");
    EXPECT_EQ(buffer.texts.size(), 2u);
    for (int x = 0; x < buffer.Width(); ++x) {
        ASSERT_EQ(buffer.pixels.At(x, 6), look.backColour) << "no separator at " << x;
    }
    state.playlist.TitleChanged = true;  // audio: the 9 x 9 separator, centred at y 2
    title.Tick(state, "Chargement");
    // After two ticks ScrollX is -102 and the audio cycle is 357, so the separator starts at -102
    // + 357 - 9 - 8 = 238. At 9 rows high in 13, it is centred at (13 - 9) / 2 = 2.
    const int separatorX = -102 + 3 * 9 + 55 * 6 - 9 - 8;
    EXPECT_EQ(buffer.pixels.At(separatorX, 2), 0x000000A3u);
}

TEST_F(TitleDisplayTest, FarOffScrollPositionsAreSafe) {
    state.ui.InfoText = "x";
    state.ui.ScrollX = 2147483647;
    state.playlist.TitleChanged = true;
    // Tick returns true here because there is a title to draw. The largest int steps down by one
    // without overflow.
    EXPECT_TRUE(title.Tick(state, ""));
    EXPECT_EQ(state.ui.ScrollX, 2147483646);
    state.ui.ScrollX = -2147483647 - 1;
    title.Tick(state, "");
    // The smallest int is already below minus the cycle, so ScrollX wraps to 0 without computing
    // anything that would overflow.
    EXPECT_EQ(state.ui.ScrollX, 0);
}

TEST_F(TitleDisplayTest, TheBackdropIsTheWindowPictureUnderTheDisplay) {
    look.formPicture = Block(371, 102, 0x00202020);
    look.formPicture.pixels[24 * 371 + 10] = PixelOf(0x00ABCDEF);  // the display's top-left
    // SetPlace puts the display at 10,24 in the window, so buffer pixel 0,0 is taken from window
    // picture pixel 10,24. PixelOf stores the colour in the raw channel order that At reverses.
    title.SetPlace({10, 24, 330, 13});
    state.ui.InfoText = "x";
    title.Tick(state, "");
    EXPECT_EQ(buffer.pixels.At(0, 0), 0x00ABCDEFu);
    EXPECT_EQ(buffer.pixels.At(329, 12), 0x00202020u);
}

class TimeDisplayTest : public ::testing::Test {
  protected:
    DisplayLook look = TestLook();
    FakeBuffer buffer{191, 13};
    int wakeUps = 0;
    int presentsAtWakeUp = -1;
    // The wake-up callback counts calls and notes how many frames had been presented at the time.
    // The alarm test uses this to check that the wake-up comes after the frame is shown.
    TimeDisplay display{buffer, look, [this] {
                            ++wakeUps;
                            presentsAtWakeUp = buffer.presents;
                        }};
    PlayerState state;
    TimeOfDay now = TimeOfDay::FromParts(7, 30, 0);
};

TEST_F(TimeDisplayTest, LaysOutTextsClockAndPictures) {
    // The clock sits at x 17 and the position, wrapped in tildes, at x 80; each shadow is one
    // pixel right and one pixel down and is printed before its text. The 11 x 11 stopped picture
    // is right-aligned: 191 - 11 = 180, covering rows 1 to 11. The 9 x 9 mark covers 2,2 to 10,10.
    display.Draw("0h01m23s 500", state, now, "07:30:00");
    const TimeColours& c = look.timeColours;
    // The clock first: it belongs to the layer the position is printed over.
    const std::vector<PrintedText> expected = {{18, 1, "07:30:00", c.colour2},
                                               {17, 0, "07:30:00", c.colour1},
                                               {81, 1, "~0h01m23s 500~", c.colour4},
                                               {80, 0, "~0h01m23s 500~", c.colour3}};
    EXPECT_EQ(buffer.texts, expected);
    EXPECT_EQ(buffer.presents, 1);
    // Not playing: the stopped indicator, right-aligned at y 1.
    EXPECT_EQ(buffer.pixels.At(180, 1), 0x000000A2u);
    EXPECT_EQ(buffer.pixels.At(190, 11), 0x000000A2u);
    EXPECT_EQ(buffer.pixels.At(179, 1), look.backColour);
    EXPECT_EQ(buffer.pixels.At(180, 0), look.backColour);
    EXPECT_EQ(buffer.pixels.At(2, 2), 0x000000A7u) << "neither alarm nor shutdown";
    EXPECT_EQ(buffer.pixels.At(10, 10), 0x000000A7u);
    EXPECT_EQ(buffer.pixels.At(1, 1), look.backColour);
}

TEST_F(TimeDisplayTest, NoShadowsUnlessSwitchedOn) {
    // A shadowOn value of 2 leaves shadows off, so only the clock at 17 and the position at 80 are
    // printed.
    look.timeColours.shadowOn = 2;
    display.Draw("t", state, now, "c");
    ASSERT_EQ(buffer.texts.size(), 2u);
    EXPECT_EQ(buffer.texts[0].x, 17);
    EXPECT_EQ(buffer.texts[1].x, 80);
}

TEST_F(TimeDisplayTest, IndicatorAndMarkFollowTheState) {
    struct Case {
        bool mediaActive, playing, alarmOn, shutdown;
        Colour indicator, mark;
    } cases[] = {
        {true, true, false, false, 0xA1, 0xA7},
        {true, false, false, false, 0xA2, 0xA7},
        {false, true, false, false, 0xA2, 0xA7},
        {false, false, true, false, 0xA2, 0xA5},
        {false, false, false, true, 0xA2, 0xA6},
        {false, false, true, true, 0xA2, 0xA6},  // shutdown over the alarm
    };
    for (const Case& c : cases) {
        state.media.MediaActive = c.mediaActive;
        state.transport.Playing = c.playing;
        state.alarm.AlarmOn = c.alarmOn;
        state.playlist.ShutdownAtEnd = c.shutdown;
        display.Draw("t", state, now, "c");
        // &c - cases is the row number, shown in failure messages.
        EXPECT_EQ(buffer.pixels.At(185, 5), c.indicator) << &c - cases;
        EXPECT_EQ(buffer.pixels.At(5, 5), c.mark) << &c - cases;
    }
}

TEST_F(TimeDisplayTest, TheAlarmWakesOnceInItsSecondAfterTheDisplayIsShown) {
    state.alarm.AlarmOn = true;
    state.alarm.AlarmTime = TimeOfDay::FromParts(7, 30, 1);
    display.Draw("t", state, now, "c");
    EXPECT_EQ(wakeUps, 0) << "one second early";
    const TimeOfDay alarm = state.alarm.AlarmTime;
    for (int draw = 0; draw < 40; ++draw) display.Draw("t", state, alarm, "07:30:01");
    EXPECT_EQ(wakeUps, 1) << "40 drawings in the alarm's second";
    // The draw at 7:30:00 presents frame 1 and the first draw in the alarm second presents frame
    // 2; the wake-up runs after that. The other 39 draws in the same second do not fire it again.
    EXPECT_EQ(presentsAtWakeUp, 2);
    // Passing through another second and returning to the alarm time counts as a new occurrence,
    // so it fires again. Once AlarmOn is false it does not fire.
    display.Draw("t", state, TimeOfDay::FromParts(7, 30, 2), "c");
    display.Draw("t", state, alarm, "c");  // the same time again, the next day
    EXPECT_EQ(wakeUps, 2);
    state.alarm.AlarmOn = false;
    display.Draw("t", state, alarm, "c");
    EXPECT_EQ(wakeUps, 2) << "not armed";
}

// An identical draw presents nothing. Each change in the list (position text, clock, indicator
// state, alarm or shutdown mark, Invalidate, or SetPlace) must present exactly one new frame.
TEST_F(TimeDisplayTest, WhatItAlreadyShowsIsNotDrawnAgain) {
    display.Draw("t", state, now, "c");
    display.Draw("t", state, now, "c");
    EXPECT_EQ(buffer.presents, 1) << "the same display twice";
    int presents = 1;
    const std::function<void()> changes[] = {
        [&] { display.Draw("u", state, now, "c"); },
        [&] { display.Draw("u", state, now, "d"); },
        [&] {
            state.media.MediaActive = true;
            state.transport.Playing = true;
            display.Draw("u", state, now, "d");
        },
        [&] {
            state.alarm.AlarmOn = true;
            display.Draw("u", state, now, "d");
        },
        [&] {
            state.playlist.ShutdownAtEnd = true;
            display.Draw("u", state, now, "d");
        },
        [&] {
            display.Invalidate();  // a new look
            display.Draw("u", state, now, "d");
        },
        [&] {
            display.SetPlace({10, 8, 191, 13});
            display.Draw("u", state, now, "d");
        },
    };
    for (const auto& change : changes) {
        change();
        EXPECT_EQ(buffer.presents, ++presents) << "change " << presents - 1;
    }
}

TEST_F(TimeDisplayTest, ANewPositionIsPrintedOverTheKeptClockIndicatorAndMark) {
    buffer.inkTexts = true;
    // With inked texts, the first position is longer than "t", so its ink reaches x 120.
    display.Draw("0h00m01s 000", state, now, "07:30:00");
    buffer.texts.clear();
    display.Draw("t", state, now, "07:30:00");
    const TimeColours& c = look.timeColours;
    // With the same clock second only the position is printed again, shadow first. Yet the pixels
    // match a freshly drawn display: the kept clock, indicator and mark layer is restored
    // underneath, which erases the old ink at 120.
    EXPECT_EQ(buffer.texts,
              (std::vector<PrintedText>{{81, 1, "~t~", c.colour4}, {80, 0, "~t~", c.colour3}}))
        << "only the position is printed again";
    EXPECT_EQ(buffer.presents, 2);
    // The same pixels as the display drawn afresh: the longer text before is gone.
    FakeBuffer fresh{191, 13};
    fresh.inkTexts = true;
    TimeDisplay afresh{fresh, look, [] {}};
    afresh.Draw("t", state, now, "07:30:00");
    EXPECT_EQ(buffer.pixels.pixels, fresh.pixels.pixels);
    EXPECT_EQ(buffer.pixels.At(120, 0), look.backColour);
    EXPECT_EQ(buffer.pixels.At(17, 0), c.colour1);
    // A new clock second draws the layer again.
    buffer.texts.clear();
    display.Draw("t", state, now, "07:30:01");
    EXPECT_EQ(buffer.texts.size(), 4u);
}

TEST_F(TimeDisplayTest, AClockReachingThePositionIsDrawnInTheDesignOrderEveryTime) {
    // The clock is 23 x 6 = 138 pixels from x 17, ending at 155, past where the position starts at
    // 80. Every draw therefore prints all four texts, with the position first and the clock over
    // it, whether or not the clock changed.
    const std::string clock = "a clock as long as this";  // 23 x 6 pixels from x 17
    for (const char* position : {"1", "2"}) {
        buffer.texts.clear();
        display.Draw(position, state, now, clock);
        ASSERT_EQ(buffer.texts.size(), 4u) << position;
        EXPECT_EQ(buffer.texts[1].text, "~" + std::string(position) + "~");
        EXPECT_EQ(buffer.texts[3].text, clock) << "the clock over the position";
    }
}

// Read returns an empty block here, so the clock layer cannot be kept as pixels. Each draw prints
// the clock again before the position, at indexes 0 to 1 and 2 to 3.
TEST_F(TimeDisplayTest, ABufferKeepingItsTextsApartGetsTheClockWithEveryPosition) {
    buffer.textsApart = true;
    for (const char* position : {"1", "2"}) {
        buffer.texts.clear();
        display.Draw(position, state, now, "07:30:00");
        ASSERT_EQ(buffer.texts.size(), 4u) << position;
        EXPECT_EQ(buffer.texts[1].text, "07:30:00") << position;
        EXPECT_EQ(buffer.texts[3].text, "~" + std::string(position) + "~");
    }
}

// Due is true once per alarm second. Switching AlarmOn off and back on within the same second
// makes it due again; the default AlarmTime serves as the current time.
TEST(AlarmCheck, ReArmingInTheSameSecondFiresAgain) {
    PlayerState state;
    state.alarm.AlarmOn = true;
    const TimeOfDay now = state.alarm.AlarmTime;
    AlarmCheck check;
    EXPECT_TRUE(check.Due(state, now));
    EXPECT_FALSE(check.Due(state, now));
    state.alarm.AlarmOn = false;  // the wake-up disarms it
    EXPECT_FALSE(check.Due(state, now));
    state.alarm.AlarmOn = true;
    EXPECT_TRUE(check.Due(state, now));
}

}  // namespace
}  // namespace tivolane

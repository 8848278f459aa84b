// The main window's displays on real windows: what reaches the screen.
#include <gtest/gtest.h>
#include <windows.h>

#include <tuple>
#include <vector>

#include "player/mainwindow/skin_win.h"
#include "player/mainwindow/displays_win.h"
#include "player/mainwindow/skin.h"
#include "player/mainwindow/sound_displays_win.h"
#include "player/playback/time_format.h"
#include "player/startup/settings_win.h"
#include "player/ui/form_win.h"
#include "player/ui/pending_events_win.h"
#include "player/ui/surface_win.h"

namespace tivolane {
namespace {

constexpr COLORREF kFormColour = 0x00402010;

// The form is 371 × 102 pixels at 15 twips each, the same size as the skin pictures the tests
// build below.
class DisplayForm : public ui::Form {
  public:
    DisplayForm()
        : Form(ui::FormDesign{.caption = L"Displays",
                              .widthTwips = 371 * 15,
                              .heightTwips = 102 * 15,
                              .border = ui::Border::None,
                              .background = kFormColour}) {}
};

// What the screen shows of a window, read back through its device context.
class ScreenCopy {
  public:
    // Copies the client area from the window's device context into a top-down 32-bit bitmap. The
    // copy comes through the window DC, so it holds what the screen shows and not what the display
    // code keeps aside. If the bitmap or DC cannot be made, width and height drop to 0, so At
    // returns CLR_INVALID and every Count is 0.
    explicit ScreenCopy(HWND window) {
        RECT client;
        GetClientRect(window, &client);
        width = client.right;
        height = client.bottom;
        uint32_t* bits = nullptr;
        ui::UniqueBitmap bitmap = ui::CreateTopDownBitmap(width, height, &bits);
        ui::UniqueMemoryDC memory(CreateCompatibleDC(nullptr));
        if (!bits || !memory) {
            width = height = 0;
            return;
        }
        {
            ui::SelectedObject selected(memory.Get(), bitmap.Get());
            ui::WindowDc windowDc(window);
            BitBlt(memory.Get(), 0, 0, width, height, windowDc.Get(), 0, 0, SRCCOPY);
            // GdiFlush makes sure the batched BitBlt has finished before `bits` is read; the
            // bitmap is deselected as the block ends.
            GdiFlush();
        }
        for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i) {
            // The bitmap keeps blue in the low byte and red in bits 16–23, while RGB puts red low,
            // so the bytes are swapped back here.
            pixels.push_back(RGB(bits[i] >> 16 & 0xFF, bits[i] >> 8 & 0xFF, bits[i] & 0xFF));
        }
    }
    COLORREF At(int x, int y) const {
        // Outside the copy, CLR_INVALID matches no colour a test looks for.
        if (x < 0 || y < 0 || x >= width || y >= height) return CLR_INVALID;
        return pixels[static_cast<size_t>(y) * width + x];
    }
    // Pixels of `colour` in the columns [left, right).
    int Count(COLORREF colour, int left, int right) const {
        int count = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = left; x < right && x < width; ++x) count += At(x, y) == colour;
        }
        return count;
    }

    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;
};

// Lets pending events run every 5 ms until the time is up. Unsigned subtraction keeps the elapsed
// time right even when GetTickCount wraps.
void PumpFor(DWORD milliseconds) {
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < milliseconds) {
        ui::LetPendingEventsRun();
        Sleep(5);
    }
}

// MainDisplays keeps the form, state, texts and time format it is given. They are declared before
// it, so they outlive it, and TearDown releases it first anyway.
class DisplaysTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The French texts are filled in before the displays are built from them.
        FillTexts(texts, kFrench);
        form.Show();
        // Topmost, so no other window covers what ScreenCopy reads back.
        SetWindowPos(form.Hwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        displays.emplace(form, state, texts, timeFormat);
        displays->SetPictures(LoadDisplayPictures());
        displays->Timer4().SetEnabled(false);  // the tests drive the drawing
        // Drains what creating and showing the displays queued, so each test starts from a settled
        // screen.
        ui::LetPendingEventsRun();
    }
    void TearDown() override { displays.reset(); }

    DisplayForm form;
    PlayerState state;
    TextTables texts;
    SystemTimeFormat timeFormat;
    std::optional<MainDisplays> displays;
};

TEST_F(DisplaysTest, DisplaysSitAtTheirPlacesAndTheTitleShowsOnceDrawn) {
    RECT time, title;
    GetWindowRect(displays->TimeDisplayWindow(), &time);
    GetWindowRect(displays->TitleWindow(), &title);
    // Treats each RECT as two POINTs and maps it from screen to form client coordinates.
    MapWindowPoints(nullptr, form.Hwnd(), reinterpret_cast<POINT*>(&time), 2);
    MapWindowPoints(nullptr, form.Hwnd(), reinterpret_cast<POINT*>(&title), 2);
    EXPECT_EQ(time.left, 10);
    EXPECT_EQ(time.top, 8);
    EXPECT_EQ(time.right - time.left, 191);
    EXPECT_EQ(time.bottom - time.top, 13);
    EXPECT_EQ(title.left, 10);
    EXPECT_EQ(title.top, 24);
    EXPECT_EQ(title.right - title.left, 330);
    EXPECT_EQ(state.ui.DefilWidth, 330);
    EXPECT_EQ(state.ui.DefilHeight, 13);
    EXPECT_FALSE(IsWindowVisible(displays->TitleWindow()));
    state.ui.InfoText = "Tivolane";
    displays->DrawTitle();
    EXPECT_TRUE(IsWindowVisible(displays->TitleWindow()));
    // DrawTitle rewrites InfoText in place: the 8 characters of "Tivolane" come back as 55.
    EXPECT_EQ(state.ui.InfoText.size(), 55u);
}

TEST_F(DisplaysTest, TimeDisplayReachesTheScreenWholeInOneCopy) {
    std::string labelText;
    displays->onTimeText = [&](const std::string& text) { labelText = text; };
    const TimeColours colours;
    // onTimeText hears the same text that is drawn.
    displays->DrawTimeDisplay("0h01m23s 500");
    // No paint message has run since: all of this came from the one copy.
    const ScreenCopy screen(displays->TimeDisplayWindow());
    ASSERT_EQ(screen.width, 191);
    EXPECT_EQ(labelText, "0h01m23s 500");
    // Every colour1 pixel lies in columns 0–79, and none of them at the position's side.
    EXPECT_EQ(screen.Count(colours.colour1, 0, 80), screen.Count(colours.colour1, 0, 191))
        << "the clock lies left of the position";
    EXPECT_GT(screen.Count(colours.colour1, 17, 80), 20) << "clock text";
    EXPECT_GT(screen.Count(colours.colour3, 80, 191), 40) << "position text";
    EXPECT_EQ(screen.Count(colours.colour3, 0, 80), 0);
    EXPECT_GT(screen.Count(colours.colour4, 81, 191), 10) << "position shadow";
    EXPECT_EQ(screen.At(0, 0), kFormColour) << "the window's colour under the texts";
    const DisplayPictures pictures = LoadDisplayPictures();
    const PixelBlock& stopped = pictures.stopped;
    for (int y = 0; y < stopped.height; ++y) {
        for (int x = 0; x < stopped.width; ++x) {
            // The stopped picture sits against the right edge, one row down.
            ASSERT_EQ(screen.At(191 - stopped.width + x, 1 + y), stopped.At(x, y)) << x << "," << y;
        }
    }
    // Screen (6, 6) matching the picture's (4, 4) puts the `neither` picture's top-left at (2, 2).
    EXPECT_EQ(screen.At(2 + 4, 2 + 4), pictures.neither.At(4, 4));
}

TEST_F(DisplaysTest, APaintRestoresTheLastFrame) {
    displays->DrawTimeDisplay("0h00m42s 000");
    const HWND window = displays->TimeDisplayWindow();
    const ScreenCopy drawn(window);
    {
        ui::WindowDc dc(window);
        RECT all{0, 0, drawn.width, drawn.height};
        // Painting straight through a window DC damages the screen without telling the display.
        FillRect(dc.Get(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    ASSERT_NE(ScreenCopy(window).pixels, drawn.pixels) << "the damage reached the screen";
    // With FALSE nothing is erased first, and UpdateWindow sends the paint at once, so only the
    // display's own paint can bring back the saved frame.
    InvalidateRect(window, nullptr, FALSE);
    UpdateWindow(window);
    EXPECT_EQ(ScreenCopy(window).pixels, drawn.pixels);
}

TEST_F(DisplaysTest, TitleTextAndWindowPictureUnderIt) {
    PixelBlock skin = PixelBlock::Filled(371, 102, 0x00303030);
    // Pixel (10, 24) of the form is where the title window's top-left falls, so its colour at the
    // strip's (0, 0) shows that the picture under the title comes from the form's picture.
    skin.pixels[24 * 371 + 10] = PixelOf(0x00ABCDEF);  // the title's top-left pixel
    displays->SetFormPicture(skin);
    state.ui.InfoText = "WWWWWWWWWWWWWWWWWWWW";
    state.ui.ScrollX = 0;
    displays->DrawTitle();
    const ScreenCopy screen(displays->TitleWindow());
    ASSERT_EQ(screen.width, 330);
    const TitleColours colours;
    EXPECT_EQ(screen.At(0, 0), 0x00ABCDEFu);
    // (329, 12) is the bottom-right pixel of the 330 × 13 strip.
    EXPECT_EQ(screen.At(329, 12), 0x00303030u);
    // 35 blanks in front, then the text: at the right of the strip only.
    EXPECT_EQ(screen.Count(colours.colour1, 0, 100), 0);
    EXPECT_GT(screen.Count(colours.colour1, 100, 330), 40);
}

// The curves and the level meter were no controls of their own: a skin file
// did not move them, and nothing could be drawn on them.
TEST_F(DisplaysTest, SoundDisplaysSitAtTheirPlacesAndASkinFileMovesTheCurves) {
    SoundDisplays sound(form);
    auto placeOf = [&](HWND window) {
        RECT rect;
        GetWindowRect(window, &rect);
        MapWindowPoints(nullptr, form.Hwnd(), reinterpret_cast<POINT*>(&rect), 2);
        return DisplayPlace{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
    };
    auto same = [](const DisplayPlace& a, const DisplayPlace& b) {
        return std::tie(a.left, a.top, a.width, a.height) ==
               std::tie(b.left, b.top, b.width, b.height);
    };
    EXPECT_TRUE(same(placeOf(sound.CurvesWindow()), DisplayPlace{10, 38, 290, 23}));
    EXPECT_TRUE(same(placeOf(sound.MeterWindow()), DisplayPlace{296, 38, 45, 22}));

    PixelBlock skin = PixelBlock::Filled(371, 102, 0x00303030);
    // Only after the move to (20, 30) does the curves window's top-left sit over this pixel.
    skin.pixels[30 * 371 + 20] = PixelOf(0x00ABCDEF);   // the curves' top-left pixel once moved
    skin.pixels[38 * 371 + 296] = PixelOf(0x00123456);  // the meter's top-left pixel
    sound.SetFormPicture(skin);
    SkinElement curves;
    curves.Left = 20;
    curves.Top = 30;
    curves.Width = 100;
    curves.Height = 12;
    sound.PlaceCurves(CurvesPlace(curves));
    EXPECT_TRUE(same(placeOf(sound.CurvesWindow()), DisplayPlace{20, 30, 100, 24}))
        << "twice the element's height";
    EXPECT_EQ(ScreenCopy(sound.CurvesWindow()).At(0, 0), 0x00ABCDEFu);
    EXPECT_EQ(ScreenCopy(sound.MeterWindow()).At(0, 0), 0x00123456u);
}

TEST_F(DisplaysTest, TimerScrollsTheTitleAndKeepsTheIdleClockCurrent) {
    std::vector<std::string> times;
    displays->onTimeText = [&](const std::string& text) { times.push_back(text); };
    state.ui.InfoText = "Title";
    displays->DrawTitle();
    EXPECT_EQ(displays->Timer4().Interval(), 50u);
    displays->Timer4().SetEnabled(true);
    // At a 50 ms interval, 400 ms gives the timer about eight ticks.
    PumpFor(400);
    EXPECT_LE(state.ui.ScrollX, -3);
    ASSERT_FALSE(times.empty());
    // With nothing playing, the clock keeps showing time zero.
    EXPECT_EQ(times.back(), FormatTime(0));
}

TEST_F(DisplaysTest, PointerOverTheTitleSpeedsTheTimerUp) {
    state.ui.InfoText = "Title";
    displays->DrawTitle();
    const HWND title = displays->TitleWindow();
    SendMessageW(title, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    // Capture is taken so that the pointer leaving the strip still reaches the title window.
    EXPECT_EQ(displays->Timer4().Interval(), 10u);
    EXPECT_EQ(GetCapture(), title);
    // A point left of the strip counts as outside: the interval becomes 25, which is not the 50 it
    // started at, and the capture is let go.
    SendMessageW(title, WM_MOUSEMOVE, 0, MAKELPARAM(-3, 5));
    EXPECT_EQ(displays->Timer4().Interval(), 25u);
    EXPECT_NE(GetCapture(), title);
}

TEST_F(DisplaysTest, AlarmWakesOnceInItsSecond) {
    int wakeUps = 0;
    displays->onWakeUp = [&] { ++wakeUps; };
    state.alarm.AlarmOn = true;
    // Retry if the second turns over in the middle of the drawings.
    for (int attempt = 0; attempt < 3; ++attempt) {
        wakeUps = 0;
        SYSTEMTIME before{}, after{};
        GetLocalTime(&before);
        // The alarm is set to the current second, so five draws within that second must wake the
        // alarm exactly once.
        state.alarm.AlarmTime = TimeOfDay::FromParts(before.wHour, before.wMinute, before.wSecond);
        for (int draw = 0; draw < 5; ++draw) displays->DrawTimeDisplay("t");
        GetLocalTime(&after);
        // If the second turned over, the draws may have spanned two seconds, so the count is
        // retried, up to three times.
        if (after.wSecond == before.wSecond) break;
    }
    EXPECT_EQ(wakeUps, 1);
}

}  // namespace
}  // namespace tivolane

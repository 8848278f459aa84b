// The skinned windows at 200 %, on real windows: each is exactly twice its
// design size, its pictures and shape land on the doubled places, and a
// pointer event at a screen place acts by the design pixel under it (a
// release just inside a button's doubled edge acts, one just past it not).
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/dib_surface_win.h"
#include "common/display_scale.h"
#include "common/handles_win.h"
#include "player/core/commands.h"
#include "player/language/texts.h"
#include "player/options/options_window_win.h"
#include "player/playback/transport.h"
#include "player/playlist/playlist_window_win.h"
#include "player/ui/event_queue_win.h"
#include "player/video/control_bar_win.h"
#include "player/video/full_screen_playlist_win.h"
#include "player/video/subtitle_overlay_win.h"
#include "player/video/volume_display_win.h"
#include "tests/unit/playback_fakes.h"
#include "tests/wine/control_bar_rig.h"
#include "tests/wine/message_pump.h"

namespace tivolane {
namespace {

const DisplayScale kDouble = DisplayScale::FromQuarters(8);

SIZE WindowSize(HWND window) {
    RECT frame{};
    GetWindowRect(window, &frame);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

// A child's place in its parent's client area.
RECT PlaceIn(HWND parent, HWND child) {
    RECT place{};
    GetWindowRect(child, &place);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

std::vector<LONG> Corners(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

// A left press and release at a point of a child window, in its pixels.
void Click(HWND window, int x, int y) {
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

TEST(ScaledPlaylistWindow, TwiceItsDesignWithItsShapeButtonsAndListOnTheDoubledPanel) {
    Form3 form(kDouble);
    form.Load();
    const SIZE size = WindowSize(form.Hwnd());
    EXPECT_EQ(size.cx, 2 * 385);
    EXPECT_EQ(size.cy, 2 * 155);
    // The hide button (355, 8; 20 x 11), the Loop box (362, 111; 13 x 13)
    // and the list (8, 7; 342 x 142), all doubled.
    EXPECT_EQ(Corners(PlaceIn(form.Hwnd(), form.ButtonWindow(Form3::kHideButton))),
              (std::vector<LONG>{710, 16, 750, 38}));
    EXPECT_EQ(Corners(PlaceIn(form.Hwnd(), form.LoopBoxWindow())),
              (std::vector<LONG>{724, 222, 750, 248}));
    const RECT list = PlaceIn(form.Hwnd(), form.List1()->Hwnd());
    EXPECT_EQ(list.left, 16);
    EXPECT_EQ(list.top, 14);
    EXPECT_EQ(list.right, 700);
    EXPECT_EQ(list.bottom, 298);
    // The panel spans columns 2 to 380 and rows 2 to 153: screen pixels 4
    // to 761 and 4 to 307 belong to the shape, the key red beside them not.
    ui::UniqueRegion shape(CreateRectRgn(0, 0, 0, 0));
    ASSERT_NE(GetWindowRgn(form.Hwnd(), shape.Get()), ERROR);
    for (const POINT inside : {POINT{761, 160}, POINT{4, 160}, POINT{380, 307}})
        EXPECT_TRUE(PtInRegion(shape.Get(), inside.x, inside.y)) << inside.x << "," << inside.y;
    for (const POINT outside : {POINT{762, 160}, POINT{3, 160}, POINT{380, 308}})
        EXPECT_FALSE(PtInRegion(shape.Get(), outside.x, outside.y))
            << outside.x << "," << outside.y;

    std::vector<int> asked;
    form.onCommand = [&](int command, double) { asked.push_back(command); };
    const HWND hide = form.ButtonWindow(Form3::kHideButton);
    Click(hide, 40, 10);  // design x 20: just past the button's right edge
    EXPECT_TRUE(asked.empty());
    Click(hide, 39, 21);  // its last screen pixel
    EXPECT_EQ(asked, std::vector<int>{kCommandHidePlaylist});
    Click(form.LoopBoxWindow(), 25, 25);
    EXPECT_EQ(asked, (std::vector<int>{kCommandHidePlaylist, kCommandLoopPlaylist}));
}

using testing::RecordedCommands;

using testing::Pump;

struct OptionsRig {
    PlayerState state;
    TextTables texts;
    RecordedCommands commands;
    testing::FakeEngine engine;
    testing::FakeView view;
    Transport transport{state, engine, view};
    testing::FakePlayerPorts ports;
    Form5 form{OptionsLinks{.state = state,
                            .texts = texts,
                            .commands = commands,
                            .transport = transport,
                            .keys = ports,
                            .settings = ports,
                            .layers = ports,
                            .dialogs = ports,
                            .events = ports,
                            .setMainTick = [](bool) {}},
               kDouble};
    OptionsRig() { form.ShowOptions(); }
    ~OptionsRig() { form.Unload(); }
    // The child window of the form at a design point: what a pointer there reaches.
    HWND At(int x, int y) const {
        return ChildWindowFromPointEx(form.Hwnd(), POINT{2 * x, 2 * y}, CWP_SKIPINVISIBLE);
    }
    bool Saved() const {
        return std::count(ports.actions.begin(), ports.actions.end(), "settings saved") > 0;
    }
};

TEST(ScaledOptionsWindow, TwiceItsDesignWithItsPicturesControlsAndKeyLabelsDoubled) {
    OptionsRig rig;
    const HWND form = rig.form.Hwnd();
    const SIZE size = WindowSize(form);
    EXPECT_EQ(size.cx, 2 * 416);
    EXPECT_EQ(size.cy, 2 * 280);
    // The full-screen box (23, 28; 14 x 11), the JPG box (72, 168; 50 x 17)
    // and the first key label (248, 158; 137 x 15), all doubled.
    const HWND tick = rig.At(25, 30);
    EXPECT_EQ(Corners(PlaceIn(form, tick)), (std::vector<LONG>{46, 56, 74, 78}));
    EXPECT_EQ(Corners(PlaceIn(form, rig.At(80, 172))), (std::vector<LONG>{144, 336, 244, 370}));
    EXPECT_EQ(Corners(PlaceIn(form, rig.At(250, 160))), (std::vector<LONG>{496, 316, 770, 346}));
    ui::UniqueRegion shape(CreateRectRgn(0, 0, 0, 0));
    ASSERT_NE(GetWindowRgn(form, shape.Get()), ERROR);
    RECT box{};
    GetRgnBox(shape.Get(), &box);
    EXPECT_GT(box.right, 2 * 400) << "the shape is the doubled picture's";

    // A release one screen pixel past the box's doubled edge is off it.
    SendMessageW(tick, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(28, 10));
    SendMessageW(tick, WM_LBUTTONUP, 0, MAKELPARAM(28, 10));
    EXPECT_FALSE(rig.state.video.StartFullScreen);
    SendMessageW(tick, WM_LBUTTONUP, 0, MAKELPARAM(27, 21));
    EXPECT_TRUE(rig.state.video.StartFullScreen);
    const HWND exit = rig.At(386, 18);
    Click(exit, 2, 2);
    EXPECT_TRUE(rig.Saved());
}

struct ScaledBarRig : testing::ControlBarParts {
    ScaledBarRig() : ControlBarParts(kDouble) {
        SetCursorPos(640, 100);  // the real pointer away from the bar
        bar.ShowAt({0, 1024 - bar.Height(), 1280, bar.Height()}, nullptr);
    }
};

// The bar spans the screen's width in screen pixels; its layout and its
// hit-tests are in design pixels, half as many.
TEST(ScaledControlBar, TwiceItsDesignHeightAcrossTheScreenAndClickedByTheDesignPixel) {
    ScaledBarRig rig;
    ControlBar& bar = rig.bar;
    EXPECT_EQ(bar.Height(), 2 * kBarHeight);
    const SIZE size = WindowSize(bar.Hwnd());
    EXPECT_EQ(size.cx, 1280);
    EXPECT_EQ(size.cy, 2 * kBarHeight);
    EXPECT_EQ(WindowSize(bar.ButtonsWindow()).cx, 1280);
    ASSERT_NE(bar.Picture(), nullptr);
    EXPECT_EQ(bar.Picture()->Width(), 640);
    const VideoRect pause = bar.Layout().buttons[kBarPause];
    EXPECT_EQ(bar.TransportLeft(), 2 * bar.Layout().buttons[kBarPrevious].left);
    EXPECT_EQ(bar.Layout().buttons[kBarLeave].left, 640 - 48 - 5) << "against the right edge";

    // Apart by more than the double-click time: each press is one of its own.
    const auto click = [&](int x, int y) {
        PostMessageW(bar.ButtonsWindow(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        PostMessageW(bar.ButtonsWindow(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
        Pump(GetDoubleClickTime() + 100);
    };
    const int middle = 2 * (pause.top + pause.height / 2);
    click(2 * (pause.left + pause.width), middle);  // the first screen pixel past it
    EXPECT_TRUE(rig.commands.run.empty());
    click(2 * (pause.left + pause.width) - 1, middle);
    EXPECT_EQ(rig.commands.run, std::vector<int>{kCommandPause});
}

// The picture as shown at its scale, in screen pixels.
std::vector<uint32_t> Shown(const ui::Surface& surface) {
    ui::DibSurface shown;
    shown.Resize(surface.ScreenWidth(), surface.ScreenHeight(), RGB(0, 0, 0));
    surface.Paint(shown.Dc());
    const uint32_t* bits = shown.Pixels();
    return {bits, bits + static_cast<size_t>(shown.Width()) * shown.Height()};
}

// At a scale the texts are kept apart from the pixels: each time drawn
// must replace the last, not pile up over it.
TEST(ScaledControlBar, ShowsOnlyTheLastTimeInAFontMadeForTheScale) {
    ScaledBarRig rig;
    ui::Surface* picture = rig.bar.Picture();
    ASSERT_NE(picture, nullptr);
    rig.bar.ShowTime("1h02m05s 042");
    rig.bar.ShowTime("0h00m07s 500");
    const std::vector<uint32_t> shown = Shown(*picture);

    ui::Surface expected(picture->Width(), picture->Height(), kDouble);
    expected.SetFont(L"Arial", 14.25);
    const auto time = [&](const std::wstring& text) {
        RECT all{0, 0, expected.Width(), expected.Height()};
        ui::UniqueBrush plate(CreateSolidBrush(RGB(0x40, 0x40, 0x40)));
        FillRect(expected.Dc(), &all, plate.Get());
        expected.ClearTexts();
        expected.PrintText(rig.bar.Layout().time.left, rig.bar.Layout().time.top, text,
                           RGB(255, 255, 255));
        return Shown(expected);
    };
    // Where the time lies, in screen pixels: white there, the plate around.
    const VideoRect at = rig.bar.Layout().time;
    const auto mask = [&](const std::vector<uint32_t>& pixels) {
        std::vector<bool> white;
        for (int y = 2 * at.top; y < 2 * at.top + 48; ++y)
            for (int x = 2 * at.left; x < 2 * (at.left + at.width); ++x)
                white.push_back((pixels[y * picture->ScreenWidth() + x] & 0xFFFFFF) == 0xFFFFFF);
        return white;
    };
    EXPECT_EQ(mask(shown), mask(time(L"0h00m07s 500")));
    EXPECT_NE(mask(shown), mask(time(L"1h02m05s 042")));
}

TEST(ScaledVolumeIndicator, ItsWindowInScreenPixelsAndItsMeterDrawnInDesignPixels) {
    Form4 indicator(kDouble);
    const VolumeIndicatorLayout layout =
        VolumeIndicatorPlace({0, 0, 1280, 1024}, false, 2 * kBarHeight, 214, kDouble);
    indicator.ShowLevel(128, layout, nullptr);
    const SIZE size = WindowSize(indicator.Hwnd());
    EXPECT_EQ(size.cx, 214);
    EXPECT_EQ(size.cy, 1024);
    const HWND view = GetWindow(indicator.Hwnd(), GW_CHILD);
    EXPECT_EQ(WindowSize(view).cx, 214);
    EXPECT_EQ(WindowSize(view).cy, 1024);
    ui::Surface* picture = indicator.Picture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 107);
    EXPECT_EQ(picture->Height(), 512);
    // A full meter: pale blue just above its bottom row (the stripes are on
    // the whole units), the meter ending where the bar would begin.
    const VideoRect& meter = layout.meter;
    EXPECT_EQ(meter.top + meter.height, (1024 - 2 * kBarHeight) / 2);
    const uint32_t* bits = picture->Bits();
    ASSERT_NE(bits, nullptr);
    const auto at = [&](int x, int y) { return bits[y * picture->Width() + x] & 0xFFFFFF; };
    EXPECT_EQ(at(meter.left + 1, meter.top + meter.height - 3), 0xE0E0FFu) << "pale blue";
    EXPECT_EQ(at(meter.left + 1, meter.top + meter.height - 1), 0u) << "the stripe of unit 0";
    indicator.Unload();
}

TEST(ScaledFullScreenPlaylist, TwiceItsDesignHeightWithTheListDoubledAndRowsInItsFont) {
    RecordedCommands commands;
    FullScreenPlaylist playlist(commands, kDouble);
    EXPECT_EQ(playlist.Height(), 2 * 143);
    playlist.ShowEntries({"a.avi", "b.avi", "c.avi"}, 0, VideoRect{0, 600, 853, playlist.Height()},
                         nullptr);
    EXPECT_EQ(WindowSize(playlist.Hwnd()).cy, 2 * 143);
    const HWND list = playlist.ListWindow();
    ASSERT_NE(list, nullptr);
    const RECT box = PlaceIn(playlist.Hwnd(), list);
    EXPECT_EQ(box.top, 2 * 20);
    EXPECT_EQ(box.bottom - box.top, 2 * 143 - 4 * 20);
    // Rows of Arial 15.75 points made for 192 dots per inch: twice the 24
    // pixels or so of 96.
    EXPECT_GE(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0), 2 * 22);
    playlist.Unload();
}

// On a move to a monitor of another scale the system suggests the window's
// rectangle times the ratio of the scales: full screen came out the
// monitor's size times the ratio, a picture out of its own pixel size.
TEST(DisplayScaleChange, TheWindowsTheProgramPlacesKeepTheRectangleItGaveThem) {
    testing::ControlBarParts bar;
    bar.bar.ShowAt({0, 1024 - bar.bar.Height(), 1280, bar.bar.Height()}, nullptr);
    RecordedCommands commands;
    FullScreenPlaylist playlist(commands, DisplayScale());
    playlist.ShowEntries({"a.avi", "b.avi"}, 0, VideoRect{0, 700, 853, playlist.Height()}, nullptr);
    Form4 indicator{DisplayScale()};
    indicator.ShowLevel(
        64, VolumeIndicatorPlace({0, 0, 1280, 1024}, false, kBarHeight, 107, DisplayScale()),
        nullptr);
    SubtitleOverlay subtitles([] {});
    subtitles.FollowPicture(VideoRect{100, 100, 640, 480}, nullptr);
    const SubtitleCue cue{0, 1000, {{SubtitleSpan{.text = "Première ligne"}}}};
    subtitles.ShowCues({&cue});
    Form3 list{DisplayScale()};
    list.ShowList();
    // A borderless window the program places, as the video window is.
    ui::Form picture(ui::FormDesign{.caption = L"Placed", .border = ui::Border::None});
    picture.ShowNoActivate();
    SetWindowPos(picture.Hwnd(), nullptr, 600, 400, 320, 240, SWP_NOZORDER | SWP_NOACTIVATE);

    const struct {
        const char* name;
        HWND window;
    } windows[] = {
        {"control bar", bar.bar.Hwnd()},        {"full-screen playlist", playlist.Hwnd()},
        {"volume indicator", indicator.Hwnd()}, {"subtitles", subtitles.Hwnd()},
        {"playlist window", list.Hwnd()},       {"picture", picture.Hwnd()}};
    for (const auto& w : windows) {
        ASSERT_TRUE(IsWindowVisible(w.window)) << w.name;
        RECT before{};
        GetWindowRect(w.window, &before);
        for (const int dpi : {192, 120}) {
            // The system's suggestion for 96 to `dpi`.
            RECT suggested{before.left, before.top,
                           before.left + MulDiv(before.right - before.left, dpi, 96),
                           before.top + MulDiv(before.bottom - before.top, dpi, 96)};
            SendMessageW(w.window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                         reinterpret_cast<LPARAM>(&suggested));
            RECT after{};
            GetWindowRect(w.window, &after);
            EXPECT_EQ(Corners(after), Corners(before)) << w.name << " at " << dpi;
        }
    }
    playlist.Unload();
    indicator.Unload();
    subtitles.Unload();
    list.Unload();
}

}  // namespace
}  // namespace tivolane

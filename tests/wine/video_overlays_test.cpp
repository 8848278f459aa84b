// The full-screen overlays on real windows: the control bar's buttons acting
// on a click and their hover tint under the real pointer, the bar's time as
// the time display gives it, and the full-screen playlist's rows.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "player/core/commands.h"
#include "player/playback/transport.h"
#include "player/ui/event_queue_win.h"
#include "player/video/control_bar_win.h"
#include "player/video/full_screen_playlist_win.h"
#include "tests/unit/playback_fakes.h"
#include "tests/wine/control_bar_rig.h"
#include "tests/wine/message_pump.h"

namespace tivolane {
namespace {

constexpr int kScreenWidth = 1280;
constexpr VideoRect kBarPlace{0, 955, kScreenWidth, kBarHeight};

using testing::RecordedCommands;

using testing::Pump;
using testing::PumpUntil;

struct BarRig : testing::ControlBarParts {
    BarRig() {
        SetCursorPos(kScreenWidth / 2, 100);  // the real pointer away from the bar
        Pump(50);
        bar.ShowAt(kBarPlace, nullptr);
    }

    POINT Centre(int button) const {
        const VideoRect& r = bar.Layout().buttons[static_cast<size_t>(button)];
        return {r.left + r.width / 2, r.top + r.height / 2};
    }
    void Post(UINT message, POINT at) const {
        PostMessageW(bar.ButtonsWindow(), message, message == WM_LBUTTONDOWN ? MK_LBUTTON : 0,
                     MAKELPARAM(at.x, at.y));
    }
};

TEST(ControlBarButtons, ActOnAPressAndAReleaseOnTheSameButtonAndADoubleClickOnce) {
    const POINT offBar{600, -30};  // above the bar: the pointer is kept while pressed
    const POINT background{900, 50};
    struct Event {
        UINT message;
        int button;  // a button's centre, or -1: `at`
        POINT at;
    };
    const struct {
        const char* name;
        std::vector<Event> events;
        std::vector<int> commands;
    } cases[] = {
        {"a click on pause",
         {{WM_LBUTTONDOWN, kBarPause, {}}, {WM_LBUTTONUP, kBarPause, {}}},
         {kCommandPause}},
        {"slid onto next before the release",
         {{WM_LBUTTONDOWN, kBarPause, {}}, {WM_LBUTTONUP, kBarNext, {}}},
         {}},
        {"slid off the bar before the release",
         {{WM_LBUTTONDOWN, kBarNext, {}}, {WM_LBUTTONUP, -1, offBar}},
         {}},
        {"pressed on the plate, released on a button",
         {{WM_LBUTTONDOWN, -1, background}, {WM_LBUTTONUP, kBarNext, {}}},
         {}},
        {"a double-click on next",
         {{WM_LBUTTONDOWN, kBarNext, {}},
          {WM_LBUTTONUP, kBarNext, {}},
          {WM_LBUTTONDOWN, kBarNext, {}},
          {WM_LBUTTONUP, kBarNext, {}}},
         {kCommandNext}},
        {"quick clicks on two buttons",
         {{WM_LBUTTONDOWN, kBarPrevious, {}},
          {WM_LBUTTONUP, kBarPrevious, {}},
          {WM_LBUTTONDOWN, kBarNext, {}},
          {WM_LBUTTONUP, kBarNext, {}}},
         {kCommandPrevious, kCommandNext}},
    };
    for (const auto& c : cases) {
        BarRig rig;
        ASSERT_NE(rig.bar.ButtonsWindow(), nullptr);
        for (const Event& e : c.events)
            rig.Post(e.message, e.button >= 0 ? rig.Centre(e.button) : e.at);
        Pump(100);
        EXPECT_EQ(rig.commands.run, c.commands) << c.name;
    }
}

// The tint stayed on a button that the pointer left straight off the bar,
// and came back with the bar.
TEST(ControlBarButtons, TheTintEndsWhenThePointerLeavesAndIsClearedWhenTheBarShowsAgain) {
    BarRig rig;
    const auto pointTo = [&](int button) {
        const POINT at = rig.Centre(button);
        SetCursorPos(kBarPlace.left + at.x, kBarPlace.top + at.y);
    };
    pointTo(kBarNext);
    ASSERT_TRUE(PumpUntil([&] { return rig.bar.Hovered() == kBarNext; }))
        << "the pointer's move reaches the bar";
    SetCursorPos(kScreenWidth / 2, 300);  // straight up, off the bar
    EXPECT_TRUE(PumpUntil([&] { return rig.bar.Hovered() == -1; })) << "left straight off the bar";

    pointTo(kBarStop);
    ASSERT_TRUE(PumpUntil([&] { return rig.bar.Hovered() == kBarStop; }));
    rig.bar.Hide();
    SetCursorPos(kScreenWidth / 2, 300);
    Pump(50);
    rig.bar.ShowAt(kBarPlace, nullptr);
    EXPECT_EQ(rig.bar.Hovered(), -1) << "shown again with no button tinted";
}

// Where the time text lies in the picture: the pixels that differ from the plate.
std::vector<bool> TextMask(ui::Surface& surface, const VideoRect& at) {
    std::vector<bool> mask;
    const uint32_t* bits = surface.Bits();
    for (int y = at.top; y < at.top + at.height; ++y)
        for (int x = at.left; x < at.left + at.width; ++x)
            mask.push_back((bits[y * surface.Width() + x] & 0xFFFFFF) != 0x404040);
    return mask;
}

// The bar drew the position itself ten times a second, apart from the time display.
TEST(ControlBarTime, ShowsTheTimeDisplaysTextAtOnceAndNothingOfItsOwn) {
    BarRig rig;
    ui::Surface* picture = rig.bar.Picture();
    ASSERT_NE(picture, nullptr);
    const VideoRect at{rig.bar.Layout().time.left, rig.bar.Layout().time.top,
                       rig.bar.Layout().time.width, 24};
    ui::Surface expected(picture->Width(), picture->Height());
    expected.SetFont(L"Arial", 14.25);
    const auto reference = [&](const std::wstring& text) {
        RECT all{0, 0, expected.Width(), expected.Height()};
        ui::UniqueBrush plate(CreateSolidBrush(RGB(0x40, 0x40, 0x40)));
        FillRect(expected.Dc(), &all, plate.Get());
        expected.PrintText(at.left, at.top, text, RGB(255, 255, 255));
        return TextMask(expected, at);
    };
    rig.state.media.Position = 99;
    rig.bar.ShowTime("1h02m05s 042");
    EXPECT_EQ(TextMask(*picture, at), reference(L"1h02m05s 042")) << "drawn at once";
    Pump(300);
    EXPECT_EQ(TextMask(*picture, at), reference(L"1h02m05s 042"))
        << "the position is not drawn over it";
    rig.bar.Hide();
    rig.bar.ShowTime("0h00m07s 500");
    rig.bar.ShowAt(kBarPlace, nullptr);
    EXPECT_EQ(TextMask(*picture, at), reference(L"0h00m07s 500")) << "kept while hidden";
}

// The list snapped to whole rows, leaving a strip of the plate below it.
TEST(FullScreenPlaylistList, KeepsItsHeightAndShowsAPartialRow) {
    RecordedCommands commands;
    FullScreenPlaylist playlist(commands);
    playlist.ShowEntries({"a.avi", "b.avi", "c.avi", "d.avi", "e.avi", "f.avi", "g.avi"}, 0,
                         VideoRect{0, 700, 853, playlist.Height()}, nullptr);
    const HWND list = playlist.ListWindow();
    ASSERT_NE(list, nullptr);
    RECT client{}, box{};
    GetClientRect(playlist.Hwnd(), &client);
    GetWindowRect(list, &box);
    const int wanted = client.bottom - 2 * 20;  // the window less twice the list's top
    const auto rowHeight = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
    ASSERT_GT(rowHeight, 0);
    ASSERT_NE((wanted - 2) % rowHeight, 0) << "inside its border, this height ends in a part row";
    EXPECT_EQ(box.bottom - box.top, wanted);
    playlist.Unload();
}

}  // namespace
}  // namespace tivolane

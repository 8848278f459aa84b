// The skinned windows at 200 %, on real windows: each is exactly twice its
// design size, its pictures and shape land on the doubled places, and a
// pointer event at a screen place acts by the design pixel under it (a
// release just inside a button's doubled edge acts, one just past it not).
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "common/display_scale.h"
#include "common/handles_win.h"
#include "player/core/commands.h"
#include "player/playlist/playlist_window_win.h"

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

}  // namespace
}  // namespace tivolane

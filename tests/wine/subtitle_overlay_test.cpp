// The subtitles' window on the real system: cut to its letters, centred over
// the bottom of the picture, its text growing with the picture (once its
// size has settled) and wrapping within it, moved along with the picture,
// hidden when nothing shows, and letting the mouse through to the picture.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "player/ui/form_win.h"
#include "player/video/subtitle_overlay_win.h"
#include "tests/wine/message_pump.h"

namespace tivolane {
namespace {

SubtitleCue Cue(std::string text) { return {0, 1000, {{SubtitleSpan{.text = std::move(text)}}}}; }

RECT WindowPlace(const SubtitleOverlay& overlay) {
    RECT place{};
    GetWindowRect(overlay.Hwnd(), &place);
    return place;
}

// The box of the window's region, in window coordinates.
RECT ShapeBox(const SubtitleOverlay& overlay) {
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    RECT box{};
    if (GetWindowRgn(overlay.Hwnd(), region) != ERROR) GetRgnBox(region, &box);
    DeleteObject(region);
    return box;
}

TEST(SubtitleOverlayWindow, TakesTheShapeOfItsLettersOverTheBottomOfThePicture) {
    SubtitleOverlay overlay([] {});
    const VideoRect picture{100, 100, 640, 480};
    overlay.FollowPicture(picture, nullptr);
    const SubtitleCue short_ = Cue("Déjà là, ça va ?");
    overlay.ShowCues({&short_});
    ASSERT_TRUE(overlay.IsVisible());

    const RECT place = WindowPlace(overlay);
    EXPECT_EQ(place.left, 100);
    EXPECT_EQ(place.right, 740);
    EXPECT_LE(place.bottom, 580) << "inside the picture";
    EXPECT_GE(place.top, 580 - 480 / 5) << "in the picture's bottom fifth";
    const RECT shape = ShapeBox(overlay);
    const int shapeHeight = shape.bottom - shape.top;
    EXPECT_GT(shape.right - shape.left, 100) << "the letters";
    EXPECT_LT(shape.right - shape.left, 640 * 9 / 10) << "only the letters";
    EXPECT_LE(std::abs((shape.left + shape.right) / 2 - 320), 2) << "centred";
    EXPECT_GE(shapeHeight, 480 / 18) << "a line of an eighteenth of the picture";
    EXPECT_EQ(SendMessageW(overlay.Hwnd(), WM_NCHITTEST, 0, MAKELPARAM(420, place.bottom - 5)),
              HTTRANSPARENT)
        << "the picture below takes the mouse";

    // Moved with the picture, as it was drawn.
    overlay.FollowPicture(VideoRect{50, 60, 640, 480}, nullptr);
    const RECT moved = WindowPlace(overlay);
    EXPECT_EQ(moved.left - place.left, -50);
    EXPECT_EQ(moved.top - place.top, -40);
    EXPECT_EQ(moved.bottom - moved.top, place.bottom - place.top);

    // Full screen: larger letters once the size has settled, still at the bottom.
    overlay.FollowPicture(VideoRect{0, 32, 1280, 960}, nullptr);
    testing::Pump(400);
    const RECT large = ShapeBox(overlay);
    EXPECT_GE(large.bottom - large.top, 2 * shapeHeight - 4);
    EXPECT_LE(WindowPlace(overlay).bottom, 992);

    // A long cue and a second one wrap within the picture's width, row on row.
    const SubtitleCue long_ =
        Cue("Une très longue réplique qui ne tient pas sur une seule ligne de l'image, loin de là");
    overlay.FollowPicture(picture, nullptr);
    overlay.ShowCues({&short_, &long_});
    EXPECT_EQ(WindowPlace(overlay).right - WindowPlace(overlay).left, 640) << "a cue draws at once";
    const RECT wrapped = ShapeBox(overlay);
    EXPECT_LE(wrapped.right - wrapped.left, 640 * 9 / 10);
    EXPECT_GE(wrapped.bottom - wrapped.top, 3 * shapeHeight) << "three rows at least";
    EXPECT_LE(WindowPlace(overlay).bottom, 580);

    overlay.HideCues();
    EXPECT_FALSE(overlay.IsVisible());
    overlay.ShowCues({&short_});
    EXPECT_TRUE(overlay.IsVisible());
    overlay.FollowPicture(std::nullopt, nullptr);
    EXPECT_FALSE(overlay.IsVisible()) << "no picture, no subtitles";
    overlay.Unload();
}

// The first window above `window` in the window order that is one of `windows`.
HWND NextAbove(HWND window, std::initializer_list<HWND> windows) {
    for (HWND above = GetWindow(window, GW_HWNDPREV); above; above = GetWindow(above, GW_HWNDPREV))
        if (std::find(windows.begin(), windows.end(), above) != windows.end()) return above;
    return nullptr;
}

// The subtitles came over the docked playlist window where it lay over the
// picture: they go right above the picture, under every window above it.
TEST(SubtitleOverlayWindow, LiesRightAboveThePictureUnderTheWindowsOverIt) {
    const auto borderless = [](const wchar_t* caption) {
        return ui::FormDesign{.caption = caption, .border = ui::Border::None};
    };
    ui::Form picture(borderless(L"Picture"));
    ui::Form playlist(borderless(L"Docked list"));
    constexpr UINT kFlags = SWP_NOACTIVATE | SWP_SHOWWINDOW;
    picture.Load();
    playlist.Load();
    SetWindowPos(picture.Hwnd(), HWND_TOP, 100, 100, 640, 480, kFlags);
    SetWindowPos(playlist.Hwnd(), HWND_TOP, 100, 500, 385, 155, kFlags);
    SubtitleOverlay overlay([] {});
    overlay.FollowPicture(VideoRect{100, 100, 640, 480}, picture.Hwnd());
    const SubtitleCue cue = Cue("Deuxième ligne");
    overlay.ShowCues({&cue});
    ASSERT_TRUE(overlay.IsVisible());
    EXPECT_EQ(GetWindow(picture.Hwnd(), GW_HWNDPREV), overlay.Hwnd());
    EXPECT_EQ(NextAbove(overlay.Hwnd(), {playlist.Hwnd()}), playlist.Hwnd())
        << "the playlist window stays over the subtitles";
    EXPECT_FALSE(GetWindowLongPtrW(playlist.Hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);

    // The picture on top: the subtitles over it, the playlist window below both.
    overlay.HideCues();
    SetWindowPos(picture.Hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    overlay.ShowCues({&cue});
    EXPECT_EQ(GetWindow(picture.Hwnd(), GW_HWNDPREV), overlay.Hwnd());
    EXPECT_EQ(NextAbove(playlist.Hwnd(), {picture.Hwnd()}), picture.Hwnd());
    overlay.Unload();
}

// A zoom changes the picture's size at every tick: the letters drawn before
// follow its bottom centre, and are drawn again once it stops.
TEST(SubtitleOverlayWindow, IsDrawnAgainOnlyOnceThePicturesSizeSettles) {
    SubtitleOverlay overlay([] {});
    overlay.FollowPicture(VideoRect{300, 200, 640, 360}, nullptr);
    const SubtitleCue cue = Cue("Un zoom, puis on s'arrête");
    overlay.ShowCues({&cue});
    const RECT drawn = ShapeBox(overlay);
    const RECT before = WindowPlace(overlay);
    for (int step = 1; step <= 8; ++step) {
        const VideoRect picture{300 - 40 * step, 200 - 22 * step, 640 + 80 * step, 360 + 45 * step};
        overlay.FollowPicture(picture, nullptr);
        testing::Pump(25);
        const RECT place = WindowPlace(overlay);
        const RECT shape = ShapeBox(overlay);
        EXPECT_TRUE(EqualRect(&shape, &drawn)) << step << ": not drawn again meanwhile";
        EXPECT_EQ(place.right - place.left, before.right - before.left) << step;
        EXPECT_EQ((place.left + place.right) / 2, picture.left + picture.width / 2) << step;
        EXPECT_EQ(picture.top + picture.height - place.bottom, 560 - before.bottom) << step;
    }
    testing::Pump(400);
    const RECT settled = ShapeBox(overlay);
    EXPECT_GE(settled.bottom - settled.top, 2 * (drawn.bottom - drawn.top) - 4)
        << "drawn for 1280 x 720 once the zoom stopped";
    EXPECT_EQ(WindowPlace(overlay).right - WindowPlace(overlay).left, 1280);
    overlay.Unload();
}

}  // namespace
}  // namespace tivolane

// The video window's arithmetic: the aspect rules, fitting and filling,
// centring with halves to even, the zoom step and its pan, the edge bands,
// the overlays' places, the cursor timer and the monitor choice.
#include "player/video/video_geometry.h"

#include <gtest/gtest.h>

namespace tivolane {
namespace {

// Three aspect flags, which WithRule copies one to one into a VideoState.
struct Rule {
    bool keep, force43, force169;
};

// Apart from the three flags and full screen, every field keeps its VideoState default.
VideoState WithRule(Rule rule, bool fullScreen = false) {
    VideoState video;
    video.KeepAspect = rule.keep;
    video.Force43 = rule.force43;
    video.Force169 = rule.force169;
    video.FullScreen = fullScreen;
    return video;
}

// A picture that is not sound only. Its sizes are narrowed to int16_t, and every size used here
// fits.
MediaState Picture(int width, int height) {
    MediaState media;
    media.AudioOnly = false;
    media.VideoWidth = static_cast<int16_t>(width);
    media.VideoHeight = static_cast<int16_t>(height);
    return media;
}

// Keep the file's own ratio, stretch to the area, or force 4/3 or 16/9 whatever the file's ratio.
constexpr Rule kKeep{true, false, false};
constexpr Rule kFill{false, false, false};
constexpr Rule k43{false, true, false};
constexpr Rule k169{false, false, true};

TEST(PlaceVideo, FitsFillsAndCentresByTheRule) {
    struct Case {
        const char* name;
        Rule rule;
        bool fullScreen;
        int videoW, videoH, clientW, clientH;
        VideoRect placed;
    };
    // Windowed, a margin of 25 comes off each size and the rest is centred, with halves going to
    // the even neighbour. For 640 x 480 in 825 x 505 the area is 800 x 480 and the height limits.
    // The left is (825 - 640) / 2 = 92.5, so 92, and the top is (505 - 480) / 2 = 12.5, so 12.
    const Case cases[] = {
        // The single-precision 4/3 is slightly above 4/3: 640 / it is 479.99...
        {"640 x 480 kept in 665 x 505", kKeep, false, 640, 480, 665, 505, {12, 13, 640, 479}},
        {"too wide: full height", kKeep, false, 640, 480, 825, 505, {92, 12, 640, 480}},
        {"fill: the area less 25", kFill, false, 640, 480, 800, 600, {12, 12, 775, 575}},
        {"16/9 over a 4/3 file", k169, false, 640, 480, 825, 525, {12, 38, 800, 449}},
        {"4/3 over a 16/9 file", k43, false, 1280, 720, 825, 625, {12, 13, 800, 599}},
        {"16/9 wins over 4/3", {false, true, true}, false, 640, 480, 825, 525, {12, 38, 800, 449}},
        {"full screen: no margin", kKeep, true, 640, 480, 1280, 1024, {0, 32, 1280, 959}},
        {"full screen, wide file", kKeep, true, 320, 240, 1920, 1080, {240, 0, 1440, 1080}},
    };
    // Under 16/9, 800 wide gives 449 rows as with 4/3, and (525 - 449) / 2 = 38 places it. In full
    // screen, 1280 wide gives 959 rows, and (1024 - 959) / 2 = 32.5 goes to 32.
    for (const Case& c : cases) {
        VideoLayout layout;
        const auto placed = PlaceVideo(layout, Picture(c.videoW, c.videoH),
                                       WithRule(c.rule, c.fullScreen), c.clientW, c.clientH);
        ASSERT_TRUE(placed.has_value()) << c.name;
        EXPECT_EQ(*placed, c.placed) << c.name;
        EXPECT_EQ(layout.VideoRectWidth, c.placed.width) << c.name;
        // The layout keeps the fitted width and the margin used: 25 windowed and 0 in full screen.
        EXPECT_EQ(layout.VideoMargin, c.fullScreen ? 0 : 25) << c.name;
    }
}

TEST(PlaceVideo, PlacesNothingWithoutAPictureOrAHeight) {
    struct Case {
        const char* name;
        Rule rule;
        int videoW, videoH, clientW, clientH;
        bool audioOnly;
    };
    const Case cases[] = {
        {"sound file", kKeep, 640, 480, 665, 505, true},
        {"video height 0, kept", kKeep, 640, 0, 665, 505, false},
        {"client height 0, filled", kFill, 640, 480, 665, 0, false},
        {"window smaller than the margin", k43, 640, 480, 20, 20, false},
        {"client height 0 under 16/9", k169, 640, 480, 665, 0, false},
    };
    for (const Case& c : cases) {
        VideoLayout layout;
        // 77 is set before the call, so finding 77 afterwards shows that a refused placement
        // leaves the layout as it was.
        layout.VideoRectWidth = 77;
        MediaState media = Picture(c.videoW, c.videoH);
        media.AudioOnly = c.audioOnly;
        // A 20 x 20 window less the margin of 25 leaves no area, so it is refused like a sound
        // file or a zero height.
        EXPECT_FALSE(PlaceVideo(layout, media, WithRule(c.rule), c.clientW, c.clientH)) << c.name;
        EXPECT_EQ(layout.VideoRectWidth, 77) << c.name << ": the last place is kept";
    }
    // A forced ratio needs neither height of the file.
    VideoLayout layout;
    EXPECT_TRUE(PlaceVideo(layout, Picture(640, 0), WithRule(k169), 825, 525));
}

TEST(PlaceVideo, ReplacesAZoomedPictureButKeepsTheLevel) {
    VideoLayout layout;
    MediaState media = Picture(640, 480);
    VideoState video = WithRule(kKeep, true);
    ASSERT_TRUE(PlaceVideo(layout, media, video, 1280, 960));
    video.ZoomLevel = 400;
    ASSERT_TRUE(ZoomStep(layout, media, video, 1280, 960, {640, 480}));
    const auto again = PlaceVideo(layout, media, video, 1280, 960);
    // Placing again gives the fitted 1280 x 959, with (960 - 959) / 2 = 0.5 going to 0, and the
    // zoom level of 400 is left as it was.
    EXPECT_EQ(*again, (VideoRect{0, 0, 1280, 959}));
    EXPECT_EQ(video.ZoomLevel, 400);
}

TEST(ZoomStep, EnlargesAroundTheCursorAndNeverLeavesAGap) {
    struct Case {
        const char* name;
        int zoom;
        ScreenPoint cursor;
        VideoRect placed;
    };
    // A 640 x 480 picture fitted in a 1280 x 960 full-screen window.
    const Case cases[] = {
        {"no zoom, centre", 0, {640, 480}, {0, 0, 1280, 960}},
        {"wider, cursor at the centre", 1280, {640, 480}, {0, 0, 2560, 1920}},
        {"cursor far left: never positive", 1280, {0, 0}, {0, 0, 2560, 1920}},
        {"cursor far right: never past the edge", 1280, {1279, 959}, {-639, -479, 2560, 1920}},
        {"200 narrower: centred", -200, {0, 0}, {100, 75, 1080, 810}},
    };
    // The level is added to the fitted width and the height follows the ratio. 1280 gives 2560 x
    // 1920, and -200 gives 1080 x 810, centred at (1280 - 1080) / 2 = 100 and (960 - 810) / 2 =
    // 75. A larger picture pans toward the cursor, but its left and top never go positive and its
    // right and bottom never come inside the window.
    for (const Case& c : cases) {
        VideoLayout layout;
        MediaState media = Picture(640, 480);
        VideoState video = WithRule(kKeep, true);
        ASSERT_TRUE(PlaceVideo(layout, media, video, 1280, 960));
        video.ZoomLevel = c.zoom;
        const auto placed = ZoomStep(layout, media, video, 1280, 960, c.cursor);
        ASSERT_TRUE(placed.has_value()) << c.name;
        EXPECT_EQ(*placed, c.placed) << c.name;
        // ZoomStep leaves the fitted width of 1280 in the layout.
        EXPECT_EQ(layout.VideoRectWidth, 1280) << c.name << ": the fitted size stays";
    }
}

TEST(ZoomStep, PanClampsOverManySteps) {
    VideoLayout layout;
    MediaState media = Picture(640, 480);
    VideoState video = WithRule(kKeep, true);
    ASSERT_TRUE(PlaceVideo(layout, media, video, 1280, 960));
    video.ZoomLevel = 1280;
    // One step moves only part way toward the cursor, but twenty steps reach 1280 - 2560 = -1280.
    // That is as far as a 2560-wide picture can go without opening a gap.
    for (int step = 0; step < 20; ++step) {
        const auto placed = ZoomStep(layout, media, video, 1280, 960, {1200, 900});
        ASSERT_TRUE(placed.has_value());
        EXPECT_LE(placed->left, 0);
        EXPECT_GE(placed->left + placed->width, 1280) << "no gap at the right edge";
        EXPECT_LE(placed->top, 0);
        EXPECT_GE(placed->top + placed->height, 960) << "no gap at the bottom edge";
    }
    EXPECT_EQ(layout.VideoRectLeft, -1280) << "moved to the far right and held there";
}

TEST(ZoomStep, TheLevelReturnsToZeroOnceTinyAndNothingEmptyIsPlaced) {
    VideoLayout layout;
    MediaState media = Picture(640, 480);
    VideoState video = WithRule(kKeep, false);
    ASSERT_TRUE(PlaceVideo(layout, media, video, 665, 505));
    video.ZoomLevel = -600;  // 40 wide: a tenth of 640 is 64, of 479 is 47.9
    // At 640 - 600 = 40 wide, under a tenth of the fitted size, the level goes back to 0 and the
    // picture is still placed.
    ASSERT_TRUE(ZoomStep(layout, media, video, 665, 505, {0, 0}));
    EXPECT_EQ(video.ZoomLevel, 0);
    video.ZoomLevel = -800;
    // 640 - 800 = -160 wide gives no rectangle, and the level is put back to 0 all the same.
    EXPECT_FALSE(ZoomStep(layout, media, video, 665, 505, {0, 0})) << "a negative width";
    EXPECT_EQ(video.ZoomLevel, 0);
    VideoState fill = WithRule(kFill);
    fill.ZoomLevel = 100;
    EXPECT_FALSE(ZoomStep(layout, media, fill, 665, 0, {0, 0})) << "client height 0 under fill";
}

// Back in full screen, a zoom step that gave the same figures as the step
// before leaving it was compared with those and left out, although the
// engine had been given the fitted picture since.
TEST(ZoomStep, IsGivenWheneverTheEngineHasAnotherRectangle) {
    VideoLayout layout;
    const MediaState media = Picture(640, 480);
    VideoState video = WithRule(kKeep, true);
    const VideoRect fitted{0, 32, 1280, 959};
    const VideoRect stepped{0, 32, 1280, 960};  // the zoomed height rounds, the fitted one floors
    struct Step {
        const char* name;
        bool fullScreen;  // false: a PlaceVideo windowed
        bool zoom;        // true: a zoom step, else a PlaceVideo
        std::optional<VideoRect> given;
    };
    // layout.Given holds the rectangle last handed to the engine, and ZoomStepToGive returns
    // nothing when a step equals it. PlaceVideo's windowed and full-screen rectangles take its
    // place, so the repeated step differs again and is given.
    const Step steps[] = {
        {"full screen", true, false, fitted},
        {"the zoom key, level 0", true, true, stepped},
        {"held: the engine has it", true, true, std::nullopt},
        {"windowed", false, false, VideoRect{12, 13, 640, 479}},
        {"full screen again", true, false, fitted},
        {"the same step again", true, true, stepped},
    };
    for (const Step& step : steps) {
        video.FullScreen = step.fullScreen;
        const auto given = step.zoom
                               ? ZoomStepToGive(layout, media, video, 1280, 1024, {640, 512})
                               : PlaceVideo(layout, media, video, step.fullScreen ? 1280 : 665,
                                            step.fullScreen ? 1024 : 505);
        EXPECT_EQ(given, step.given) << step.name;
    }
    // A new graph has no place yet: the same rectangle is given to it.
    layout.Given.reset();
    EXPECT_EQ(ZoomStepToGive(layout, media, video, 1280, 1024, {640, 512}), stepped);
}

TEST(EdgeBands, ModesPointersAndTheSmallestSize) {
    struct Case {
        int x, y;
        ResizeMode mode;
        EdgePointer pointer;
    };
    // A 400 x 300 window: the bands are x > 350 and y > 250.
    const Case cases[] = {
        {10, 10, kMoveWindow, kPointerDefault},    {350, 10, kMoveWindow, kPointerDefault},
        {351, 10, kDragRight, kPointerLeftRight},  {10, 251, kDragBottom, kPointerUpDown},
        {399, 299, kDragCorner, kPointerBothWays}, {10, 250, kMoveWindow, kPointerDefault},
    };
    // The bands are the last 50 pixels, strictly: in a 400-wide window, x 350 still moves the
    // window and 351 drags the right edge. In both bands at once the corner is dragged.
    for (const Case& c : cases) {
        EXPECT_EQ(ResizeModeAt(c.x, c.y, 400, 300), c.mode) << c.x << "," << c.y;
        EXPECT_EQ(EdgePointerAt(c.x, c.y, 400, 300), c.pointer) << c.x << "," << c.y;
    }
    // A drag sets only the dragged size and keeps the other. 500.4 gives 500 and 612.5 gives 612,
    // while 20 and -30 are raised to the smallest size, 50.
    EXPECT_EQ(DraggedSize(kDragRight, 500.4, 20, 400, 300), (VideoRect{0, 0, 500, 300}));
    EXPECT_EQ(DraggedSize(kDragBottom, 500, 20, 400, 300), (VideoRect{0, 0, 400, 50}));
    EXPECT_EQ(DraggedSize(kDragCorner, -30, 612.5, 400, 300), (VideoRect{0, 0, 50, 612}));
}

TEST(Overlays, BarPlaylistAndVolumeIndicatorPlaces) {
    const VideoRect screen{1280, 0, 1024, 768};
    // The bar spans the screen's width at its bottom, at 768 - 69 = 699 from the top.
    EXPECT_EQ(ControlBarPlace(screen, 69), (VideoRect{1280, 699, 1024, 69}));
    // The playlist is 683 wide, two thirds of 1024, and sits its 143 rows above the bar: 699 - 143
    // = 556.
    EXPECT_EQ(FullScreenPlaylistPlace(screen, 699, 143), (VideoRect{1280, 556, 683, 143}));
    // The indicator sits at the right edge, 1280 + 1024 - 107 = 2197. It ends at the bar while the
    // bar shows, else at the screen's bottom.
    EXPECT_EQ(VolumeIndicatorPlace(screen, true, 69, 107).window, (VideoRect{2197, 0, 107, 699}));
    EXPECT_EQ(VolumeIndicatorPlace(screen, false, 69, 107).window, (VideoRect{2197, 0, 107, 768}));
    // Each tick is a second. The fourth tick returns true and puts the count back to 0.
    int ticks = 0;
    EXPECT_FALSE(VolumeIndicatorTick(ticks));
    EXPECT_FALSE(VolumeIndicatorTick(ticks));
    EXPECT_FALSE(VolumeIndicatorTick(ticks));
    EXPECT_TRUE(VolumeIndicatorTick(ticks)) << "hidden at the fourth second";
    EXPECT_EQ(ticks, 0);
}

// The meter came out 69 pixels short while the bar showed: it was worked
// out from the indicator's own height, which the bar had already shortened.
TEST(Overlays, TheVolumeMeterKeepsItsHeightWhetherTheBarShowsOrNot) {
    for (const VideoRect screen : {VideoRect{0, 0, 1280, 1024}, VideoRect{1280, 0, 1024, 768}}) {
        const VolumeIndicatorLayout up = VolumeIndicatorPlace(screen, true, 69, 107);
        const VolumeIndicatorLayout down = VolumeIndicatorPlace(screen, false, 69, 107);
        // The meter starts 72 across and 72 down and is 25 wide. Its height leaves room for the
        // bar either way, so on the first screen it ends at 1024 - 69 = 955.
        EXPECT_EQ(up.meter, (VideoRect{72, 72, 25, screen.height - 69 - 72})) << screen.height;
        EXPECT_EQ(down.meter, up.meter) << screen.height;
        EXPECT_EQ(up.meter.top + up.meter.height, up.window.height)
            << "with the bar up, the meter ends where the bar begins";
    }
}

// At a display scale the window and the bar are screen pixels and the
// meter is in design pixels: it still ends where the bar begins, at the
// design pixel holding the bar's first row when the bar's top falls inside one.
TEST(Overlays, TheVolumeMeterIsLaidOutInDesignPixelsAtAScale) {
    const struct {
        int quarters;
        int screenHeight;
        int barHeight;
        int meterBottom;  // design pixels
    } cases[] = {{8, 2160, 138, 1011}, {6, 1080, 104, 650}, {4, 1024, 69, 955}};
    // At 1.5 the window is 1080 - 104 = 976 screen pixels high, or 650.7 design pixels. The meter
    // ends at 650, whose screen row 975 is above the bar. At 2 the window is 2022 / 2 = 1011
    // exactly.
    for (const auto& c : cases) {
        const DisplayScale scale = DisplayScale::FromQuarters(c.quarters);
        const VolumeIndicatorLayout up =
            VolumeIndicatorPlace({0, 0, 3840, c.screenHeight}, true, c.barHeight, 214, scale);
        EXPECT_EQ(up.window, (VideoRect{3840 - 214, 0, 214, c.screenHeight - c.barHeight}));
        EXPECT_EQ(up.meter.left, kVolumeMeterLeft);
        EXPECT_EQ(up.meter.top + up.meter.height, c.meterBottom) << c.quarters;
        EXPECT_LE(scale.ToScreen(up.meter.top + up.meter.height), up.window.height)
            << "the meter ends above the bar";
    }
}

TEST(CursorTick, BarAndCursorByPlaceAndRest) {
    struct Case {
        const char* name;
        ScreenPoint cursor, last;
        bool barVisible;
        CursorTickResult result;
        bool recorded;
    };
    // Monitor 0,0 1024 x 768: the band line is y = 568.
    const Case cases[] = {
        {"moved above the band",
         {100, 100},
         {0, 0},
         false,
         {BarChange::None, CursorChange::Show},
         true},
        {"resting above the band",
         {100, 100},
         {100, 100},
         false,
         {BarChange::None, CursorChange::Hide},
         false},
        {"moved above, bar up",
         {100, 100},
         {0, 0},
         true,
         {BarChange::Hide, CursorChange::Show},
         true},
        {"in the band", {100, 600}, {0, 0}, false, {BarChange::Show, CursorChange::Show}, true},
        {"resting in the band",
         {100, 600},
         {100, 600},
         true,
         {BarChange::Show, CursorChange::Show},
         false},
        {"resting on the line",
         {100, 568},
         {100, 568},
         true,
         {BarChange::Hide, CursorChange::None},
         false},
        {"on the monitor's edge", {0, 600}, {5, 5}, false, {}, false},
        {"outside the monitor", {2000, 600}, {5, 5}, false, {}, false},
    };
    // The line is 200 pixels above the monitor's bottom, and below it the bar shows. A cursor that
    // moved is shown and recorded. A resting one is not recorded, and above the band it is hidden.
    // Resting on the line hides the bar and leaves the cursor alone. At x 0 or off the monitor
    // nothing changes.
    for (const Case& c : cases) {
        CursorTickInput input;
        input.fullScreen = true;
        input.audioOnly = false;
        input.cursor = c.cursor;
        input.monitor = {0, 0, 1024, 768};
        input.barVisible = c.barVisible;
        ScreenPoint last = c.last;
        EXPECT_EQ(CursorTick(input, last), c.result) << c.name;
        const ScreenPoint expected = c.recorded ? c.cursor : c.last;
        EXPECT_TRUE(last.x == expected.x && last.y == expected.y) << c.name;
    }
}

TEST(CursorTick, DoesNothingOutsideFullScreenWithoutPictureInAMenuOrAWheelGesture) {
    // Each pass blocks the tick in one way: 0 is not full screen, 1 has no picture, 2 has a menu
    // open and 3 has a wheel gesture. Each pass gives the empty result and leaves last alone,
    // though the cursor is in the band.
    for (int blocked = 0; blocked < 4; ++blocked) {
        CursorTickInput input;
        input.fullScreen = blocked != 0;
        input.audioOnly = blocked == 1;
        input.menuOpen = blocked == 2;
        input.wheelGesture = blocked == 3;
        input.cursor = {100, 700};
        input.monitor = {0, 0, 1024, 768};
        ScreenPoint last{1, 1};
        EXPECT_EQ(CursorTick(input, last), CursorTickResult{}) << blocked;
        EXPECT_EQ(last.x, 1);
    }
}

TEST(FullScreenMonitor, TheChosenOneElseOneElseThePrimary) {
    struct Case {
        int wanted, count, primary;
        MonitorChoice choice;
    };
    // A wanted monitor from 1 to count is taken unflagged, else the primary is taken and flagged.
    // A primary past the count, as 7 of 2, falls back to 1, and a wanted 0 counts as out of range.
    const Case cases[] = {
        {1, 1, 1, {1, false}}, {2, 1, 1, {1, true}}, {2, 2, 1, {2, false}}, {3, 2, 2, {2, true}},
        {10, 3, 1, {1, true}}, {0, 2, 1, {1, true}}, {3, 2, 7, {1, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseFullScreenMonitor(c.wanted, c.count, c.primary), c.choice)
            << c.wanted << " of " << c.count;
}

}  // namespace
}  // namespace tivolane

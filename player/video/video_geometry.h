// Where the video picture and the full-screen overlays lie, as pure
// arithmetic on pixels: the aspect rule (the file's own proportions, 4/3,
// 16/9, or filling the window), fitting inside the window less its margin,
// centring with halves to the even neighbour, the zoom step and its pan
// clamped so that no gap opens at an edge, the edge bands that resize the
// borderless window, the places of the control bar, the full-screen
// playlist and the volume indicator, the cursor timer's decisions and the
// choice of the full-screen monitor. Nothing here touches a window: the
// video window's Win32 side asks and applies.
#pragma once

#include <cstdint>
#include <optional>

#include "common/display_scale.h"
#include "player/core/player_state.h"

namespace tivolane {

// A rectangle in pixels: a picture inside the video window's client area,
// or a window on the screen.
struct VideoRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    friend bool operator==(const VideoRect&, const VideoRect&) = default;
};

// The picture's place inside the video window, owned by that window.
struct VideoLayout {
    int32_t VideoMargin = 25;  // 0 in full screen
    float AspectRatio = 0;     // width / height used for the last placing
    int32_t VideoRectLeft = 0;
    int32_t VideoRectTop = 0;
    int32_t VideoRectWidth = 0;  // the fitted size, as PlaceVideo left it
    int32_t VideoRectHeight = 0;
    int32_t ZoomedWidth = 0;  // the size after the last zoom step
    int32_t ZoomedHeight = 0;
    // The rectangle the engine was last given (by PlaceVideo or a zoom
    // step); nothing while its picture has not been placed yet.
    std::optional<VideoRect> Given;
};

inline constexpr int32_t kWindowedVideoMargin = 25;

// The width / height ratio of the aspect rule, in single precision: the
// file's own (KeepAspect) or the window's, then 4/3 when Force43, then 16/9
// when Force169 (so 16/9 wins). Nothing when the ratio would divide by 0.
std::optional<float> AspectRatioFor(const VideoState& video, double videoWidth, double videoHeight,
                                    double clientWidth, double clientHeight);

// PlaceVideo: the picture fitted (any aspect rule) or filling (none) the
// client area less the margin, centred. Updates the layout and returns the
// rectangle to give the engine; nothing (and the layout unchanged but for
// the margin) when the file has no picture, a height is 0 or the area left
// is empty. The zoom level is not touched. The rectangle returned is
// recorded as the one the engine has.
std::optional<VideoRect> PlaceVideo(VideoLayout& layout, const MediaState& media,
                                    const VideoState& video, int clientWidth, int clientHeight);

// ZoomStep: the fitted picture widened by the zoom level (height by the
// aspect rule), centred on an axis where it is smaller than the window,
// else shifted by the cursor's distance from the window's centre and
// clamped so that it still covers the window on that axis. `cursor` is in
// client pixels. Sets the zoom level back to 0 once the picture is smaller
// than a tenth of the fitted one both ways. Nothing to place (the zoom level
// still checked) when a ratio divides by 0 or the zoomed picture is empty.
std::optional<VideoRect> ZoomStep(VideoLayout& layout, const MediaState& media, VideoState& video,
                                  int clientWidth, int clientHeight, ScreenPoint cursor);
// The zoom step as the window runs it every tick: its rectangle when the
// engine does not have that one yet (then recorded as the engine's), else
// nothing, so that a resting zoom key does not place the same picture again.
std::optional<VideoRect> ZoomStepToGive(VideoLayout& layout, const MediaState& media,
                                        VideoState& video, int clientWidth, int clientHeight,
                                        ScreenPoint cursor);

// The edge bands of the borderless video window, 50 pixels wide along its
// right and bottom edges: a press there resizes instead of moving.
inline constexpr int kEdgeBand = 50;
inline constexpr int kSmallestWindowSide = 50;
enum ResizeMode : int { kMoveWindow = 0, kDragRight = 1, kDragBottom = 2, kDragCorner = 3 };
// The pointer shapes over the bands.
enum EdgePointer : int {
    kPointerDefault = 0,
    kPointerBothWays = 8,
    kPointerUpDown = 7,
    kPointerLeftRight = 9
};
// (x, y): the pointer in client pixels; (width, height): the window's size.
ResizeMode ResizeModeAt(int x, int y, int width, int height);
EdgePointer EdgePointerAt(int x, int y, int width, int height);
// The window's new size for a drag in `mode` with the pointer at (x, y),
// each side at least 50 pixels; the other side keeps its size.
VideoRect DraggedSize(ResizeMode mode, double x, double y, int width, int height);

// The full-screen overlays, placed against the full-screen window `screen`
// (screen pixels). The control bar lies along its bottom, full width.
VideoRect ControlBarPlace(const VideoRect& screen, int barHeight);
// The playlist just above the bar, two thirds of the screen's width from its left edge.
VideoRect FullScreenPlaylistPlace(const VideoRect& screen, int barTop, int height);
// The volume indicator against the right edge from the screen's top, as
// tall as the screen less the bar when the bar shows. Its level meter keeps
// one height whether the bar shows or not: the screen's height less the
// bar's and less the meter's top, so that with the bar up the meter ends
// where the bar begins. The indicator draws at `scale`: the bar's height
// and the width are screen pixels, the meter is in the design's pixels.
struct VolumeIndicatorLayout {
    VideoRect window;  // screen pixels
    VideoRect meter;   // inside the window, the one-pixel border left out; design pixels
    friend bool operator==(const VolumeIndicatorLayout&, const VolumeIndicatorLayout&) = default;
};
inline constexpr int kVolumeMeterLeft = 72;
inline constexpr int kVolumeMeterTop = 72;
inline constexpr int kVolumeMeterWidth = 25;
VolumeIndicatorLayout VolumeIndicatorPlace(const VideoRect& screen, bool barShown, int barHeight,
                                           int width, DisplayScale scale = {});
// The volume indicator's second counter: true when this tick hides it
// (the fourth after it was drawn); the counter starts again from 0.
bool VolumeIndicatorTick(int32_t& ticks);

// The cursor timer, every 250 ms in full screen: the control bar shows
// while the pointer is in the lowest 200 pixels of the full-screen monitor,
// the cursor hides when it rests above them and shows when it moves.
inline constexpr int kControlBarZone = 200;
enum class BarChange { None, Show, Hide };
enum class CursorChange { None, Show, Hide };
struct CursorTickInput {
    bool wheelGesture = false;  // WheelAccum is not 0
    bool fullScreen = false;
    bool audioOnly = true;
    bool menuOpen = false;
    ScreenPoint cursor;
    VideoRect monitor;
    bool barVisible = false;
};
struct CursorTickResult {
    BarChange bar = BarChange::None;
    CursorChange cursor = CursorChange::None;
    friend bool operator==(const CursorTickResult&, const CursorTickResult&) = default;
};
// `last` is the position seen when the cursor last moved; updated on a move.
CursorTickResult CursorTick(const CursorTickInput& input, ScreenPoint& last);

// The monitor for full screen, numbered from 1: the chosen one while it
// exists, monitor 1 when only one is there, else the primary monitor
// (`primary`, from 1) when the chosen one is gone.
struct MonitorChoice {
    int number = 1;
    bool fellBack = false;  // the chosen monitor is not there
    friend bool operator==(const MonitorChoice&, const MonitorChoice&) = default;
};
MonitorChoice ChooseFullScreenMonitor(int wanted, int count, int primary);

}  // namespace tivolane

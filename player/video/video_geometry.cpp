#include "player/video/video_geometry.h"

#include <algorithm>
#include <cmath>

#include "common/rounding.h"

namespace tivolane {
namespace {

bool AnyAspectRule(const VideoState& video) {
    return video.KeepAspect || video.Force43 || video.Force169;
}

// The ratio is kept in single precision, and every product or quotient with
// it is worked out in double precision from that single value.
float SingleRatio(double width, double height) { return static_cast<float>(width / height); }

}  // namespace

std::optional<float> AspectRatioFor(const VideoState& video, double videoWidth, double videoHeight,
                                    double clientWidth, double clientHeight) {
    // Only the rule that wins is worked out, so a height of 0 that the
    // winning rule does not divide by places the picture all the same.
    if (video.Force169) return SingleRatio(16, 9);
    if (video.Force43) return SingleRatio(4, 3);
    if (video.KeepAspect) {
        if (!(videoHeight > 0) || !(videoWidth > 0)) return std::nullopt;
        return SingleRatio(videoWidth, videoHeight);
    }
    if (!(clientHeight > 0) || !(clientWidth > 0)) return std::nullopt;
    return SingleRatio(clientWidth, clientHeight);
}

std::optional<VideoRect> PlaceVideo(VideoLayout& layout, const MediaState& media,
                                    const VideoState& video, int clientWidth, int clientHeight) {
    if (media.AudioOnly) return std::nullopt;
    layout.VideoMargin = video.FullScreen ? 0 : kWindowedVideoMargin;
    const std::optional<float> ratio =
        AspectRatioFor(video, media.VideoWidth, media.VideoHeight, clientWidth, clientHeight);
    const int availWidth = clientWidth - layout.VideoMargin;
    const int availHeight = clientHeight - layout.VideoMargin;
    if (!ratio || availWidth <= 0 || availHeight <= 0) return std::nullopt;
    layout.AspectRatio = *ratio;
    int width = availWidth;
    int height = availHeight;
    if (!AnyAspectRule(video)) {
        layout.AspectRatio = SingleRatio(clientWidth, clientHeight);
    } else {
        const double aspect = layout.AspectRatio;
        height = static_cast<int>(std::floor(availWidth / aspect));
        if (height > availHeight) {
            height = availHeight;
            width = static_cast<int>(std::floor(aspect * availHeight));
        }
    }
    layout.VideoRectWidth = width;
    layout.VideoRectHeight = height;
    layout.VideoRectTop = RoundHalfEven((clientHeight - height) / 2.0);
    layout.VideoRectLeft = RoundHalfEven((clientWidth - width) / 2.0);
    layout.Given = VideoRect{layout.VideoRectLeft, layout.VideoRectTop, width, height};
    return layout.Given;
}

namespace {

// One axis of the zoom step: centred while the picture is smaller than the
// window; else moved by the cursor's distance from the centre and held so
// that the picture still covers the window (never positive, never short of
// the far edge).
int32_t ZoomedStart(bool centred, int32_t start, int client, int zoomed, int cursor) {
    if (centred) return static_cast<int32_t>(std::floor((client - zoomed) / 2.0));
    int32_t moved = RoundHalfEven(start + client / 2.0 - cursor);
    if (moved > 0) moved = 0;
    if (moved < client - zoomed) moved = client - zoomed;
    return moved;
}

}  // namespace

std::optional<VideoRect> ZoomStep(VideoLayout& layout, const MediaState& media, VideoState& video,
                                  int clientWidth, int clientHeight, ScreenPoint cursor) {
    const std::optional<float> ratio =
        AspectRatioFor(video, media.VideoWidth, media.VideoHeight, clientWidth, clientHeight);
    if (!ratio) return std::nullopt;
    layout.AspectRatio = *ratio;
    layout.ZoomedWidth = video.ZoomLevel + layout.VideoRectWidth;
    layout.ZoomedHeight = RoundHalfEven(layout.ZoomedWidth / static_cast<double>(*ratio));
    layout.VideoRectTop = ZoomedStart(clientHeight > layout.ZoomedHeight, layout.VideoRectTop,
                                      clientHeight, layout.ZoomedHeight, cursor.y);
    layout.VideoRectLeft = ZoomedStart(layout.ZoomedWidth < clientWidth, layout.VideoRectLeft,
                                       clientWidth, layout.ZoomedWidth, cursor.x);
    if (layout.VideoRectHeight / 10.0 > layout.ZoomedHeight &&
        layout.VideoRectWidth / 10.0 > layout.ZoomedWidth)
        video.ZoomLevel = 0;
    // Zoomed out past nothing, there is no picture to place.
    if (layout.ZoomedWidth <= 0 || layout.ZoomedHeight <= 0) return std::nullopt;
    return VideoRect{layout.VideoRectLeft, layout.VideoRectTop, layout.ZoomedWidth,
                     layout.ZoomedHeight};
}

std::optional<VideoRect> ZoomStepToGive(VideoLayout& layout, const MediaState& media,
                                        VideoState& video, int clientWidth, int clientHeight,
                                        ScreenPoint cursor) {
    // Compared with what the engine has, not with the last step's figures:
    // PlaceVideo may have given it another rectangle since.
    const auto placed = ZoomStep(layout, media, video, clientWidth, clientHeight, cursor);
    if (!placed || placed == layout.Given) return std::nullopt;
    layout.Given = placed;
    return placed;
}

ResizeMode ResizeModeAt(int x, int y, int width, int height) {
    const bool right = x > width - kEdgeBand;
    const bool bottom = y > height - kEdgeBand;
    if (right && bottom) return kDragCorner;
    if (right) return kDragRight;
    if (bottom) return kDragBottom;
    return kMoveWindow;
}

EdgePointer EdgePointerAt(int x, int y, int width, int height) {
    switch (ResizeModeAt(x, y, width, height)) {
        case kDragCorner:
            return kPointerBothWays;
        case kDragRight:
            return kPointerLeftRight;
        case kDragBottom:
            return kPointerUpDown;
        default:
            return kPointerDefault;
    }
}

VideoRect DraggedSize(ResizeMode mode, double x, double y, int width, int height) {
    const int newWidth = std::max(RoundHalfEven(x), kSmallestWindowSide);
    const int newHeight = std::max(RoundHalfEven(y), kSmallestWindowSide);
    VideoRect size{0, 0, width, height};
    if (mode == kDragRight || mode == kDragCorner) size.width = newWidth;
    if (mode == kDragBottom || mode == kDragCorner) size.height = newHeight;
    return size;
}

VideoRect ControlBarPlace(const VideoRect& screen, int barHeight) {
    return {screen.left, screen.top + screen.height - barHeight, screen.width, barHeight};
}

VideoRect FullScreenPlaylistPlace(const VideoRect& screen, int barTop, int height) {
    return {screen.left, barTop - height, RoundHalfEven(screen.width - screen.width / 3.0), height};
}

VolumeIndicatorLayout VolumeIndicatorPlace(const VideoRect& screen, bool barShown, int barHeight,
                                           int width, DisplayScale scale) {
    // The meter's height comes from the full-screen window and the bar, not
    // from the indicator's own height, which the bar has already shortened.
    return {{screen.left + screen.width - width, screen.top, width,
             screen.height - (barShown ? barHeight : 0)},
            {kVolumeMeterLeft, kVolumeMeterTop, kVolumeMeterWidth,
             scale.EdgeToDesign(screen.height - barHeight) - kVolumeMeterTop}};
}

bool VolumeIndicatorTick(int32_t& ticks) {
    if (++ticks <= 3) return false;
    ticks = 0;
    return true;
}

CursorTickResult CursorTick(const CursorTickInput& input, ScreenPoint& last) {
    CursorTickResult result;
    if (input.wheelGesture || !input.fullScreen || input.audioOnly || input.menuOpen) return result;
    const VideoRect& m = input.monitor;
    const int right = m.left + m.width;
    const int bottom = m.top + m.height;
    const int band = bottom - kControlBarZone;
    const ScreenPoint at = input.cursor;
    if (!(m.left < at.x && at.x < right && m.top < at.y && at.y < bottom)) return result;
    if (at.y > band) {
        result.bar = BarChange::Show;
        result.cursor = CursorChange::Show;
    } else if (input.barVisible) {
        result.bar = BarChange::Hide;
    }
    if (at.x == last.x && at.y == last.y) {
        // A cursor resting in the bar's zone stays shown.
        if (at.y < band) result.cursor = CursorChange::Hide;
        return result;
    }
    result.cursor = CursorChange::Show;
    last = at;
    return result;
}

MonitorChoice ChooseFullScreenMonitor(int wanted, int count, int primary) {
    if (count <= 1) return {1, wanted != 1};
    if (wanted >= 1 && wanted <= count) return {wanted, false};
    return {primary >= 1 && primary <= count ? primary : 1, true};
}

}  // namespace tivolane

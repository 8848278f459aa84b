/*
 * Sets the player state's start defaults and keeps the video window's top-left corner at or below
 * the screen's top, recording it in kept twips.
 */
#include "player/mainwindow/main_window_state.h"

#include "common/twips.h"
#include "player/startup/version.h"

namespace tivolane {
namespace {

constexpr const char* kMakerAddress = "tivolane.example";

}  // namespace

void ApplyStartDefaults(PlayerState& state, const std::string& systemDir) {
    state.transport.PlaybackRate = 1;
    state.video.FullScreenMonitor = 1;
    state.video.VideoWindowLeft = state.video.VideoWindowTop = 0;
    state.transport.Quitting = false;
    state.video.FullScreen = false;
    state.transport.Playing = true;
    // Playing and Paused are both set, so the transport starts paused rather than stopped.
    state.transport.Paused = true;
    state.media.AudioOnly = true;
    state.ui.SystemDir = systemDir;
    state.media.FrameRate = 25;
    state.video.KeepAspect = true;
    // The two string pieces leave two spaces between the name and the version text.
    state.ui.InfoText = "~~ " + std::string(kMakerAddress) + " ~~.Tivolane. " + " " + VersionText();
    state.media.MediaActive = false;
    state.volume.Volume = 128;
}

// A negative top becomes 0 and is flagged moved, and left is never changed: (40, -25) gives (40,
// 0, moved).
VideoWindowPlace KeptBelowScreenTop(int left, int top) {
    if (top < 0) return VideoWindowPlace{left, 0, true};
    return VideoWindowPlace{left, top, false};
}

// Records the place whether or not moved was set, so the caller moves the window first.
void RecordVideoWindowPlace(VideoState& video, const VideoWindowPlace& place, DisplayScale scale) {
    video.VideoWindowLeft = KeptTwips(place.left, scale);
    video.VideoWindowTop = KeptTwips(place.top, scale);
}

}  // namespace tivolane

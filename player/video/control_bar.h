// The full-screen control bar's layout and pictures, as pure arithmetic:
// where its progress bar, plate, buttons and time lie for a width, which
// button a point is on, which of play and pause shows, how a progress-bar
// x reads in seconds, and the green-tinted hover picture of a button.
// The bar's window (Win32) draws and hit-tests from these.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "player/core/player_state.h"
#include "player/video/video_geometry.h"

namespace tivolane {

// The buttons, numbered as the bar's pictures: previous, play, pause, next,
// stop, full-screen playlist, leave full screen, open a file.
inline constexpr int kBarButtons = 8;
enum BarButton : int {
    kBarPrevious = 0,
    kBarPlay = 1,
    kBarPause = 2,
    kBarNext = 3,
    kBarStop = 4,
    kBarPlaylist = 5,
    kBarLeave = 6,
    kBarOpen = 7
};
inline constexpr int kBarButtonWidth = 48;
inline constexpr int kBarButtonHeight = 28;
inline constexpr int kBarDesignWidth = 620;
inline constexpr int kBarHeight = 69;

struct ControlBarLayout {
    VideoRect progress;  // the progress bar, border included
    VideoRect plate;     // the rounded plate behind the buttons
    std::array<VideoRect, kBarButtons> buttons;
    VideoRect time;  // where the time text starts, and its width
};

// The layout for a bar `width` pixels wide whose time text is `timeWidth`
// wide: the transport buttons and the time centred together, the leave
// button against the right edge.
ControlBarLayout LayOutControlBar(int width, int timeWidth);

// The button under (x, y), the hidden one of play and pause left out;
// nothing when the point is on none.
std::optional<int> BarButtonAt(const ControlBarLayout& layout, int x, int y, bool pauseShown);

// Pause shows while playing, play while paused or stopped.
bool PauseButtonShown(const TransportState& transport);

// A point of the progress bar in seconds of the file (0 at its left edge,
// the duration at its right), for the seeking of the main window's bar.
double BarSeconds(const ControlBarLayout& layout, int x, double duration);
// How many pixels of the progress bar's inside are played at `seconds`.
int PlayedWidth(const ControlBarLayout& layout, double seconds, double duration);

// The hover picture of a button: every pixel (blue, green, red, fourth
// byte) with no component at 255 gets 10 more blue, 80 more green and 10
// more red, each held at 255; a pixel with a component at 255 is unchanged.
std::vector<uint32_t> HoverPixels(const std::vector<uint32_t>& normal);

}  // namespace tivolane

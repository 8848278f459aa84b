// Form1, the video window ("Ecran"): a borderless black window, not in the
// task bar, that shows the picture of a video file. Windowed, its idle
// picture (Image1) fills it and frames the picture by a 25-pixel margin;
// full screen, it covers the chosen monitor and the control bar, the
// full-screen playlist and the volume indicator come over it. It places the
// engine's picture (PlaceVideo), zooms and pans it (ZoomStep), moves with
// the left button and resizes by its right and bottom edge bands, toggles
// full screen on a double-click, opens the context menu on a right click
// and opens the playable files dropped on it; a subtitle file dropped on it
// goes to the entry's subtitles, which it keeps over the picture. The cursor timer of the main
// window hides the cursor at rest and shows the control bar (CursorTick).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/pixel_block.h"
#include "player/core/commands.h"
#include "player/core/ports.h"
#include "player/core/views.h"
#include "player/playback/transport.h"
#include "player/ui/file_drop_win.h"
#include "player/ui/form_win.h"
#include "player/video/control_bar_win.h"
#include "player/video/full_screen_playlist_win.h"
#include "player/video/subtitle_overlay_win.h"
#include "player/video/video_geometry.h"
#include "player/video/virtual_screen_win.h"
#include "player/video/volume_display_win.h"

namespace tivolane {

// What the video window works with; the player's owner hands them over.
struct VideoLinks {
    PlayerState& state;
    CommandRunner& commands;
    Transport& transport;  // seeking on the control bar
    VirtualScreen& screens;
    MainWindowFrame& frame;          // minimised in full screen, restored after
    PlaylistWindow& playlistWindow;  // hidden under the control bar
    WindowLayers& layers;
    PendingEvents& events;
    PlaylistControl& playlist;  // dropped files
    Form4& volumeIndicator;
    // The titles of the playlist's entries, in order.
    std::function<std::vector<std::string>()> entryTitles;
    // true while an entry starts: drops wait until it is over.
    std::function<bool()> entryStarting;
    // The engine: its picture attached to the window, and placed in it.
    std::function<void(HWND)> attachPicture;
    std::function<void(const VideoRect&)> placePicture;
    // A built-in picture by resource name.
    std::function<PixelBlock(const wchar_t*)> loadPicture;
    // A subtitle (.srt) file dropped on the picture.
    std::function<void(const std::string&)> subtitleDropped;
};

// The system's cursor count held at 1 or more (shown), or below 0 (hidden);
// each writes the count into the state.
void EnsureCursorShown(VideoState& video);
void EnsureCursorHidden(VideoState& video);

class Form1 final : public ui::Form, public VideoView {
  public:
    explicit Form1(VideoLinks links);
    ~Form1() override;

    // VideoView
    void ShowWindowed(int width, int height) override;
    void AttachPicture() override;
    void ShowPicture() override;
    void HidePicture() override;
    void EnterFullScreen() override;
    void ZoomChanged() override;
    void ShowFullScreenPlaylist() override;
    void HideFullScreenPlaylist() override;
    void HideFullScreenOverlays() override;

    // The cursor timer's tick (every 250 ms).
    void CursorTick();
    // A volume the engine took: drawn over the full-screen picture.
    void ShowVolumeIndicator(int level);
    // The drops that waited for an entry's start, once it is over.
    void OpenWaitingDrops();
    // The full-screen control bar, for a part that listens to every window
    // of the player (the wheel).
    ui::Form& ControlBarForm() { return controlBar_; }
    // The time display's text, for the control bar's time.
    void ShowBarTime(const std::string& text) { controlBar_.ShowTime(text); }
    // Where the entry's subtitles are drawn.
    SubtitleView& Subtitles() { return subtitles_; }

    // For the tests' eyes.
    const VideoLayout& Layout() const { return layout_; }

  protected:
    void OnLoad() override;
    void OnUnload() override;
    void OnCloseRequest() override { Hide(); }
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  private:
    void PlaceVideo();
    // The subtitles told where the picture shows on the screen (nowhere
    // while the window is hidden).
    void PlaceSubtitles();
    void ShowControlBar(bool show);
    VolumeIndicatorLayout VolumeLayout(bool barShown) const;
    void RaiseOverlays();
    void Paint();
    void LeftDown();
    void MouseMoved();
    void ShowEdgePointer() const;
    void LeftUp();
    void DoubleClick();
    void FilesDropped(std::vector<std::string> paths);
    POINT CursorInClient() const;

    VideoLinks links_;
    VideoLayout layout_;
    VideoRect fullScreenRect_;  // the monitor covered in full screen
    ScreenPoint lastCursor_;    // where the cursor was when it last moved
    PixelBlock idle_;           // Image1's picture
    bool imageShown_ = true;    // Image1: windowed only
    ControlBar controlBar_;
    FullScreenPlaylist fullScreenPlaylist_;
    SubtitleOverlay subtitles_;
    std::unique_ptr<ui::FileDropTarget> dropTarget_;
    std::vector<std::vector<std::string>> waitingDrops_;
    // Moving and resizing with the left button.
    ResizeMode resizeMode_ = kMoveWindow;
    // The window's pointer: the arrows of the band a move last found it in,
    // kept through an edge drag.
    EdgePointer edgePointer_ = kPointerDefault;
    bool dragging_ = false;
    POINT dragOffset_{};
    // A press of the picture comes through the engine's window: the double-click is found here.
    DWORD lastLeftDownTime_ = 0;
    POINT lastLeftDown_{-100000, -100000};
};

}  // namespace tivolane

// What the portable player tells its windows: one-way views, each
// implemented by the window that shows it (player/app wires them). A view
// draws from the player state; it never changes the state behind the
// caller's back. Unit tests record the calls.
#pragma once

#include <string>

namespace tivolane {

// The main window's displays and controls.
class PlayerView {
  public:
    virtual ~PlayerView() = default;
    // The title display shows the state's InfoText.
    virtual void DrawTitle() = 0;
    // The time display shows this position (seconds).
    virtual void DrawTimeDisplay(double position) = 0;
    // The progress bar shows this position (whole seconds).
    virtual void DrawProgress(double seconds) = 0;
    // The progress bars show empty, whatever the duration.
    virtual void ClearProgress() = 0;
    // The gauge shows this level (0..128: the state's Volume, or where the
    // pointer chose it) and the automatic target.
    virtual void DrawVolumeGauge(double level) = 0;
    // The small automatic-volume indicator: ticked while it is on.
    virtual void ShowAutoVolumeTick(bool on) = 0;
    // The play/pause pair; bothPairs: the full-screen bar's pair too.
    virtual void ShowPauseButton(bool bothPairs) = 0;
    virtual void ShowPlayButton(bool bothPairs) = 0;
};

// The main window's timers.
class PlayerTimers {
  public:
    virtual ~PlayerTimers() = default;
    // The main tick, the cursor timer and the title timer together.
    virtual void SetMainTimers(bool enabled) = 0;
    // The cursor and title timers alone (the tick stops them while a key acts).
    virtual void SetTitleTimer(bool enabled) = 0;
    // The wake-up volume ramp, one step a second.
    virtual void SetRampTimer(bool enabled) = 0;
};

// The main window as a window on the desktop.
class MainWindowFrame {
  public:
    virtual ~MainWindowFrame() = default;
    // The main window's start-up has completed.
    virtual bool LoadComplete() = 0;
    virtual void Minimise() = 0;
    // Back to its normal state from minimised, and shown.
    virtual void Restore() = 0;
    // Lets the user move the window while the left button is down, then
    // docks the playlist window below it and records the video window's place.
    virtual void DragAndDock() = 0;
};

// The playlist window's two lists (titles and full paths), kept in step
// with the playlist model.
class PlaylistView {
  public:
    virtual ~PlaylistView() = default;
    // An entry was inserted at index (index == count appends).
    virtual void EntryInserted(int index, const std::string& title, const std::string& path) = 0;
    virtual void EntryRemoved(int index) = 0;
    // The selected entry is now index (-1: none).
    virtual void SelectionChanged(int index) = 0;
    // Many entries are about to be added (about `expected`): the lists may
    // reserve room and stop redrawing until BulkChangeEnded. Never nested.
    virtual void BulkChangeStarting(int expected) = 0;
    virtual void BulkChangeEnded() = 0;
};

// The playlist window itself.
class PlaylistWindow {
  public:
    virtual ~PlaylistWindow() = default;
    virtual bool IsShown() = 0;
    // Shown without taking the focus from the main window.
    virtual void ShowList() = 0;
    virtual void HideList() = 0;
};

// The video window.
class VideoView {
  public:
    virtual ~VideoView() = default;
    // Shows the window at its saved place and size, without activating it;
    // with no size saved, the picture's native width x height.
    virtual void ShowWindowed(int width, int height) = 0;
    // The engine's picture goes into the video window.
    virtual void AttachPicture() = 0;
    virtual void ShowPicture() = 0;
    virtual void HidePicture() = 0;
    virtual void EnterFullScreen() = 0;
    // The state's ZoomLevel changed.
    virtual void ZoomChanged() = 0;
    // The playlist shown over the full-screen picture.
    virtual void ShowFullScreenPlaylist() = 0;
    virtual void HideFullScreenPlaylist() = 0;
    // The control bar, the full-screen playlist and the volume indicator
    // hidden (before full screen moves to another monitor).
    virtual void HideFullScreenOverlays() = 0;
};

// The pictures the context menu's items may carry.
enum class MenuIcon { None, Reduce, FullScreen, AutoVolume, Shutdown, Alarm, Close };

// One item of the context menu: a normal item, a title or a separator, and
// the command number it reports when clicked (0 for titles and separators).
struct MenuItem {
    static constexpr int kNormal = 0;
    static constexpr int kTitle = 1;
    static constexpr int kSeparator = 2;
    std::string caption;
    int style = kNormal;
    bool checked = false;
    int command = 0;
    MenuIcon icon = MenuIcon::None;
    bool operator==(const MenuItem&) const = default;
};

// The context menu's control: filled item by item, then shown.
class ContextMenuView {
  public:
    virtual ~ContextMenuView() = default;
    virtual void Reset() = 0;
    virtual void AddItem(const MenuItem& item) = 0;
    // Centred on the point horizontally, its top at the point (screen
    // twips); false when the menu could not be shown.
    virtual bool Show(int xTwips, int yTwips) = 0;
};

// The options window, as far as the commands reach it.
class OptionsWindow {
  public:
    virtual ~OptionsWindow() = default;
    virtual void ShowOptions() = 0;
    // Its alarm, automatic-volume and shutdown boxes show these ticks.
    virtual void ShowTicks(bool alarm, bool autoVolume, bool shutdown) = 0;
};

// The order of the player's windows on the desktop.
class WindowLayers {
  public:
    virtual ~WindowLayers() = default;
    // 2: the main window on top of other windows, shown without activation;
    // 5: the same, then the options window out of the topmost band; any
    // other mode does nothing.
    virtual void SetWindowLayer(int mode) = 0;
};

}  // namespace tivolane

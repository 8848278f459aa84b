#include "player/mainwindow/main_buttons.h"

#include "player/playback/opening.h"

#include "common/paths.h"

namespace tivolane {
namespace {

void ShowPlaylistWhenSeveral(const PlayerState& state, MainButtonsHost& host) {
    if (!state.video.FullScreen && host.EntryCount() > 1) host.ShowPlaylistWindow();
}

void OpenButton(PlayerState& state, MainButtonsHost& host) {
    // The tick must not run against a half-opened file while the dialog is up.
    host.SetMainTimers(false);
    const std::string path = host.AskFileToOpen();
    if (!path.empty() && path != state.media.OpenPath) {
        state.media.OpenFileTitle = std::string(TitleOf(path));
        state.media.OpenPath = path;
        host.OpenMediaPath(path);
    }
    host.LetPendingEventsRun();
    host.SetMainTimers(true);
    ShowPlaylistWhenSeveral(state, host);
}

void MoveEntry(int delta, PlayerState& state, MainButtonsHost& host) {
    if (state.media.MediaActive) host.PlayEntry(state.playlist.CurrentIndex + delta);
    state.playlist.PlaylistWanted = true;
    ShowPlaylistWhenSeveral(state, host);
}

}  // namespace

void ClickMainButton(int index, PlayerState& state, Transport& transport, MainButtonsHost& host) {
    state.alarm.StopVolumeRamp = true;
    switch (index) {
        case 0:
            OpenButton(state, host);
            break;
        case 1:
            MoveEntry(-1, state, host);
            break;
        case 2:
            MoveEntry(+1, state, host);
            break;
        case 3:
            transport.PlayButton();
            break;
        case 4:
            transport.PauseButton();
            break;
        case 5:
            transport.StopButton();
            break;
        case 6:
            if (host.PlaylistWindowVisible()) {
                host.HidePlaylistWindow();
            } else {
                host.DragMainWindow();  // with the button released: only docks the playlist
                host.ShowPlaylistWindow();
            }
            break;
        case 7:
            if (!state.media.MediaActive) break;
            host.MinimiseMainWindow();
            host.HidePlaylistWindow();
            break;
        case 8:
            if (state.media.AudioOnly) break;
            if (state.video.FullScreen) {
                host.ShowWindowed();
            } else {
                state.video.ZoomLevel = 0;
                host.EnterFullScreen();
            }
            break;
        case 9:
            if (!host.LoadComplete() || state.transport.Quitting) break;
            state.transport.Quitting = true;
            host.QuitPlayer();
            break;
        default:
            break;
    }
}

std::optional<int> HoverMarks::MouseMove(int hoverButton, bool overHoverButton) {
    if (hoverButton < 0 || hoverButton >= kMainButtonCount) return std::nullopt;
    Mark& mark = marks_[static_cast<size_t>(hoverButton)];
    const Mark wanted = overHoverButton ? Mark::Over : Mark::Out;
    if (mark == wanted) return std::nullopt;
    mark = wanted;
    return overHoverButton ? 1 : 0;
}

}  // namespace tivolane

/*
 * Carries out the player's named commands. Run switches on the number and hands each action to the
 * transport, playlist, windows, dialogs or lifetime ports, changing the shared PlayerState where
 * the action belongs to it. Any other number goes to the context menu's RunCommand, whose answer
 * Run returns. Free helpers hold the rules other modules also use: a button's command, the volume
 * and automatic-volume rules, the overwrite question, opening a file through the dialog and
 * switching full screen.
 */
#include "player/core/commands.h"

#include <array>

#include "common/paths.h"
#include "common/rounding.h"
#include "player/core/trace.h"

namespace tivolane {

int ButtonCommand(int button) {
    static constexpr std::array<int, 10> kButtons = {
        kCommandOpen, kCommandPrevious, kCommandNext,     kCommandPlay,       kCommandPause,
        kCommandStop, kCommandPlaylist, kCommandMinimise, kCommandFullScreen, kCommandQuit};
    // A negative index, or one of 10 and above, gives 0, which no named command uses; Run passes
    // such a number on to the menu.
    if (button < 0 || button >= static_cast<int>(kButtons.size())) return 0;
    return kButtons[static_cast<size_t>(button)];
}

bool SetVolumeLevel(VolumeState& volume, double level) {
    // With automatic volume on, the rounded level only becomes the target, and false keeps the
    // engine untouched; halves go to even, so 64.5 gives 64 and 65.5 gives 66.
    if (volume.AutoVolume) {
        volume.AutoVolumeLevel = RoundHalfEven(level);
        return false;
    }
    volume.Volume = RoundHalfEven(level);
    return true;
}

bool ToggleAutoVolume(VolumeState& volume) {
    volume.AutoVolume = !volume.AutoVolume;
    // Each switch resets the target instead of keeping the last one chosen: switching on gives 60,
    // off gives 100, whatever AutoVolumeLevel held.
    volume.AutoVolumeLevel = volume.AutoVolume ? 60 : 100;
    return static_cast<bool>(volume.AutoVolume);
}

std::optional<Question> OverwriteQuestion(int language, std::string_view fileName) {
    const std::string name(fileName);
    // Only languages 0 and 1 have a text; any other gives no question, and SavePlaylist then
    // leaves the existing file as it is.
    switch (language) {
        case 0:
            return Question{"Le fichier \"" + name +
                                "\" existe d\xC3\xA9j\xC3\xA0.\r\nVoulez vous le remplacer?",
                            "Attention"};
        case 1:
            return Question{
                "The file \"" + name + "\"already exists.\r\nDo you want to replace it?",
                "Be careful"};
        default:
            return std::nullopt;
    }
}

bool Commands::Run(int number, double argument) {
    // Each named case returns true once reached, even when a guard lets it do nothing; only the
    // default can return false.
    switch (number) {
        case kCommandOpen:
            Open();
            break;
        case kCommandPrevious:
            MoveEntry(-1);
            break;
        case kCommandNext:
            MoveEntry(+1);
            break;
        case kCommandPlay:
            ports_.transport.PlayButton();
            break;
        case kCommandPause:
            ports_.transport.PauseButton();
            break;
        case kCommandStop:
            ports_.transport.StopButton();
            break;
        case kCommandPlaylist:
            TogglePlaylist();
            break;
        case kCommandMinimise:
            // Without a loaded file nothing happens; with one, the playlist window is hidden along
            // with the main window.
            if (!state_.media.MediaActive) break;
            ports_.frame.Minimise();
            ports_.playlistWindow.HideList();
            break;
        case kCommandFullScreen:
            // Audio-only media has no picture, so the command is ignored for it.
            if (!state_.media.AudioOnly) ToggleFullScreen(state_, ports_.video);
            break;
        case kCommandQuit:
            Quit();
            break;
        case kCommandVolume:
            Volume(argument);
            break;
        case kCommandAutoVolume:
            AutoVolume();
            break;
        case kCommandScreenshot:
            ports_.screenshots.CaptureFrame(argument);
            break;
        case kCommandRestore:
            ports_.frame.Restore();
            break;
        case kCommandContextMenu:
            ports_.menu.ShowContextMenu();
            break;
        case kCommandCloseRequest:
            CloseRequest();
            break;
        case kCommandPlayEntry:
            ports_.playlist.PlayEntry(static_cast<int>(argument));
            break;
        case kCommandMoveEntryUp:
            ports_.playlist.MoveSelectedEntry(-1);
            break;
        case kCommandMoveEntryDown:
            ports_.playlist.MoveSelectedEntry(+1);
            break;
        case kCommandRemoveEntry:
            ports_.playlist.RemoveEntry(ports_.playlist.SelectedIndex());
            break;
        case kCommandSavePlaylist:
            SavePlaylist();
            break;
        case kCommandClearPlaylist:
            ports_.playlist.ClearPlaylist();
            break;
        case kCommandLoopPlaylist:
            LoopPlaylist(argument != 0);
            break;
        case kCommandShuffle:
            // The played flags are cleared before the flag changes, so no entry stays marked as
            // played from before the switch.
            ports_.playlist.ResetPlayedFlags();
            state_.playlist.Shuffle = argument != 0;
            TraceEvent("random play", argument != 0 ? "on" : "off");
            break;
        case kCommandHidePlaylist:
            state_.playlist.PlaylistWanted = false;
            ports_.playlistWindow.HideList();
            break;
        case kCommandFullScreenPlaylist:
            // Argument 0 always hides; any other value shows the list only in full screen and does
            // nothing outside it.
            if (argument == 0)
                ports_.video.HideFullScreenPlaylist();
            else if (state_.video.FullScreen)
                ports_.video.ShowFullScreenPlaylist();
            break;
        default:
            // Numbers not named here go to the context menu, whose RunCommand does nothing and
            // answers false for numbers it does not carry out.
            return ports_.menu.RunCommand(number);
    }
    return true;
}

void Commands::ShowPlaylistWhenSeveral() {
    // With one entry or none, or in full screen, the playlist window is left as it is.
    if (!state_.video.FullScreen && ports_.playlist.Count() > 1) ports_.playlistWindow.ShowList();
}

bool AskAndOpenFile(PlayerState& state, PlayerTimers& timers, Dialogs& dialogs,
                    PlaylistControl& playlist, PendingEvents& events) {
    // The tick must not run against a half-opened file while the dialog is up.
    timers.SetMainTimers(false);
    const std::string path = dialogs.AskFileToOpen();
    // An empty path from the dialog, or the path already open, opens nothing; the timers are
    // switched back on either way.
    const bool opened = !path.empty() && path != state.media.OpenPath;
    if (opened) {
        state.media.OpenFileTitle = std::string(TitleOf(path));
        state.media.OpenPath = path;
        playlist.OpenMediaPath(path);
    }
    // Events queued while the dialog showed run before the main timers tick again.
    events.LetPendingEventsRun();
    timers.SetMainTimers(true);
    return opened;
}

void ToggleFullScreen(PlayerState& state, VideoView& video) {
    // Back to the window at the file's own video size; entering full screen first resets the zoom
    // to 0.
    if (state.video.FullScreen) {
        video.ShowWindowed(state.media.VideoWidth, state.media.VideoHeight);
    } else {
        state.video.ZoomLevel = 0;
        video.EnterFullScreen();
    }
}

void Commands::Open() {
    AskAndOpenFile(state_, ports_.timers, ports_.dialogs, ports_.playlist, ports_.events);
    ShowPlaylistWhenSeveral();
}

void Commands::MoveEntry(int delta) {
    // Without a loaded file no entry starts, yet the playlist is still wanted and may be shown; an
    // index past either end, such as 0 - 1 = -1, does nothing in PlayEntry.
    if (state_.media.MediaActive) ports_.playlist.PlayEntry(state_.playlist.CurrentIndex + delta);
    state_.playlist.PlaylistWanted = true;
    ShowPlaylistWhenSeveral();
}

void Commands::TogglePlaylist() {
    if (ports_.playlistWindow.IsShown()) {
        ports_.playlistWindow.HideList();
    } else {
        ports_.frame.DragAndDock();  // with the button released: only docks the playlist
        ports_.playlistWindow.ShowList();
    }
}

void Commands::Quit() {
    // Ignored until the main window has finished loading, and after the first quit; Quitting is
    // set before QuitPlayer, so a call made from within it returns at once.
    if (!ports_.frame.LoadComplete() || state_.transport.Quitting) return;
    state_.transport.Quitting = true;
    ports_.lifetime.QuitPlayer();
}

// Whenever it comes, even in the middle of the start: what the user set is
// kept and the player ends.
void Commands::CloseRequest() {
    if (state_.transport.Quitting) return;
    ports_.settings.SaveSettings();
    state_.transport.Quitting = true;
    ports_.lifetime.QuitPlayer();
}

void Commands::Volume(double level) {
    // The gauge shows the level as chosen, before it is rounded; with
    // automatic volume on, only the target marker moves.
    const bool volumeChanged = SetVolumeLevel(state_.volume, level);
    // With automatic volume off and a level of 64.5, Volume becomes 64, the gauge shows 64.5 and
    // the engine gets 64; with it on, the target becomes 64 and the gauge is redrawn at the
    // unchanged Volume.
    ports_.view.DrawVolumeGauge(volumeChanged ? level : state_.volume.Volume);
    if (volumeChanged) ports_.transport.SetVolume(state_.volume.Volume);
    TraceEvent("volume", std::to_string(state_.volume.Volume) + " target " +
                             std::to_string(state_.volume.AutoVolumeLevel));
}

void Commands::AutoVolume() {
    const bool on = ToggleAutoVolume(state_.volume);
    // The toggle leaves Volume unchanged, so the gauge is redrawn at the same level; only the
    // target and the tick change.
    ports_.view.DrawVolumeGauge(state_.volume.Volume);
    ports_.view.ShowAutoVolumeTick(on);
    TraceEvent("automatic volume", on ? "on" : "off");
}

// Only a list with entries is saved. The question is asked for the name
// that will be written: a dialog name without ".m3u" would otherwise replace
// the ".m3u" file of that name unasked.
void Commands::SavePlaylist() {
    if (ports_.playlist.Count() < 1) return;
    std::string path = ports_.dialogs.AskPlaylistFileToSave();
    if (path.empty()) return;
    path = WithListExtension(std::move(path));
    if (ports_.files.PathExists(path)) {
        const std::optional<Question> question =
            OverwriteQuestion(state_.options.Language, TitleOf(path));
        // No question (a language without a text) or a No answer returns without writing anything.
        if (!question ||
            !ports_.dialogs.AskYesNo(question->message, question->title, BoxIcon::Information)) {
            return;
        }
    }
    // SavePlaylistFile may rewrite path, so the trace shows the name actually written.
    TraceEvent(ports_.playlist.SavePlaylistFile(path) ? "playlist saved" : "playlist not saved",
               path);
}

void Commands::LoopPlaylist(bool ticked) {
    ports_.playlist.ResetPlayedFlags();
    state_.playlist.LoopPlaylist = ticked;
    // Unticking leaves ShutdownAtEnd as it was; ticking clears it and sets the options window's
    // ticks again from the alarm and automatic volume, with shutdown unticked.
    if (ticked) {
        // Looping and shutting down at the end exclude each other.
        state_.playlist.ShutdownAtEnd = false;
        ports_.options.ShowTicks(static_cast<bool>(state_.alarm.AlarmOn),
                                 static_cast<bool>(state_.volume.AutoVolume), false);
    }
    TraceEvent("loop", ticked ? "on" : "off");
}

}  // namespace tivolane

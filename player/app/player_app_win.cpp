/*
 * Builds the player from its forms and services, each handed references to the others and lambdas
 * that call back into PlayerApp, then adds the callbacks that need every part in place. Run loads
 * the start-up form, which calls LoadWindows, and then turns the message loop until UnloadWindows
 * marks the windows gone. A quit can come from QuitPlayer, through UnloadWindows, at any point in
 * LoadWindows, which checks Quitting after each step that can run messages. The fatal-fault filter
 * and the file check are wired here so that a file that crashed the last run is refused before its
 * graph is built.
 */
#include "player/app/player_app_win.h"

#include <windows.h>

#include <utility>

#include "common/paths.h"
#include "common/program_folder_win.h"
#include "player/app/fatal_fault_win.h"
#include "player/app/process_age_win.h"
#include "player/app/tick_stopwatch_win.h"
#include "player/core/trace.h"
#include "player/desktop/file_types_win.h"
#include "player/mainwindow/skin_win.h"
#include "player/language/key_names.h"
#include "player/playback/alarm.h"
#include "player/playback/opening.h"
#include "player/ui/file_dialog_win.h"
#include "player/ui/pending_events_win.h"
#include "player/ui/text_win.h"
#include "player/video/window_layer_win.h"

namespace tivolane {

// The lambdas capture this and reach other members only when they are called, not while these
// members are being built.
PlayerApp::PlayerApp(ui::ApplicationWindow& application, const InstanceIndicator& indicator,
                     std::string commandLine)
    : commandLine_(std::move(commandLine)),
      fileCheck_(ui::ProgramFolder() + L"TivolaneCheck.exe", events_,
                 [this] { return static_cast<bool>(state_.transport.Quitting); }),
      form1_(VideoLinks{
          .state = state_,
          .commands = commands_,
          .transport = transport_,
          .screens = screens_,
          .frame = form2_,
          .playlistWindow = form3_,
          .layers = *this,
          .events = events_,
          .playlist = playlist_,
          .volumeIndicator = form4_,
          .entryTitles =
              [this] {
                  // Titles are collected in playlist order each time the video window asks, so
                  // they follow the list as it currently stands.
                  std::vector<std::string> titles;
                  for (int i = 0; i < playlist_.Count(); ++i)
                      titles.push_back(playlist_.Entry(i).title);
                  return titles;
              },
          .entryStarting = [this] { return opening_.Loading(); },
          .attachPicture = [this](HWND window) { engine_.AttachVideo(window); },
          .placePicture =
              [this](const VideoRect& r) { engine_.PlaceVideo(r.left, r.top, r.width, r.height); },
          .loadPicture = [](const wchar_t* name) { return LoadBitmapResource(name); },
          .subtitleDropped = [this](const std::string& path) { subtitles_.AddFile(path); }}),
      form5_(OptionsLinks{.state = state_,
                          .texts = texts_,
                          .commands = commands_,
                          .transport = transport_,
                          .keys = keys_,
                          .settings = *this,
                          .layers = *this,
                          .dialogs = *this,
                          .events = events_,
                          .setMainTick = [this](bool enabled) { form2_.SetTickTimer(enabled); },
                          .languageChosen = [this] { ApplyLanguage(); },
                          .loopCleared = [this] { form3_.ShowLoopTick(false); },
                          .deviceChosen = [this] { StartCapture(); },
                          .showVideoWindowed =
                              [this] {
                                  // Acts only in full screen; in windowed mode the video is
                                  // already windowed and nothing changes.
                                  if (state_.video.FullScreen)
                                      form1_.ShowWindowed(state_.media.VideoWidth,
                                                          state_.media.VideoHeight);
                              }}),
      form2_(MainWindowLinks{.state = state_,
                             .texts = texts_,
                             .commands = commands_,
                             .transport = transport_,
                             .playlist = playlist_,
                             .opening = opening_,
                             .random = random_,
                             .settings = settings_,
                             .folders = folders_,
                             .timeFormat = timeFormat_,
                             .events = events_,
                             .playlistWindow = form3_,
                             .videoWindow = form1_,
                             .tick =
                                 [this] {
                                     // The stopwatch times the tick and the subtitle update
                                     // together for mainTickTiming_.
                                     const TickStopwatch timed(mainTickTiming_);
                                     tick_.Tick();
                                     subtitles_.Follow(state_.media.Position);
                                 },
                             .cursorTick = [this] { form1_.CursorTick(); },
                             .rampTick =
                                 [this] {
                                     // The ramp and the alarm below get the same four ports;
                                     // form2_ serves as two of them.
                                     RampTick(state_, {playlist_, transport_, form2_, form2_});
                                 },
                             .wakeUp =
                                 [this] {
                                     // The alarm's entry plays from its beginning.
                                     resume_.WithoutResume([this] {
                                         // The alarm's entry starts inside WithoutResume, so it
                                         // plays from its beginning rather than from a saved
                                         // position.
                                         WakeUp(state_, {playlist_, transport_, form2_, form2_});
                                     });
                                 },
                             .soundTick =
                                 [this] {
                                     // Only the sound capture tick is timed here; volumeUpTick is
                                     // not.
                                     const TickStopwatch timed(soundTickTiming_);
                                     sound_.SoundTick();
                                 },
                             .volumeUpTick = [this] { sound_.VolumeUpTick(); }}),
      subtitles_(SubtitlePorts{.files = listFiles_,
                               .folders = subtitleFolders_,
                               .ansi = ansiCodePage_,
                               .view = form1_.Subtitles()}),
      desktop_(state_.ui, form2_, *this),
      transport_(state_, engine_, form2_),
      resume_(state_, ResumePorts{.store = resumeStore_,
                                  .files = fileStamps_,
                                  .transport = transport_,
                                  .view = form2_,
                                  .texts = texts_,
                                  .countdown = *this}),
      resumedTitleTimer_(
          form2_, kResumedTitleMs,
          [this] {
              // A one-shot timer, created disabled (the false): it disables itself before handing
              // over to resume_, and Start arms it again.
              resumedTitleTimer_.SetEnabled(false);
              resume_.TitleTimeUp();
          },
          false),
      opening_(state_, OpeningPorts{.engine = engine_,
                                    .transport = transport_,
                                    .view = form2_,
                                    .frame = form2_,
                                    .video = form1_,
                                    .files = mediaFiles_,
                                    .events = events_,
                                    .playlist = playlist_,
                                    .texts = texts_,
                                    .check = fileCheck_,
                                    .wheel = wheel_,
                                    .resume = resume_}),
      playlist_(state_, PlaylistPorts{.opener = opening_,
                                      .transport = transport_,
                                      .view = form3_,
                                      .window = form3_,
                                      .timers = form2_,
                                      .files = listFiles_,
                                      .ansi = ansiCodePage_,
                                      .desktop = desktop_,
                                      .events = events_,
                                      .texts = texts_,
                                      .random = random_}),
      menu_(state_, ContextMenuPorts{.menu = form2_.ContextMenu(),
                                     .video = form1_,
                                     .options = form5_,
                                     .layers = *this,
                                     .playlist = playlist_,
                                     .playlistWindow = form3_,
                                     .frame = form2_,
                                     .view = form2_,
                                     .timers = form2_,
                                     .dialogs = *this,
                                     .desktop = desktop_,
                                     .screens = screens_,
                                     .pointer = pointer_,
                                     .settings = *this,
                                     .events = events_,
                                     .lifetime = *this,
                                     .texts = texts_,
                                     .timeFormat = timeFormat_,
                                     .subtitles = subtitles_,
                                     .resume = resume_}),
      commands_(state_, CommandPorts{.transport = transport_,
                                     .playlist = playlist_,
                                     .playlistWindow = form3_,
                                     .video = form1_,
                                     .frame = form2_,
                                     .view = form2_,
                                     .timers = form2_,
                                     .dialogs = *this,
                                     .events = events_,
                                     .lifetime = *this,
                                     .menu = menu_,
                                     .settings = *this,
                                     .files = listFiles_,
                                     .options = form5_,
                                     .screenshots = capture_}),
      tick_(state_, transport_,
            TickPorts{.keys = keys_,
                      .view = form2_,
                      .timers = form2_,
                      .video = form1_,
                      .desktop = desktop_,
                      .playlist = playlist_,
                      .commands = commands_,
                      .entryStarting = [this] { return opening_.Loading(); }}),
      demarrage_(
          application, indicator, commandLine_,
          DemarrageLinks{.state = state_,
                         .settings = settings_,
                         .openCommandLine = [this](const std::string& line) { OpenLine(line); },
                         .entryStarting = [this] { return opening_.Loading(); },
                         .loadWindows = [this] { LoadWindows(); },
                         .events = events_}),
      waveIn_(analysis_, state_.options),
      sound_(state_, analysis_,
             SoundPorts{.device = waveIn_,
                        .view = form2_,
                        .timers = form2_,
                        .transport = transport_,
                        .player = form2_}),
      screenshotShell_([this] { return form2_.Hwnd(); }),
      capture_(state_, CapturePorts{.decoder = frameDecoder_,
                                    .files = screenshotFiles_,
                                    .shell = screenshotShell_,
                                    .currentEntryPath = [this] { return CurrentEntryPath(); }}),
      // The wheel over any of these windows: the volume, or the zoom with its key held.
      wheel_(state_.transport, {&form2_, &form1_, &form4_, &form1_.ControlBarForm()}) {
    // These callbacks go in after construction because they link members to one another in both
    // directions.
    form2_.onTimeShown = [this](const std::string& text) { form1_.ShowBarTime(text); };
    transport_.onVolumeSet = [this](int level) { form1_.ShowVolumeIndicator(level); };
    transport_.onPlaying = [this] { resume_.EntryPlays(); };
    transport_.onLeaving = [this](double position) { resume_.EntryLeft(position); };
    opening_.onLoadingEnded.push_back([this] { form1_.OpenWaitingDrops(); });
    form3_.onEntrySelected = [this](int index) { playlist_.SelectEntry(index); };
    // Run from the message loop once the control's own handling is over: a
    // double-clicked entry starts there, and its start lets messages run, among
    // them a close request that unloads this window and its controls.
    form3_.onCommand = [this](int command, double argument) {
        // The command is posted to events_ instead of being run inside the playlist control's
        // handler, so that handler finishes before the entry starts.
        events_.Post([this, command, argument] { commands_.Run(command, argument); });
    };
    form3_.onFilesDropped = [this](std::vector<std::string> paths) {
        form2_.FilesDropped(std::move(paths));
    };
    // The playlist window reads the current index from the shared state each time it asks, rather
    // than keeping a copy.
    form3_.currentEntry = [this] { return state_.playlist.CurrentIndex; };
    // These handlers are appended after form1_'s, so loading's end reaches the video window, the
    // start-up, the look-ahead check and the subtitles in that order of registration.
    opening_.onLoadingEnded.push_back([this] { demarrage_.EntryStartEnded(); });
    opening_.onLoadingEnded.push_back([this] { TryNextEntry(); });
    opening_.onLoadingStarted.push_back([this] { subtitles_.EntryStarting(); });
    opening_.onLoadingEnded.push_back([this] { StartSubtitles(); });
    // Installed before anything plays, so a fault from the first file on can be remembered through
    // engine_.File().
    EndAtFatalFault(settings_, [this] { return engine_.File(); });
    // A file remembered by the last fatal fault is refused without a trial run.
    fileCheck_.RefuseWithoutTrial(FileThatFaulted(settings_));
    // The engine gives up building a graph for any path the check has refused.
    engine_.GiveUpBuildingWhen(
        [this](const std::string& path) { return fileCheck_.Refused(path); });
    // A launch that hands its line over to a running player tries nothing.
    if (indicator.PreviousInstance()) return;
    // The command line's first file is tried while the windows load; without
    // one the helper starts once the main window shows (LoadWindows).
    const std::string line = WithoutQuotes(commandLine_);
    // An empty line or a playlist file gets no early check; the helper then starts in LoadWindows.
    if (line.empty() || IsListPath(line)) return;
    fileCheck_.StartHelper();
    // Only the first path of the line is checked ahead of loading.
    fileCheck_.Begin(SplitCommandLinePaths(line).front());
}

// Checks the entry after the current one ahead of time. At the last entry nothing is tried; with
// no current entry (-1), entry 0 is tried.
void PlayerApp::TryNextEntry() {
    const int next = state_.playlist.CurrentIndex + 1;
    if (next < playlist_.Count()) fileCheck_.TryAhead(playlist_.Entry(next).path);
}

std::string PlayerApp::CurrentEntryPath() const {
    const int index = state_.playlist.CurrentIndex;
    // An index of -1 or one past the end gives "", which StartSubtitles and the capture treat as
    // no entry.
    return index >= 0 && index < playlist_.Count() ? playlist_.Entry(index).path : std::string();
}

// Subtitles are looked for only for an active video that has a path; audio, no media or no entry
// clears them.
void PlayerApp::StartSubtitles() {
    const std::string path = CurrentEntryPath();
    if (state_.media.MediaActive && !state_.media.AudioOnly && !path.empty())
        subtitles_.VideoStarted(path);
    else
        subtitles_.Clear();
}

// A launch that handed its line to a running instance skips the loop; in both cases the windows
// are unloaded before returning.
int PlayerApp::Run() {
    demarrage_.Load();
    int exitCode = 0;
    if (demarrage_.HandedOver()) {
        TraceEvent("handed over");
    } else {
        // Over once the windows are unloaded, even when a modal loop that
        // the quit ran in took its WM_QUIT.
        exitCode = ui::RunMessageLoop([this] { return windowsUnloaded_; });
    }
    // When a quit has already unloaded the windows, the forms are skipped by their IsLoaded check,
    // and only the engine release and the quit message are repeated.
    UnloadWindows();
    return exitCode;
}

void PlayerApp::Activated() {
    // Before the main window loads there is nothing to bring forward, so activation is ignored.
    if (!form2_.IsLoaded()) return;
    // A minimized window is restored first, since bringing it to the foreground alone leaves it
    // iconic.
    if (IsIconic(form2_.Hwnd())) ShowWindow(form2_.Hwnd(), SW_RESTORE);
    SetForegroundWindow(form2_.Hwnd());
}

void PlayerApp::CloseRequested() {
    // The close is posted rather than done here, so the main window handles it from its own
    // message loop, the same way as a user's close.
    if (form2_.IsLoaded()) PostMessageW(form2_.Hwnd(), WM_CLOSE, 0, 0);
}

// The start-up's windows: the splash, the main window, then the hidden ones
// (the video window first), then the program's own command line. A quit may
// run inside it (a close request or the end of the session, answered while
// the main window loads, while the shell adds the tray icon or while the
// capture's error box shows): the start then stops there.
void PlayerApp::LoadWindows() {
    // The splash shows first; form2_.Load can run messages, so a quit may already have been
    // handled when it returns.
    splash_.Show();
    form2_.Load();
    if (state_.transport.Quitting) return;
    TraceEvent("main window shown", std::to_string(ProcessAgeMs()));
    // What cannot be seen yet follows the main window, and all of it comes
    // before the command line's file opens: a window made here (the tray
    // icon's) then never comes over a file shown full screen.
    form1_.Load();
    // The helper starts here when the constructor did not start it for a file on the command line.
    fileCheck_.StartHelper();
    RegisterPlayerFileTypes();
    // The tray icon is made for the main window's handle; creating it goes through the shell and
    // can let a quit in, hence the check after it.
    tray_.emplace(form2_.Hwnd());
    if (state_.transport.Quitting) return;
    mediaKeys_.emplace(form2_, commands_, state_.transport);
    form5_.Load();
    // The capture can show an error box, during which a quit may be answered.
    StartCapture();
    if (state_.transport.Quitting) return;
    form5_.ShowDevices(inputDevices_);
    form4_.Load();
    form3_.Load();
    // The playlist window is loaded, marked as wanted and docked under the main window before the
    // command line opens, so an opened list appears in place.
    state_.playlist.PlaylistWanted = true;
    form3_.DockUnder(form2_.Hwnd());
    form3_.SetToolTips(texts_);
    TraceEvent("window loaded", "Form1");
    // The command line's files open only after every window is loaded, as the comment above
    // explains.
    if (!commandLine_.empty()) OpenLine(commandLine_);
    if (state_.transport.Quitting) return;
    // Set only after a start that ran to its end; a quit inside OpenLine returns first and leaves
    // it false.
    state_.video.VideoFormReady = true;
}

void PlayerApp::StartCapture() {
    // A negative selected index means no device could be chosen; the failure is traced and no
    // capture starts.
    inputDevices_ = ListInputDevices(ReadInputDevices(), state_.options.InputDevice);
    if (inputDevices_.selected < 0) {
        TraceEvent("capture failed", inputDevices_.text);
        return;
    }
    sound_.StartSoundCapture(inputDevices_.text);
}

// The new texts are loaded first, then every window that shows them takes them.
void PlayerApp::ApplyLanguage() {
    ApplyLanguageTexts(texts_, state_.options);
    form2_.ApplyTexts();
    form3_.SetToolTips(texts_);
    form5_.ApplyTexts();
}

void PlayerApp::OpenLine(const std::string& line) {
    OpenCommandLine(line, state_, playlist_, listFiles_, events_, *this);
}

// ShowCursor returns the new display count, so the loop repeats until the count reaches at least
// 1; from -2 it takes three calls.
void PlayerApp::QuitPlayer() {
    while (state_.video.CursorShowCount < 1) state_.video.CursorShowCount = ShowCursor(TRUE);
    sound_.StopSoundCapture();
    // Pending events run before Quitting is set, so they still see the player as running.
    ui::LetPendingEventsRun();
    state_.transport.Quitting = true;
    // The media is stopped and marked inactive before the windows go.
    if (state_.media.MediaActive) {
        transport_.StopMedia();
        state_.media.MediaActive = false;
    }
    desktop_.AllowScreenSaver();
    TraceEvent("quit");
    UnloadWindows();
}

// Every window in the quit order, the main window last; then the engine
// lets its graph go and the message loop ends.
void PlayerApp::UnloadWindows() {
    // The main window comes last so that the other windows, which depend on it, are already gone
    // when it unloads.
    const std::pair<const char*, ui::Form*> order[] = {
        {"Demarrage", &demarrage_}, {"Form5", &form5_},      {"Form1", &form1_}, {"Form3", &form3_},
        {"Form4", &form4_},         {"frmSplash", &splash_}, {"Form2", &form2_}};
    for (const auto& [name, form] : order) {
        if (form == &form2_) {
            // The media keys and the tray icon belong to the main window and
            // go with it. The icon's removal is on its way to the shell while
            // the window still shows; the window then leaves the screen, as
            // the others did, and only then is the shell's answer awaited.
            if (tray_) tray_->SendRemoval();
            form2_.Hide();
            mediaKeys_.reset();
            tray_.reset();
        }
        // Forms that never loaded or were unloaded before are skipped, which is why this method
        // can run both from QuitPlayer and after the message loop.
        if (!form->IsLoaded()) continue;
        form->Unload();
        TraceEvent("window unloaded", name);
    }
    // The engine lets its graph go only after every window is unloaded, including the video window
    // it drew into.
    engine_.Release();
    windowsUnloaded_ = true;
    // windowsUnloaded_ ends RunMessageLoop even when the WM_QUIT posted here is taken by a modal
    // loop.
    PostQuitMessage(0);
}

std::string PlayerApp::AskFileToOpen() {
    // The dialog starts in openFolder_, which SetStartFolder also sets.
    return ui::AskFileToOpen(form2_.Hwnd(), texts_.Label(51), texts_.Label(52), openFolder_);
}

std::string PlayerApp::AskPlaylistFileToSave() {
    // One dialog serves both in the design: it keeps its starting folder.
    return ui::AskFileToSave(form3_.Hwnd(), texts_.Label(55), texts_.Label(56), openFolder_);
}

bool PlayerApp::AskYesNo(const std::string& message, const std::string& title, BoxIcon icon) {
    // Any icon other than Information is shown as a question.
    const UINT shown = icon == BoxIcon::Information ? MB_ICONINFORMATION : MB_ICONQUESTION;
    return MessageBoxW(form2_.Hwnd(), ui::Widen(message).c_str(), ui::Widen(title).c_str(),
                       MB_YESNO | shown) == IDYES;
}

void PlayerApp::SaveSettings() {
    SaveOptions(state_, settings_, timeFormat_);
    TraceEvent("settings saved");
}

void PlayerApp::SetWindowLayer(int mode) {
    tivolane::SetWindowLayer(mode, form2_.Hwnd(), form5_.Hwnd());
}

void PlayerApp::SetStartFolder(const std::string& folder) { openFolder_ = folder; }

// Armed again from now: a second resumed entry gets its full 3 seconds.
void PlayerApp::Start(unsigned ms) {
    // The interval is set before the timer is enabled, so the first expiry uses the new interval.
    resumedTitleTimer_.SetInterval(ms);
    resumedTitleTimer_.SetEnabled(true);
}

}  // namespace tivolane

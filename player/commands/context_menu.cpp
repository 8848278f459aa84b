/*
 * Builds the player's right-click menu as a list of MenuItem values from the player state and
 * carries out the command a chosen item names. ContextMenuItems decides the captions, ticks and
 * command numbers, and ContextMenu::Rebuild hands them to the menu port in that order. RunCommand
 * checks a number with IsMenuCommand, acts on it in CarryOut, then rebuilds the menu, refreshes
 * the options window's ticks and saves the settings. ShowContextMenu runs the rebuild command
 * first, so the menu shown matches the current state.
 */
#include "player/commands/context_menu.h"

#include <algorithm>

#include "player/core/commands.h"
#include "player/core/trace.h"
#include "player/video/subtitle_files.h"

namespace tivolane {
namespace {

// Both ends of each reserved range count: a range from 700 to 709 would allow ten lines.
constexpr int kMonitorEntriesAtMost = kMenuMonitorLast - kMenuMonitorFirst + 1;
constexpr int kSubtitleEntriesAtMost = kMenuSubtitleLast - kMenuSubtitleFirst + 1;

// This question exists in French only.
constexpr const char* kEmptyPlaylistQuestion =
    "Aucun fichier audio ou vidéo n'est chargé.\r\nVoulez vous en charger un ?";

// The bounds check makes a monitor beyond the recorded checks show unticked instead of reading
// past the vector.
bool MonitorChecked(const VideoState& video, int monitor) {
    return monitor >= 0 && monitor < static_cast<int>(video.MonitorChecks.size()) &&
           video.MonitorChecks[static_cast<size_t>(monitor)];
}

// One line per subtitle file and "no subtitles", the one shown ticked;
// nothing for an entry without subtitle files.
void AddSubtitleLines(std::vector<MenuItem>& items, const TextTables& texts,
                      const SubtitleChoice& subtitles) {
    const std::vector<std::string>& files = subtitles.SubtitleFiles();
    if (files.empty()) return;
    // A negative index means no subtitle is shown, which ticks the "no subtitles" line instead of
    // a file line.
    const int shown = subtitles.ShownSubtitle();
    items.push_back({"", MenuItem::kSeparator});
    // Files beyond the reserved range get no line; the rest keep list order, so file i takes
    // command kMenuSubtitleFirst + i.
    const int count = std::min(static_cast<int>(files.size()), kSubtitleEntriesAtMost);
    for (int i = 0; i < count; ++i)
        items.push_back({texts.MenuText(61) + SubtitleFileLabel(files[static_cast<size_t>(i)]),
                         MenuItem::kNormal, shown == i, kMenuSubtitleFirst + i});
    items.push_back({texts.MenuText(62), MenuItem::kNormal, shown < 0, kMenuNoSubtitles});
}

// Lines offered only for video: the full-screen switch, the aspect modes and native size, the
// subtitle lines and one line per monitor.
void AddVideoSection(std::vector<MenuItem>& items, const PlayerState& state,
                     const TextTables& texts, int monitorCount, const SubtitleChoice& subtitles) {
    const VideoState& video = state.video;
    // Both captions carry command 555, which toggles; only the caption and icon show which way it
    // goes.
    if (video.FullScreen)
        items.push_back({texts.MenuText(1), MenuItem::kNormal, false, 555, MenuIcon::Reduce});
    else
        items.push_back({texts.MenuText(2), MenuItem::kNormal, false, 555, MenuIcon::FullScreen});
    items.push_back({texts.MenuText(12), MenuItem::kTitle});
    // Filling has no flag of its own: it shows ticked when none of the three aspect flags is set.
    const bool fill = !video.KeepAspect && !video.Force169 && !video.Force43;
    items.push_back({texts.MenuText(3), MenuItem::kNormal, static_cast<bool>(video.KeepAspect), 1});
    items.push_back({texts.MenuText(4), MenuItem::kNormal, fill, 2});
    items.push_back({texts.MenuText(5), MenuItem::kNormal, static_cast<bool>(video.Force169), 3});
    items.push_back({texts.MenuText(6), MenuItem::kNormal, static_cast<bool>(video.Force43), 4});
    items.push_back({texts.MenuText(11), MenuItem::kNormal, false, 5});
    AddSubtitleLines(items, texts, subtitles);
    // With a single monitor there is nothing to choose, so no monitor lines are added.
    if (monitorCount < 2) return;
    items.push_back({"", MenuItem::kSeparator});
    // Monitors are numbered from 1, so monitor 1 takes kMenuMonitorFirst and monitor i takes
    // kMenuMonitorFirst - 1 + i; index 0 of MonitorChecks is never read here.
    for (int i = 1; i <= std::min(monitorCount, kMonitorEntriesAtMost); ++i)
        items.push_back({texts.MenuText(30) + std::to_string(i), MenuItem::kNormal,
                         MonitorChecked(video, i), kMenuMonitorFirst - 1 + i});
}

}  // namespace

// The fixed commands that CarryOut handles plus the monitor and subtitle ranges; RunCommand
// returns false for any other number and does nothing.
bool IsMenuCommand(int command) {
    switch (command) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 8:
        case 12:
        case 13:
        case 15:
        case 20:
        case 21:
        case 22:
        case 25:
        case 26:
        case 555:
        case kMenuRebuild:
        case kMenuNoSubtitles:
        case kMenuStartFromBeginning:
        case kMenuResumeOn:
        case kMenuResumeOff:
            return true;
        default:
            return (command >= kMenuMonitorFirst && command <= kMenuMonitorLast) ||
                   (command >= kMenuSubtitleFirst && command <= kMenuSubtitleLast);
    }
}

std::vector<MenuItem> ContextMenuItems(const PlayerState& state, const TextTables& texts,
                                       int monitorCount, const std::string& alarmTime,
                                       const SubtitleChoice& subtitles) {
    std::vector<MenuItem> items;
    // Offered while the entry that started where it was left plays.
    if (state.media.Resumed && state.media.MediaActive) {
        items.push_back({texts.MenuText(63), MenuItem::kNormal, false, kMenuStartFromBeginning});
        items.push_back({"", MenuItem::kSeparator});
    }
    // Audio-only media get no video section, so the menu begins with the audio title.
    if (!state.media.AudioOnly) AddVideoSection(items, state, texts, monitorCount, subtitles);
    const bool autoVolume = static_cast<bool>(state.volume.AutoVolume);
    const bool shutdown = static_cast<bool>(state.playlist.ShutdownAtEnd);
    const bool alarm = static_cast<bool>(state.alarm.AlarmOn);
    items.push_back({"Audio", MenuItem::kTitle});
    items.push_back({texts.MenuText(7), MenuItem::kNormal, autoVolume, 8, MenuIcon::AutoVolume});
    items.push_back({"Options", MenuItem::kTitle});
    // One line carries 12 or 13 depending on the current setting, so choosing it turns shutdown on
    // (after a question) or off; the alarm line uses 25 and 26 the same way, and the resume line
    // its two commands.
    items.push_back(
        {texts.MenuText(9), MenuItem::kNormal, shutdown, shutdown ? 13 : 12, MenuIcon::Shutdown});
    items.push_back({texts.MenuText(60) + alarmTime, MenuItem::kNormal, alarm, alarm ? 26 : 25,
                     MenuIcon::Alarm});
    const bool resume = static_cast<bool>(state.options.ResumeOn);
    items.push_back(
        {texts.MenuText(64), MenuItem::kNormal, resume, resume ? kMenuResumeOff : kMenuResumeOn});
    items.push_back({texts.MenuText(17), MenuItem::kTitle});
    items.push_back({texts.MenuText(15), MenuItem::kNormal, false, 20});
    items.push_back({texts.MenuText(16), MenuItem::kNormal, false, 21});
    items.push_back({"", MenuItem::kSeparator});
    items.push_back({texts.MenuText(10), MenuItem::kNormal, false, 15});
    items.push_back({"", MenuItem::kSeparator});
    items.push_back({texts.Tip(3), MenuItem::kNormal, false, 22, MenuIcon::Close});
    items.push_back({"", MenuItem::kSeparator});
    return items;
}

std::string UpdatePageAddress(int language) {
    return language == kEnglish ? "https://tivolane.example/en/updates"
                                : "https://tivolane.example/fr/mises-a-jour";
}

bool ContextMenu::RunCommand(int command) {
    if (!IsMenuCommand(command)) return false;
    TraceEvent("menu command", std::to_string(command));
    // The monitor count is read again on every command and is never below 1, so the rebuild that
    // follows lists the current monitors.
    monitorCount_ = std::max(1, ports_.screens.LoadVirtualScreen());
    CarryOut(command);
    // After quitting, nothing is rebuilt, refreshed or saved.
    if (command == 22) return true;
    ports_.events.LetPendingEventsRun();
    Rebuild();
    ports_.options.ShowTicks(static_cast<bool>(state_.alarm.AlarmOn),
                             static_cast<bool>(state_.volume.AutoVolume),
                             static_cast<bool>(state_.playlist.ShutdownAtEnd));
    // Every command, a plain rebuild included, clears the menu flag and resets the zoom level to
    // 0.
    state_.ui.MenuOpen = false;
    state_.video.ZoomLevel = 0;
    ports_.settings.SaveSettings();
    ports_.events.LetPendingEventsRun();
    return true;
}

void ContextMenu::ShowContextMenu() {
    state_.ui.MenuOpen = true;
    RunCommand(kMenuRebuild);
    // RunCommand has just cleared the flag, so it is set again before the menu appears.
    state_.ui.MenuOpen = true;
    state_.ui.MenuCursor = ports_.pointer.Position();
    const ScreenPoint at = state_.ui.MenuCursor;
    // The pointer gives pixels and the menu takes twips, so each axis is scaled by its own factor:
    // at 15 twips per pixel, x = 100 becomes 1500. The trace is written only when the menu reports
    // it was shown.
    if (ports_.menu.Show(at.x * ports_.pointer.TwipsPerPixelX(),
                         at.y * ports_.pointer.TwipsPerPixelY()))
        TraceShown(at);
}

void ContextMenu::TraceShown(ScreenPoint at) {
    TraceEvent("menu shown", std::to_string(at.x) + " " + std::to_string(at.y) + " " +
                                 std::to_string(items_.size()));
    // Each item is traced as its command, its tick as 1 or 0, its style and its caption.
    for (const MenuItem& item : items_)
        TraceEvent("menu item", std::to_string(item.command) + " " + (item.checked ? "1 " : "0 ") +
                                    std::to_string(item.style) + " " + item.caption);
}

void ContextMenu::CarryOut(int command) {
    VideoState& video = state_.video;
    switch (command) {
        // The aspect flags change at once, but the picture is laid out again only while a video
        // plays.
        case 1:
        case 2:
        case 3:
        case 4:
            SetAspect(command);
            ReapplyVideoLayout();
            break;
        case 5:
            // The native size: the next windowed picture takes the file's own.
            video.VideoWindowWidth = video.VideoWindowHeight = 0;
            // The native size also switches back to keeping proportions.
            SetAspect(1);
            ports_.video.ShowWindowed(state_.media.VideoWidth, state_.media.VideoHeight);
            break;
        case 8:
            AutoVolume();
            break;
        case 12:
            ShutdownAtEnd();
            break;
        case 13:
            // Turning shutdown off asks nothing, unlike turning it on.
            state_.playlist.ShutdownAtEnd = false;
            break;
        case 15:
            ports_.desktop.OpenWebPage(UpdatePageAddress(state_.options.Language));
            break;
        case 20:
            ports_.layers.SetWindowLayer(5);
            ports_.options.ShowOptions();
            break;
        case 21:
            ShowPlaylist();
            break;
        case 22:
            // Quitting is marked in the state before the quit is asked for.
            state_.transport.Quitting = true;
            ports_.lifetime.QuitPlayer();
            break;
        case 25:
            AlarmOn();
            break;
        case 26:
            state_.alarm.AlarmOn = false;
            break;
        case 555:
            ToggleFullScreen(state_, ports_.video);
            break;
        case kMenuNoSubtitles:
            ports_.subtitles.ChooseSubtitle(-1);
            break;
        case kMenuStartFromBeginning:
            ports_.resume.StartFromBeginning();
            break;
        case kMenuResumeOn:
        case kMenuResumeOff:
            ports_.resume.SetResumeOn(command == kMenuResumeOn);
            break;
        default:
            // The two ranges are tested separately; a number in neither only leads to the rebuild
            // in RunCommand.
            if (command >= kMenuMonitorFirst && command <= kMenuMonitorLast)
                FullScreenOn(command - kMenuMonitorFirst + 1);
            if (command >= kMenuSubtitleFirst && command <= kMenuSubtitleLast)
                ports_.subtitles.ChooseSubtitle(command - kMenuSubtitleFirst);
            break;  // 0 and 666 only rebuild
    }
}

// Command 1 keeps the picture's proportions, 2 fills the screen, 3 forces
// 16/9 and 4 forces 4/3: one mode at a time.
void ContextMenu::SetAspect(int command) {
    // Command 2 clears all three flags, which the menu shows as filling.
    state_.video.KeepAspect = command == 1;
    state_.video.Force169 = command == 3;
    state_.video.Force43 = command == 4;
}

void ContextMenu::ReapplyVideoLayout() {
    // Without active video there is no picture to lay out again.
    if (!state_.media.MediaActive || state_.media.AudioOnly) return;
    if (state_.video.FullScreen)
        ports_.video.EnterFullScreen();
    else
        ports_.video.ShowWindowed(state_.media.VideoWidth, state_.media.VideoHeight);
}

// ToggleAutoVolume flips the setting and returns the new value, which the tick on the view
// follows.
void ContextMenu::AutoVolume() {
    // Switched off, the gauge shows the volume again instead of the target.
    const bool on = ToggleAutoVolume(state_.volume);
    if (!on) ports_.view.DrawVolumeGauge(state_.volume.Volume);
    ports_.view.ShowAutoVolumeTick(on);
    TraceEvent("automatic volume", on ? "on" : "off");
}

// Declining leaves the shutdown as it was; the alarm goes off either way.
void ContextMenu::ShutdownAtEnd() {
    if (ports_.dialogs.AskYesNo(ports_.texts.MenuText(50), ports_.texts.MenuText(51)))
        state_.playlist.ShutdownAtEnd = true;
    state_.alarm.AlarmOn = false;
}

// Turning the alarm on clears its fired mark and cancels shutdown at the end; with an empty
// playlist it asks to load a file and stays on only if one is opened.
void ContextMenu::AlarmOn() {
    state_.alarm.AlarmOn = true;
    state_.alarm.AlarmFired = false;
    state_.playlist.ShutdownAtEnd = false;
    // A playlist with entries has something to play when the alarm fires, so nothing is asked.
    if (ports_.playlist.Count() > 0) return;
    if (!ports_.dialogs.AskYesNo(kEmptyPlaylistQuestion, ports_.texts.MenuText(51))) {
        state_.alarm.AlarmOn = false;
        return;
    }
    // The alarm is turned off again when AskAndOpenFile reports false.
    if (!AskAndOpenFile(state_, ports_.timers, ports_.dialogs, ports_.playlist, ports_.events))
        state_.alarm.AlarmOn = false;
}

void ContextMenu::ShowPlaylist() {
    // In full screen the video window shows its own playlist instead of the docked window.
    if (state_.video.FullScreen) {
        ports_.video.ShowFullScreenPlaylist();
        return;
    }
    ports_.frame.DragAndDock();  // with the button released: only docks the playlist
    ports_.playlistWindow.ShowList();
}

// Outside full screen the choice waits for the next entry into it.
void ContextMenu::FullScreenOn(int monitor) {
    VideoState& video = state_.video;
    // Index 0 is left alone, and only the chosen monitor stays ticked: with checks for monitors 1
    // to 3, choosing 2 clears 1 and 3.
    for (int i = 1; i < static_cast<int>(video.MonitorChecks.size()); ++i)
        video.MonitorChecks[static_cast<size_t>(i)] = i == monitor;
    video.FullScreenMonitor = monitor;
    if (!video.FullScreen) return;
    // Already in full screen, the zoom resets and full screen is entered again on the new monitor.
    video.ZoomLevel = 0;
    ports_.video.HideFullScreenOverlays();
    ports_.video.EnterFullScreen();
}

void ContextMenu::Rebuild() {
    // The alarm time is formatted for its caption on each rebuild, and the menu is cleared before
    // the new items are added in order.
    const std::string alarmTime = ports_.timeFormat.Format(state_.alarm.AlarmTime);
    items_ = ContextMenuItems(state_, ports_.texts, monitorCount_, alarmTime, ports_.subtitles);
    ports_.menu.Reset();
    for (const MenuItem& item : items_) ports_.menu.AddItem(item);
}

}  // namespace tivolane

/*
 * Forwards the playlist's list changes and window display to the player's Form3, doing nothing
 * while Windows().form3 is null, and routes path checks and text file reads and writes to the file
 * helpers.
 */
#include "player/playlist/playlist_host_win.h"

#include "player/playlist/playlist_files_win.h"
#include "player/playlist/playlist_window_win.h"
#include "player/app/player_windows_win.h"
#include "player/ui/pending_events_win.h"

namespace tivolane {

void PlaylistHostWin::LetPendingEventsRun() { ui::LetPendingEventsRun(); }

// Shown without taking the focus from the main window.
void PlaylistHostWin::ShowPlaylistWindow() {
    if (Windows().form3) Windows().form3->ShowNoActivate();
}

void PlaylistHostWin::EntryInserted(int index, const std::string& title, const std::string& path) {
    if (Windows().form3) Windows().form3->InsertEntry(index, title, path);
}

void PlaylistHostWin::EntryRemoved(int index) {
    if (Windows().form3) Windows().form3->RemoveEntry(index);
}

void PlaylistHostWin::SelectionChanged(int index) {
    if (Windows().form3) Windows().form3->SelectEntry(index);
}

void PlaylistHostWin::BulkChangeStarting(int expected) {
    // The matching BulkChangeEnded makes the same null check, so with no window neither call acts
    // and the start and end stay paired.
    if (Windows().form3) Windows().form3->BeginBulkChange(expected);
}

void PlaylistHostWin::BulkChangeEnded() {
    if (Windows().form3) Windows().form3->EndBulkChange();
}

// Uses the same check that ListFiles uses for its PathExists.
bool PlaylistHostWin::PathExists(const std::string& path) { return PlaylistPathExists(path); }

std::optional<std::string> PlaylistHostWin::ReadTextFile(const std::string& path) {
    return ReadAnsiTextFile(path);
}

bool PlaylistHostWin::WriteTextFileReplacing(const std::string& path, const std::string& text) {
    return WriteAnsiTextFileReplacing(path, text);
}

}  // namespace tivolane

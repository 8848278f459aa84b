#include "player/playlist/playlist_host_win.h"

#include "player/playlist/playlist_files_win.h"
#include "player/ui/pending_events_win.h"

namespace tivolane {

void PlaylistHostWin::LetPendingEventsRun() { ui::LetPendingEventsRun(); }

// Shown without taking the focus from the main window.
void PlaylistHostWin::ShowPlaylistWindow() { form_.ShowNoActivate(); }

void PlaylistHostWin::EntryInserted(int index, const std::string& title, const std::string& path) {
    form_.InsertEntry(index, title, path);
}

void PlaylistHostWin::EntryRemoved(int index) { form_.RemoveEntry(index); }

void PlaylistHostWin::SelectionChanged(int index) { form_.SelectEntry(index); }

void PlaylistHostWin::BulkChangeStarting(int expected) { form_.BeginBulkChange(expected); }

void PlaylistHostWin::BulkChangeEnded() { form_.EndBulkChange(); }

bool PlaylistHostWin::PathExists(const std::string& path) { return PlaylistPathExists(path); }

std::optional<std::string> PlaylistHostWin::ReadTextFile(const std::string& path) {
    return ReadAnsiTextFile(path);
}

bool PlaylistHostWin::WriteTextFileReplacing(const std::string& path, const std::string& text) {
    return WriteAnsiTextFileReplacing(path, text);
}

}  // namespace tivolane

// The Win32 half of the playlist's host that concerns the playlist itself:
// the lists of the player's Form3 (Windows().form3; nothing happens while
// there is none), the list files and paths on disk, and letting pending
// events run. The player's host derives from it and adds the engine, the
// desktop and the main window's parts (the methods left abstract).
#pragma once

#include "player/playlist/playlist_host.h"

namespace tivolane {

class PlaylistHostWin : public PlaylistHost {
  public:
    void LetPendingEventsRun() override;
    void ShowPlaylistWindow() override;
    void EntryInserted(int index, const std::string& title, const std::string& path) override;
    void EntryRemoved(int index) override;
    void SelectionChanged(int index) override;
    void BulkChangeStarting(int expected) override;
    void BulkChangeEnded() override;
    bool PathExists(const std::string& path) override;
    std::optional<std::string> ReadTextFile(const std::string& path) override;
    bool WriteTextFileReplacing(const std::string& path, const std::string& text) override;
};

}  // namespace tivolane

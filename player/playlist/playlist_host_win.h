// The Win32 half of the playlist's host that concerns the playlist itself:
// the lists of Form3, the list files and paths on disk, and letting pending
// events run. The player's host derives from it and adds the engine, the
// desktop and the main window's parts (the methods left abstract).
#pragma once

#include "player/playlist/playlist_host.h"
#include "player/playlist/playlist_window_win.h"

namespace tivolane {

class PlaylistHostWin : public PlaylistHost {
  public:
    explicit PlaylistHostWin(Form3& form) : form_(form) {}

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

  protected:
    Form3& PlaylistWindow() { return form_; }

  private:
    Form3& form_;
};

}  // namespace tivolane

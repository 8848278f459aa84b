// Playliste: the playlist model and its operations. It owns the entries in
// play order (List1's shown title and List2's full path of each, always
// changed together), List1's selection and the played flags; it reads and
// writes the playlist fields of the player state (CurrentIndex,
// CurrentEntryName, LoopPlaylist, Shuffle, ShutdownAtEnd, ...). Everything
// else is reached through the ports it is given: the opening of a file and
// the transport, the list files, the desktop, and the playlist view, which
// mirrors every change of the list into the playlist window. All calls run on the user-interface
// thread; operations that let pending events run tolerate the list changing meanwhile.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "player/playlist/played_flags.h"
#include "player/playlist/random_draws.h"
#include "player/core/controls.h"
#include "player/core/player_state.h"
#include "player/core/ports.h"
#include "player/core/text_encoding.h"
#include "player/core/views.h"
#include "player/language/texts.h"

namespace tivolane {

struct PlaylistEntry {
    std::string title;  // List1: the text after the path's last backslash
    std::string path;   // List2: the full path
};

// What the end of a file led to; the main tick ends after RandomEntry,
// Shutdown and FirstEntry, and goes on after NextEntry and Stopped.
enum class EndOfFileStep { RandomEntry, NextEntry, Shutdown, FirstEntry, Stopped };
bool EndsTheTick(EndOfFileStep step);

// False when the last three characters are "m3u" or "exe" or the last four
// "m3u8" (exactly, case matters) or the path is empty: playlists and
// programs are not media.
bool IsPlayableName(std::string_view path);

// What the playlist drives and reads.
struct PlaylistPorts {
    MediaOpener& opener;
    TransportControl& transport;
    PlaylistView& view;
    PlaylistWindow& window;
    PlayerTimers& timers;
    FileSystem& files;
    AnsiCodePage& ansi;  // list files without a mark or UTF-8 text
    Desktop& desktop;
    PendingEvents& events;
    const TextTables& texts;
    RandomDraws& random;
};

class Playliste final : public PlaylistControl {
  public:
    Playliste(PlayerState& state, PlaylistPorts ports) : state_(state), ports_(ports) {}
    Playliste(const Playliste&) = delete;
    Playliste& operator=(const Playliste&) = delete;

    int Count() const override { return static_cast<int>(entries_.size()); }
    const PlaylistEntry& Entry(int index) const { return entries_.at(static_cast<size_t>(index)); }
    int SelectedIndex() const override { return selected_; }
    const PlayedFlags& Played() const { return played_; }

    // Selects entry index of List1 (-1: none; other values outside the list
    // are ignored). Also how the window reports the user's choice.
    void SelectEntry(int index);

    // Starts entry index; an index outside the list does nothing. The entry
    // already open (same title, same index, media loaded) restarts from 0.
    void PlayEntry(int index) override;
    // Starts a random entry not yet played; with every entry played, starts
    // again when looping, else stops and rewinds.
    void PlayRandomEntry();
    // Clears the played flags of the positions 0 to Count(), only while
    // media is loaded.
    void ResetPlayedFlags() override;
    // Moves the selected entry by delta positions (-1 up, +1 down), kept
    // within the list; CurrentIndex follows the entry it named.
    void MoveSelectedEntry(int delta) override;
    // Removes entry index (outside the list: nothing); the file playing goes
    // on, and CurrentIndex becomes -1 when it was that entry.
    void RemoveEntry(int index) override;
    // Removes every entry; CurrentIndex and the playing file stay.
    void ClearPlaylist() override;

    // The playlist side of opening a path: a list (".m3u", ".m3u8") is
    // loaded, any other non-empty path appended, and playback starts when nothing is
    // loaded.
    void OpenMediaPath(const std::string& path) override;
    // Opens every existing path the list file names, after the entries
    // already there. One opening (this load and the lists it names, at any
    // depth) reads each list at most once, follows at most kMaxNestedLists
    // lists inside one another and adds at most kMaxEntriesPerOpening
    // entries: lists naming lists cannot multiply into millions of entries.
    // A list that cannot be read adds nothing.
    void LoadPlaylistFile(const std::string& path);
    static constexpr int kMaxNestedLists = 32;
    static constexpr int kMaxEntriesPerOpening = 100000;
    // Writes the playlist to path, which gets ".m3u" appended unless it
    // names a list already (see PlaylistFileBytes for the text's encoding);
    // false when the file could not be written (an older file of that name
    // is then left as it was).
    bool SavePlaylistFile(std::string& path) override;
    // Adds dropped files in order; the first dropped list is loaded and ends
    // the drop; playlists and programs are skipped.
    void AddDroppedFiles(const std::vector<std::string>& names);

    // What follows the end of the current file; the main tick calls it when
    // the position reaches the duration.
    EndOfFileStep NextAfterEndOfFile();
    // The same, for the main tick and a file that failed: true when the
    // tick must end there.
    bool EndOfFile() override;

  private:
    class BulkChange;
    class ListOpening;

    void AppendEntry(std::string path);

    PlayerState& state_;
    PlaylistPorts ports_;
    std::vector<PlaylistEntry> entries_;
    int selected_ = -1;
    PlayedFlags played_;
    // The opening under way: ListPathKey of each list read, entries added,
    // lists being read inside one another.
    std::set<std::string> listsRead_;
    int entriesAdded_ = 0;
    int listDepth_ = 0;
    int bulkDepth_ = 0;
};

}  // namespace tivolane

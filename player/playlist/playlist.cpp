/*
 * Carries out the playlist operations on the entry vector, the played flags and the player state,
 * and reports each list change to the view as it happens. Starting an entry stops the current
 * media, has the opener load the path and lets pending events run before the selection and
 * CurrentIndex are set. A list load sends each named path back through OpenMediaPath, so lists
 * nest; BulkChange and ListOpening are scope guards whose depth counters let only the outermost
 * level notify or reset.
 */
#include "player/playlist/playlist.h"

#include <algorithm>

#include "player/core/trace.h"
#include "player/playlist/m3u.h"

namespace tivolane {

// Tells the host about many coming additions once, however deeply loads
// nest (a load can run inside another, or inside a drop).
class Playliste::BulkChange {
  public:
    BulkChange(Playliste& list, int expected) : list_(list) {
        // Only the step from depth 0 to 1 notifies, so the expected count is the outermost
        // caller's.
        if (list_.bulkDepth_++ == 0) list_.ports_.view.BulkChangeStarting(expected);
    }
    ~BulkChange() {
        if (--list_.bulkDepth_ == 0) list_.ports_.view.BulkChangeEnded();
    }
    BulkChange(const BulkChange&) = delete;
    BulkChange& operator=(const BulkChange&) = delete;

  private:
    Playliste& list_;
};

// One list read inside an opening; the outermost one ends the opening, and
// the next opening starts with no list read and no entry added.
class Playliste::ListOpening {
  public:
    // The depth rises before LoadPlaylistFile's own checks, so an early return there still unwinds
    // it here.
    explicit ListOpening(Playliste& list) : list_(list) { ++list_.listDepth_; }
    ~ListOpening() {
        if (--list_.listDepth_ > 0) return;
        list_.listsRead_.clear();
        list_.entriesAdded_ = 0;
    }
    ListOpening(const ListOpening&) = delete;
    ListOpening& operator=(const ListOpening&) = delete;

  private:
    Playliste& list_;
};

bool EndsTheTick(EndOfFileStep step) {
    return step == EndOfFileStep::RandomEntry || step == EndOfFileStep::Shutdown ||
           step == EndOfFileStep::FirstEntry;
}

bool IsPlayableName(std::string_view path) {
    // tail holds the last three characters, or the whole path when it is shorter: "a.mp3" gives
    // "mp3", and "ab" gives "ab" and counts as playable.
    const std::string_view tail = path.substr(path.size() - std::min<size_t>(path.size(), 3));
    return !(tail.empty() || tail == "m3u" || tail == "exe" || path.ends_with("m3u8"));
}

void Playliste::SelectEntry(int index) {
    if (index < -1 || index >= Count()) return;
    selected_ = index;
    ports_.view.SelectionChanged(index);
}

void Playliste::PlayEntry(int index) {
    if (index < 0 || index >= Count()) return;
    if (state_.transport.Quitting) return;
    ports_.desktop.KeepScreenAwake();
    // A copy: the list may change while pending events run below.
    const PlaylistEntry entry = entries_[static_cast<size_t>(index)];
    // Both title and index must match, so a second copy of the same file at another position
    // starts as a new entry.
    if (entry.title == state_.playlist.CurrentEntryName && index == state_.playlist.CurrentIndex &&
        state_.media.MediaActive) {
        ports_.transport.PauseAt(0);
        ports_.transport.PlayFrom(0);
        state_.transport.Paused = false;
        state_.transport.Playing = true;
        return;
    }
    // The title strip shows this text while the new file loads; TitleChanged makes the next title
    // tick draw the separator.
    state_.ui.InfoText = ports_.texts.Label(3);
    state_.playlist.TitleChanged = true;
    played_.Set(index);
    if (state_.media.MediaActive) {
        ports_.transport.StopMedia();
        state_.media.MediaActive = false;
    }
    state_.playlist.CurrentEntryName = entry.title;
    ports_.opener.LoadMedia(entry.path);
    ports_.events.LetPendingEventsRun();
    SelectEntry(index);  // ignored when the list shrank meanwhile
    state_.playlist.CurrentIndex = index;
    ports_.transport.SetVolume(state_.volume.Volume);
    ports_.opener.EntryStartFinished();
}

void Playliste::PlayRandomEntry() {
    bool unplayed = played_.AnyClearBelow(Count());
    if (state_.playlist.LoopPlaylist && !unplayed) {
        ResetPlayedFlags();
        ports_.events.LetPendingEventsRun();
        // Looked at again rather than assumed: with no media loaded the reset
        // clears nothing, and drawing would then never find a clear slot.
        unplayed = played_.AnyClearBelow(Count());
    }
    if (unplayed) {
        int index = ports_.random.Index(Count());
        while (played_.IsSet(index)) index = ports_.random.Index(Count());
        // The draw marks its slot itself: starting the entry that is already
        // open only restarts it and marks nothing, so it would be drawn again
        // and again. CurrentIndex is left to PlayEntry: set here first, an
        // entry titled like the playing one would be taken for it.
        played_.Set(index);
        PlayEntry(index);
        ports_.events.LetPendingEventsRun();
        return;
    }
    // When every entry has been played and there is no loop, playback stops, holds paused at 0,
    // and the flags are cleared so a later shuffle starts over.
    ports_.transport.StopMedia();
    ports_.transport.PauseAt(0);
    state_.transport.Paused = true;
    ResetPlayedFlags();
}

void Playliste::ResetPlayedFlags() {
    // Count() itself is included: ClearThrough(Count()) clears slots 0 to Count(), one past the
    // last entry.
    if (state_.media.MediaActive) played_.ClearThrough(Count());
}

void Playliste::MoveSelectedEntry(int delta) {
    const int from = selected_;
    if (from < 0 || from >= Count()) return;
    // The entry is taken out first, so to is clamped against the shortened list: with 5 entries,
    // moving entry 4 by +1 gives to = clamp(5, 0, 4) = 4, the end again.
    PlaylistEntry entry = std::move(entries_[static_cast<size_t>(from)]);
    entries_.erase(entries_.begin() + from);
    selected_ = -1;
    ports_.view.EntryRemoved(from);
    const int to = std::clamp(from + delta, 0, Count());
    ports_.view.EntryInserted(to, entry.title, entry.path);
    entries_.insert(entries_.begin() + to, std::move(entry));
    // In a one-step move the entry that was passed lands on from: with CurrentIndex 3, moving
    // entry 2 down gives to = 3, so CurrentIndex becomes 2.
    if (from == state_.playlist.CurrentIndex) {
        state_.playlist.CurrentIndex = to;
    } else if (to == state_.playlist.CurrentIndex) {
        state_.playlist.CurrentIndex = from;
    }
    SelectEntry(to);
}

void Playliste::RemoveEntry(int index) {
    if (index < 0 || index >= Count()) return;
    // Entries after the removed one shift down by one, so a later CurrentIndex shifts with them.
    if (index < state_.playlist.CurrentIndex) {
        --state_.playlist.CurrentIndex;
    } else if (index == state_.playlist.CurrentIndex) {
        state_.playlist.CurrentIndex = -1;
    }
    entries_.erase(entries_.begin() + index);
    ports_.view.EntryRemoved(index);
    selected_ = -1;
    // This selects the entry that took the removed one's place, or the new last one; an emptied
    // list gives -1, which means no selection.
    SelectEntry(std::min(index, Count() - 1));
    ResetPlayedFlags();
}

void Playliste::ClearPlaylist() {
    BulkChange bulk(*this, 0);
    while (!entries_.empty()) {
        const int last = Count() - 1;
        played_.Clear(last);
        entries_.pop_back();
        ports_.view.EntryRemoved(last);
    }
    SelectEntry(-1);
}

void Playliste::AppendEntry(std::string path) {
    // Only appends made inside a list load count toward kMaxEntriesPerOpening; files opened or
    // dropped directly do not.
    if (listDepth_ > 0) ++entriesAdded_;
    const std::string title(TitleOf(path));
    ports_.view.EntryInserted(Count(), title, path);
    entries_.push_back(PlaylistEntry{title, std::move(path)});
}

void Playliste::OpenMediaPath(const std::string& path) {
    ResetPlayedFlags();
    if (IsListPath(path)) {
        LoadPlaylistFile(path);
        return;
    }
    if (path.empty()) return;
    AppendEntry(path);
    if (!state_.video.FullScreen && Count() > 1) ports_.window.ShowList();
    // This starts entry 0, not the appended one; in an empty list the first file opened is both.
    if (!state_.media.MediaActive) PlayEntry(0);
    ports_.timers.SetMainTimers(true);
}

void Playliste::LoadPlaylistFile(const std::string& path) {
    const ListOpening opening(*this);
    // The first list is depth 1; a list nested 33 deep returns here without being read.
    if (listDepth_ > kMaxNestedLists) return;
    if (!listsRead_.insert(ListPathKey(path)).second) return;  // read already in this opening
    const std::optional<std::string> bytes = ports_.files.ReadFileBytes(path);
    if (!bytes) return;
    const std::vector<std::string> candidates =
        PlaylistFileEntries(DecodeText(*bytes, ports_.ansi), path);
    // There is one bulk change per outermost list; lists nested inside it add no notification of
    // their own.
    BulkChange bulk(*this, static_cast<int>(candidates.size()));
    for (const std::string& candidate : candidates) {
        if (state_.transport.Quitting) break;  // the player closed while events ran
        if (entriesAdded_ >= kMaxEntriesPerOpening) break;
        if (!ports_.files.PathExists(candidate)) continue;
        // Each path goes back through OpenMediaPath, so a named list is loaded recursively and a
        // named file may start playback.
        OpenMediaPath(candidate);
        ports_.events.LetPendingEventsRun();
    }
}

bool Playliste::SavePlaylistFile(std::string& path) {
    path = WithListExtension(std::move(path));
    std::vector<std::string> paths;
    paths.reserve(entries_.size());
    for (const PlaylistEntry& entry : entries_) paths.push_back(entry.path);
    return ports_.files.WriteFileReplacing(path, PlaylistFileBytes(paths, path, ports_.ansi));
}

void Playliste::AddDroppedFiles(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (state_.transport.Quitting) break;  // the player closed while events ran
        if (IsListPath(name)) {
            LoadPlaylistFile(name);
            return;
        }
        if (!IsPlayableName(name)) continue;
        state_.media.OpenPath = name;
        state_.media.OpenFileTitle = std::string(TitleOf(name));
        OpenMediaPath(name);
        ports_.events.LetPendingEventsRun();
    }
}

EndOfFileStep Playliste::NextAfterEndOfFile() {
    // The order of precedence is: shuffle with at least two entries, then the next entry,
    // shutdown, loop, and finally stop.
    if (Count() > 1 && state_.playlist.Shuffle) {
        PlayRandomEntry();
        ports_.events.LetPendingEventsRun();
        return EndOfFileStep::RandomEntry;
    }
    // Without shuffle, a CurrentIndex of -1 (its entry removed) with 3 entries plays entry 0.
    if (state_.playlist.CurrentIndex < Count() - 1) {
        PlayEntry(state_.playlist.CurrentIndex + 1);
        return EndOfFileStep::NextEntry;
    }
    if (state_.playlist.ShutdownAtEnd) {
        ports_.desktop.ShutdownComputer();
        return EndOfFileStep::Shutdown;
    }
    if (state_.playlist.LoopPlaylist) {
        PlayEntry(0);
        return EndOfFileStep::FirstEntry;
    }
    ports_.transport.StopMedia();
    ports_.desktop.AllowScreenSaver();
    return EndOfFileStep::Stopped;
}

bool Playliste::EndOfFile() {
    TraceEvent("end of file", state_.playlist.CurrentEntryName);
    return EndsTheTick(NextAfterEndOfFile());
}

}  // namespace tivolane

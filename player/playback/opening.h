// Opening media named on a command line: the program's own arguments or a
// line handed over by a later launch. SplitCommandLinePaths is the rule that
// cuts such a line into paths; OpenCommandLine opens each.
#pragma once

#include <string>
#include <vector>

#include "player/core/player_state.h"
#include "player/core/ports.h"
#include "player/playlist/playlist.h"

namespace tivolane {

// Removes every double quote.
std::string WithoutQuotes(const std::string& text);

// Cuts a line (quotes already removed) into paths: its first three
// characters (a drive prefix such as "C:\") separate the paths; each path
// ends one character before the next occurrence of them, found without
// regard to case; the last path runs to the end. Empty text: no path.
std::vector<std::string> SplitCommandLinePaths(const std::string& text);


// The text cut to at most `units` UTF-16 code units, at a character's edge.
std::string CutToUtf16Units(const std::string& text, size_t units);

// Opens a received command line: an existing list file named by the whole
// line is loaded; otherwise each path of the line is opened in turn (the
// first one plays), letting events run between them, until the player quits,
// and the open dialog then starts in the first path's folder.
void OpenCommandLine(const std::string& text, PlayerState& state, Playliste& playlist,
                     FileSystem& files, PendingEvents& events, Dialogs& dialogs);

}  // namespace tivolane

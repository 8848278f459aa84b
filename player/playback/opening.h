// Opening media named on a command line: the program's own arguments or a
// line handed over by a later launch. SplitCommandLinePaths is the rule that
// cuts such a line into paths; OpenCommandLine (Win32 side) opens each.
#pragma once

#include <string>
#include <vector>

namespace tivolane {

// Removes every double quote.
std::string WithoutQuotes(const std::string& text);

// Cuts a line (quotes already removed) into paths: its first three
// characters (a drive prefix such as "C:\") separate the paths; each path
// ends one character before the next occurrence of them, found without
// regard to case; the last path runs to the end. Empty text: no path.
std::vector<std::string> SplitCommandLinePaths(const std::string& text);


void OpenCommandLine(const std::string& text);

}  // namespace tivolane

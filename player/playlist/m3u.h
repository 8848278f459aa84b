// Playlist files in the M3U form, as text: one full path per line, in the
// player's order. This module turns a list file's text into the paths it
// names and the playlist back into the exact bytes written; it reads and
// writes no file itself. Text is UTF-8; paths use backslashes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/paths.h"

namespace tivolane {

// The paths a list file names, in file order. Lines end at CR, CR LF or LF;
// in a file whose lines end in LF only, a last line without its LF is not
// taken. When the text holds no ":\" anywhere, every line is taken relative
// to the list's own folder. Blank lines are left out.
std::vector<std::string> PlaylistFileEntries(std::string_view text, std::string_view listPath);

// The bytes of a list file: each path followed by LF, then CR LF.
std::string PlaylistFileText(const std::vector<std::string>& paths);

// A key under which two spellings of one list path compare equal: case of
// ASCII letters, "/" against "\", doubled separators and "." and ".."
// segments do not matter.
std::string ListPathKey(std::string_view path);

}  // namespace tivolane

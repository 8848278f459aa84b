// Playlist files in the M3U form, as text: one full path per line, in the
// player's order. This module turns a list file's text into the paths it
// names and the playlist back into the exact bytes written; it reads and
// writes no file itself. Text is UTF-8; paths use backslashes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/paths.h"
#include "player/core/text_encoding.h"

namespace tivolane {

// The paths a list file's text names, in file order. Lines end at CR, CR LF
// or LF, mixed as they come, and a last line needs no end. "#EXTM3U" and
// "#EXTINF" lines (blanks and tabs before them allowed) are comments. When
// no other line holds ":\" or starts as an absolute path (IsAbsolutePath),
// every line is taken relative to the list's own folder. Blank lines are
// left out.
std::vector<std::string> PlaylistFileEntries(std::string_view text, std::string_view listPath);

// The text of a list file: each path followed by LF, then CR LF.
std::string PlaylistFileText(const std::vector<std::string>& paths);

// The bytes of a list file of these paths saved as `listPath`. A ".m3u8"
// list is UTF-8 without a byte-order mark (but for a first name that starts
// with the mark's character); any other is in the ANSI code page when every
// path fits it and reads back the same, else UTF-8 with a mark, so that
// every name stays whole.
std::string PlaylistFileBytes(const std::vector<std::string>& paths, std::string_view listPath,
                              AnsiCodePage& ansi);

// A key under which two spellings of one list path compare equal: case of
// ASCII letters, "/" against "\", doubled separators and "." and ".."
// segments do not matter.
std::string ListPathKey(std::string_view path);

}  // namespace tivolane

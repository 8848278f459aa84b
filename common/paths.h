// Windows path texts, as the player and its lists write them (UTF-8,
// backslashes): the file title, the folder and the list extension of a path.
// Pure text work: nothing here looks at the file system.
#pragma once

#include <string>
#include <string_view>

namespace tivolane {

// The text after the last backslash (the whole path when it has none).
std::string_view TitleOf(std::string_view path);
// The path up to and including its last backslash ("" when it has none).
std::string_view FolderOf(std::string_view path);
// True when the last four characters, lower-cased, are ".m3u".
bool EndsWithM3u(std::string_view path);
// The path with ".m3u" appended unless it already ends in it (in any case).
std::string WithM3uExtension(std::string path);

}  // namespace tivolane

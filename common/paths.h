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
// True when the path names its place whole: it starts with "\\" (a network
// share) or with a drive letter followed by ":\" or ":/". A name relative
// to a folder, to the drive's root ("\a.mp3") or to a drive's own folder
// ("C:a.mp3") is not.
bool IsAbsolutePath(std::string_view path);
// True when the path names a list file: it ends in ".m3u" or ".m3u8", in
// any case.
bool IsListPath(std::string_view path);
// True when it ends in ".m3u8" (any case): a list whose text is UTF-8.
bool IsUtf8ListPath(std::string_view path);
// The path with ".m3u" appended unless it already names a list.
std::string WithListExtension(std::string path);

}  // namespace tivolane

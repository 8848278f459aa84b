/*
 * Splits and tests path texts by backslashes and extensions alone. TitleOf and FolderOf return
 * views into the caller's string, so that string must outlive them.
 */
#include "common/paths.h"

#include "common/text_case.h"

namespace tivolane {

std::string_view TitleOf(std::string_view path) {
    const size_t slash = path.rfind('\\');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view FolderOf(std::string_view path) {
    const size_t slash = path.rfind('\\');
    return slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash + 1);
}

bool IsAbsolutePath(std::string_view path) {
    // Only backslashes mark a network share, while a forward slash is accepted after a drive
    // letter: "C:/a.mp3" is absolute, but "//srv/a" is not.
    if (path.starts_with("\\\\")) return true;
    return path.size() >= 3 && IsAsciiLetter(path[0]) && path[1] == ':' &&
           (path[2] == '\\' || path[2] == '/');
}

bool IsListPath(std::string_view path) {
    return EndsWithIgnoringCase(path, ".m3u") || IsUtf8ListPath(path);
}

bool IsUtf8ListPath(std::string_view path) { return EndsWithIgnoringCase(path, ".m3u8"); }

std::string WithListExtension(std::string path) {
    if (!IsListPath(path)) path += ".m3u";
    return path;
}

}  // namespace tivolane

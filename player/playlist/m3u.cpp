#include "player/playlist/m3u.h"

#include <algorithm>

namespace tivolane {
namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The file's lines. Each CR, CR LF or LF ends one, so that a list whose
// line ends are mixed (lists edited by hand often are) loses and joins no
// names; a last line without an end is taken too.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++start;
    }
    return lines;
}

// The header and the title lines of lists that other players write. Only
// these two: any other line may be a name, as a relative "#1.mp3" is.
bool IsComment(std::string_view line) {
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) return false;
    line.remove_prefix(start);
    return line.starts_with("#EXTM3U") || line.starts_with("#EXTINF");
}

}  // namespace

std::vector<std::string> PlaylistFileEntries(std::string_view text, std::string_view listPath) {
    std::vector<std::string_view> lines = SplitLines(text);
    // Comments name nothing (a title may even hold a drive).
    std::erase_if(lines, IsComment);
    // Lists written by the player hold absolute paths; one ":\" on any line
    // means every line is taken as it stands. So does one line that starts
    // as a network share or as a drive with a forward slash, as other
    // programs write them: no folder goes before such a name.
    const bool absolute = std::ranges::any_of(lines, [](std::string_view line) {
        return line.find(":\\") != std::string_view::npos || IsAbsolutePath(line);
    });
    const std::string_view folder = absolute ? std::string_view{} : FolderOf(listPath);
    std::vector<std::string> paths;
    paths.reserve(lines.size());
    for (const std::string_view line : lines) {
        // A blank line would name the list's own folder once made relative.
        if (!line.empty()) paths.push_back(std::string(folder) + std::string(line));
    }
    return paths;
}

std::string PlaylistFileText(const std::vector<std::string>& paths) {
    std::string text;
    for (const std::string& path : paths) {
        text += path;
        text += '\n';
    }
    text += "\r\n";
    return text;
}

std::string PlaylistFileBytes(const std::vector<std::string>& paths, std::string_view listPath,
                              AnsiCodePage& ansi) {
    const std::string text = PlaylistFileText(paths);
    // A first name that starts with the mark's own character keeps it only
    // behind a mark.
    const std::string marked = std::string(kUtf8Mark) + text;
    if (IsUtf8ListPath(listPath)) return DetectTextEncoding(text).markLength == 0 ? text : marked;
    // ANSI bytes that happen to form UTF-8 (or a mark) would be read back as
    // other names: such a list is written as UTF-8 too.
    const std::optional<std::string> bytes = ansi.FromUtf8(text);
    if (bytes && DetectTextEncoding(*bytes).encoding == TextEncoding::Ansi) return *bytes;
    return marked;
}

std::string ListPathKey(std::string_view path) {
    std::string prefix;
    while (!path.empty() && (path.front() == '\\' || path.front() == '/')) {
        prefix += '\\';
        path.remove_prefix(1);
    }
    std::vector<std::string> segments;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find_first_of("\\/", start);
        if (end == std::string_view::npos) end = path.size();
        std::string segment(path.substr(start, end - start));
        std::transform(segment.begin(), segment.end(), segment.begin(), LowerAscii);
        if (segment == "..") {
            if (!segments.empty()) segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(std::move(segment));
        }
        start = end + 1;
    }
    std::string key = prefix;
    for (size_t i = 0; i < segments.size(); ++i) {
        if (i > 0) key += '\\';
        key += segments[i];
    }
    return key;
}

}  // namespace tivolane

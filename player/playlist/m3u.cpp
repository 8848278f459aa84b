#include "player/playlist/m3u.h"

#include <algorithm>

namespace tivolane {
namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The file's lines joined into one text where every line ends in LF. A line
// ends at CR or CR LF; a LF alone stays inside its line, and a line that
// holds one gets no LF added (this is how LF-only files come through whole).
std::string JoinLines(std::string_view text) {
    std::string joined;
    joined.reserve(text.size() + 1);
    size_t start = 0;
    while (start < text.size()) {
        const size_t cr = text.find('\r', start);
        const size_t end = cr == std::string_view::npos ? text.size() : cr;
        const std::string_view line = text.substr(start, end - start);
        joined += line;
        if (line.find('\n') == std::string_view::npos) joined += '\n';
        if (cr == std::string_view::npos) break;
        start = cr + 1;
        if (start < text.size() && text[start] == '\n') ++start;
    }
    return joined;
}

// Cuts the joined text at each LF after the first character; the text after
// the last cut is not a line. LFs are removed from each line.
std::vector<std::string> CutLines(std::string_view joined) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t cut = joined.find('\n', 1); cut != std::string_view::npos;
         cut = joined.find('\n', cut + 1)) {
        std::string line(joined.substr(start, cut - start));
        std::erase(line, '\n');
        lines.push_back(std::move(line));
        start = cut;
    }
    return lines;
}

}  // namespace

std::vector<std::string> PlaylistFileEntries(std::string_view text, std::string_view listPath) {
    const std::string joined = JoinLines(text);
    std::vector<std::string> lines = CutLines(joined);
    // A blank line would name the list's own folder once made relative.
    std::erase_if(lines, [](const std::string& line) { return line.empty(); });
    // Lists written by the player hold absolute paths; one ":\" anywhere
    // means every line is taken as it stands.
    if (joined.find(":\\") == std::string::npos) {
        const std::string_view folder = FolderOf(listPath);
        for (std::string& line : lines) line.insert(0, folder);
    }
    return lines;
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

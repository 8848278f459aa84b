#include "player/playback/opening.h"

#include <algorithm>

#include "common/text_case.h"

namespace tivolane {
namespace {

size_t FindNoCase(const std::string& text, const std::string& what, size_t from) {
    if (what.empty() || from >= text.size()) return std::string::npos;
    const auto it = std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(),
                                what.begin(), what.end(), SameLetterIgnoringCase);
    return it == text.end() ? std::string::npos : static_cast<size_t>(it - text.begin());
}

}  // namespace

std::string WithoutQuotes(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(out),
                 [](char c) { return c != '"'; });
    return out;
}

std::vector<std::string> SplitCommandLinePaths(const std::string& text) {
    std::vector<std::string> paths;
    if (text.empty()) return paths;
    const std::string separator = text.substr(0, 3);
    size_t start = 0;
    while (true) {
        const size_t next = FindNoCase(text, separator, start + 3);
        if (next == std::string::npos) {
            paths.push_back(text.substr(start));
            return paths;
        }
        // The character before the next path (the blank between two) is dropped.
        paths.push_back(text.substr(start, next - 1 - start));
        start = next;
    }
}

}  // namespace tivolane

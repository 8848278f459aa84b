/*
 * Takes the arguments after the program's name and makes their relative paths absolute. WordsOf
 * splits the text at blanks outside quotes and drops the quotes. It also keeps each word's leading
 * blanks, so that words joined back into one path keep their spacing. WithAbsolutePaths then
 * groups the words into paths and rewrites the line only when at least one path is relative.
 */
#include "player/startup/command_line.h"

#include <algorithm>
#include <vector>

#include "common/paths.h"

namespace tivolane {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

struct Word {
    std::string gap;  // the blanks before it
    std::string text;
    bool quoted = false;
};

// An unclosed quote runs to the end of the text. For example, a "b c"d gives a, then b cd marked
// quoted.
std::vector<Word> WordsOf(const std::string& arguments) {
    std::vector<Word> words;
    size_t i = 0;
    const size_t n = arguments.size();
    while (i < n) {
        Word word;
        while (i < n && IsBlank(arguments[i])) word.gap += arguments[i++];
        // Trailing blanks produce no word.
        if (i == n) break;
        bool inQuotes = false;
        for (; i < n && (inQuotes || !IsBlank(arguments[i])); ++i) {
            if (arguments[i] == '"') {
                inQuotes = !inQuotes;
                word.quoted = true;
            } else {
                word.text += arguments[i];
            }
        }
        words.push_back(std::move(word));
    }
    return words;
}

struct Path {
    std::string text;
    bool open = false;  // later unquoted, relative words belong to it
};

}  // namespace

std::string ArgumentsOfCommandLine(const std::string& fullCommandLine) {
    size_t i = 0;
    const size_t n = fullCommandLine.size();
    // The program name ends at its closing quote when it starts with one,
    // else at the first blank.
    if (i < n && fullCommandLine[i] == '"') {
        // This skips the quoted name up to its closing quote. Any characters that follow before a
        // blank still belong to the name.
        ++i;
        while (i < n && fullCommandLine[i] != '"') ++i;
        if (i < n) ++i;
    }
    while (i < n && !IsBlank(fullCommandLine[i])) ++i;
    while (i < n && IsBlank(fullCommandLine[i])) ++i;
    return fullCommandLine.substr(i);
}

std::string WithAbsolutePaths(const std::string& arguments,
                              const std::function<std::string(const std::string&)>& absolute) {
    std::vector<Path> paths;
    for (Word& word : WordsOf(arguments)) {
        // For example, an unquoted absolute C:\My followed by Music\a and b.mp3 becomes the single
        // path "C:\My Music\a b.mp3".
        const bool continues =
            !word.quoted && !IsAbsolutePath(word.text) && !paths.empty() && paths.back().open;
        if (continues) {
            paths.back().text += word.gap + word.text;
        } else if (!word.text.empty()) {
            paths.push_back(Path{std::move(word.text), !word.quoted});
        }
    }
    // Also true when there is no path at all, so blank arguments come back unchanged.
    if (std::ranges::all_of(paths, [](const Path& p) { return IsAbsolutePath(p.text); }))
        return arguments;
    std::string line;
    for (const Path& path : paths) {
        if (!line.empty()) line += ' ';
        line += '"' + (IsAbsolutePath(path.text) ? path.text : absolute(path.text)) + '"';
    }
    return line;
}

}  // namespace tivolane

// A command line and the text a later launch hands over: the program's
// arguments are the end of the line without leading blanks; made absolute,
// they hold no relative path; quotes go whole; the paths a line is cut into
// give the line back with one character between them, each after the first
// starting with the line's first three; a cut to N UTF-16 units is the
// text's start and holds at most N; opening the text adds no more entries
// than it names paths.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "common/text_case.h"
#include "player/playback/opening.h"
#include "player/startup/command_line.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/unit/playlist_fake_host.h"

namespace {

class NoDialogs : public tivolane::Dialogs {
  public:
    std::string AskFileToOpen() override { return {}; }
    std::string AskPlaylistFileToSave() override { return {}; }
    bool AskYesNo(const std::string&, const std::string&, tivolane::BoxIcon) override {
        return false;
    }
    void SetStartFolder(const std::string& folder) override { startFolder = folder; }
    std::string startFolder;
};

size_t Utf16Units(const std::string& text) {
    size_t units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80) units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    const std::string arguments = tivolane::ArgumentsOfCommandLine(text);
    FUZZ_CHECK(text.ends_with(arguments));
    FUZZ_CHECK(arguments.empty() || (arguments[0] != ' ' && arguments[0] != '\t'));

    // Made absolute, a line has no relative path left.
    const auto absolute = [](const std::string& path) { return "C:\\" + path; };
    const std::string made = tivolane::WithAbsolutePaths(arguments, absolute);
    FUZZ_CHECK(tivolane::WithAbsolutePaths(made, [](const std::string&) {
                   FUZZ_CHECK(false);
                   return std::string();
               }) == made);

    const std::string line = tivolane::WithoutQuotes(text);
    FUZZ_CHECK(line.size() + std::count(text.begin(), text.end(), '"') == text.size());
    FUZZ_CHECK(line.find('"') == std::string::npos);

    const std::vector<std::string> paths = tivolane::SplitCommandLinePaths(line);
    FUZZ_CHECK(paths.empty() == line.empty());
    size_t at = 0;
    for (size_t i = 0; i < paths.size(); ++i) {
        if (i > 0) {
            ++at;  // the character dropped between two paths
            // The line's first three start here (a short path may end inside them).
            FUZZ_CHECK(tivolane::EqualsIgnoringCase(line.substr(at, 3), line.substr(0, 3)));
        }
        FUZZ_CHECK(line.compare(at, paths[i].size(), paths[i]) == 0);
        at += paths[i].size();
    }
    FUZZ_CHECK(at == line.size());

    const size_t units = size == 0 ? 0 : data[0] % 64;
    const std::string cut = tivolane::CutToUtf16Units(text, units);
    FUZZ_CHECK(text.starts_with(cut));
    FUZZ_CHECK(Utf16Units(cut) <= units);

    tivolane::PlayerState state;
    tivolane::FakePlaylistHost host(state);
    host.logging = false;
    host.allPathsExist = (size & 1) != 0;
    tivolane::Playliste list(state, host.Ports());
    NoDialogs dialogs;
    tivolane::OpenCommandLine(text, state, list, host, host, dialogs);
    FUZZ_CHECK(static_cast<size_t>(list.Count()) <= std::max<size_t>(paths.size(), 1));
    FUZZ_CHECK(host.list2.size() == static_cast<size_t>(list.Count()));
    return 0;
}

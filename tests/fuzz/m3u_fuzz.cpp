// The list file text: the paths it names are never blank and hold no line
// end; written back as a list file they read as the same paths; the list
// path key is the same for a path and its key; a saved name names a list.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "player/playlist/m3u.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string_view listPath = "C:\\lists\\list.m3u";
    const std::vector<std::string> paths = tivolane::PlaylistFileEntries(text, listPath);
    for (const std::string& path : paths) {
        FUZZ_CHECK(!path.empty());
        FUZZ_CHECK(path.find_first_of("\r\n") == std::string::npos);
    }
    // Relative names are made absolute in the list's folder ("C:\lists\"), so
    // every list of paths read is written and read back as the same paths.
    FUZZ_CHECK(tivolane::PlaylistFileEntries(tivolane::PlaylistFileText(paths), listPath) == paths);

    const std::string key = tivolane::ListPathKey(text);
    FUZZ_CHECK(tivolane::ListPathKey(key) == key);
    FUZZ_CHECK(tivolane::IsListPath(tivolane::WithListExtension(std::string(text))));
    return 0;
}

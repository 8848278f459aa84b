// The list file text: the paths it names are never blank and hold no line
// end; written back as a list file they read as the same paths; the list
// path key is the same for a path and its key.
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
    // A list written from paths of which one holds ":\" takes them as they
    // stand. (A text whose only ":\" lies in its untaken last line gives
    // relative paths, which a list cannot keep as they are.)
    const bool absolute = std::any_of(paths.begin(), paths.end(), [](const std::string& path) {
        return path.find(":\\") != std::string::npos;
    });
    if (absolute || paths.empty()) {
        FUZZ_CHECK(tivolane::PlaylistFileEntries(tivolane::PlaylistFileText(paths), listPath) ==
                   paths);
    }

    const std::string key = tivolane::ListPathKey(text);
    FUZZ_CHECK(tivolane::ListPathKey(key) == key);
    FUZZ_CHECK(tivolane::EndsWithM3u(tivolane::WithM3uExtension(std::string(text))));
    return 0;
}

// Text files in any encoding: the decoded text is always well-formed UTF-8;
// a text that is UTF-8 already comes through unchanged, after a mark or
// without one; the names a decoded list holds, saved as ".m3u" (in the code
// page or UTF-8 with a mark) or as ".m3u8", read back as the same names.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "player/core/text_encoding.h"
#include "player/playlist/m3u.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/unit/latin1_code_page.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    tivolane::Latin1CodePage ansi;
    const std::string text = tivolane::DecodeText(bytes, ansi);
    FUZZ_CHECK(tivolane::IsValidUtf8(text));
    if (tivolane::IsValidUtf8(bytes) && tivolane::DetectTextEncoding(bytes).markLength == 0) {
        FUZZ_CHECK(text == bytes);
        FUZZ_CHECK(tivolane::DecodeText(std::string(tivolane::kUtf8Mark) + text, ansi) == text);
    }

    for (const std::string_view listPath : {"C:\\lists\\list.m3u", "C:\\lists\\list.m3u8"}) {
        const std::vector<std::string> paths = tivolane::PlaylistFileEntries(text, listPath);
        const std::string saved = tivolane::PlaylistFileBytes(paths, listPath, ansi);
        FUZZ_CHECK(tivolane::PlaylistFileEntries(tivolane::DecodeText(saved, ansi), listPath) ==
                   paths);
    }
    return 0;
}

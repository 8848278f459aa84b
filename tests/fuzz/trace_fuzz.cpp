// The trace's escaping: one event is one line whatever its detail, and the
// detail can be read back from it exactly.
#include <cstdint>
#include <string>
#include <string_view>

#include "player/core/trace.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

std::string Unescaped(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        FUZZ_CHECK(i + 1 < text.size());
        const char next = text[++i];
        FUZZ_CHECK(next == '\\' || next == 'r' || next == 'n');
        out += next == 'r' ? '\r' : next == 'n' ? '\n' : '\\';
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view detail(reinterpret_cast<const char*>(data), size);
    const std::string line = tivolane::FormatTraceLine("file opened", detail);
    FUZZ_CHECK(line.find_first_of("\r\n") == std::string::npos);
    if (detail.empty()) {
        FUZZ_CHECK(line == "file opened");
    } else {
        FUZZ_CHECK(line.starts_with("file opened "));
        FUZZ_CHECK(Unescaped(std::string_view(line).substr(12)) == detail);
    }
    return 0;
}

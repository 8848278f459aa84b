// Subtitle files in any encoding, read as the player reads them: the cues
// are in order of their own times (start never after end), each has a line
// of visible text, every span is well-formed UTF-8 without a line break,
// and the cues showing at a position are exactly those whose times hold it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "player/core/text_encoding.h"
#include "player/video/subtitles.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/unit/latin1_code_page.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    tivolane::Latin1CodePage ansi;
    const std::optional<std::vector<tivolane::SubtitleCue>> cues =
        tivolane::ReadSubRip(tivolane::DecodeText(bytes, ansi));
    if (!cues) return 0;
    FUZZ_CHECK(!cues->empty());
    std::vector<int64_t> positions;
    for (const tivolane::SubtitleCue& cue : *cues) {
        FUZZ_CHECK(0 <= cue.startMs && cue.startMs <= cue.endMs);
        FUZZ_CHECK(!cue.lines.empty());
        for (const tivolane::SubtitleLine& line : cue.lines) {
            FUZZ_CHECK(!line.empty());
            for (const tivolane::SubtitleSpan& span : line) {
                FUZZ_CHECK(!span.text.empty());
                FUZZ_CHECK(tivolane::IsValidUtf8(span.text));
                FUZZ_CHECK(span.text.find_first_of("\r\n") == std::string::npos);
                FUZZ_CHECK(span.colour <= 0xFFFFFF);
            }
        }
        FUZZ_CHECK(tivolane::IsValidUtf8(cue.PlainText()));
        positions.insert(positions.end(), {cue.startMs - 1, cue.startMs, cue.endMs - 1, cue.endMs});
    }
    for (const int64_t position : positions) {
        const std::vector<size_t> showing = tivolane::CuesShowingAt(*cues, position);
        size_t next = 0;
        for (size_t index = 0; index < cues->size(); ++index) {
            const tivolane::SubtitleCue& cue = (*cues)[index];
            const bool shows = cue.startMs <= position && position < cue.endMs;
            FUZZ_CHECK(shows == (next < showing.size() && showing[next] == index));
            if (shows) ++next;
        }
        FUZZ_CHECK(next == showing.size());
    }
    return 0;
}

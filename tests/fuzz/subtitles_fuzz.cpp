// Subtitle files in any encoding, read as the player reads them: the cues
// are in order of their own times (start never after end), each has a line
// of visible text, every span is well-formed UTF-8 without a line break,
// and the cues showing at a position are exactly those whose times hold it
// (the latest started when more than the most shown). Then all the cues
// wrapped at once for a picture: no word is lost, rows are within the
// width unless one word is wider, and the work and the memory stay in
// proportion to the text (every allocation is counted through the
// sanitizer's hooks), however long a line.
#include <sanitizer/allocator_interface.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "player/core/text_encoding.h"
#include "player/video/subtitle_layout.h"
#include "player/video/subtitles.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/unit/latin1_code_page.h"

namespace {

// While counting: the bytes allocated, and the most alive at once beyond
// those alive when counting began.
struct Allocations {
    bool counting = false;
    size_t before = 0;
    size_t total = 0;
    size_t most = 0;
} allocations;

void Allocated(const volatile void*, size_t size) {
    if (!allocations.counting) return;
    allocations.total += size;
    const size_t alive = __sanitizer_get_current_allocated_bytes();
    if (alive > allocations.before)
        allocations.most = std::max(allocations.most, alive - allocations.before);
}

void Freed(const volatile void*) {}

const int installed = __sanitizer_install_malloc_and_free_hooks(Allocated, Freed);

size_t Letters(std::string_view text) {
    return static_cast<size_t>(std::ranges::count_if(text, [](char c) { return c != ' '; }));
}

void CheckShowing(const std::vector<tivolane::SubtitleCue>& cues,
                  const tivolane::CueTimeline& timeline, int64_t position, size_t most) {
    std::vector<size_t> expected;
    for (size_t index = 0; index < cues.size(); ++index) {
        if (cues[index].startMs <= position && position < cues[index].endMs)
            expected.push_back(index);
    }
    // The `most` that started last (the later in the file among equal starts).
    std::ranges::stable_sort(expected, {}, [&](size_t i) { return cues[i].startMs; });
    if (expected.size() > most) expected.erase(expected.begin(), expected.end() - most);
    std::ranges::sort(expected);
    FUZZ_CHECK(timeline.ShowingAt(position, most) == expected);
}

void CheckLayout(const std::vector<tivolane::SubtitleCue>& cues, size_t inputSize) {
    constexpr int kRowWidth = 400;
    std::vector<const tivolane::SubtitleCue*> all;
    size_t letters = 0;
    for (const tivolane::SubtitleCue& cue : cues) {
        all.push_back(&cue);
        for (const tivolane::SubtitleLine& line : cue.lines)
            for (const tivolane::SubtitleSpan& span : line) letters += Letters(span.text);
    }
    size_t measured = 0;
    const tivolane::SubtitleMeasure measure = [&](const tivolane::SubtitleSpan& style,
                                                  std::string_view text) {
        measured += text.size();
        return static_cast<int>(text.size()) * (style.bold ? 20 : 10);
    };
    allocations = {.counting = true, .before = __sanitizer_get_current_allocated_bytes()};
    const std::vector<tivolane::SubtitleRow> rows = WrapSubtitleCues(all, kRowWidth, measure);
    allocations.counting = false;
    // Each word is measured once: the decoded text, at most 3 bytes of
    // UTF-8 for each byte read (an ANSI byte, half a UTF-16 unit).
    FUZZ_CHECK(measured <= 3 * inputSize);
    FUZZ_CHECK(allocations.total <= 64 * inputSize + (64 << 10));
    FUZZ_CHECK(allocations.most <= 64 * inputSize + (64 << 10));
    size_t rowLetters = 0;
    for (const tivolane::SubtitleRow& row : rows) {
        FUZZ_CHECK(!row.pieces.empty());
        std::string text;
        int x = 0;
        for (const tivolane::SubtitlePiece& piece : row.pieces) {
            FUZZ_CHECK(piece.x == x && !piece.span.text.empty());
            x += piece.width;
            text += piece.span.text;
        }
        FUZZ_CHECK(x == row.width);
        FUZZ_CHECK(row.width <= kRowWidth || text.find(' ') == std::string::npos);
        FUZZ_CHECK(text.front() != ' ' && text.back() != ' ');
        rowLetters += Letters(text);
    }
    FUZZ_CHECK(rowLetters == letters);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FUZZ_CHECK(installed != 0);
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
    const tivolane::CueTimeline timeline(*cues);
    for (const int64_t position : positions) {
        CheckShowing(*cues, timeline, position, tivolane::kMostCuesShown);
        CheckShowing(*cues, timeline, position, 2);
    }
    // Decoding may double a byte (Latin-1 to UTF-8), or more from UTF-16.
    CheckLayout(*cues, 2 * size);
    return 0;
}

// Subtitles of a video: SubRip (.srt) text read into timed cues, and the
// cues showing at a playback position. The text given is already decoded to
// UTF-8 (see core/text_encoding); nothing here reads a file or draws.
// A block is an index line, "HH:MM:SS,mmm --> HH:MM:SS,mmm" (a dot for the
// comma, hours, minutes and seconds of any width, a fraction of one to
// three digits, position fields after the times ignored), then its text
// lines up to the next block (its index and times, or its times alone) or
// the end; blank lines inside the text are left out, and a missing index
// line or blank line is forgiven.
// <i>, <b>, <u> and <font color="..."> ("#RRGGBB", "#RGB" or a basic HTML
// colour name) shape the text; a tag holds until it is closed or the
// cue ends. Other tags, "{\...}" positioning included, are dropped. A
// malformed block (bad times, end before start, no text) is skipped and the
// rest still read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tivolane {

// A run of text drawn in one style.
struct SubtitleSpan {
    std::string text;  // UTF-8, without tags
    bool italic = false;
    bool bold = false;
    bool underline = false;
    uint32_t colour = 0xFFFFFF;  // 0xRRGGBB; white unless a font tag says otherwise
    bool operator==(const SubtitleSpan&) const = default;
};

// One line of a cue as the file breaks it (wrapping to the picture's width
// is the drawing's business).
using SubtitleLine = std::vector<SubtitleSpan>;

struct SubtitleCue {
    int64_t startMs = 0;
    int64_t endMs = 0;  // shown while startMs <= position < endMs
    std::vector<SubtitleLine> lines;
    // The text without tags, lines joined by "\n" (for the trace).
    std::string PlainText() const;
};

// The cues of a SubRip text in file order; nothing when the text holds no
// well-formed block at all (it is not SubRip).
std::optional<std::vector<SubtitleCue>> ReadSubRip(std::string_view utf8);

// The most cues that show at once.
inline constexpr size_t kMostCuesShown = 8;

// The cues of a file ordered by time, to find those showing at a position
// in logarithmic time, whatever the file holds (a million tiny cues, or
// thousands that overlap). Keeps the cues' times, not the cues.
class CueTimeline {
  public:
    CueTimeline() = default;
    explicit CueTimeline(const std::vector<SubtitleCue>& cues);

    // The indexes of the cues showing at a position, in file order (a later
    // cue is drawn above an earlier one); when more than `most` show, the
    // `most` that started last (the later in the file among equal starts).
    std::vector<size_t> ShowingAt(int64_t positionMs, size_t most = kMostCuesShown) const;

  private:
    void Collect(size_t node, size_t first, size_t count, size_t before, int64_t positionMs,
                 size_t most, std::vector<size_t>& found) const;

    std::vector<size_t> order_;       // cue indexes by start, then by index
    std::vector<int64_t> starts_;     // their starts, in that order
    std::vector<int64_t> latestEnd_;  // a tree over order_: each node the latest end below it
    size_t leaves_ = 0;               // the tree's width, a power of two
};

}  // namespace tivolane

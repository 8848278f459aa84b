// Where the cues showing go over the picture: the text height for a
// picture's height (1/18 of it, never below a readable minimum), the cues'
// lines wrapped word by word to 90 % of the picture's width, and the box
// that holds them, centred near the bottom of the picture. A later cue's
// rows lie above an earlier one's. Measuring the text is the caller's (the
// drawing's) business; nothing here draws.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "player/video/subtitles.h"
#include "player/video/video_geometry.h"

namespace tivolane {

inline constexpr int kSmallestSubtitleHeight = 16;

// The text's height in pixels for a picture of that height.
int SubtitleTextHeight(int pictureHeight);

// The widest a row may be for a picture of that width (at least 1).
int SubtitleRowWidth(int pictureWidth);

// A run of one style in a row, at x pixels from the row's left: the words
// and blanks of a style that follow each other in a row make one piece, so
// that a row is drawn in as few calls as it has styles.
struct SubtitlePiece {
    SubtitleSpan span;
    int x = 0;
    int width = 0;
    bool operator==(const SubtitlePiece&) const = default;
};

struct SubtitleRow {
    std::vector<SubtitlePiece> pieces;
    int width = 0;
    bool operator==(const SubtitleRow&) const = default;
};

// The width in pixels of a text in a span's style (the span's own text is
// not read).
using SubtitleMeasure = std::function<int(const SubtitleSpan& style, std::string_view text)>;

// The rows, top to bottom: the latest cue's first. A line wider than
// maxWidth breaks at blanks (the blank at a break is left out); a word wider
// than maxWidth stands alone on its row. Blank-only lines are left out. Each
// word and run of blanks is measured once: time and memory grow with the
// text's length, however long a line.
std::vector<SubtitleRow> WrapSubtitleCues(const std::vector<const SubtitleCue*>& cues, int maxWidth,
                                          const SubtitleMeasure& measure);

// Rows past the picture's height (a cue far too long for it) are left out
// from the top, so the earliest cue's last lines stay; one row at least.
void KeepRowsWithin(std::vector<SubtitleRow>& rows, int pictureHeight, int rowHeight);

// The box of rows of rowHeight pixels each, as wide as the picture, its
// bottom a half row above the picture's bottom.
VideoRect SubtitleBox(const VideoRect& picture, int rowCount, int rowHeight);

}  // namespace tivolane

/*
 * Wraps subtitle cues into rows. RowBuilder splits each line's spans into words and runs of
 * blanks, measuring each once, and holds a blank back until the next word proves to fit on the
 * same row. It also merges neighbouring pieces of one style. WrapSubtitleCues gives each cue its
 * own builder, newest cue first; KeepRowsWithin and SubtitleBox then trim the rows and place them.
 */
#include "player/video/subtitle_layout.h"

#include <algorithm>

namespace tivolane {
namespace {

bool SameStyle(const SubtitleSpan& a, const SubtitleSpan& b) {
    return a.italic == b.italic && a.bold == b.bold && a.underline == b.underline &&
           a.colour == b.colour;
}

// Words and blanks are views into the cue's spans, never copies of them.
class RowBuilder {
  public:
    RowBuilder(int maxWidth, const SubtitleMeasure& measure, std::vector<SubtitleRow>& rows)
        : maxWidth_(maxWidth), measure_(measure), rows_(rows) {}

    void Line(const SubtitleLine& line) {
        for (const SubtitleSpan& span : line) {
            const std::string_view text = span.text;
            size_t at = 0;
            while (at < text.size()) {
                const bool blank = text[at] == ' ';
                // find returns npos when no boundary follows, so min caps the token at the text's
                // end.
                const size_t end = std::min(
                    blank ? text.find_first_not_of(' ', at) : text.find(' ', at), text.size());
                const std::string_view token = text.substr(at, end - at);
                if (blank) {
                    pendingBlank_ = {&span, token, measure_(span, token)};
                } else {
                    Word(span, token);
                }
                at = end;
            }
        }
        EndRow();
    }

  private:
    struct Blank {
        const SubtitleSpan* style = nullptr;
        std::string_view text;
        int width = 0;
    };

    void Word(const SubtitleSpan& style, std::string_view word) {
        const int width = measure_(style, word);
        // A blank before a row's first word counts for nothing and is dropped.
        const int blank = row_.pieces.empty() ? 0 : pendingBlank_.width;
        // With maxWidth 100, a row 60 wide, a blank of 5 and a word of 40 make 105, so the word
        // starts a new row without its blank. On an empty row, a word that is too wide is kept.
        if (!row_.pieces.empty() && row_.width + blank + width > maxWidth_) {
            EndRow();
        } else if (blank > 0) {
            Add(*pendingBlank_.style, pendingBlank_.text, blank);
        }
        pendingBlank_ = {};
        Add(style, word, width);
    }
    void Add(const SubtitleSpan& style, std::string_view text, int width) {
        if (row_.pieces.empty() || !SameStyle(row_.pieces.back().span, style)) {
            // The style alone: a copy of the span would bring its whole text.
            const SubtitleSpan styled{.text = {},
                                      .italic = style.italic,
                                      .bold = style.bold,
                                      .underline = style.underline,
                                      .colour = style.colour};
            // A new piece starts at the row's current width, which becomes its x.
            row_.pieces.push_back({styled, row_.width, 0});
        }
        SubtitlePiece& piece = row_.pieces.back();
        piece.span.text += text;
        piece.width += width;
        row_.width += width;
    }
    void EndRow() {
        pendingBlank_ = {};
        // A line of blanks only leaves the row empty, so no row is pushed.
        if (!row_.pieces.empty()) rows_.push_back(std::move(row_));
        row_ = {};
    }

    int maxWidth_;
    const SubtitleMeasure& measure_;
    std::vector<SubtitleRow>& rows_;
    SubtitleRow row_;
    Blank pendingBlank_;
};

}  // namespace

int SubtitleTextHeight(int pictureHeight) {
    // Adding 9 rounds to the nearest: a 1080-pixel picture gives 60, while a 200-pixel one falls
    // to the minimum of 16.
    return std::max(kSmallestSubtitleHeight, (pictureHeight + 9) / 18);
}

int SubtitleRowWidth(int pictureWidth) { return std::max(1, pictureWidth * 9 / 10); }

std::vector<SubtitleRow> WrapSubtitleCues(const std::vector<const SubtitleCue*>& cues, int maxWidth,
                                          const SubtitleMeasure& measure) {
    std::vector<SubtitleRow> rows;
    // Walked backwards so the latest cue's rows come first, on top.
    for (auto cue = cues.rbegin(); cue != cues.rend(); ++cue) {
        if (*cue == nullptr) continue;
        RowBuilder builder(maxWidth, measure, rows);
        for (const SubtitleLine& line : (*cue)->lines) builder.Line(line);
    }
    return rows;
}

void KeepRowsWithin(std::vector<SubtitleRow>& rows, int pictureHeight, int rowHeight) {
    // At least one row fits: a 1080-pixel picture with 72-pixel rows keeps 15, and the rows past
    // that are erased from the front.
    const size_t fit = static_cast<size_t>(std::max(1, pictureHeight / std::max(1, rowHeight)));
    if (rows.size() > fit) rows.erase(rows.begin(), rows.end() - static_cast<ptrdiff_t>(fit));
}

VideoRect SubtitleBox(const VideoRect& picture, int rowCount, int rowHeight) {
    const int height = std::max(0, rowCount) * rowHeight;
    // For a picture from 0 to 1080, three rows of 72 end at 1044 and start at 828.
    const int bottom = picture.top + picture.height - rowHeight / 2;
    return {picture.left, bottom - height, picture.width, height};
}

}  // namespace tivolane

#include "player/video/subtitle_layout.h"

#include <algorithm>

namespace tivolane {
namespace {

// A word or the blanks after it, in one style.
struct Token {
    SubtitleSpan span;
    bool blank = false;
};

std::vector<Token> Tokens(const SubtitleLine& line) {
    std::vector<Token> tokens;
    for (const SubtitleSpan& span : line) {
        size_t at = 0;
        while (at < span.text.size()) {
            const bool blank = span.text[at] == ' ';
            size_t end = at;
            while (end < span.text.size() && (span.text[end] == ' ') == blank) ++end;
            Token token{span, blank};
            token.span.text = span.text.substr(at, end - at);
            tokens.push_back(std::move(token));
            at = end;
        }
    }
    return tokens;
}

class RowBuilder {
  public:
    RowBuilder(int maxWidth, const SubtitleMeasure& measure, std::vector<SubtitleRow>& rows)
        : maxWidth_(maxWidth), measure_(measure), rows_(rows) {}

    void Line(const SubtitleLine& line) {
        for (const Token& token : Tokens(line)) {
            const int width = measure_(token.span);
            if (token.blank) {
                pendingBlank_ = token.span;
                pendingBlankWidth_ = width;
                continue;
            }
            const int blank = row_.pieces.empty() ? 0 : pendingBlankWidth_;
            if (!row_.pieces.empty() && row_.width + blank + width > maxWidth_) {
                EndRow();
            } else if (blank > 0) {
                Add(pendingBlank_, blank);
            }
            pendingBlankWidth_ = 0;
            Add(token.span, width);
        }
        EndRow();
    }

  private:
    void Add(const SubtitleSpan& span, int width) {
        row_.pieces.push_back({span, row_.width, width});
        row_.width += width;
    }
    void EndRow() {
        pendingBlankWidth_ = 0;
        if (!row_.pieces.empty()) rows_.push_back(std::move(row_));
        row_ = {};
    }

    int maxWidth_;
    const SubtitleMeasure& measure_;
    std::vector<SubtitleRow>& rows_;
    SubtitleRow row_;
    SubtitleSpan pendingBlank_;
    int pendingBlankWidth_ = 0;
};

}  // namespace

int SubtitleTextHeight(int pictureHeight) {
    return std::max(kSmallestSubtitleHeight, (pictureHeight + 9) / 18);
}

int SubtitleRowWidth(int pictureWidth) { return std::max(1, pictureWidth * 9 / 10); }

std::vector<SubtitleRow> WrapSubtitleCues(const std::vector<const SubtitleCue*>& cues, int maxWidth,
                                          const SubtitleMeasure& measure) {
    std::vector<SubtitleRow> rows;
    for (auto cue = cues.rbegin(); cue != cues.rend(); ++cue) {
        if (*cue == nullptr) continue;
        RowBuilder builder(maxWidth, measure, rows);
        for (const SubtitleLine& line : (*cue)->lines) builder.Line(line);
    }
    return rows;
}

void KeepRowsWithin(std::vector<SubtitleRow>& rows, int pictureHeight, int rowHeight) {
    const size_t fit = static_cast<size_t>(std::max(1, pictureHeight / std::max(1, rowHeight)));
    if (rows.size() > fit) rows.erase(rows.begin(), rows.end() - static_cast<ptrdiff_t>(fit));
}

VideoRect SubtitleBox(const VideoRect& picture, int rowCount, int rowHeight) {
    const int height = std::max(0, rowCount) * rowHeight;
    const int bottom = picture.top + picture.height - rowHeight / 2;
    return {picture.left, bottom - height, picture.width, height};
}

}  // namespace tivolane

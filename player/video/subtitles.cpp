#include "player/video/subtitles.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <limits>
#include <span>
#include <utility>

#include "common/text_case.h"

namespace tivolane {

namespace {

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsIndexLine(std::string_view line) {
    const std::string_view index = Trimmed(line);
    return !index.empty() && std::ranges::all_of(index, IsDigit);
}

// The line starting at `at` and where the next one starts, whatever ends
// it: CR LF, LF or CR alone. The text is walked line by line, never split
// into a list of its lines: a file of millions of blank lines costs no more
// memory than an empty one.
struct Line {
    std::string_view text;
    size_t next = 0;
};

Line LineAt(std::string_view text, size_t at) {
    const size_t end = std::min(text.find_first_of("\r\n", at), text.size());
    size_t next = end;
    if (next < text.size())
        next += text[next] == '\r' && next + 1 < text.size() && text[next + 1] == '\n' ? 2 : 1;
    return {text.substr(at, end - at), next};
}

// Reads the digits at `at` into `value`, moving past them; false without
// a digit or beyond `limit`.
bool ReadNumber(std::string_view text, size_t& at, int64_t limit, int64_t& value) {
    const size_t start = at;
    value = 0;
    while (at < text.size() && IsDigit(text[at])) {
        value = value * 10 + (text[at] - '0');
        if (value > limit) return false;
        ++at;
    }
    return at > start;
}

// "H:M:S,f" at `at`: hours of any width, minutes and seconds of any width
// below 60 ("00:00:0,000" and "00:00:013,567" are written by some tools), a
// dot for the comma, and a fraction of one, two or three digits: tenths,
// hundredths ("00:05:01,77" is 770 ms) or thousandths.
std::optional<int64_t> ReadTime(std::string_view text, size_t& at) {
    constexpr int64_t kMostHours = 1'000'000'000;
    int64_t hours = 0, minutes = 0, seconds = 0, fraction = 0;
    if (!ReadNumber(text, at, kMostHours, hours)) return std::nullopt;
    for (int64_t* field : {&minutes, &seconds}) {
        if (at >= text.size() || text[at] != ':') return std::nullopt;
        ++at;
        if (!ReadNumber(text, at, 59, *field)) return std::nullopt;
    }
    if (at >= text.size() || (text[at] != ',' && text[at] != '.')) return std::nullopt;
    const size_t start = ++at;
    if (!ReadNumber(text, at, 999, fraction) || at - start > 3) return std::nullopt;
    static constexpr std::array<int64_t, 4> kToMillis = {0, 100, 10, 1};
    return ((hours * 60 + minutes) * 60 + seconds) * 1000 + fraction * kToMillis[at - start];
}

// "start --> end", then nothing or position fields after a space.
std::optional<std::pair<int64_t, int64_t>> ReadTimes(std::string_view line) {
    line = Trimmed(line);
    size_t at = 0;
    const std::optional<int64_t> start = ReadTime(line, at);
    if (!start) return std::nullopt;
    at = line.find_first_not_of(" \t", at);
    if (at == std::string_view::npos || line.substr(at, 3) != "-->") return std::nullopt;
    at = line.find_first_not_of(" \t", at + 3);
    if (at == std::string_view::npos) return std::nullopt;
    const std::optional<int64_t> end = ReadTime(line, at);
    if (!end || (at < line.size() && line[at] != ' ' && line[at] != '\t')) return std::nullopt;
    return std::pair{*start, *end};
}

constexpr uint32_t kWhite = 0xFFFFFF;

std::optional<uint32_t> NamedColour(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, uint32_t>, 16> kNames = {{
        {"white", 0xFFFFFF},
        {"silver", 0xC0C0C0},
        {"gray", 0x808080},
        {"grey", 0x808080},
        {"black", 0x000000},
        {"red", 0xFF0000},
        {"maroon", 0x800000},
        {"yellow", 0xFFFF00},
        {"olive", 0x808000},
        {"lime", 0x00FF00},
        {"green", 0x008000},
        {"aqua", 0x00FFFF},
        {"cyan", 0x00FFFF},
        {"blue", 0x0000FF},
        {"magenta", 0xFF00FF},
        {"fuchsia", 0xFF00FF},
    }};
    for (const auto& [known, colour] : kNames) {
        if (EqualsIgnoringCase(name, known)) return colour;
    }
    return std::nullopt;
}

// "#RRGGBB", "RRGGBB", "#RGB" or a colour's name.
std::optional<uint32_t> ReadColour(std::string_view value) {
    if (std::optional<uint32_t> named = NamedColour(value)) return named;
    if (!value.empty() && value.front() == '#') value.remove_prefix(1);
    if (value.size() != 6 && value.size() != 3) return std::nullopt;
    uint32_t colour = 0;
    for (const char c : value) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
        const uint32_t digit = IsDigit(c) ? c - '0' : (std::tolower(c) - 'a' + 10);
        colour = colour << (value.size() == 3 ? 8 : 4) | digit * (value.size() == 3 ? 0x11 : 1);
    }
    return colour;
}

// The value of the colour attribute in a font tag's inside ("font
// color=\"#FF0000\" face=...").
std::optional<uint32_t> FontColour(std::string_view inside) {
    std::string lower(inside);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    size_t at = lower.find("color");
    if (at == std::string::npos) return std::nullopt;
    at = lower.find_first_not_of(" \t", at + 5);
    if (at == std::string::npos || lower[at] != '=') return std::nullopt;
    at = lower.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos) return std::nullopt;
    size_t end;
    if (inside[at] == '"' || inside[at] == '\'') {
        end = inside.find(inside[at], at + 1);
        if (end == std::string_view::npos) return std::nullopt;
        ++at;
    } else {
        end = std::min(inside.find_first_of(" \t", at), inside.size());
    }
    return ReadColour(Trimmed(inside.substr(at, end - at)));
}

// The style a cue's tags have set so far; a tag opened on one line holds on
// the next ones, a closing tag without its opening is ignored.
class TagState {
  public:
    SubtitleSpan Style() const {
        SubtitleSpan style;
        style.italic = italic_ > 0;
        style.bold = bold_ > 0;
        style.underline = underline_ > 0;
        style.colour = colours_.empty() ? kWhite : colours_.back();
        return style;
    }

    // Applies a tag's inside (between '<' and '>'); unknown tags change
    // nothing.
    void Apply(std::string_view inside) {
        const bool closing = !inside.empty() && inside.front() == '/';
        if (closing) inside.remove_prefix(1);
        const size_t nameEnd = std::min(inside.find_first_of(" \t/"), inside.size());
        const std::string_view name = inside.substr(0, nameEnd);
        const int step = closing ? -1 : 1;
        if (EqualsIgnoringCase(name, "i")) {
            Count(italic_, step);
        } else if (EqualsIgnoringCase(name, "b")) {
            Count(bold_, step);
        } else if (EqualsIgnoringCase(name, "u")) {
            Count(underline_, step);
        } else if (EqualsIgnoringCase(name, "font")) {
            if (closing) {
                if (!colours_.empty()) colours_.pop_back();
            } else {
                colours_.push_back(FontColour(inside.substr(nameEnd)).value_or(Style().colour));
            }
        }
    }

  private:
    static void Count(int& depth, int step) { depth = std::max(0, depth + step); }

    int italic_ = 0;
    int bold_ = 0;
    int underline_ = 0;
    std::vector<uint32_t> colours_;
};

// Where the tag starting at `at` ends ('>' or '}' included): '<' opens one
// when a letter, or '/' and a letter, follows, and it runs up to '>'
// without another '<'; "{\" opens a positioning tag up to '}'.
std::optional<size_t> TagEnd(std::string_view line, size_t at) {
    if (line[at] == '{') {
        if (at + 1 >= line.size() || line[at + 1] != '\\') return std::nullopt;
        const size_t end = line.find_first_of("{}", at + 1);
        if (end == std::string_view::npos || line[end] != '}') return std::nullopt;
        return end + 1;
    }
    size_t name = at + 1;
    if (name < line.size() && line[name] == '/') ++name;
    if (name >= line.size() || !IsAsciiLetter(line[name])) return std::nullopt;
    const size_t end = line.find_first_of("<>", name);
    if (end == std::string_view::npos || line[end] != '>') return std::nullopt;
    return end + 1;
}

void AddText(SubtitleLine& spans, std::string_view text, const SubtitleSpan& style) {
    if (text.empty()) return;
    if (!spans.empty()) {
        SubtitleSpan& last = spans.back();
        if (last.italic == style.italic && last.bold == style.bold &&
            last.underline == style.underline && last.colour == style.colour) {
            last.text += text;
            return;
        }
    }
    SubtitleSpan span = style;
    span.text = text;
    spans.push_back(std::move(span));
}

SubtitleLine ReadLine(std::string_view line, TagState& tags) {
    SubtitleLine spans;
    size_t textStart = 0;
    for (size_t at = line.find_first_of("<{"); at != std::string_view::npos;
         at = line.find_first_of("<{", at + 1)) {
        const std::optional<size_t> end = TagEnd(line, at);
        if (!end) continue;
        AddText(spans, line.substr(textStart, at - textStart), tags.Style());
        if (line[at] == '<') tags.Apply(line.substr(at + 1, *end - at - 2));
        textStart = *end;
        at = *end - 1;
    }
    AddText(spans, line.substr(textStart), tags.Style());
    return spans;
}

// The cue of a timing line and its text lines; nothing when it has no text.
std::optional<SubtitleCue> ReadCue(int64_t startMs, int64_t endMs,
                                   std::span<const std::string_view> text) {
    SubtitleCue cue{startMs, endMs, {}};
    TagState tags;
    for (const std::string_view line : text) {
        SubtitleLine spans = ReadLine(Trimmed(line), tags);
        if (!spans.empty()) cue.lines.push_back(std::move(spans));
    }
    if (cue.lines.empty()) return std::nullopt;
    return cue;
}

}  // namespace

std::string SubtitleCue::PlainText() const {
    std::string text;
    for (const SubtitleLine& line : lines) {
        if (&line != &lines.front()) text += '\n';
        for (const SubtitleSpan& span : line) text += span.text;
    }
    return text;
}

std::optional<std::vector<SubtitleCue>> ReadSubRip(std::string_view utf8) {
    if (utf8.starts_with("\xEF\xBB\xBF")) utf8.remove_prefix(3);
    // A block starts at a timing line, or at an index line right before one.
    const auto startsBlock = [&](const Line& line) {
        return ReadTimes(line.text) || (IsIndexLine(line.text) && line.next < utf8.size() &&
                                        ReadTimes(LineAt(utf8, line.next).text));
    };
    std::vector<SubtitleCue> cues;
    std::vector<std::string_view> text;  // of the block being read
    size_t at = 0;
    while (at < utf8.size()) {
        const Line timing = LineAt(utf8, at);
        at = timing.next;
        const std::optional<std::pair<int64_t, int64_t>> times = ReadTimes(timing.text);
        if (!times) continue;
        // The text runs up to the next block, or to blank lines followed by
        // nothing else: a blank line inside the text (some files space out
        // a cue's lines) does not end it. A file that forgot the blank line
        // before the next block's index and times loses nothing either.
        text.clear();
        while (at < utf8.size()) {
            const Line line = LineAt(utf8, at);
            if (IsBlank(line.text)) {
                size_t after = line.next;
                while (after < utf8.size() && IsBlank(LineAt(utf8, after).text))
                    after = LineAt(utf8, after).next;
                at = after;
                if (after >= utf8.size() || startsBlock(LineAt(utf8, after))) break;
                continue;
            }
            if (startsBlock(line)) break;
            text.push_back(line.text);
            at = line.next;
        }
        const auto [startMs, endMs] = *times;
        if (startMs > endMs) continue;
        if (std::optional<SubtitleCue> cue = ReadCue(startMs, endMs, text)) {
            cues.push_back(std::move(*cue));
        }
    }
    if (cues.empty()) return std::nullopt;
    return cues;
}

CueTimeline::CueTimeline(const std::vector<SubtitleCue>& cues) : order_(cues.size()) {
    for (size_t i = 0; i < cues.size(); ++i) order_[i] = i;
    std::ranges::stable_sort(order_, {}, [&](size_t i) { return cues[i].startMs; });
    starts_.reserve(cues.size());
    for (const size_t i : order_) starts_.push_back(cues[i].startMs);
    leaves_ = std::bit_ceil(std::max<size_t>(cues.size(), 1));
    latestEnd_.assign(2 * leaves_, std::numeric_limits<int64_t>::min());
    for (size_t i = 0; i < order_.size(); ++i) latestEnd_[leaves_ + i] = cues[order_[i]].endMs;
    for (size_t node = leaves_ - 1; node > 0; --node)
        latestEnd_[node] = std::max(latestEnd_[2 * node], latestEnd_[2 * node + 1]);
}

// Walks the tree from the latest start back, into the parts that hold a cue
// ending after the position, among the first `before` cues by start (those
// started by then): each cue found costs one path of the tree.
void CueTimeline::Collect(size_t node, size_t first, size_t count, size_t before,
                          int64_t positionMs, size_t most, std::vector<size_t>& found) const {
    if (found.size() == most || first >= before || latestEnd_[node] <= positionMs) return;
    if (count == 1) {
        found.push_back(order_[first]);
        return;
    }
    const size_t half = count / 2;
    Collect(2 * node + 1, first + half, half, before, positionMs, most, found);
    Collect(2 * node, first, half, before, positionMs, most, found);
}

std::vector<size_t> CueTimeline::ShowingAt(int64_t positionMs, size_t most) const {
    std::vector<size_t> showing;
    const auto started = std::ranges::upper_bound(starts_, positionMs) - starts_.begin();
    Collect(1, 0, leaves_, static_cast<size_t>(started), positionMs, most, showing);
    std::ranges::sort(showing);
    return showing;
}

}  // namespace tivolane

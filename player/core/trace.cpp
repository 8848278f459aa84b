/*
 * Keeps one process-wide sink in a function-local static, so it exists before its first use;
 * TraceEvent formats a line with FormatTraceLine and passes it on only while a sink is set.
 */
#include "player/core/trace.h"

namespace tivolane {
namespace {

TraceSink& Sink() {
    static TraceSink sink;
    return sink;
}

}  // namespace

void SetTraceSink(TraceSink sink) { Sink() = std::move(sink); }

bool TraceEnabled() { return static_cast<bool>(Sink()); }

void TraceEvent(std::string_view event, std::string_view detail) {
    if (Sink()) Sink()(FormatTraceLine(event, detail));
}

std::string FormatTraceLine(std::string_view event, std::string_view detail) {
    std::string line(event);
    // With no detail the line is the bare event name, with no trailing blank.
    if (detail.empty()) return line;
    line += ' ';
    line.reserve(line.size() + detail.size());
    // Doubling each backslash keeps an escape apart from the same characters in the detail: a
    // backslash followed by n becomes three characters, while an LF becomes the two characters
    // backslash and n.
    for (char c : detail) {
        switch (c) {
            case '\\':
                line += "\\\\";
                break;
            case '\r':
                line += "\\r";
                break;
            case '\n':
                line += "\\n";
                break;
            default:
                line += c;
        }
    }
    return line;
}

}  // namespace tivolane

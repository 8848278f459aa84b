// The opt-in event trace: one line per notable event ("instance start",
// "command line received", "settings saved", ...), appended to the file the
// TIVOLANE_TRACE environment variable names. Off (and free) unless a sink is
// installed; the Win32 layer installs one at start when the variable is set.
// A line is the event name, a blank and the detail with backslash, CR and LF
// escaped, so that one event is always one line.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tivolane {

using TraceSink = std::function<void(const std::string& line)>;

void SetTraceSink(TraceSink sink);
bool TraceEnabled();
void TraceEvent(std::string_view event, std::string_view detail = {});

// The line TraceEvent hands to the sink (without line end).
std::string FormatTraceLine(std::string_view event, std::string_view detail);

}  // namespace tivolane

// The alarm's three two-character fields (0 hours, 1 minutes, 2 seconds):
// what a field shows after each change and after the user leaves it, and
// the alarm time they give together.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "player/core/player_state.h"

namespace tivolane {

// The text a field keeps after a change: "00" for anything but one or two
// digits, and for a value at or above the field's limit (24 hours, 60
// minutes or seconds); otherwise the text as it is.
std::string CheckedAlarmField(int field, const std::string& text);

// The text a field shows once left: "00" when empty, a "0" before a single
// character ("7" becomes "07").
std::string LeftAlarmField(const std::string& text);

// The time of the three fields; none when a field is not a valid number
// for its place.
std::optional<TimeOfDay> AlarmTimeOf(const std::array<std::string, 3>& fields);

// The two-digit texts of a time's hours, minutes and seconds.
std::array<std::string, 3> AlarmFieldsOf(TimeOfDay time);

}  // namespace tivolane

#include "player/options/alarm_fields.h"

namespace tivolane {
namespace {

constexpr int kLimits[3] = {24, 60, 60};

// A field's value when it is one or two plain digits. Signs, decimal points
// and blanks would pass a looser numeric test yet give no valid time, so
// they are refused here like any other text.
std::optional<int> FieldValue(const std::string& text) {
    if (text.empty() || text.size() > 2) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string TwoDigits(int value) {
    return std::string(1, static_cast<char>('0' + value / 10)) +
           static_cast<char>('0' + value % 10);
}

}  // namespace

std::string CheckedAlarmField(int field, const std::string& text) {
    if (field < 0 || field > 2) return text;
    const std::optional<int> value = FieldValue(text);
    if (!value || *value >= kLimits[field]) return "00";
    return text;
}

std::string LeftAlarmField(const std::string& text) {
    if (text.empty()) return "00";
    if (text.size() == 1) return "0" + text;
    return text;
}

std::optional<TimeOfDay> AlarmTimeOf(const std::array<std::string, 3>& fields) {
    int parts[3] = {};
    for (int i = 0; i < 3; ++i) {
        const std::optional<int> value = FieldValue(fields[static_cast<size_t>(i)]);
        if (!value || *value >= kLimits[i]) return std::nullopt;
        parts[i] = *value;
    }
    return TimeOfDay::FromParts(parts[0], parts[1], parts[2]);
}

std::array<std::string, 3> AlarmFieldsOf(TimeOfDay time) {
    return {TwoDigits(time.Hours()), TwoDigits(time.Minutes()), TwoDigits(time.Seconds())};
}

}  // namespace tivolane

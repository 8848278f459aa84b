/*
 * Turns the player's option fields into text values in a settings store and reads them back.
 * SaveOptions and LoadOptions walk the same kKeySettings table, so each key name stays paired with
 * the state field it fills; the general section holds the alarm, device, language and four flags.
 * Numbers read back through ParseStoredNumber and a range check, falling to 0; flags are on for
 * any text but "0"; the alarm goes through the caller's TimeTextFormat both ways. LoadOptions also
 * rebuilds the capture folder under the documents folder, creates it when missing, and reports
 * which pictures the option boxes show.
 */
#include "player/startup/settings.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "common/text_case.h"
#include "player/options/alarm_fields.h"

namespace tivolane {
namespace {

// Section names: key bindings go under control, everything else under general.
constexpr const char* kControl = "control";
constexpr const char* kGeneral = "general";

// Pairs a stored key name with a pointer-to-member into OptionsState, so one loop can read or
// write every binding.
struct KeySetting {
    const char* key;
    int32_t OptionsState::*field;
};

// The control keys in the order they are written.
constexpr std::array<KeySetting, 7> kKeySettings = {{
    {"lecture", &OptionsState::KeySearch},
    {"pause", &OptionsState::KeyPlayPause},
    {"zoom", &OptionsState::KeyZoom},
    {"suivant", &OptionsState::KeyNext},
    {"precedent", &OptionsState::KeyPrevious},
    {"stop", &OptionsState::KeyStop},
    {"screenshot", &OptionsState::KeyScreenshot},
}};

// Uses isspace on both ends; an all-blank text gives an empty string because first reaches last.
std::string Trim(const std::string& text) {
    size_t first = 0;
    size_t last = text.size();
    while (first < last && std::isspace(static_cast<unsigned char>(text[first]))) ++first;
    while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1]))) --last;
    return text.substr(first, last - first);
}

// Flags are written as "1" or "0", the text ReadFlag and the resume read compare against.
std::string FlagText(StateBool flag) { return flag ? "1" : "0"; }

// A number that is not a number, or lies outside [low, high], reads as the default.
int32_t ReadNumber(SettingsStore& store, const char* section, const char* key, int32_t low,
                   int32_t high) {
    const std::optional<std::string> text = store.Read(kApplicationName, section, key);
    // A missing value returns 0, as does one out of range: langue "2" with range 0..1 gives 0.
    if (!text) return 0;
    const std::optional<int32_t> number = ParseStoredNumber(*text);
    if (!number || *number < low || *number > high) return 0;
    return *number;
}

// Any text other than "0" is on; a missing value is off.
StateBool ReadFlag(SettingsStore& store, const char* key) {
    const std::optional<std::string> text = store.Read(kApplicationName, kGeneral, key);
    return StateBool(text && *text != "0");
}

// Removes a designator at the start or end of text; returns whether it was there.
bool StripDesignator(std::string& text, const std::string& designator) {
    // An empty designator is never matched, and a text shorter than the designator cannot hold it.
    if (designator.empty() || text.size() < designator.size()) return false;
    // The end is tried first, so "7:30 PM" loses its trailing designator and the rest is trimmed
    // to "7:30".
    if (EqualsIgnoringCase(std::string_view(text).substr(text.size() - designator.size()),
                           designator)) {
        text = Trim(text.substr(0, text.size() - designator.size()));
        return true;
    }
    if (EqualsIgnoringCase(std::string_view(text).substr(0, designator.size()), designator)) {
        text = Trim(text.substr(designator.size()));
        return true;
    }
    return false;
}

}  // namespace

// Only digits, signs and a point get past the first filter, so "1e3", "0x10" or "inf", which
// strtod would accept, are refused; more than 40 characters is refused outright.
std::optional<int32_t> ParseStoredNumber(const std::string& text) {
    const std::string trimmed = Trim(text);
    if (trimmed.empty() || trimmed.size() > 40) return std::nullopt;
    for (char c : trimmed) {
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '-' && c != '+' && c != '.')
            return std::nullopt;
    }
    char* end = nullptr;
    const double value = std::strtod(trimmed.c_str(), &end);
    // strtod must consume the whole text: "1-2" stops at the minus and is refused, and a lone "+"
    // consumes nothing.
    if (end != trimmed.c_str() + trimmed.size() || !std::isfinite(value)) return std::nullopt;
    // For example "2.5" gives 2 and "3.5" gives 4.
    const double rounded = std::nearbyint(value);  // the default rounding mode: halves to even
    // Checked on the double before the cast, since converting an out-of-range double to int32_t is
    // undefined.
    if (rounded < std::numeric_limits<int32_t>::min() ||
        rounded > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(rounded);
}

std::optional<TimeOfDay> ParseTimeOfDay(const std::string& text, const std::string& am,
                                        const std::string& pm) {
    std::string rest = Trim(text);
    // PM is tried first; AM is looked for only when no PM designator was found.
    const bool isPm = StripDesignator(rest, pm);
    const bool isAm = !isPm && StripDesignator(rest, am);
    int parts[3] = {0, 0, 0};
    int count = 0;
    size_t i = 0;
    // Splits the rest into at most three groups of one or two digits, each followed by one ':' or
    // '.': "07.30" gives {7, 30, 0} with count 2.
    while (i < rest.size()) {
        if (count == 3) return std::nullopt;
        size_t digits = 0;
        int value = 0;
        // Reading stops after a third digit so the group can be refused below: "123:00" fails.
        while (i < rest.size() && std::isdigit(static_cast<unsigned char>(rest[i])) && digits < 3) {
            value = value * 10 + (rest[i] - '0');
            ++i;
            ++digits;
        }
        if (digits == 0 || digits > 2) return std::nullopt;
        parts[count++] = value;
        if (i == rest.size()) break;
        if (rest[i] != ':' && rest[i] != '.') return std::nullopt;
        ++i;
        // A trailing separator, as in "7:30:", is refused.
        if (i == rest.size()) return std::nullopt;
    }
    // Hours alone, such as "7", is not a time.
    if (count < 2) return std::nullopt;
    int hours = parts[0];
    if (isAm || isPm) {
        if (hours < 1 || hours > 12) return std::nullopt;
        // Converts to 24 hours: 12 AM gives 0, 12 PM gives 12, 7 PM gives 19.
        hours = hours % 12 + (isPm ? 12 : 0);
    }
    if (hours > 23 || parts[1] > 59 || parts[2] > 59) return std::nullopt;
    return TimeOfDay::FromParts(hours, parts[1], parts[2]);
}

std::string DocumentCaptureFolder(FolderShell& shell) {
    std::string folder = shell.PersonalFolder();
    // Text from the first NUL on is dropped; when there is none, find gives npos and substr keeps
    // the whole.
    folder = folder.substr(0, folder.find('\0'));
    if (folder.empty()) return {};
    return folder + "\\Tivolane Capture";
}

// Uses the same keys as SaveOptions, but writes the alarm with AlarmFieldsOf instead of the system
// time format, and adds the auto-volume level and capture folder, which are never stored.
std::string DescribeOptions(const PlayerState& state) {
    std::string text;
    for (const KeySetting& setting : kKeySettings) {
        text += std::string(setting.key) + "=" + std::to_string(state.options.*setting.field) + " ";
    }
    const std::array<std::string, 3> alarm = AlarmFieldsOf(state.alarm.AlarmTime);
    text += "reveil=" + alarm[0] + ":" + alarm[1] + ":" + alarm[2];
    text += " peripherique=" + std::to_string(state.options.InputDevice);
    text += " langue=" + std::to_string(state.options.Language);
    text += " fullscreen=" + std::to_string(state.video.StartFullScreen.Number());
    text += " autovol=" + std::to_string(state.volume.AutoVolume.Number());
    text += " level=" + std::to_string(state.volume.AutoVolumeLevel);
    text += " jpg=" + std::to_string(state.options.CaptureJpeg.Number());
    text += " reprise=" + std::to_string(state.options.ResumeOn.Number());
    text += " folder=" + state.options.CaptureFolder;
    return text;
}

// The results of Write are not checked. The capture folder and the auto-volume level are not
// written; LoadOptions derives both.
void SaveOptions(const PlayerState& state, SettingsStore& store, TimeTextFormat& timeFormat) {
    for (const KeySetting& setting : kKeySettings) {
        store.Write(kApplicationName, kControl, setting.key,
                    std::to_string(state.options.*setting.field));
    }
    store.Write(kApplicationName, kGeneral, "reveil", timeFormat.Format(state.alarm.AlarmTime));
    store.Write(kApplicationName, kGeneral, "peripherique",
                std::to_string(state.options.InputDevice));
    store.Write(kApplicationName, kGeneral, "langue", std::to_string(state.options.Language));
    store.Write(kApplicationName, kGeneral, "fullscreen", FlagText(state.video.StartFullScreen));
    store.Write(kApplicationName, kGeneral, "autovol", FlagText(state.volume.AutoVolume));
    store.Write(kApplicationName, kGeneral, "jpg", FlagText(state.options.CaptureJpeg));
    store.Write(kApplicationName, kGeneral, "reprise", FlagText(state.options.ResumeOn));
}

OptionsView LoadOptions(PlayerState& state, SettingsStore& store, FolderShell& shell,
                        TimeTextFormat& timeFormat) {
    OptionsView view;
    // Key codes are virtual-key codes (0 .. 255); the language indexes the
    // two text tables; a device index is never negative.
    for (const KeySetting& setting : kKeySettings) {
        state.options.*setting.field = ReadNumber(store, kControl, setting.key, 0, 255);
    }
    state.options.InputDevice =
        ReadNumber(store, kGeneral, "peripherique", 0, std::numeric_limits<int32_t>::max());
    state.options.Language = ReadNumber(store, kGeneral, "langue", 0, 1);

    // The capture folder is rebuilt from the documents folder on every load, not read from the
    // store; an empty path skips the check and the creation, and CreateFolder's result is not
    // checked.
    state.options.CaptureFolder = DocumentCaptureFolder(shell);
    if (!state.options.CaptureFolder.empty() && !shell.FolderExists(state.options.CaptureFolder)) {
        shell.CreateFolder(state.options.CaptureFolder);
    }

    const std::optional<std::string> alarmText = store.Read(kApplicationName, kGeneral, "reveil");
    const std::optional<TimeOfDay> alarm =
        alarmText ? timeFormat.Parse(*alarmText) : std::optional<TimeOfDay>();
    // A missing or unparsable alarm becomes a default TimeOfDay.
    state.alarm.AlarmTime = alarm.value_or(TimeOfDay{});
    view.alarmFields = AlarmFieldsOf(state.alarm.AlarmTime);

    state.video.StartFullScreen = ReadFlag(store, "fullscreen");
    // The current full-screen state starts out equal to the start choice.
    state.video.FullScreen = state.video.StartFullScreen;
    // When off, fullScreenBox stays empty, which tells the caller to leave the box as it is.
    if (state.video.StartFullScreen) view.fullScreenBox = "CASE1";

    state.volume.AutoVolume = ReadFlag(store, "autovol");
    // The level is derived, not stored: 60 with auto volume on, 100 with it off.
    state.volume.AutoVolumeLevel = state.volume.AutoVolume ? 60 : 100;
    view.autoVolumeBox = state.volume.AutoVolume ? "CASE1" : "CASE0";
    view.autoVolumeIndicator = state.volume.AutoVolume ? "CASEPTE1" : "CASEPTE0";

    state.options.CaptureJpeg = ReadFlag(store, "jpg");
    // On unless turned off: a first run resumes long files.
    const std::optional<std::string> resume = store.Read(kApplicationName, kGeneral, "reprise");
    state.options.ResumeOn = !resume || *resume != "0";
    return view;
}

}  // namespace tivolane

// The persistent options: SaveOptions writes the thirteen option values of
// the player state, then the resume choice ("reprise", on when missing), as
// text under the application "Tivolane", sections "control" and "general";
// LoadOptions reads them back, makes the screenshot folder and tells the
// caller which pictures the option boxes show.
// The store, the shell's documents folder and the system's time format are
// ports (below) that the Win32 layer implements; nothing here touches them
// directly. A stored value that is not a number, or a number out of the
// field's range, reads as the key's default.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "player/core/player_state.h"

namespace tivolane {

inline constexpr const char* kApplicationName = "Tivolane";

// Per-user settings addressed by application, section and key; values are text.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    // nullopt when the value is absent (or unreadable).
    virtual std::optional<std::string> Read(const std::string& app, const std::string& section,
                                            const std::string& key) = 0;
    // false when the store refused the write.
    virtual bool Write(const std::string& app, const std::string& section, const std::string& key,
                       const std::string& value) = 0;
};

// The few shell services the options need.
class FolderShell {
  public:
    virtual ~FolderShell() = default;
    // The user's documents folder; empty when the shell gives none.
    virtual std::string PersonalFolder() = 0;
    virtual bool FolderExists(const std::string& path) = 0;
    virtual bool CreateFolder(const std::string& path) = 0;
};

// The system's way of writing a time of day as text, and of reading it back.
class TimeTextFormat {
  public:
    virtual ~TimeTextFormat() = default;
    virtual std::string Format(TimeOfDay time) = 0;
    virtual std::optional<TimeOfDay> Parse(const std::string& text) = 0;
};

// What the option boxes show after a load: resource picture names, or empty
// for "leave the box as it is".
struct OptionsView {
    std::array<std::string, 3> alarmFields;  // hours, minutes, seconds, at least two digits each
    std::string fullScreenBox;               // "CASE1" when full screen at start is on
    std::string autoVolumeBox;               // "CASE1" or "CASE0"
    std::string autoVolumeIndicator;         // "CASEPTE1" or "CASEPTE0"
};

void SaveOptions(const PlayerState& state, SettingsStore& store, TimeTextFormat& timeFormat);
OptionsView LoadOptions(PlayerState& state, SettingsStore& store, FolderShell& shell,
                        TimeTextFormat& timeFormat);

// The option fields as one line of name=value words, for the trace:
// "lecture=0 ... reveil=07:30:00 ... jpg=0 folder=C:\...".
std::string DescribeOptions(const PlayerState& state);

// The user's documents folder followed by "\Tivolane Capture"; empty when
// the shell gives no documents folder. The folder text is cut at its first NUL.
std::string DocumentCaptureFolder(FolderShell& shell);

// A stored decimal number: surrounding blanks allowed, a fraction rounds to
// the nearest integer (halves to even). nullopt when the text is not a number
// or does not fit in 32 bits.
std::optional<int32_t> ParseStoredNumber(const std::string& text);

// Reads a time of day written as hours:minutes[:seconds] with any one of
// ':' '.' as separator, optionally followed or preceded by the given AM/PM
// designators (12-hour clock). nullopt for anything else.
std::optional<TimeOfDay> ParseTimeOfDay(const std::string& text, const std::string& am,
                                        const std::string& pm);

}  // namespace tivolane

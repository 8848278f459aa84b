// The player's state: one record, grouped by subject, owned by the player's
// owner (player/app) and handed by reference to the modules that read and
// write it, all on the user-interface thread.
// Booleans of the state are StateBool, which can only hold -1 (true) or 0
// (false), so a test for -1 and a test for non-zero always agree.
// This header owns no platform handles; the engine's references and other
// handles live in the Win32 objects that own them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "player/core/skin_record.h"

namespace tivolane {

// A Boolean of the player state: stored as -1 or 0, nothing else.
class StateBool {
  public:
    constexpr StateBool() = default;
    constexpr StateBool(bool value) : value_(value ? -1 : 0) {}  // NOLINT: implicit on purpose
    // Any non-zero stored number is true; only -1 or 0 is kept.
    static constexpr StateBool FromNumber(long long number) { return StateBool(number != 0); }

    constexpr explicit operator bool() const { return value_ != 0; }
    constexpr int16_t Number() const { return value_; }
    friend constexpr bool operator==(StateBool, StateBool) = default;

  private:
    int16_t value_ = 0;
};

// A time of day, to the second (0 .. 86399).
struct TimeOfDay {
    int32_t secondsOfDay = 0;

    static constexpr TimeOfDay FromParts(int hours, int minutes, int seconds) {
        return TimeOfDay{hours * 3600 + minutes * 60 + seconds};
    }
    constexpr int Hours() const { return secondsOfDay / 3600; }
    constexpr int Minutes() const { return secondsOfDay / 60 % 60; }
    constexpr int Seconds() const { return secondsOfDay % 60; }
    friend constexpr bool operator==(TimeOfDay, TimeOfDay) = default;
};

struct ScreenPoint {
    int32_t x = 0;
    int32_t y = 0;
};

// The current file: what was opened and what it holds.
struct MediaState {
    StateBool MediaActive = false;
    double Duration = 0;
    double Position = 0;
    StateBool AudioOnly = true;
    int16_t VideoWidth = 0;
    int16_t VideoHeight = 0;
    int32_t FrameRate = 25;
    int32_t FrameCount = 0;
    std::string CodecName;
    std::string OpenPath;
    std::string OpenFileTitle;
    // The entry started a little before the place it was left at, and has
    // not been moved to its beginning from the menu since.
    StateBool Resumed = false;
};

// Playing, pausing, searching, the rate, the A-B repeat and the wheel.
struct TransportState {
    float PlaybackRate = 1.0f;
    double LoopStart = 0;
    double LoopEnd = 0;
    StateBool Paused = true;
    StateBool Playing = true;
    StateBool KeyHeld = false;
    StateBool SearchActive = false;
    int32_t SearchStep = 0;
    StateBool Quitting = false;
    int32_t WheelDelta = 0;
    double WheelAccum = 0;
};

struct VolumeState {
    int32_t Volume = 128;
    StateBool AutoVolume = false;
    int32_t AutoVolumeLevel = 100;
};

// The wake-up alarm and its volume ramp.
struct AlarmState {
    TimeOfDay AlarmTime;
    StateBool AlarmOn = false;
    StateBool AlarmFired = false;
    StateBool StopVolumeRamp = false;
    StateBool SavedAutoVolume = false;
    int32_t RampStep = 0;  // seconds into the wake-up volume ramp
};

// The place in the playlist and how the playlist goes on.
struct PlaylistState {
    int32_t CurrentIndex = 0;
    std::string CurrentEntryName;
    StateBool PlaylistWanted = false;
    StateBool LoopPlaylist = false;
    StateBool Shuffle = false;
    StateBool ShutdownAtEnd = false;
    StateBool TitleChanged = false;
};

// The video window, full screen, the zoom and the cursor.
struct VideoState {
    int32_t ZoomLevel = 0;
    StateBool FullScreen = false;
    StateBool StartFullScreen = false;
    // StartFullScreen changed while a picture showed: FullScreen takes it
    // when the next picture opens.
    StateBool StartChoiceWaiting = false;
    int32_t FullScreenMonitor = 1;
    // Monitors 1 to 10 ([0] unused); the first is chosen at start.
    std::vector<StateBool> MonitorChecks = {false, true,  false, false, false, false,
                                            false, false, false, false, false};
    StateBool KeepAspect = true;
    StateBool Force43 = false;
    StateBool Force169 = false;
    int32_t VideoWindowLeft = 0;
    int32_t VideoWindowTop = 0;
    int32_t VideoWindowWidth = 0;
    int32_t VideoWindowHeight = 0;
    StateBool VideoFormReady = false;
    int32_t CursorShowCount = 0;
    int32_t CursorX = 0;
    int32_t CursorY = 0;
};

// The stored options: language, control keys, screenshots, capture device.
struct OptionsState {
    int32_t Language = 0;
    int32_t KeySearch = 0;
    int32_t KeyPlayPause = 0;
    int32_t KeyZoom = 0;
    int32_t KeyNext = 0;
    int32_t KeyPrevious = 0;
    int32_t KeyStop = 0;
    int32_t KeyScreenshot = 0;
    int32_t KeyCaptured = 0;
    StateBool CaptureJpeg = false;
    std::string CaptureFolder;
    int32_t InputDevice = 0;
    StateBool SpectrumOn = true;
    // Long files start again where they were left.
    StateBool ResumeOn = true;
};

// What the main window shows and the desktop around it: the title text and
// its scrolling, the menu, the skin, the button the pointer last moved over
// and the progress bar's last drawn position (whole seconds).
struct UiState {
    std::string InfoText;
    int32_t ScrollX = 0;
    int16_t TitleIcon = 0;
    int32_t DefilWidth = 0;
    int32_t DefilHeight = 0;
    StateBool MenuOpen = false;
    ScreenPoint MenuCursor;
    std::string SystemDir;
    StateBool ScreenSaverActive = false;
    SkinRecord Skin;
    int16_t HoverButton = 0;
    int32_t ProgressDrawnPos = 0;
};

// The whole state, one group per subject: a function takes the group it touches.
struct PlayerState {
    MediaState media;
    TransportState transport;
    VolumeState volume;
    AlarmState alarm;
    PlaylistState playlist;
    VideoState video;
    OptionsState options;
    UiState ui;
};

}  // namespace tivolane

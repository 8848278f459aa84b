// The main tick, every 25 ms: while a file is active it follows the engine's
// position, moves on at the end of the file, and acts on the control keys
// (play/pause, fast search, zoom, stop, next, previous, screenshot); at
// every tick it acts on the fixed combinations (Shift+Left/Right for A-B
// repeat, Ctrl+Left/Right for the rate) and keeps the A-B repeat.
// Everything outside the transport goes through TickHost.
#pragma once

#include <cstdint>

#include "player/playback/transport.h"

namespace tivolane {

// Virtual-key codes the tick tests itself.
inline constexpr int kVkShift = 0x10;
inline constexpr int kVkControl = 0x11;
inline constexpr int kVkLeft = 0x25;
inline constexpr int kVkRight = 0x27;

class TickHost {
  public:
    virtual ~TickHost() = default;
    // Down now or pressed since the previous query; code 0 is never pressed.
    virtual bool KeyPressed(int virtualKey) = 0;
    virtual int EntryCount() = 0;
    virtual void PlayEntry(int index) = 0;
    // The position reached the duration: the playlist chooses what follows.
    // true when the tick must end here.
    virtual bool EndOfFile() = 0;
    virtual void DrawProgress(double seconds) = 0;
    virtual void DrawTimeDisplay(double position) = 0;
    virtual void ScreenSaverOff() = 0;
    virtual void ScreenSaverOn() = 0;
    virtual void SetCursorAndTitleTimers(bool enabled) = 0;
    virtual void RedrawVolumeGauge() = 0;
    virtual void ZoomStep() = 0;
    virtual void TakeScreenshot(int64_t frame) = 0;
    virtual void OpenCaptureFolder() = 0;
    virtual void ShowPlaylistWindow() = 0;
    virtual void LetPendingEventsRun() = 0;
};

class MainTick {
  public:
    MainTick(PlayerState& state, Transport& transport, TickHost& host)
        : state_(state), transport_(transport), host_(host) {}

    void Tick();

  private:
    void ControlKeys();
    void MoveEntry(int delta);
    void Combinations();

    PlayerState& state_;
    Transport& transport_;
    TickHost& host_;
    bool shiftRightBefore_ = false;
};

}  // namespace tivolane

// The player's engine room on Win32: it owns the DirectShow engine, the
// transport, the main tick and the playlist, and is the host each of them
// talks to (buttons, keys, windows, timers, desktop, files). Its LoadMedia
// is the opening sequence of a file; QuitPlayer ends the program.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "player/playback/alarm.h"
#include "player/playback/main_tick.h"
#include "player/playback/media_engine_win.h"
#include "player/playback/transport.h"
#include "player/playlist/playlist.h"
#include "player/playlist/playlist_host_win.h"

namespace tivolane {

class PlayerHost : public TransportButtons,
                   public TickHost,
                   public PlaylistHostWin,
                   public AlarmHost {
  public:
    explicit PlayerHost(PlayerState& state);
    ~PlayerHost() override;

    Playliste& Playlist() { return playlist_; }
    DirectShowEngine& Engine() { return engine_; }
    void Tick() { tick_.Tick(); }
    // The title text changed: the title display shows it.
    void DrawTitle();
    // An entry is being started: the engine and the start let window messages
    // run, and nothing may start another file meanwhile.
    bool Loading() const { return loading_; }
    // Each is called once an entry's start is over.
    std::vector<std::function<void()>> onLoadingEnded;
    // The transport, for the main window's buttons.
    Transport& TransportControl() { return transport_; }

    // The wake-up alarm and its ramp timer's tick.
    void WakeUp() { tivolane::WakeUp(state_, *this); }
    void RampTick() { tivolane::RampTick(state_, *this); }

    // AlarmHost
    void PlayFirstEntry() override { playlist_.PlayEntry(0); }
    void ShowAlarmDisarmed() override {}
    void ApplyVolume() override;
    void SetRampTimer(bool enabled) override;

    // TransportButtons
    void ShowPauseButton(bool bothPairs) override;
    void ShowPlayButton(bool bothPairs) override;

    // TickHost
    bool KeyPressed(int virtualKey) override;
    int EntryCount() override { return playlist_.Count(); }
    void PlayEntry(int index) override { playlist_.PlayEntry(index); }
    bool EndOfFile() override;
    void DrawProgress(double seconds) override;
    void DrawTimeDisplay(double position) override;
    // The tick's screen-saver switches are the playlist's.
    void ScreenSaverOff() override { KeepScreenAwake(); }
    void ScreenSaverOn() override { AllowScreenSaver(); }
    void SetCursorAndTitleTimers(bool enabled) override;
    void RedrawVolumeGauge() override;
    void ZoomStep() override;
    void TakeScreenshot(int64_t frame) override;
    void OpenCaptureFolder() override;
    void ShowPlaylistWindow() override { PlaylistHostWin::ShowPlaylistWindow(); }
    void LetPendingEventsRun() override { PlaylistHostWin::LetPendingEventsRun(); }

    // PlaylistHost
    void LoadMedia(const std::string& path) override;
    void StopMedia() override { transport_.StopMedia(); }
    void PauseAt(double seconds) override { transport_.PauseAt(seconds); }
    void PlayFrom(double seconds) override { transport_.PlayFrom(seconds); }
    void SetVolume(int volume) override { transport_.SetVolume(volume); }
    void ShutdownComputer() override;
    void KeepScreenAwake() override;
    void AllowScreenSaver() override;
    void ReleaseWheelHooks() override;
    void EnableMainTimers() override;
    std::string LoadingText() override;
    void EntryStartFinished() override;

  private:
    void OpenFailed(const std::string& path);

    PlayerState& state_;
    DirectShowEngine engine_;
    Transport transport_;
    MainTick tick_;
    Playliste playlist_;
    int failuresInARow_ = 0;
    bool failedEntryPending_ = false;  // its end is handled once its start is over
    bool loading_ = false;
};

// The one host of the process (exists between the start and the end of wWinMain).
PlayerHost& Host();
void SetHost(PlayerHost* host);

}  // namespace tivolane

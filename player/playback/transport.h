// The transport: play from a position, hold paused at a position, pause,
// stop, rate and volume, on top of the media engine; each operation keeps
// the player state's transport fields as the rest of the player expects
// (MediaActive, Paused, Position, PlaybackRate). The play/pause button pair
// is shown through the player view.
#pragma once

#include <functional>

#include "player/core/controls.h"
#include "player/core/media_engine.h"
#include "player/core/player_state.h"
#include "player/core/views.h"

namespace tivolane {

class Transport final : public TransportControl {
  public:
    Transport(PlayerState& state, MediaEngine& engine, PlayerView& view)
        : state_(state), engine_(engine), view_(view) {}

    void PlayFrom(double seconds) override;
    void PauseAt(double seconds) override;
    void PauseMedia();
    void StopMedia() override;
    // Starts a freshly created graph from 0; the picture is attached by the caller.
    void StartMedia();
    void SetRate(double rate);
    void SetVolume(int level) override;
    // Told every volume the engine takes (the full-screen indicator shows it).
    std::function<void(int)> onVolumeSet;
    // Told when the file plays from a position, and when it is stopped
    // (left), with where it was then.
    std::function<void()> onPlaying;
    std::function<void(double)> onLeaving;
    // Where the engine is now (seconds).
    double EnginePosition() { return engine_.CurrentPosition(); }
    // true once when the engine's graph has played to its end.
    bool EngineReachedEnd() { return engine_.TakeEndReached(); }

    void PlayButton() override;
    void PauseButton() override;
    void StopButton() override;

  private:
    double Limited(double seconds) const;

    PlayerState& state_;
    MediaEngine& engine_;
    PlayerView& view_;
};

}  // namespace tivolane

// The transport: play from a position, hold paused at a position, pause,
// stop, rate and volume, on top of the media engine; each operation keeps
// the player state's transport fields as the rest of the player expects
// (MediaActive, Paused, Position, PlaybackRate). The play/pause button pair
// is shown through TransportButtons.
#pragma once

#include "player/core/media_engine.h"
#include "player/core/player_state.h"

namespace tivolane {

class TransportButtons {
  public:
    virtual ~TransportButtons() = default;
    // bothPairs: the full-screen bar's pair too, else only the main window's.
    virtual void ShowPauseButton(bool bothPairs) = 0;
    virtual void ShowPlayButton(bool bothPairs) = 0;
};

class Transport {
  public:
    Transport(PlayerState& state, MediaEngine& engine, TransportButtons& buttons)
        : state_(state), engine_(engine), buttons_(buttons) {}

    void PlayFrom(double seconds);
    void PauseAt(double seconds);
    void PauseMedia();
    void StopMedia();
    // Starts a freshly created graph from 0; the picture is attached by the caller.
    void StartMedia();
    void SetRate(double rate);
    void SetVolume(int level);

    // The main window's buttons.
    void PlayButton();
    void PauseButton();
    void StopButton();

    MediaEngine& Engine() { return engine_; }
    TransportButtons& Buttons() { return buttons_; }

  private:
    double Limited(double seconds) const;

    PlayerState& state_;
    MediaEngine& engine_;
    TransportButtons& buttons_;
};

}  // namespace tivolane

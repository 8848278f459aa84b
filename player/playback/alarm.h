// The wake-up alarm: WakeUp starts the first entry at volume 0 with the
// automatic volume off, then RampTick (every second) raises the volume by one
// step up to 128, unless a user action on the transport or the volume ends
// the ramp at the volume reached and brings the automatic volume back.
#pragma once

#include "player/core/player_state.h"

namespace tivolane {

class AlarmHost {
  public:
    virtual ~AlarmHost() = default;
    virtual void PlayFirstEntry() = 0;
    virtual void ShowAlarmDisarmed() = 0;  // the options window's box shows "CASE0"
    virtual void ApplyVolume() = 0;        // the engine takes Volume, the gauge shows it
    virtual void SetRampTimer(bool enabled) = 0;
};

void WakeUp(PlayerState& state, AlarmHost& host);
void RampTick(PlayerState& state, AlarmHost& host);

}  // namespace tivolane

#include "player/playback/alarm.h"

namespace tivolane {

void WakeUp(PlayerState& state, AlarmHost& host) {
    if (state.AlarmFired) return;
    state.StopVolumeRamp = false;
    state.AlarmFired = true;
    host.PlayFirstEntry();
    state.AlarmOn = false;
    host.ShowAlarmDisarmed();
    state.SavedAutoVolume = state.AutoVolume;
    state.AutoVolume = false;
    state.Volume = 0;
    state.RampStep = 0;
    host.ApplyVolume();
    host.SetRampTimer(true);
}

void RampTick(PlayerState& state, AlarmHost& host) {
    ++state.RampStep;
    if (state.StopVolumeRamp) {
        host.SetRampTimer(false);
        state.AutoVolume = state.SavedAutoVolume;
    } else if (state.RampStep > 128) {
        state.RampStep = 0;
        host.SetRampTimer(false);
    } else {
        state.Volume = state.RampStep;
        host.ApplyVolume();
    }
}

}  // namespace tivolane

#include "player/playback/alarm.h"

namespace tivolane {

void WakeUp(PlayerState& state, AlarmHost& host) {
    if (state.alarm.AlarmFired) return;
    state.alarm.StopVolumeRamp = false;
    state.alarm.AlarmFired = true;
    host.PlayFirstEntry();
    state.alarm.AlarmOn = false;
    host.ShowAlarmDisarmed();
    state.alarm.SavedAutoVolume = state.volume.AutoVolume;
    state.volume.AutoVolume = false;
    state.volume.Volume = 0;
    state.alarm.RampStep = 0;
    host.ApplyVolume();
    host.SetRampTimer(true);
}

void RampTick(PlayerState& state, AlarmHost& host) {
    ++state.alarm.RampStep;
    if (state.alarm.StopVolumeRamp) {
        host.SetRampTimer(false);
        state.volume.AutoVolume = state.alarm.SavedAutoVolume;
    } else if (state.alarm.RampStep > 128) {
        state.alarm.RampStep = 0;
        host.SetRampTimer(false);
    } else {
        state.volume.Volume = state.alarm.RampStep;
        host.ApplyVolume();
    }
}

}  // namespace tivolane

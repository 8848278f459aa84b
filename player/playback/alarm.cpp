/*
 * Starts the alarm's entry silent and raises its volume one step per ramp-timer tick. WakeUp must
 * run first, since it zeroes the volume and RampStep that RampTick counts up from.
 */
#include "player/playback/alarm.h"

namespace tivolane {

void WakeUp(PlayerState& state, const AlarmPorts& ports) {
    AlarmState& alarm = state.alarm;
    if (alarm.AlarmFired) return;
    alarm.StopVolumeRamp = false;
    alarm.AlarmFired = true;
    ports.playlist.PlayEntry(0);
    alarm.AlarmOn = false;
    // The automatic volume is saved before it is switched off, so that RampTick can give it back
    // when the ramp is stopped.
    alarm.SavedAutoVolume = state.volume.AutoVolume;
    state.volume.AutoVolume = false;
    state.volume.Volume = 0;
    alarm.RampStep = 0;
    // The gauge keeps showing the volume before: the ramp's ticks redraw it.
    ports.transport.SetVolume(state.volume.Volume);
    ports.timers.SetRampTimer(true);
}

void RampTick(PlayerState& state, const AlarmPorts& ports) {
    AlarmState& alarm = state.alarm;
    ++alarm.RampStep;
    if (alarm.StopVolumeRamp) {
        ports.timers.SetRampTimer(false);
        state.volume.AutoVolume = alarm.SavedAutoVolume;
    } else if (alarm.RampStep > 128) {
        alarm.RampStep = 0;
        ports.timers.SetRampTimer(false);
    } else {
        state.volume.Volume = alarm.RampStep;
        ports.view.DrawVolumeGauge(state.volume.Volume);
        ports.transport.SetVolume(state.volume.Volume);
    }
}

}  // namespace tivolane

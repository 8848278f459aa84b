#include "player/playback/alarm.h"

namespace tivolane {
namespace {

// The engine takes the volume and the gauge shows it.
void ApplyVolume(const PlayerState& state, const AlarmPorts& ports) {
    ports.transport.SetVolume(state.volume.Volume);
    ports.view.DrawVolumeGauge();
}

}  // namespace

void WakeUp(PlayerState& state, const AlarmPorts& ports) {
    AlarmState& alarm = state.alarm;
    if (alarm.AlarmFired) return;
    alarm.StopVolumeRamp = false;
    alarm.AlarmFired = true;
    ports.playlist.PlayEntry(0);
    alarm.AlarmOn = false;
    alarm.SavedAutoVolume = state.volume.AutoVolume;
    state.volume.AutoVolume = false;
    state.volume.Volume = 0;
    alarm.RampStep = 0;
    ApplyVolume(state, ports);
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
        ApplyVolume(state, ports);
    }
}

}  // namespace tivolane

/*
 * Flips the options window's flags in PlayerState and returns what the boxes must show. The
 * shutdown toggle asks through the caller's `ask` before it turns on. Turning shutdown on clears
 * the alarm and the loop, and turning the alarm on clears shutdown, so the two never stay on
 * together.
 */
#include "player/options/option_toggles.h"

namespace tivolane {

bool ToggleStartFullScreen(PlayerState& state) {
    VideoState& video = state.video;
    video.StartFullScreen = !video.StartFullScreen;
    // A picture shows only while a medium is active and it is not audio only.
    const bool pictureShows = state.media.MediaActive && !state.media.AudioOnly;
    // Example: nothing playing, StartFullScreen goes 0 to 1, so FullScreen becomes 1 at once and
    // StartChoiceWaiting is 0.
    if (!pictureShows) video.FullScreen = video.StartFullScreen;
    video.StartChoiceWaiting = pictureShows;
    return static_cast<bool>(video.StartFullScreen);
}

ShutdownAnswer ToggleShutdownAtEnd(
    PlayerState& state, const TextTables& texts,
    const std::function<bool(const std::string& message, const std::string& title)>& ask) {
    PlaylistState& playlist = state.playlist;
    if (playlist.ShutdownAtEnd) {
        playlist.ShutdownAtEnd = false;
    } else {
        // A declined question changes nothing: shutdown was off, so it is reported off, with the
        // current alarm and loop.
        if (!ask(texts.MenuText(50), texts.MenuText(51)))
            return {false, false, static_cast<bool>(state.alarm.AlarmOn),
                    static_cast<bool>(playlist.LoopPlaylist)};
        state.alarm.AlarmOn = false;
        playlist.ShutdownAtEnd = true;
        playlist.LoopPlaylist = false;
    }
    return {true, static_cast<bool>(playlist.ShutdownAtEnd), static_cast<bool>(state.alarm.AlarmOn),
            static_cast<bool>(playlist.LoopPlaylist)};
}

bool ToggleAlarm(PlayerState& state) {
    AlarmState& alarm = state.alarm;
    if (alarm.AlarmOn) {
        alarm.AlarmOn = false;
    } else {
        state.playlist.ShutdownAtEnd = false;
        alarm.AlarmOn = true;
        // AlarmFired is cleared so the alarm can go off again.
        alarm.AlarmFired = false;
    }
    return static_cast<bool>(alarm.AlarmOn);
}

bool ChooseScreenshotFormat(OptionsState& options, bool jpgBox, bool tickedNow) {
    // True when the JPG box ends ticked or the BMP box ends unticked. Example: unticking BMP gives
    // false == false, so JPEG is chosen.
    options.CaptureJpeg = jpgBox == tickedNow;
    return static_cast<bool>(options.CaptureJpeg);
}

}  // namespace tivolane

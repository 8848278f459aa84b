#include "player/playback/time_display.h"

#include <algorithm>
#include <utility>

namespace tivolane {

void PaintBackdrop(DisplayBuffer& buffer, const DisplayLook& look, const DisplayPlace& place) {
    buffer.Fill(look.backColour);
    buffer.Paint(look.formPicture, place.left, place.top, buffer.Width(), buffer.Height(), 0, 0);
}

void PaintPicture(DisplayBuffer& buffer, const PixelBlock& picture, int x, int y) {
    buffer.Paint(picture, 0, 0, picture.width, picture.height, x, y);
}

bool AlarmCheck::Due(const PlayerState& state, TimeOfDay now) {
    if (!state.alarm.AlarmOn || now != state.alarm.AlarmTime) {
        reportedSecond_.reset();
        return false;
    }
    if (reportedSecond_ == now.secondsOfDay) return false;
    reportedSecond_ = now.secondsOfDay;
    return true;
}

TimeDisplay::TimeDisplay(DisplayBuffer& buffer, const DisplayLook& look,
                         std::function<void()> wakeUp)
    : buffer_(buffer), look_(look), wakeUp_(std::move(wakeUp)) {}

void TimeDisplay::Draw(const std::string& text, const PlayerState& state, TimeOfDay now,
                       const std::string& clockText) {
    Shown shown{text, clockText, state.media.MediaActive && state.transport.Playing,
                static_cast<bool>(state.alarm.AlarmOn),
                static_cast<bool>(state.playlist.ShutdownAtEnd)};
    const bool wakeUpDue = alarm_.Due(state, now);
    if (shown_ != shown) {
        const TimeColours& colours = look_.timeColours;
        const DisplayPictures& pictures = look_.pictures;
        PaintBackdrop(buffer_, look_, place_);

        const PixelBlock& indicator = shown.playing ? pictures.playing : pictures.stopped;
        PaintPicture(buffer_, indicator, buffer_.Width() - indicator.width, 1);

        const std::string position = "~" + text + "~";
        if (colours.shadowOn == 1) buffer_.PrintText(81, 1, position, colours.colour4);
        buffer_.PrintText(80, 0, position, colours.colour3);
        if (colours.shadowOn == 1) buffer_.PrintText(18, 1, clockText, colours.colour2);
        buffer_.PrintText(17, 0, clockText, colours.colour1);

        // The mark: alarm, shutdown over it when both are on, or the "neither" one.
        if (shown.alarm) PaintPicture(buffer_, pictures.alarm, 2, 2);
        if (shown.shutdown) PaintPicture(buffer_, pictures.shutdown, 2, 2);
        if (!shown.alarm && !shown.shutdown) PaintPicture(buffer_, pictures.neither, 2, 2);
        buffer_.Present();
        shown_ = std::move(shown);
    }
    // The wake-up starts an entry and lets pending events run, which may draw
    // this display again: run it only once this drawing is complete.
    if (wakeUpDue && wakeUp_) wakeUp_();
}

}  // namespace tivolane

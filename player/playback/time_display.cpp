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
        Shown under = shown;
        under.text.clear();
        if (layer_ && layer_->of == under && layer_->pixels.width > 0) {
            buffer_.Paint(layer_->pixels, 0, 0, buffer_.Width(), buffer_.Height(), 0, 0);
            PrintPosition(text);
        } else if (DrawLayer(shown)) {
            layer_ = Layer{std::move(under), buffer_.Read()};
            PrintPosition(text);
        } else {
            layer_.reset();
            DrawWhole(shown);
        }
        buffer_.Present();
        shown_ = std::move(shown);
    }
    // The wake-up starts an entry and lets pending events run, which may draw
    // this display again: run it only once this drawing is complete.
    if (wakeUpDue && wakeUp_) wakeUp_();
}

// The texts print with a see-through background, so printing the position
// last gives the same pixels as the order of the design (position, then
// clock and mark) as long as neither of those reaches the position's left
// edge; a glyph may overhang its advance by a pixel or two.
bool TimeDisplay::DrawLayer(const Shown& shown) {
    constexpr int kPositionLeft = 80;
    constexpr int kOverhang = 2;
    const DisplayPictures& pictures = look_.pictures;
    const PixelBlock& mark = shown.shutdown ? pictures.shutdown
                             : shown.alarm  ? pictures.alarm
                                            : pictures.neither;
    int widestMark = mark.width;
    if (shown.alarm && shown.shutdown) widestMark = std::max(widestMark, pictures.alarm.width);
    if (2 + widestMark > kPositionLeft ||
        18 + buffer_.TextWidth(shown.clock) + kOverhang > kPositionLeft)
        return false;
    PaintBackdropAndIndicator(shown);
    PrintClock(shown.clock);
    PaintMark(shown);
    return true;
}

void TimeDisplay::DrawWhole(const Shown& shown) {
    PaintBackdropAndIndicator(shown);
    PrintPosition(shown.text);
    PrintClock(shown.clock);
    PaintMark(shown);
}

void TimeDisplay::PaintBackdropAndIndicator(const Shown& shown) {
    PaintBackdrop(buffer_, look_, place_);
    const PixelBlock& indicator = shown.playing ? look_.pictures.playing : look_.pictures.stopped;
    PaintPicture(buffer_, indicator, buffer_.Width() - indicator.width, 1);
}

void TimeDisplay::PrintPosition(const std::string& text) {
    const TimeColours& colours = look_.timeColours;
    const std::string position = "~" + text + "~";
    if (colours.shadowOn == 1) buffer_.PrintText(81, 1, position, colours.colour4);
    buffer_.PrintText(80, 0, position, colours.colour3);
}

void TimeDisplay::PrintClock(const std::string& clock) {
    const TimeColours& colours = look_.timeColours;
    if (colours.shadowOn == 1) buffer_.PrintText(18, 1, clock, colours.colour2);
    buffer_.PrintText(17, 0, clock, colours.colour1);
}

// The mark: alarm, shutdown over it when both are on, or the "neither" one.
void TimeDisplay::PaintMark(const Shown& shown) {
    const DisplayPictures& pictures = look_.pictures;
    if (shown.alarm) PaintPicture(buffer_, pictures.alarm, 2, 2);
    if (shown.shutdown) PaintPicture(buffer_, pictures.shutdown, 2, 2);
    if (!shown.alarm && !shown.shutdown) PaintPicture(buffer_, pictures.neither, 2, 2);
}

}  // namespace tivolane

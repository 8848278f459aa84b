#include "player/playback/title_display.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tivolane {
namespace {

int CountCharacters(const std::string& text) {
    int count = 0;
    for (unsigned char byte : text) {
        if ((byte & 0xC0) != 0x80) ++count;  // every byte but a continuation byte starts one
    }
    return count;
}

// Far-off places of text and pictures, held where drawing only clips them
// away, so that the sums below cannot overflow.
int Held(int64_t position) {
    return static_cast<int>(std::clamp<int64_t>(position, -(1 << 30), 1 << 30));
}

}  // namespace

void PadTitle(std::string& text) {
    const int length = CountCharacters(text);
    if (length < kTitlePaddedLength) text.insert(0, kTitlePaddedLength - length, ' ');
}

bool PointerOutside(int x, int y, int width, int height) {
    return x < 0 || y < 0 || x > width || y > height;
}

unsigned TitleTimerInterval(bool pointerInside) {
    return pointerInside ? kTitleTimerHoverMs : kTitleTimerNormalMs;
}

TitleDisplay::TitleDisplay(DisplayBuffer& buffer, const DisplayLook& look)
    : buffer_(buffer), look_(look), cycleWidth_(buffer.Width()) {}

const PixelBlock& TitleDisplay::Separator(const PlayerState& state) const {
    return state.ui.TitleIcon == 1 ? look_.pictures.videoSeparator : look_.pictures.audioSeparator;
}

int TitleDisplay::Spacing(const PlayerState& state) {
    return 3 * Separator(state).width + buffer_.TextWidth(state.ui.InfoText);
}

bool TitleDisplay::Draw(PlayerState& state) {
    if (state.ui.InfoText.empty()) return false;
    PadTitle(state.ui.InfoText);
    PaintBackdrop(buffer_, look_, place_);
    cycleWidth_ = Spacing(state);
    buffer_.PrintText(0, 0, state.ui.InfoText, look_.titleColours.colour1);
    // The buffer is as large as the display, so presenting it copies exactly
    // the display's DefilWidth x DefilHeight pixels.
    buffer_.Present();
    return true;
}

bool TitleDisplay::Tick(PlayerState& state, std::string_view loadingText) {
    if (state.ui.InfoText.empty()) return false;
    // The loading text stands still until DrawTitle has padded it.
    int64_t scroll = state.ui.ScrollX;
    if (state.ui.InfoText != loadingText) scroll -= 1;
    if (scroll < -cycleWidth_) scroll = 0;
    state.ui.ScrollX = static_cast<int32_t>(scroll);
    PaintBackdrop(buffer_, look_, place_);

    const int64_t x = state.ui.ScrollX;
    const int64_t c = Spacing(state);
    const TitleColours& colours = look_.titleColours;
    buffer_.PrintText(Held(x), 1, state.ui.InfoText, colours.colour1);
    buffer_.PrintText(Held(x + c), 1, state.ui.InfoText, colours.colour1);
    if (colours.shadowOn == 1) {
        buffer_.PrintText(Held(x - 1), 0, state.ui.InfoText, colours.colour2);
        buffer_.PrintText(Held(x + c - 1), 0, state.ui.InfoText, colours.colour2);
    }
    if (state.playlist.TitleChanged) {
        // In the gap before the second copy, centred in height (halves to even).
        const PixelBlock& separator = Separator(state);
        const int top =
            static_cast<int>(std::nearbyint((buffer_.Height() - separator.height) / 2.0));
        PaintPicture(buffer_, separator, Held(x + c - separator.width - 8), top);
    }
    buffer_.Present();
    return true;
}

}  // namespace tivolane

// The scrolling title of the main window: InfoText runs endlessly from right
// to left through a strip, two copies one after the other with the entry's
// separator picture in the gap once an entry has started. DrawTitle pads a
// short title with blanks in front and draws it once; each tick of the
// title timer moves it one pixel left. Both draw into a DisplayBuffer (see
// time_display.h) and present it in one block. Reads and writes the player
// state's InfoText and ScrollX; reads TitleIcon, TitleChanged, DefilWidth
// and DefilHeight.
#pragma once

#include <string>
#include <string_view>

#include "player/playback/time_display.h"
#include "player/core/player_state.h"

namespace tivolane {

// Intervals of the title timer: at start, while the pointer is over the
// title, and once it has left it.
inline constexpr unsigned kTitleTimerStartMs = 50;
inline constexpr unsigned kTitleTimerHoverMs = 10;
inline constexpr unsigned kTitleTimerNormalMs = 25;

// A title shorter than this many characters gets blanks in front.
inline constexpr int kTitlePaddedLength = 55;

// Puts blanks in front of `text` until it has kTitlePaddedLength characters
// (UTF-8 characters, not bytes); longer texts are left as they are.
void PadTitle(std::string& text);

// The pointer at (x, y) of a display of width x height pixels lies outside it.
bool PointerOutside(int x, int y, int width, int height);

// The title timer's interval for the pointer inside or outside the title.
unsigned TitleTimerInterval(bool pointerInside);

class TitleDisplay {
  public:
    // The buffer starts as wide as the title display; its width is the
    // scroll cycle until the first DrawTitle sets it.
    TitleDisplay(DisplayBuffer& buffer, const DisplayLook& look);

    void SetPlace(const DisplayPlace& place) { place_ = place; }
    const DisplayPlace& Place() const { return place_; }

    // DrawTitle: pads InfoText and draws it once; false (nothing done) when
    // InfoText is empty.
    bool Draw(PlayerState& state);
    // One tick of the title timer: unless InfoText is exactly `loadingText`,
    // ScrollX moves one pixel left, back to 0 once below minus the cycle
    // width; then the strip is drawn. False (nothing done) when InfoText is
    // empty.
    bool Tick(PlayerState& state, std::string_view loadingText);

    // The scroll cycle in pixels: three separator widths plus the printed
    // width of InfoText, as of the last DrawTitle.
    int CycleWidth() const { return cycleWidth_; }

  private:
    const PixelBlock& Separator(const PlayerState& state) const;
    int Spacing(const PlayerState& state);

    DisplayBuffer& buffer_;
    const DisplayLook& look_;
    DisplayPlace place_;
    int cycleWidth_;
};

}  // namespace tivolane

// The time display of the main window, and what both text displays share.
// A display is drawn whole into an off-screen buffer (a DisplayBuffer port:
// raw 32-bit pixels plus text drawing in the display's font) and the buffer
// is then copied onto the display on screen in one block, so the skin under
// it never flickers. The time display shows a position text, a playing or
// paused indicator, the time of day and an alarm or shutdown mark; each
// drawing also checks the wake-up time. Drawing never writes outside a
// buffer: every copy is clipped to both blocks.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "player/core/player_state.h"
#include "common/pixel_block.h"

namespace tivolane {

// The off-screen buffer of a display.
class DisplayBuffer {
  public:
    virtual ~DisplayBuffer() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Every pixel in one colour.
    virtual void Fill(Colour colour) = 0;
    // A CopyPixels of `source` into the buffer.
    virtual void Paint(const PixelBlock& source, int sourceX, int sourceY, int width, int height,
                       int x, int y) = 0;
    // Printed width in pixels of UTF-8 text in the display's font.
    virtual int TextWidth(std::string_view text) = 0;
    // UTF-8 text with its top-left corner at (x, y), background left as it is.
    virtual void PrintText(int x, int y, std::string_view text, Colour colour) = 0;
    // Copies the whole buffer onto the display on screen in one block and
    // makes the display visible.
    virtual void Present() = 0;
    // What the buffer holds now, texts included; an empty block when the
    // buffer keeps its texts apart from its pixels (then nothing is kept).
    virtual PixelBlock Read() const = 0;
};

// Where a display lies on the main window, in pixels.
struct DisplayPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The text colours of the time display: the clock in colour1 (shadow
// colour2), the position in colour3 (shadow colour4); shadows only when
// shadowOn is 1. Defaults are the built-in skin's.
struct TimeColours {
    Colour colour1 = 0x00C0FFC0;
    Colour colour2 = 0x00808080;
    Colour colour3 = 0x00C0E0FF;
    Colour colour4 = 0x00808080;
    int32_t shadowOn = 1;
};

// The title's colours: text in colour1, its shadow copy in colour2.
struct TitleColours {
    Colour colour1 = 0x00808080;
    Colour colour2 = 0x00F0F0F0;
    int32_t shadowOn = 1;
};

// The small pictures the displays show.
struct DisplayPictures {
    PixelBlock playing;         // indicator while playing
    PixelBlock stopped;         // indicator otherwise
    PixelBlock audioSeparator;  // title separator for audio entries
    PixelBlock videoSeparator;  // and for video entries
    PixelBlock alarm;           // wake-up armed
    PixelBlock shutdown;        // shutdown at the end of the playlist
    PixelBlock neither;         // neither of the two
};

// Everything the two displays are drawn with.
struct DisplayLook {
    TimeColours timeColours;
    TitleColours titleColours;
    DisplayPictures pictures;  // the player's own are bitmap resources (skin_win.h)
    Colour backColour = 0;     // what a buffer is cleared to
    PixelBlock formPicture;    // the main window's picture (the skin); may be empty
};

// Clears the buffer and copies into it the main window's picture under the
// display at `place`.
void PaintBackdrop(DisplayBuffer& buffer, const DisplayLook& look, const DisplayPlace& place);

// The whole picture at (x, y) of the buffer.
void PaintPicture(DisplayBuffer& buffer, const PixelBlock& picture, int x, int y);

// The wake-up check: due when the alarm is armed and the time of day equals
// the alarm time, reported once for that second however often it is asked.
class AlarmCheck {
  public:
    bool Due(const PlayerState& state, TimeOfDay now);

  private:
    std::optional<int32_t> reportedSecond_;
};

class TimeDisplay {
  public:
    // `wakeUp` runs when the alarm is due, after the display has been shown.
    TimeDisplay(DisplayBuffer& buffer, const DisplayLook& look, std::function<void()> wakeUp);

    void SetPlace(const DisplayPlace& place) {
        place_ = place;
        Invalidate();
    }
    const DisplayPlace& Place() const { return place_; }

    // Draws the display with the position text `text` and the clock (`now`,
    // written as `clockText`), presents it, then runs the alarm check. What
    // the display already shows is not drawn again (a resting player asks
    // for the same display forty times a second); the check always runs.
    // What changes at most once a second (backdrop, indicator, clock, mark)
    // is kept as a layer that a new position text is printed over.
    void Draw(const std::string& text, const PlayerState& state, TimeOfDay now,
              const std::string& clockText);
    // The next Draw draws whatever it is given: the look has changed.
    void Invalidate() {
        shown_.reset();
        layer_.reset();
    }

  private:
    // What one drawing depends on besides the look and the place.
    struct Shown {
        std::string text;
        std::string clock;
        bool playing = false;
        bool alarm = false;
        bool shutdown = false;
        bool operator==(const Shown&) const = default;
    };
    std::optional<Shown> shown_;
    // The display without its position text, and the drawing it is of.
    struct Layer {
        Shown of;  // its text is left empty
        PixelBlock pixels;
    };
    std::optional<Layer> layer_;

    // Draws what lies under the position text into the buffer; false when
    // the clock or the mark would reach into the position text, which must
    // then be drawn first (DrawWhole).
    bool DrawLayer(const Shown& shown);
    void DrawWhole(const Shown& shown);
    void PaintBackdropAndIndicator(const Shown& shown);
    void PrintPosition(const std::string& text);
    void PrintClock(const std::string& clock);
    void PaintMark(const Shown& shown);

    DisplayBuffer& buffer_;
    const DisplayLook& look_;
    std::function<void()> wakeUp_;
    DisplayPlace place_;
    AlarmCheck alarm_;
};

}  // namespace tivolane
